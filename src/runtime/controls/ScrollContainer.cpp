/*
 * Scrolls content by moving an inner view port inside a clipped container, driven by touches,
 * tweens and flings. Each axis keeps its own position, limit and motion, while one tracked touch
 * and one moving flag serve both. Touch handlers set the motion, advanceTime() steps it every
 * frame, and position changes pass through setScrollPosition(), which tells subclasses and
 * listeners. Limits come from ensureLayout(), which measures again only after something has
 * invalidated the layout.
 */
#include "runtime/controls/ScrollContainer.h"

#include <algorithm>
#include <cmath>

#include "runtime/anim/Tween.h"
#include "runtime/app/App.h"
#include "runtime/display/Stage.h"

namespace rt::controls {

namespace {

// Below this speed (points per second) a fling has ended.
constexpr double kMinimumVelocity = 20;
// Past an edge a fling slows this much faster, per millisecond, before it snaps back.
constexpr double kEdgeDeceleration = 0.9;
// The finger's speed at release is measured over this last stretch of its path.
constexpr double kVelocityWindow = 0.1;
// Flings are stepped at most this long a step, so a long frame cannot skip past an edge.
constexpr double kMaxStep = 1.0 / 60;
// Together with the step length this bounds one call to 10 seconds of fling; time beyond that is
// dropped.
constexpr int kMaxSteps = 600;
// Scroll bars: thickness, inset from the view's edge, shortest length, and how long they stay
// after the content stops before fading over kBarFade.
constexpr double kBarThickness = 3;
constexpr double kBarInset = 2;
constexpr double kBarMinLength = 16;
constexpr double kBarShown = 0.4;
constexpr double kBarFade = 0.25;
constexpr double kBarAlpha = 0.45;

double sane(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

}  // namespace

ScrollContainer::ScrollContainer(double width, double height) : viewPort_(std::make_shared<Sprite>()) {
    setControlSize(width, height);
    // The qualified call matters: this class's own addChild() puts children into the view port,
    // where they would scroll. The bars go in after it, so they are drawn over the content.
    DisplayObjectContainer::addChild(viewPort_);
    for (auto& bar : bars_) {
        bar = std::make_shared<Quad>(kBarThickness, kBarMinLength, 0x000000);
        bar->setTouchable(false);
        bar->setAlpha(0);
        DisplayObjectContainer::addChild(bar);
    }
    // Starts at the end of the fade, so the bars stay hidden until the first scroll.
    barIdle_ = kBarShown + kBarFade;
    // Only the content's own children change its arrangement.
    auto invalidateOnChild = [this](Event& e) {
        auto* target = dynamic_cast<DisplayObject*>(e.target());
        // Children added while measuring are part of the layout being made, so they must not
        // invalidate it.
        if (target && target->parent() == viewPort_.get() && !measuring_) layoutValid_ = false;
    };
    viewPort_->addEventListener(Event::ADDED, invalidateOnChild);
    viewPort_->addEventListener(Event::REMOVED, invalidateOnChild);
    addEventListener(Event::ADDED_TO_STAGE, [this](Event& e) {
        if (e.target() == this) onStage(true);
    });
    applySize();
}

ScrollContainer::~ScrollContainer() = default;

// The child methods from here on work on the view port, so indices and counts cover the content
// and leave out the background and the bars.
DisplayObjectPtr ScrollContainer::addChild(DisplayObjectPtr child) { return viewPort_->addChild(std::move(child)); }
DisplayObjectPtr ScrollContainer::addChildAt(DisplayObjectPtr child, int index) {
    return viewPort_->addChildAt(std::move(child), index);
}
DisplayObjectPtr ScrollContainer::removeChild(DisplayObject* child, bool dispose) {
    return viewPort_->removeChild(child, dispose);
}
DisplayObjectPtr ScrollContainer::removeChildAt(int index, bool dispose) {
    return viewPort_->removeChildAt(index, dispose);
}
void ScrollContainer::removeChildren(int beginIndex, int endIndex, bool dispose) {
    viewPort_->removeChildren(beginIndex, endIndex, dispose);
}
DisplayObjectPtr ScrollContainer::getChildAt(int index) const { return viewPort_->getChildAt(index); }
DisplayObjectPtr ScrollContainer::getChildByName(std::string_view name) const {
    return viewPort_->getChildByName(name);
}
int ScrollContainer::getChildIndex(const DisplayObject* child) const { return viewPort_->getChildIndex(child); }
int ScrollContainer::numChildren() const { return viewPort_->numChildren(); }

void ScrollContainer::setWidth(double v) { setSize(v, viewHeight()); }
void ScrollContainer::setHeight(double v) { setSize(viewWidth(), v); }

void ScrollContainer::setSize(double width, double height) {
    setControlSize(width, height);
    applySize();
}

void ScrollContainer::applySize() {
    if (clipContent_) {
        setClipRect(Rectangle{0, 0, viewWidth(), viewHeight()});
    } else {
        setClipRect(std::nullopt);
    }
    if (background_) {
        background_->setWidth(viewWidth());
        background_->setHeight(viewHeight());
    }
    // The scroll limits, and a layout's arrangement, depend on the view's size.
    layoutValid_ = false;
}

void ScrollContainer::setClipContent(bool v) {
    clipContent_ = v;
    applySize();
}

void ScrollContainer::setShowsScrollBars(bool v) {
    showsScrollBars_ = v;
    refreshScrollBars(0);
}

void ScrollContainer::setBackgroundSkin(DisplayObjectPtr skin) {
    if (background_) DisplayObjectContainer::removeChild(background_.get());
    background_ = std::move(skin);
    if (!background_) return;
    background_->setTouchable(false);
    // Index 0 of the container itself puts the skin behind the view port and keeps it still while
    // the content scrolls.
    DisplayObjectContainer::addChildAt(background_, 0);
    applySize();
}

void ScrollContainer::setLayout(std::shared_ptr<Layout> layout) {
    layout_ = std::move(layout);
    layoutValid_ = false;
}

std::vector<DisplayObject*> ScrollContainer::contentItems() const {
    std::vector<DisplayObject*> items;
    items.reserve(viewPort_->children().size());
    for (const auto& child : viewPort_->children()) items.push_back(child.get());
    return items;
}

void ScrollContainer::addContentQuietly(DisplayObjectPtr child) {
    // The previous flag is restored rather than cleared, so a call made during a measurement does
    // not end the guard early.
    const bool was = measuring_;
    measuring_ = true;
    viewPort_->addChild(std::move(child));
    measuring_ = was;
}

// Without a layout, the content reaches to the furthest right and bottom edges of the items. The
// size starts at 0, so items lying wholly left of or above the origin add nothing.
LayoutSize ScrollContainer::measureContent() {
    const std::vector<DisplayObject*> items = contentItems();
    if (layout_) return layout_->arrange(items, viewWidth(), viewHeight());
    LayoutSize size;
    for (DisplayObject* item : items) {
        const Rectangle b = item->bounds();
        size.width = std::max(size.width, b.right());
        size.height = std::max(size.height, b.bottom());
    }
    return size;
}

void ScrollContainer::ensureLayout() {
    // The measuring flag also stops recursion: a size or limit asked for by measureContent() gets
    // the previous values.
    if (layoutValid_ || measuring_) return;
    measuring_ = true;
    const LayoutSize size = measureContent();
    measuring_ = false;
    layoutValid_ = true;
    contentWidth_ = sane(size.width);
    contentHeight_ = sane(size.height);
    // The limit is the part of the content that does not fit: 1000 in a view of 300 scrolls up to
    // 700, and content smaller than the view gives 0.
    axes_[0].max = std::max(0.0, contentWidth_ - viewWidth());
    axes_[1].max = std::max(0.0, contentHeight_ - viewHeight());
}

double ScrollContainer::contentWidth() {
    ensureLayout();
    return contentWidth_;
}

double ScrollContainer::contentHeight() {
    ensureLayout();
    return contentHeight_;
}

double ScrollContainer::maxHorizontalScrollPosition() {
    ensureLayout();
    return axes_[0].max;
}

double ScrollContainer::maxVerticalScrollPosition() {
    ensureLayout();
    return axes_[1].max;
}

void ScrollContainer::validate() {
    ensureLayout();
    // While a finger is down the position is left to the touch handlers, which may hold it past an
    // edge.
    if (touchId_ >= 0) return;
    for (int i = 0; i < 2; ++i) {
        Axis& a = axes_[i];
        // Content that shrank can leave a resting position beyond the new limit; this brings it
        // back. Tweens and flings are left to settle().
        if (a.motion == Motion::NONE && !a.dragging) setScrollPosition(i, std::clamp(a.position, 0.0, a.max));
    }
}

// NAN marks the axis to leave alone.
void ScrollContainer::setHorizontalScrollPosition(double v) { scrollToPosition(v, NAN, 0); }
void ScrollContainer::setVerticalScrollPosition(double v) { scrollToPosition(NAN, v, 0); }

void ScrollContainer::setScrollPosition(int axis, double value) {
    Axis& a = axes_[axis];
    // An unchanged position sends no event, which lets validate() call this every frame.
    if (!std::isfinite(value) || value == a.position) return;
    a.position = value;
    if (axis == 0) {
        // The content moves against the position: at position 50 the view port sits at -50.
        viewPort_->setX(-value);
    } else {
        viewPort_->setY(-value);
    }
    barIdle_ = 0;
    // The subclass hook runs before the event, so listeners find a subclass's content already
    // updated.
    scrolled();
    dispatchEventWith(SCROLL);
}

void ScrollContainer::scrollToPosition(double horizontal, double vertical, double duration) {
    ensureLayout();
    const double targets[2] = {horizontal, vertical};
    const bool animated = std::isfinite(duration) && duration > 0;
    for (int i = 0; i < 2; ++i) {
        if (!std::isfinite(targets[i])) continue;
        Axis& a = axes_[i];
        if (animated) {
            startTween(i, std::clamp(targets[i], 0.0, a.max), duration);
            continue;
        }
        // An immediate jump replaces any tween or fling on this axis.
        a.motion = Motion::NONE;
        setScrollPosition(i, targets[i]);
        // A drag under way goes on from here rather than jumping back.
        if (a.dragging && !a.samples.empty()) {
            a.positionStart = a.position;
            a.touchStart = a.samples.back().coordinate;
        }
    }
    finishMotion();
}

void ScrollContainer::startTween(int axis, double to, double duration) {
    Axis& a = axes_[axis];
    a.motion = Motion::TWEEN;
    a.from = a.position;
    a.to = to;
    a.duration = duration;
    a.elapsed = 0;
    // Both axes share the flag, so a scroll along both is announced once, and a tween that follows
    // a drag or fling without a rest belongs to the same scroll.
    if (!moving_) {
        moving_ = true;
        dispatchEventWith(SCROLL_START);
    }
}

void ScrollContainer::stopScrolling() {
    for (int i = 0; i < 2; ++i) {
        Axis& a = axes_[i];
        a.motion = Motion::NONE;
        a.velocity = 0;
        // An axis still held by the finger keeps its place, even past an edge.
        if (!a.dragging) setScrollPosition(i, std::clamp(a.position, 0.0, a.max));
    }
    finishMotion();
}

bool ScrollContainer::isScrolling() const {
    for (const Axis& a : axes_) {
        if (a.dragging || a.motion != Motion::NONE) return true;
    }
    return false;
}

void ScrollContainer::finishMotion() {
    if (!moving_ || isScrolling()) return;
    // Cleared before the event goes out, so a listener can start a new scroll that announces
    // itself properly.
    moving_ = false;
    dispatchEventWith(SCROLL_COMPLETE);
}

bool ScrollContainer::outOfBounds(int axis) const {
    const Axis& a = axes_[axis];
    return a.position < 0 || a.position > a.max;
}

bool ScrollContainer::canScroll(int axis) const {
    switch (axes_[axis].policy) {
        case ScrollPolicy::OFF: return false;
        // Draggable even when the content fits; the limit is then 0, so any pull goes past an
        // edge.
        case ScrollPolicy::ON: return true;
        case ScrollPolicy::AUTO: return axes_[axis].max > 0;
    }
    return false;
}

double ScrollContainer::coordinate(const Touch& touch, int axis) const {
    // Measured in the container, which stays put. In the view port's coordinates the scrolling
    // itself would shift the finger's reading.
    const Point p = touch.getLocation(this);
    return axis == 0 ? p.x : p.y;
}

void ScrollContainer::onTouch(TouchEvent& event) {
    // One finger at a time: until the tracked touch ends or is given up, other touches are
    // ignored.
    if (touchId_ < 0) {
        if (const Touch* t = event.getTouch(this, TouchPhase::BEGAN)) beginTouch(*t);
        return;
    }
    for (const Touch& t : event.touches()) {
        if (t.id != touchId_) continue;
        if (t.phase == TouchPhase::MOVED) moveTouch(t);
        if (t.phase == TouchPhase::ENDED) endTouch(t);
        return;
    }
}

void ScrollContainer::beginTouch(const Touch& touch) {
    ensureLayout();
    touchId_ = touch.id;
    // Read before the loop below clears the motion.
    const bool wasMoving = axes_[0].motion != Motion::NONE || axes_[1].motion != Motion::NONE;
    for (int i = 0; i < 2; ++i) {
        Axis& a = axes_[i];
        a.motion = Motion::NONE;
        a.velocity = 0;
        // A touch on resting content is merely watched; moveTouch() turns it into a drag once it
        // has gone far enough, so a tap still reaches the content.
        a.dragging = false;
        a.touchStart = coordinate(touch, i);
        a.positionStart = a.position;
        a.samples.assign(1, {touch.timestamp, a.touchStart});
    }
    if (!wasMoving) return;
    // Catching moving content: the touch is the view's, not the content's.
    Stage* s = stage();
    if (s && !s->claimTouch(touch.id, this)) return;
    // No minimum distance applies here: the content stops under the finger and follows it at once.
    for (int i = 0; i < 2; ++i) axes_[i].dragging = canScroll(i);
    finishMotion();
}

void ScrollContainer::moveTouch(const Touch& touch) {
    Stage* s = stage();
    DisplayObject* claimant = s ? s->touchClaimant(touch.id) : nullptr;
    // Another object, such as a nested scroller, has taken this touch, so it is no longer followed
    // here.
    if (claimant && claimant != this) {
        releaseTouch();
        return;
    }
    for (int i = 0; i < 2; ++i) {
        if (!canScroll(i)) continue;
        Axis& a = axes_[i];
        const double c = coordinate(touch, i);
        a.samples.push_back({touch.timestamp, c});
        // Keeps twice the stretch used to measure speed, so a long drag does not pile up samples.
        std::erase_if(a.samples, [&](const Sample& sample) { return sample.time < touch.timestamp - 2 * kVelocityWindow; });
        if (!a.dragging) {
            if (std::abs(c - a.touchStart) <= MINIMUM_DRAG_DISTANCE) continue;
            if (s && !s->claimTouch(touch.id, this)) {
                releaseTouch();
                return;
            }
            a.dragging = true;
            // The drag counts from here, not from where the finger landed, or the content would
            // jump by the minimum distance.
            a.touchStart = c;
            a.positionStart = a.position;
            if (!moving_) {
                moving_ = true;
                dispatchEventWith(SCROLL_START);
            }
        }
        // The position grows as the finger goes back: begun at position 100 with the finger at
        // 200, a move to 150 gives 150.
        double target = a.positionStart - (c - a.touchStart);
        // Past an edge only a fraction of the pull is followed, or none when the view is not
        // elastic.
        if (target < 0) target = elastic_ ? target * ELASTICITY : 0;
        if (target > a.max) target = elastic_ ? a.max + (target - a.max) * ELASTICITY : a.max;
        setScrollPosition(i, target);
    }
}

void ScrollContainer::endTouch(const Touch& touch) {
    touchId_ = -1;
    for (int i = 0; i < 2; ++i) {
        Axis& a = axes_[i];
        if (!a.dragging) continue;
        a.dragging = false;
        a.samples.push_back({touch.timestamp, coordinate(touch, i)});
        const Sample& last = a.samples.back();
        // The search cannot come up empty, since the last sample satisfies the test itself.
        const auto first = std::find_if(a.samples.begin(), a.samples.end(), [&](const Sample& sample) {
            return sample.time >= last.time - kVelocityWindow;
        });
        const double dt = last.time - first->time;
        // A finger going from 300 to 250 in 0.1 seconds gives +500 points per second. With a
        // single instant in the window dt is 0 and so is the speed.
        const double velocity = dt > 0 ? -(last.coordinate - first->coordinate) / dt : 0;
        // Content let go past an edge snaps back whatever the finger's speed.
        if (outOfBounds(i)) {
            startTween(i, std::clamp(a.position, 0.0, a.max), ELASTIC_SNAP_DURATION);
        } else if (std::abs(velocity) >= kMinimumVelocity) {
            a.motion = Motion::THROW;
            a.velocity = velocity;
        }
    }
    finishMotion();
}

// Gives the touch up without a fling, as the finger's movement now belongs to something else;
// content held past an edge still snaps back.
void ScrollContainer::releaseTouch() {
    touchId_ = -1;
    for (int i = 0; i < 2; ++i) {
        Axis& a = axes_[i];
        if (!a.dragging) continue;
        a.dragging = false;
        if (outOfBounds(i)) startTween(i, std::clamp(a.position, 0.0, a.max), ELASTIC_SNAP_DURATION);
    }
    finishMotion();
}

void ScrollContainer::settle(int axis, double seconds) {
    Axis& a = axes_[axis];
    if (a.motion == Motion::TWEEN) {
        a.elapsed += seconds;
        // Frame times summed in floating point may fall a hair short of the duration.
        const double p = a.duration > 0 && a.elapsed < a.duration - 1e-9 ? a.elapsed / a.duration : 1.0;
        static const auto easeOut = easingByName("easeOut");
        // The last step sets the target itself, so rounding in the easing cannot leave the
        // position slightly off.
        setScrollPosition(axis, p >= 1 ? a.to : a.from + (a.to - a.from) * easeOut(p));
        if (p >= 1) a.motion = Motion::NONE;
        return;
    }
    if (a.motion != Motion::THROW) return;
    double left = seconds;
    for (int step = 0; step < kMaxSteps && left > 0 && a.motion == Motion::THROW; ++step) {
        // A frame of 0.05 seconds is split into three steps, each checked against the edges.
        const double h = std::min(left, kMaxStep);
        left -= h;
        double next = a.position + a.velocity * h;
        // The rate applies per millisecond, so raising it to the step's length slows the fling
        // equally at any frame rate.
        a.velocity *= std::pow(DECELERATION_RATE, h * 1000);
        const bool past = next < 0 || next > a.max;
        if (past && !elastic_) {
            next = std::clamp(next, 0.0, a.max);
            a.motion = Motion::NONE;
        } else if (past) {
            // This comes on top of the normal slowing, so an elastic fling runs a little way out
            // before the snap.
            a.velocity *= std::pow(kEdgeDeceleration, h * 1000);
        }
        setScrollPosition(axis, next);
        // The motion is checked again because the edge stop above, or a SCROLL listener, may have
        // ended the fling.
        if (a.motion == Motion::THROW && std::abs(a.velocity) < kMinimumVelocity) {
            a.motion = Motion::NONE;
            if (outOfBounds(axis)) startTween(axis, std::clamp(a.position, 0.0, a.max), ELASTIC_SNAP_DURATION);
        }
    }
}

void ScrollContainer::advanceTime(double seconds) {
    // A bad frame time counts as no time passing.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // The order matters: the limits must be current before the motion is stepped, and both axes
    // must have settled before the end of the scroll is judged and the bars are drawn.
    validate();
    for (int i = 0; i < 2; ++i) settle(i, seconds);
    finishMotion();
    refreshScrollBars(seconds);
}

void ScrollContainer::refreshScrollBars(double seconds) {
    barIdle_ += isScrolling() ? 0 : seconds;
    if (isScrolling()) barIdle_ = 0;
    // Full strength for the first 0.4 seconds of rest, then a linear fade: at 0.525 seconds half
    // the fade is over and the alpha is 0.225.
    const double alpha =
        barIdle_ <= kBarShown ? kBarAlpha : std::max(0.0, kBarAlpha * (1 - (barIdle_ - kBarShown) / kBarFade));
    for (int i = 0; i < 2; ++i) {
        Quad& bar = *bars_[i];
        const Axis& a = axes_[i];
        const double view = i == 0 ? viewWidth() : viewHeight();
        const double content = view + a.max;
        // Leaving early here also keeps the division by a.max below from meeting 0.
        if (!showsScrollBars_ || !canScroll(i) || a.max <= 0 || view <= 0) {
            bar.setVisible(false);
            continue;
        }
        const double overshoot = a.position < 0 ? -a.position : std::max(0.0, a.position - a.max);
        // The bar covers the same share of the view as the view does of the content, and shrinks
        // by the overshoot. A view of 300 over 1000 gives 90, or 70 when pulled 20 past an edge.
        const double length =
            std::max(kBarMinLength, view * view / content - overshoot);
        const double room = std::max(0.0, view - 2 * kBarInset - length);
        // The bar travels the room left between the insets: with that length of 90 the room is
        // 206, so halfway through the content it sits at 105.
        const double along = kBarInset + room * std::clamp(a.position / a.max, 0.0, 1.0);
        bar.setVisible(alpha > 0);
        bar.setAlpha(alpha);
        bar.setScale(1);
        if (i == 0) {
            bar.setPosition(along, viewHeight() - kBarInset - kBarThickness);
            bar.setWidth(length);
            bar.setHeight(kBarThickness);
        } else {
            bar.setPosition(viewWidth() - kBarInset - kBarThickness, along);
            bar.setWidth(kBarThickness);
            bar.setHeight(length);
        }
    }
}

void ScrollContainer::onStage(bool on) {
    App* app = App::current();
    if (on) {
        // The juggler is given a shared pointer, so a container not owned by one is not animated.
        auto self = std::dynamic_pointer_cast<ScrollContainer>(weak_from_this().lock());
        if (app && self && !onJuggler_) {
            app->juggler().add(self);
            onJuggler_ = true;
        }
        return;
    }
    if (app && onJuggler_) app->juggler().remove(static_cast<IAnimatable*>(this));
    onJuggler_ = false;
    touchId_ = -1;
    // Drags are dropped first, so that stopScrolling() brings those axes back within limits too
    // and can report the scroll as complete.
    for (Axis& a : axes_) a.dragging = false;
    stopScrolling();
}

void ScrollContainer::dispose() {
    if (App* app = App::current(); app && onJuggler_) app->juggler().remove(static_cast<IAnimatable*>(this));
    onJuggler_ = false;
    // Motion is dropped without finishMotion(), so disposal sends no SCROLL_COMPLETE.
    for (Axis& a : axes_) a.motion = Motion::NONE;
    removeEventListeners();
    DisplayObjectContainer::dispose();
}

}  // namespace rt::controls
