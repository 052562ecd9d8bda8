#pragma once
// Loops and conditionals over futures: each step starts only when the previous step's future
// has succeeded.
#include <functional>

#include "async/Any.h"
#include "async/Future.h"

namespace purrloft {

class FutureUtil {
public:
    using Step = std::function<async::FuturePtr()>;

    // Tests the condition before every step; succeeds with null once it first fails. A failing
    // step fails the loop with its error.
    static async::FuturePtr whileLoop(std::function<bool()> condition, Step step);
    // Steps over the items with their indexes; succeeds with the last step's value, or with
    // null as soon as a step fails.
    static async::FuturePtr forEachLoop(const async::AnyArray& items,
                                        std::function<async::FuturePtr(const async::Any& item, int index)> step);
    // count steps, each given the number of steps done; a failing step fails the loop.
    static async::FuturePtr forLoop(int count, std::function<async::FuturePtr(int done)> step, int done = 0);
    // action() when the condition holds, else success(null).
    static async::FuturePtr ifThen(bool condition, const Step& action);
    static async::FuturePtr ifThen(const std::function<bool()>& condition, const Step& action);
    // A Boolean value or a held std::function<bool()>; anything else throws an argument error
    // "condition is illegal " followed by its text.
    static async::FuturePtr ifThen(const async::Any& condition, const Step& action);
    // A function that makes a new delayed(seconds) each time it is called.
    static Step createDelayFunc(double seconds);
};

}  // namespace purrloft
