/*
 * Renders one outcome as text, the data through its own toString.
 */
#include "async/ParallelResult.h"

namespace async {

std::string ParallelResult::toString() const {
    return std::string("ParallelResult{_isError=") + (_isError ? "true" : "false") + ",_data=" + _data.toString() +
           "}";
}

}  // namespace async
