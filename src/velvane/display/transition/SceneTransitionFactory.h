#pragma once
// Makes the framework's transitions; each serves one switch.
#include <cstdint>
#include <memory>

namespace velvane {

class SceneTranstion;

class SceneTransitionFactory {
public:
    using TransitionPtr = std::shared_ptr<SceneTranstion>;

    // Construction fails: the class has static members only.
    SceneTransitionFactory();

    static TransitionPtr createSlideToLeft(double seconds);
    static TransitionPtr createSlideToRight(double seconds);
    static TransitionPtr createSlideToTop(double seconds);
    static TransitionPtr createSlideToBottom(double seconds);
    static TransitionPtr createMoveInToLeft(double seconds);
    static TransitionPtr createMoveInToRight(double seconds);
    static TransitionPtr createMoveInToTop(double seconds);
    static TransitionPtr createMoveInToBottom(double seconds);
    static TransitionPtr createMoveOutToLeft(double seconds);
    static TransitionPtr createMoveOutToRight(double seconds);
    static TransitionPtr createMoveOutToTop(double seconds);
    static TransitionPtr createMoveOutToBottom(double seconds);
    static TransitionPtr createCrossFade(double seconds);
    // Note the order: out time, wait, in time.
    static TransitionPtr createFadeOutIn(uint32_t color, double outTime, double waitTime, double inTime);
};

}  // namespace velvane
