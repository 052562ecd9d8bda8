#pragma once
// The root of the display tree: the logical stage size, its colour, the per-frame broadcast and
// the touch routing.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Touch.h"

namespace rt {

class Stage : public DisplayObjectContainer {
public:
    Stage(int stageWidth, int stageHeight);
    ~Stage() override;

    int stageWidth() const { return stageWidth_; }
    int stageHeight() const { return stageHeight_; }
    void setStageSize(int w, int h);
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb; }

    // Dispatches the per-frame event on every object of the tree that listens to it (a snapshot
    // taken before the first listener runs).
    void advanceTime(double passedTime);
    // Takes an exception escaping one object's per-frame listeners, so the objects after it
    // still get their frame; without a handler the exception propagates.
    void setFrameErrorHandler(std::function<void(std::exception_ptr)> handler) {
        frameErrorHandler_ = std::move(handler);
    }

    // Touch input in stage coordinates. BEGAN hits the topmost touchable object (the stage
    // itself when nothing else); MOVED and ENDED go to the object hit at BEGAN. The touch event
    // bubbles from the target through its ancestors.
    void touchBegan(int id, double x, double y);
    void touchMoved(int id, double x, double y);
    void touchEnded(int id, double x, double y);
    // Mouse movement without a pressed button (HOVER), not routed by the game.
    void hover(double x, double y);
    // Drops every touch in progress (focus lost).
    void cancelTouches();
    int numActiveTouches() const { return static_cast<int>(touches_.size()); }

    // The whole stage area is hit where no child is.
    DisplayObject* hitTest(Point local) override;
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    const char* className() const override { return "Stage"; }

    // A touch in progress can be claimed by one object, the first to ask (a scroll view that
    // starts dragging): presses of other objects under that touch are then to be let go, not
    // completed. Claims end with their touch; false when another object holds the claim or
    // there is no such touch.
    bool claimTouch(int id, DisplayObject* claimant);
    // The object holding the claim on a touch in progress, or null.
    DisplayObject* touchClaimant(int id) const;

    // Targets are held weakly: a touch whose target was removed from the stage still reaches it
    // while it lives (as a press being released), and goes nowhere once it is gone. This drops
    // the target of every touch that began on the object or inside it.
    void forgetTouchTarget(const DisplayObject* object);

private:
    struct ActiveTouch {
        Touch touch;
        std::weak_ptr<DisplayObject> target;
        bool targetIsStage = false;  // the stage need not be owned by a shared_ptr
        std::weak_ptr<DisplayObject> claimant;
    };
    void dispatchTouch(const ActiveTouch& active);
    ActiveTouch* findTouch(int id);
    void updateTouch(int id, TouchPhase phase, double x, double y);

    int stageWidth_;
    int stageHeight_;
    uint32_t color_ = 0x000000;
    std::vector<ActiveTouch> touches_;
    struct EndingTouch {
        int id;
        std::weak_ptr<DisplayObject> claimant;
    };
    std::vector<EndingTouch> ending_;  // touches whose end is being dispatched
    std::function<void(std::exception_ptr)> frameErrorHandler_;
    double time_ = 0;  // seconds of frame time, for touch timestamps and tap counts
    struct LastTap {
        double x = 0, y = 0, time = -1;
        int count = 0;
    } lastTap_;
};

}  // namespace rt
