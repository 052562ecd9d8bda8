#pragma once
// The runtime's tween with completion chaining and a channel-by-channel colour animation. Its
// completion: leave the clock, run the chaining action (the next tween starts), then the callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/anim/Tween.h"

namespace velvane {

class VelvaneTween : public rt::Tween, public std::enable_shared_from_this<VelvaneTween> {
public:
    VelvaneTween(std::shared_ptr<rt::DisplayObject> target, double seconds, const std::string& easing = "linear");

    std::function<void()> completeFunc;
    std::function<void()> internalCompleteFunc;

    // Animates the target's colour channel by channel on the real clock; the target must be a
    // coloured rectangle (a Quad or a subclass).
    void colorTo(uint32_t color);

    double duration() const { return totalTime(); }
    uint32_t uid() const { return uid_; }
    // "[VelvaneTween(" uid ")]".
    std::string toString() const;

private:
    void onCompleted();
    void updateColor();

    uint32_t uid_;
    uint32_t goalColor_ = 0;
    double goal_[3] = {0, 0, 0};
    double current_[3] = {0, 0, 0};
    double step_[3] = {0, 0, 0};
    double lastColorMs_ = 0;
};

using VelvaneTweenPtr = std::shared_ptr<VelvaneTween>;

}  // namespace velvane
