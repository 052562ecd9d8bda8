/*
 * Runs a window's life from hidden through open to closed, growing and shrinking it with tweens on
 * the app's juggler. open() leads to completeOpen() and close() to completeClose(), each at the
 * tween's end or at once without an animation. The flags opened_, closing_ and closed_ let each
 * stage happen once, and textsHidden_ remembers that the other native texts must be shown again.
 */
#include "velvane/display/dialog/Window.h"

#include "runtime/anim/Juggler.h"
#include "runtime/anim/Tween.h"
#include "runtime/app/App.h"
#include "runtime/native/NativeOverlays.h"
#include "runtime/native/NativeTextField.h"
#include "velvane/Velvane.h"
#include "velvane/native_stage/StageTextHelper.h"
#include "velvane/native_stage/XStageTextManager.h"

namespace velvane {

namespace {

// Null when no app is running; open() and close() then finish at once instead of animating.
rt::Juggler* sharedClock() {
    rt::App* app = rt::App::current();
    return app ? &app->juggler() : nullptr;
}

}  // namespace

Window::Window(uint32_t width, uint32_t height, std::string title)
    : winWidth_(width), winHeight_(height), _title(std::move(title)) {
    view_ = std::make_shared<WindowView>(width, height);
    addChild(view_);
    setPivotX(winWidth_ / 2);
    // The window scales around a point 25 below its middle: a height of 200 puts the pivot at y
    // 125.
    setPivotY(winHeight_ / 2 + 25);
    setVisible(false);
    setTouchable(false);
}

Window::~Window() = default;

void Window::open(rt::DisplayObjectContainer* parent, double showTime) {
    XStageTextManager::hideAll();
    // Records the hideAll() so that close() or dispose(), whichever comes first, undoes it exactly
    // once.
    textsHidden_ = true;
    setVisible(true);
    // A null parent, or the one it already has, leaves the window where it is.
    if (parent && this->parent() != parent) parent->addChild(self());
    rt::Juggler* clock = sharedClock();
    if (showTime > 0 && clock) {
        setScale(0);
        auto tween = std::make_shared<rt::Tween>(self(), showTime, "linear");
        tween->scaleTo(1);
        tween->onComplete = [this] { completeOpen(); };
        clock->add(tween);
    } else {
        completeOpen();
    }
}

void Window::completeOpen() {
    // A window already closing must not become touchable again or report that it opened.
    if (closing_ || opened_) return;
    opened_ = true;
    setTouchable(true);
    showText();
    showObjects();
    _sigCompleteOpen.dispatch(*this);
}

void Window::close(double closeTime) {
    if (closing_) return;
    closing_ = true;
    // Pushes and touches that arrive while the window shrinks must not act a second time.
    setTouchable(false);
    hideText();
    hideObjects();
    if (textsHidden_) {
        XStageTextManager::showAll();
        textsHidden_ = false;
    }
    rt::Juggler* clock = sharedClock();
    // Drops an opening tween still under way, which would otherwise grow the window against the
    // shrinking one.
    if (clock) clock->removeTweens(this);
    if (closeTime > 0 && clock) {
        auto tween = std::make_shared<rt::Tween>(self(), closeTime, "linear");
        tween->scaleTo(0);
        tween->onComplete = [this] { completeClose(); };
        clock->add(tween);
    } else {
        setScale(0);
        completeClose();
    }
}

void Window::completeClose() {
    if (closed_) return;
    closed_ = true;
    setTouchable(false);
    // Keeps the window alive during the dispatch, as a listener may release the last other
    // reference to it.
    auto keep = self();
    _sigCompleteClose.dispatch(*this);
}

rt::Point Window::stageOrigin() const { return localToGlobal({0, 0}); }

void Window::showText() {
    // The title is a native text, so it is left out when there are no native overlays.
    if (!rt::native::NativeOverlays::current()) return;
    const rt::Point origin = stageOrigin();
    // Only y follows the window: an origin at y 100 puts the title at 111, while x stays 0 with a
    // width of 320.
    stTitle_ = StageTextHelper::creaate(_title, rt::Rectangle{0, origin.y + 11, 320, 35}, false, 20, false, true,
                                        0x802000, std::string("center"));
}

void Window::hideText() {
    if (stTitle_) {
        stTitle_->dispose();
        // Dropping the pointer makes a second call harmless, as when dispose() follows close().
        stTitle_.reset();
    }
}

void Window::dispose() {
    hideText();
    if (textsHidden_) {
        XStageTextManager::showAll();
        textsHidden_ = false;
    }
    // The tweens' completion lambdas hold a bare this, so they must not run once the window is
    // gone.
    if (rt::Juggler* clock = sharedClock()) clock->removeTweens(this);
    VelvaneSprite::dispose();
}

}  // namespace velvane
