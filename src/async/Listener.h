#pragma once
// A listener of a future: a callable with an identity, so the same listener added twice to one
// list is kept once. Copies are the same listener; a callable made into a listener twice makes
// two. A listener may ignore its argument.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace async {

template <class Arg>
class Listener {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}  // NOLINT: "no listener"
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Listener> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                 (std::invocable<F&, Arg> || std::invocable<F&>))
    Listener(F f)  // NOLINT: implicit on purpose
        : fn_(std::make_shared<std::function<void(Arg)>>(adapt(std::move(f)))) {}

    explicit operator bool() const { return fn_ != nullptr; }
    void operator()(Arg arg) const { (*fn_)(arg); }
    bool operator==(const Listener& other) const { return fn_ == other.fn_; }

private:
    template <class F>
    static std::function<void(Arg)> adapt(F f) {
        if constexpr (std::invocable<F&, Arg>) {
            return [f = std::move(f)](Arg arg) mutable { f(arg); };
        } else {
            return [f = std::move(f)](Arg) mutable { f(); };
        }
    }
    std::shared_ptr<std::function<void(Arg)>> fn_;
};

}  // namespace async
