#pragma once
// The offer of a fever for a watched rewarded video: a window that slides down over a dark
// curtain. Its future settles true once a video has been watched; a video broken off or failed
// leaves the window open for another try, and closing it leaves the future unsettled.
#include <functional>
#include <memory>

#include "async/Completer.h"
#include "async/Future.h"
#include "purrloft/scenes/money/MovieFeverWindowView.h"
#include "runtime/display/Quad.h"
#include "runtime/signals/Signal.h"
#include "velvane/display/VelvaneSprite.h"
#include "velvane/display/button/ImageButton.h"

namespace purrloft {

class MovieFeverWindow : public velvane::VelvaneSprite {
public:
    static constexpr double DEFAULT_Y = 140;
    static constexpr double SLIDE_SECONDS = 0.6;

    // Made at first use and kept.
    static MovieFeverWindow& instance();
    // Tests: forget the instance (closing a window that is open).
    static void resetForTest();
    // Whenever the window closes.
    static rt::Signal<>& sigCloseWindow();
    // Tests: the rewarded video the button plays (null: the platform's).
    using VideoPlayer = std::function<async::FuturePtr()>;
    static void setVideoPlayerForTest(VideoPlayer player);

    // A window already shown gives false on a later tick and shows nothing new.
    async::FuturePtr show(const rt::DisplayObjectContainerPtr& container, double y = DEFAULT_Y);
    bool isShowing() const;

    const std::shared_ptr<MovieFeverWindowView>& view() const { return view_; }
    const velvane::ImageButtonPtr& closeButton() const { return closeButton_; }

private:
    void onPushVideoButton();
    void close();

    std::shared_ptr<MovieFeverWindowView> view_;
    rt::QuadPtr curtain_;
    velvane::ImageButtonPtr closeButton_;
    std::weak_ptr<rt::DisplayObjectContainer> container_;
    async::Completer completer_;
};

}  // namespace purrloft
