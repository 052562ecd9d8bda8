#pragma once
// The consumer's view of a single-assignment asynchronous result: listeners for the value, the
// error and the progress, a time-out, and chained and later futures. Settles once; everything
// runs on the application's thread and listeners run inside the call that settles the future.
#include <cstddef>
#include <functional>
#include <memory>
#include <source_location>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "async/Any.h"
#include "async/Listener.h"
#include "runtime/base/Error.h"

namespace async {

class Future;
using FuturePtr = std::shared_ptr<Future>;
using ValueListener = Listener<const Any&>;
using ErrorListener = Listener<const Any&>;
using ProgressListener = Listener<double>;
using TimeoutListener = Listener<const rt::Error&>;

class Future {
public:
    // The function chain() calls with the substituted parameters; its result may be a future.
    using ChainFunction = std::function<Any(const std::vector<Any>& params)>;

    virtual ~Future() = default;

    // Adds the listeners that are given; on a settled future they run before this returns.
    // Returns this future.
    virtual FuturePtr then(ValueListener onValue, ErrorListener onError = nullptr) = 0;
    // Abandons the future unless it has settled within that many seconds; onTimeout gets an
    // error "timeout :" followed by the calling place. Returns this future.
    virtual FuturePtr setTimeout(double seconds, TimeoutListener onTimeout = nullptr,
                                 std::source_location where = std::source_location::current()) = 0;
    // Adds a progress listener; it is not called at once. Returns this future.
    virtual FuturePtr onProgress(ProgressListener listener) = 0;
    // The last progress, 0 to 1.
    virtual double progress() const = 0;
    // On this future's value calls next with the parameters, where the texts "$$" stand for the
    // value, "@name" for its member name and "$N" for its element N; the new future settles
    // from next's result (or from the future next returns). Errors pass straight through.
    virtual FuturePtr chainWith(ChainFunction next, std::vector<Any> params) = 0;
    // A future that settles like this one, right after this one's listeners have run.
    virtual FuturePtr later() = 0;

    // chain with a callable taking one Any per parameter (its result: void, a value or a future).
    template <class F, class... P>
    FuturePtr chain(F&& next, P&&... params);
};

namespace detail {
template <class F, size_t... I>
Any invokeChain(F& f, const std::vector<Any>& params, std::index_sequence<I...>) {
    using R = std::invoke_result_t<F&, decltype((void)I, std::declval<const Any&>())...>;
    if constexpr (std::is_void_v<R>) {
        f(params[I]...);
        return {};
    } else {
        return Any(f(params[I]...));
    }
}
}  // namespace detail

template <class F, class... P>
FuturePtr Future::chain(F&& next, P&&... params) {
    std::vector<Any> list{Any(std::forward<P>(params))...};
    return chainWith(
        [f = std::forward<F>(next)](const std::vector<Any>& args) mutable {
            return detail::invokeChain(f, args, std::index_sequence_for<P...>{});
        },
        std::move(list));
}

}  // namespace async
