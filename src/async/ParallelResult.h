#pragma once
// The outcome of one entry of a parallel wait that failed: its value, or its error.
#include <string>

#include "async/Any.h"

namespace async {

class ParallelResult {
public:
    ParallelResult(bool isError, Any data) : _isError(isError), _data(std::move(data)) {}

    bool isError() const { return _isError; }
    const Any& data() const { return _data; }
    std::string toString() const;

private:
    bool _isError;
    Any _data;
};

}  // namespace async
