#pragma once
// The content of the video-fever offer: the platform window with the offer's sentence and the
// button that plays the video.
#include "runtime/signals/Signal.h"
#include "velvane/display/ActorSprite.h"
#include "velvane/display/button/ImageButton.h"

namespace purrloft {

class MovieFeverWindowView : public velvane::ActorSprite {
public:
    static constexpr double WIDTH = 301;
    static constexpr double HEIGHT = 140;
    static constexpr const char* MESSAGE = "動画を見て、バイトフィーバーを発生";

    MovieFeverWindowView();

    rt::Signal<>& sigPushVideoButton() { return sigPushVideoButton_; }
    const velvane::ImageButtonPtr& videoButton() const { return videoButton_; }

private:
    velvane::ImageButtonPtr videoButton_;
    rt::Signal<> sigPushVideoButton_;
};

}  // namespace purrloft
