#pragma once
// A view of a given size onto content that may be larger, scrolled by dragging (vertically,
// horizontally or both), flung with momentum, stretched past its edges elastically (unless that
// is switched off) and scrolled by code, with or without animation. Only the view's area of the
// content is drawn and touched.
//
// The content is the children added through this class (addChild and the rest, which reach the
// view port); a layout arranges them when they are added or removed, when the view is resized
// and when invalidateLayout() asks. Dragging starts once a touch has moved more than
// MINIMUM_DRAG_DISTANCE points, the same margin the buttons allow; the view then claims the
// touch, so presses of controls under it are let go instead of completed. A touch that lands
// while the content is still moving stops it and is claimed at once.
//
// Events: SCROLL whenever a position changes, SCROLL_START when a drag or an animation begins,
// SCROLL_COMPLETE when the content has come to rest. Motion runs on the shared animation clock
// while the view is on the stage.
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/anim/IAnimatable.h"
#include "runtime/controls/Control.h"
#include "runtime/controls/Layout.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Touch.h"

namespace rt::controls {

// AUTO scrolls an axis when the content is larger than the view along it; ON always (the
// content can then be stretched elastically even when it fits); OFF never by touch.
enum class ScrollPolicy { AUTO, ON, OFF };

class ScrollContainer : public Control, public IAnimatable {
public:
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* SCROLL_START = "scrollStart";
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";
    static constexpr double MINIMUM_DRAG_DISTANCE = 10;
    // How far the content follows a drag past an edge (per point dragged).
    static constexpr double ELASTICITY = 0.33;
    // The fling's speed is multiplied by this every millisecond.
    static constexpr double DECELERATION_RATE = 0.998;
    // Seconds the content takes to return to an edge it was stretched past.
    static constexpr double ELASTIC_SNAP_DURATION = 0.5;

    explicit ScrollContainer(double width = 0, double height = 0);
    ~ScrollContainer() override;

    // The content. These hide the container's own child operations; the view's parts (view
    // port, background, scroll bars) stay reachable through DisplayObjectContainer.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child) {
        addChild(child);
        return child;
    }
    DisplayObjectPtr removeChild(DisplayObject* child, bool dispose = false);
    DisplayObjectPtr removeChildAt(int index, bool dispose = false);
    void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);
    DisplayObjectPtr getChildAt(int index) const;
    DisplayObjectPtr getChildByName(std::string_view name) const;
    int getChildIndex(const DisplayObject* child) const;
    int numChildren() const;
    // The container that holds the content and moves with the scroll positions.
    const std::shared_ptr<Sprite>& viewPort() const { return viewPort_; }

    // The view's size (not its scale).
    double viewWidth() const { return controlWidth(); }
    double viewHeight() const { return controlHeight(); }
    void setWidth(double v) override;
    void setHeight(double v) override;
    void setSize(double width, double height);

    const std::shared_ptr<Layout>& layout() const { return layout_; }
    // Null: the content keeps its own positions and its size is its bounds from (0, 0).
    void setLayout(std::shared_ptr<Layout> layout);
    void invalidateLayout() { layoutValid_ = false; }
    double contentWidth();
    double contentHeight();

    ScrollPolicy horizontalScrollPolicy() const { return axes_[0].policy; }
    void setHorizontalScrollPolicy(ScrollPolicy p) { axes_[0].policy = p; }
    ScrollPolicy verticalScrollPolicy() const { return axes_[1].policy; }
    void setVerticalScrollPolicy(ScrollPolicy p) { axes_[1].policy = p; }
    bool hasElasticEdges() const { return elastic_; }
    void setHasElasticEdges(bool v) { elastic_ = v; }
    // Whether the content outside the view is hidden (on by default).
    bool clipContent() const { return clipContent_; }
    void setClipContent(bool v);
    // Scroll bars that show while the content moves and fade when it rests (on by default).
    bool showsScrollBars() const { return showsScrollBars_; }
    void setShowsScrollBars(bool v);
    // Drawn under the content, sized to the view; null for none.
    void setBackgroundSkin(DisplayObjectPtr skin);

    // Scroll positions: how far the content is moved left and up. Setting one takes effect at
    // once (also past the edges: a position set before the content is there is kept); a view at
    // rest brings it back within 0 and the maximum at its next frame.
    double horizontalScrollPosition() const { return axes_[0].position; }
    void setHorizontalScrollPosition(double v);
    double verticalScrollPosition() const { return axes_[1].position; }
    void setVerticalScrollPosition(double v);
    double maxHorizontalScrollPosition();
    double maxVerticalScrollPosition();
    // Scrolls to the positions (NaN keeps an axis) at once for a duration of 0, else animated
    // over that many seconds of the animation clock to the positions within the edges.
    void scrollToPosition(double horizontal, double vertical, double duration = 0);
    // Ends a fling or an animation where the content is (within the edges).
    void stopScrolling();
    bool isDragging() const { return axes_[0].dragging || axes_[1].dragging; }
    // Dragged, flung or animated right now.
    bool isScrolling() const;

    void advanceTime(double seconds) override;
    void dispose() override;
    const char* className() const override { return "ScrollContainer"; }

protected:
    void onTouch(TouchEvent& event) override;
    void onLeftStage() override { onStage(false); }
    // Arranges the content and answers its size; the list replaces it with its own rows.
    virtual LayoutSize measureContent();
    // Called after a scroll position has changed, before SCROLL is dispatched.
    virtual void scrolled() {}
    // Lays the content out when asked to, and keeps a view at rest within its edges.
    void validate();
    std::vector<DisplayObject*> contentItems() const;
    // Adds content without asking for a new layout (rows that place themselves).
    void addContentQuietly(DisplayObjectPtr child);

private:
    enum class Motion { NONE, THROW, TWEEN };
    struct Sample {
        double time, coordinate;
    };
    struct Axis {
        ScrollPolicy policy = ScrollPolicy::AUTO;
        double position = 0;
        double max = 0;
        bool dragging = false;
        double touchStart = 0, positionStart = 0;
        std::vector<Sample> samples;
        Motion motion = Motion::NONE;
        double velocity = 0;  // points per second, while thrown
        double from = 0, to = 0, duration = 0, elapsed = 0;  // while tweened
    };

    void beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(const Touch& touch);
    void releaseTouch();
    bool canScroll(int axis) const;
    double coordinate(const Touch& touch, int axis) const;
    void setScrollPosition(int axis, double value);
    void startTween(int axis, double to, double duration);
    void settle(int axis, double seconds);
    void finishMotion();
    bool outOfBounds(int axis) const;
    void ensureLayout();
    void applySize();
    void refreshScrollBars(double seconds);
    void onStage(bool on);

    std::shared_ptr<Sprite> viewPort_;
    DisplayObjectPtr background_;
    QuadPtr bars_[2];
    double barIdle_ = 0;  // seconds since the content last moved
    std::shared_ptr<Layout> layout_;
    double contentWidth_ = 0, contentHeight_ = 0;
    bool layoutValid_ = false;
    bool measuring_ = false;
    bool elastic_ = true;
    bool clipContent_ = true;
    bool showsScrollBars_ = true;
    bool moving_ = false;  // between SCROLL_START and SCROLL_COMPLETE
    bool onJuggler_ = false;
    int touchId_ = -1;
    Axis axes_[2];
};

using ScrollContainerPtr = std::shared_ptr<ScrollContainer>;

}  // namespace rt::controls
