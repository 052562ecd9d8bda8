/*
 * Chains asynchronous steps by recursion: a loop runs one step and continues from that step's
 * success callback, so its progress lives in captured arguments and separate runs share nothing.
 * whileLoop and forLoop pass a step's error on, while forEachLoop ends in a null success instead.
 * The ifThen overloads all come down to the one that takes a bool.
 */
#include "purrloft/util/FutureUtil.h"

#include <memory>

#include "async/Completer.h"
#include "async/Futures.h"
#include "runtime/base/Error.h"

namespace purrloft {

using async::Any;
using async::Completer;
using async::FuturePtr;
using async::Futures;

// The first step starts inside this call. Each round has its own Completer, which wraps the future
// of the remaining rounds, so the outermost future settles only when the last round has.
FuturePtr FutureUtil::whileLoop(std::function<bool()> condition, Step step) {
    if (!condition()) return Futures::success(nullptr);
    Completer completer;
    step()->then(
        [completer, condition, step](const Any&) { completer.wrap(whileLoop(condition, step)); },
        [completer](const Any& error) { completer.completeError(error); });
    return completer.future();
}

namespace {

// One Completer travels through all the calls, so only the last item or a failure settles it. The
// index must be within the array: forEachLoop turns away an empty one, and the size is checked
// before moving on.
void stepEach(const std::shared_ptr<const async::AnyArray>& items,
              const std::function<FuturePtr(const Any&, int)>& step, size_t index, const Completer& completer) {
    step((*items)[index], static_cast<int>(index))
        ->then(
            [items, step, index, completer](const Any& value) {
                if (index + 1 >= items->size()) {
                    completer.complete(value);
                } else {
                    stepEach(items, step, index + 1, completer);
                }
            },
            [completer](const Any&) { completer.complete(nullptr); });
}

}  // namespace

FuturePtr FutureUtil::forEachLoop(const async::AnyArray& items, std::function<FuturePtr(const Any& item, int index)> step) {
    if (items.empty()) return Futures::success(nullptr);
    Completer completer;
    // The items are copied into shared storage because later steps may run after the caller's
    // array has gone.
    stepEach(std::make_shared<const async::AnyArray>(items), step, 0, completer);
    return completer.future();
}

// count falls as done rises: from count 3 and done 0 it runs step(0), step(1) and step(2), then
// meets count 0 and succeeds with null.
FuturePtr FutureUtil::forLoop(int count, std::function<FuturePtr(int done)> step, int done) {
    if (count <= 0) return Futures::success(nullptr);
    Completer completer;
    step(done)->then(
        [completer, count, step, done](const Any&) { completer.wrap(forLoop(count - 1, step, done + 1)); },
        [completer](const Any& error) { completer.completeError(error); });
    return completer.future();
}

FuturePtr FutureUtil::ifThen(bool condition, const Step& action) {
    return condition ? action() : Futures::success(nullptr);
}

FuturePtr FutureUtil::ifThen(const std::function<bool()>& condition, const Step& action) {
    return ifThen(condition(), action);
}

FuturePtr FutureUtil::ifThen(const Any& condition, const Step& action) {
    if (condition.isValue() && condition.value().isBool()) return ifThen(condition.value().asBool(), action);
    if (const auto* fn = condition.tryAs<std::function<bool()>>()) return ifThen(*fn, action);
    // Thrown straight to the caller, not delivered through a future.
    throw rt::ArgumentError("condition is illegal " + condition.toString());
}

FutureUtil::Step FutureUtil::createDelayFunc(double seconds) {
    return [seconds] { return Futures::delayed(seconds); };
}

}  // namespace purrloft
