#pragma once
// Animates named numeric properties of one display object from their values at the start to
// end values, along a named easing curve: "linear", "easeIn", "easeOut", "easeInOut",
// "easeOutIn", "easeInBack", "easeOutBack", "easeInOutBack", "easeOutInBack",
// "easeInElastic", "easeOutElastic", "easeInOutElastic", "easeOutInElastic",
// "easeInBounce", "easeOutBounce", "easeInOutBounce", "easeOutInBounce".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/IAnimatable.h"

namespace rt {

class DisplayObject;
class Juggler;

// The curve of that name; unknown names throw ArgumentError.
std::function<double(double)> easingByName(const std::string& name);

class Tween : public IAnimatable {
public:
    Tween(std::shared_ptr<DisplayObject> target, double time, const std::string& transition = "linear");
    ~Tween() override;

    // Unknown property names throw ArgumentError when the tween starts.
    void animate(const std::string& property, double endValue);
    void fadeTo(double alpha) { animate("alpha", alpha); }
    void moveTo(double x, double y);
    void scaleTo(double scale);

    void advanceTime(double seconds) override;
    bool isComplete() const;
    const std::shared_ptr<DisplayObject>& target() const { return target_; }
    double totalTime() const { return totalTime_; }
    double currentTime() const { return currentTime_; }
    double progress() const;
    const std::string& transition() const { return transitionName_; }
    double delay() const { return delay_; }
    void setDelay(double d) { delay_ = d; }
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int n) { repeatCount_ = n; }  // 0: for ever
    bool reverse() const { return reverse_; }
    void setReverse(bool v) { reverse_ = v; }
    double repeatDelay() const { return repeatDelay_; }
    void setRepeatDelay(double d) { repeatDelay_ = d; }
    bool roundToInt() const { return roundToInt_; }
    void setRoundToInt(bool v) { roundToInt_ = v; }
    // The juggler the tween is on sets this so the tween can remove itself.
    Juggler* juggler() const { return juggler_; }

    // Called once when the tween starts, after each advance, after each repetition and once at
    // the end. A tween started again (by being added again) runs from the start values it
    // reads then.
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onRepeat;
    std::function<void()> onComplete;
    // Started by the juggler when this tween completes.
    std::shared_ptr<Tween> nextTween;

    // Restarts the tween with new values (reuse).
    void reset(std::shared_ptr<DisplayObject> target, double time, const std::string& transition = "linear");

private:
    friend class Juggler;
    struct Prop {
        std::string name;
        double start = 0, end = 0;  // start is NaN until read
    };
    void restart();
    void apply();
    void finish();
    std::shared_ptr<DisplayObject> target_;
    double totalTime_ = 0, currentTime_ = 0, delay_ = 0, repeatDelay_ = 0;
    int repeatCount_ = 1, currentCycle_ = -1;
    bool reverse_ = false, roundToInt_ = false;
    bool delayArmed_ = false;  // the first cycle's delay has been entered
    std::string transitionName_;
    std::function<double(double)> easing_;
    std::vector<Prop> props_;
    Juggler* juggler_ = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace rt
