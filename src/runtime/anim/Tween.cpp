/*
 * Moves numeric properties of a display object along an easing curve, driven by advanceTime. Each
 * advance is a budget of seconds, spent in turn on the start delay, the running cycle, the repeat
 * delay and further cycles until it is used up. currentTime_ is negative while waiting, and
 * currentCycle_ is -1 until the first cycle starts. After the last cycle finish() takes the tween
 * off its juggler, hands over to nextTween and calls onComplete.
 */
#include "runtime/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "runtime/anim/Juggler.h"
#include "runtime/base/Error.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

namespace {

using Ease = double (*)(double);

double linear(double r) { return r; }
double easeIn(double r) { return r * r * r; }
double easeOut(double r) {
    const double inv = r - 1;
    return inv * inv * inv + 1;
}

constexpr double kBack = 1.70158;
// Goes below 0 first: near r = 0.42 it gives about -0.1, so a move from 0 to 100 backs up to about
// -10 before going forward.
double easeInBack(double r) { return r * r * ((kBack + 1) * r - kBack); }
// The mirror image of easeInBack: it overshoots to about 1.1 near r = 0.58, then settles at 1.
double easeOutBack(double r) {
    const double inv = r - 1;
    return inv * inv * ((kBack + 1) * inv + kBack) + 1;
}

constexpr double kElasticPeriod = 0.3;
double easeInElastic(double r) {
    if (r == 0 || r == 1) return r;
    const double s = kElasticPeriod / 4;
    const double inv = r - 1;
    return -std::pow(2.0, 10 * inv) * std::sin((inv - s) * 2 * std::numbers::pi / kElasticPeriod);
}
double easeOutElastic(double r) {
    // The formula alone would give about 1.0005 at r = 1, so both ends are returned as they are to
    // land on the end value.
    if (r == 0 || r == 1) return r;
    const double s = kElasticPeriod / 4;
    return std::pow(2.0, -10 * r) * std::sin((r - s) * 2 * std::numbers::pi / kElasticPeriod) + 1;
}

// Four parabolas that meet at 1, at r = 1/2.75, 2/2.75 and 2.5/2.75; between those points the
// value dips to 0.75, 0.9375 and 0.984375.
double easeOutBounce(double r) {
    constexpr double s = 7.5625, p = 2.75;
    if (r < 1 / p) return s * r * r;
    if (r < 2 / p) {
        r -= 1.5 / p;
        return s * r * r + 0.75;
    }
    if (r < 2.5 / p) {
        r -= 2.25 / p;
        return s * r * r + 0.9375;
    }
    r -= 2.625 / p;
    return s * r * r + 0.984375;
}
double easeInBounce(double r) { return 1 - easeOutBounce(1 - r); }

// First half along one curve, second half along the other, each squeezed into its half.
template <Ease First, Ease Second>
double combined(double r) {
    // easeInOut at r = 0.25 gives 0.5 * 0.125 = 0.0625, and at r = 0.75 it gives 0.5 * 0.875 + 0.5
    // = 0.9375.
    return r < 0.5 ? 0.5 * First(r * 2) : 0.5 * Second((r - 0.5) * 2) + 0.5;
}

struct NamedEase {
    const char* name;
    Ease fn;
};

constexpr NamedEase kEasings[] = {
    {"linear", linear},
    {"easeIn", easeIn},
    {"easeOut", easeOut},
    {"easeInOut", combined<easeIn, easeOut>},
    {"easeOutIn", combined<easeOut, easeIn>},
    {"easeInBack", easeInBack},
    {"easeOutBack", easeOutBack},
    {"easeInOutBack", combined<easeInBack, easeOutBack>},
    {"easeOutInBack", combined<easeOutBack, easeInBack>},
    {"easeInElastic", easeInElastic},
    {"easeOutElastic", easeOutElastic},
    {"easeInOutElastic", combined<easeInElastic, easeOutElastic>},
    {"easeOutInElastic", combined<easeOutElastic, easeInElastic>},
    {"easeInBounce", easeInBounce},
    {"easeOutBounce", easeOutBounce},
    {"easeInOutBounce", combined<easeInBounce, easeOutBounce>},
    {"easeOutInBounce", combined<easeOutBounce, easeInBounce>},
};

// NaN marks a start value not yet read, which leaves every real number, 0 included, usable as a
// start.
constexpr double kUnread = std::numeric_limits<double>::quiet_NaN();

}  // namespace

std::function<double(double)> easingByName(const std::string& name) {
    for (const auto& e : kEasings)
        if (name == e.name) return e.fn;
    throw ArgumentError("Invalid transition: " + name);
}

Tween::Tween(std::shared_ptr<DisplayObject> target, double time, const std::string& transition) {
    reset(std::move(target), time, transition);
}

Tween::~Tween() = default;

void Tween::reset(std::shared_ptr<DisplayObject> target, double time, const std::string& transition) {
    // Looked up first, so that an unknown name throws before anything in the tween has changed.
    easing_ = easingByName(transition);
    transitionName_ = transition;
    target_ = std::move(target);
    totalTime_ = std::max(0.0, time);
    currentTime_ = 0;
    delay_ = repeatDelay_ = 0;
    repeatCount_ = 1;
    currentCycle_ = -1;
    reverse_ = roundToInt_ = false;
    delayArmed_ = false;
    props_.clear();
    onStart = onUpdate = onRepeat = onComplete = nullptr;
    nextTween.reset();
}

// Delay, repeats, end values and callbacks are kept; only the clock and the start values are
// cleared.
void Tween::restart() {
    currentTime_ = 0;
    currentCycle_ = -1;
    delayArmed_ = false;
    for (auto& p : props_) p.start = kUnread;
}

void Tween::animate(const std::string& property, double endValue) {
    for (auto& p : props_) {
        if (p.name == property) {
            // Only the target value changes here; a start value already read stays, so a running
            // tween does not begin anew.
            p.end = endValue;
            return;
        }
    }
    props_.push_back({property, kUnread, endValue});
}

void Tween::moveTo(double x, double y) {
    animate("x", x);
    animate("y", y);
}

void Tween::scaleTo(double scale) {
    animate("scaleX", scale);
    animate("scaleY", scale);
}

// The cycle number is not raised after the last cycle, so with repeatCount_ 3 the tween is
// complete at the end of cycle 2. During a repeat delay currentTime_ is negative, which the first
// test catches.
bool Tween::isComplete() const {
    if (currentCycle_ < 0 || currentTime_ < totalTime_) return false;
    return repeatCount_ != 0 && currentCycle_ + 1 >= repeatCount_;
}

double Tween::progress() const {
    double ratio;
    if (currentCycle_ < 0)
        ratio = 0;
    else if (totalTime_ <= 0)
        ratio = 1;
    else
        ratio = std::clamp(currentTime_ / totalTime_, 0.0, 1.0);
    // Odd cycles run backwards by turning the ratio before easing: easeIn at a quarter of such a
    // cycle gives 0.75 cubed, about 0.42.
    const bool reversed = reverse_ && currentCycle_ % 2 == 1;
    return easing_(reversed ? 1 - ratio : ratio);
}

void Tween::apply() {
    if (!target_) return;
    // Start values are read lazily so that onStart may still move the target.
    for (auto& p : props_) {
        if (std::isnan(p.start) && !target_->getProperty(p.name, p.start)) {
            // Marked unread again, so that a later advance fails in the same way and does not use
            // a leftover value.
            p.start = kUnread;
            throw ArgumentError("Invalid property: " + p.name + " of " + target_->toString());
        }
    }
    // Every start has been read before the first property is set, so setting one cannot disturb
    // the start of another.
    const double eased = progress();
    for (const auto& p : props_) {
        double value = p.start + (p.end - p.start) * eased;
        // Halves round upwards: 2.5 becomes 3 and -2.5 becomes -2.
        if (roundToInt_) value = std::floor(value + 0.5);
        target_->setProperty(p.name, value);
    }
}

void Tween::finish() {
    // Leave the clock and start the successor before onComplete, so the callback may reset
    // this tween and add it again.
    if (Juggler* juggler = juggler_) {
        // remove() clears juggler_, hence the local pointer for the next step. In a juggler's pass
        // the shared pointer held there keeps this tween alive through the callback.
        juggler->remove(this);
        if (nextTween) juggler->add(nextTween);
    }
    if (auto callback = onComplete) callback();
}

// With a time of 1, a repeat delay of 0.5 and two cycles, an advance of 2 seconds spends 1 on the
// first cycle and 0.5 waiting, and stops halfway through the second.
void Tween::advanceTime(double seconds) {
    // Written as a negation so that NaN is turned away along with negative times.
    if (!(seconds >= 0) || isComplete()) return;
    if (seconds == 0 && currentCycle_ >= 0) return;
    double left = seconds;
    for (;;) {
        // The delay is loaded into the clock once; without the flag each advance would start the
        // wait over, as the cycle stays -1 throughout it.
        if (currentCycle_ < 0 && !delayArmed_) {
            currentTime_ = -delay_;
            delayArmed_ = true;
        }
        // Waiting: the first delay or a repeat delay.
        if (currentTime_ < 0) {
            if (left < -currentTime_) {
                currentTime_ += left;
                return;
            }
            // currentTime_ is negative here, so the addition takes the rest of the wait out of the
            // budget.
            left += currentTime_;
            currentTime_ = 0;
        }
        if (currentCycle_ < 0) {
            currentCycle_ = 0;
            // A copy is called, because the callback may call reset(), which clears the member
            // while the function is still running.
            if (auto callback = onStart) callback();
        }
        // Capped at the end of the cycle, so a long advance still applies this cycle's end values
        // before the next begins.
        const double step = std::min(left, totalTime_ - currentTime_);
        currentTime_ += step;
        left -= step;
        apply();
        if (auto callback = onUpdate) callback();
        if (currentTime_ < totalTime_) return;

        if (repeatCount_ != 0 && currentCycle_ + 1 >= repeatCount_) {
            finish();
            return;
        }
        ++currentCycle_;
        // The repeat delay becomes negative time for the next round of the loop; onRepeat is
        // called before that wait, not after it.
        currentTime_ = -repeatDelay_;
        if (auto callback = onRepeat) callback();
        // A cycle that takes no time at all runs once per advance, not for ever.
        if (left <= 0 || totalTime_ + repeatDelay_ <= 0) return;
    }
}

}  // namespace rt
