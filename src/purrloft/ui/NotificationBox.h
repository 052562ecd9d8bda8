#pragma once
// One in-game banner: a tinted strip with the kind's icon, one or two lines of text and a close
// mark. On the stage it counts its showTime down in frame time, closes at once when a touch
// begins on it, then fades out in a third of a second and leaves its parent. Leaving the stage
// in any other way also ends it.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/signals/Signal.h"
#include "velvane/display/ActorSprite.h"

namespace purrloft {

class NotificationBox : public velvane::ActorSprite {
public:
    using BoxSignal = rt::Signal<const std::shared_ptr<NotificationBox>&>;

    static constexpr double WIDTH = 308;
    static constexpr double HEIGHT = 42;
    static constexpr uint32_t FONT_SIZE = 14;

    // The kind must be one of NotificationType's; the caller checks it.
    NotificationBox(const std::string& type, const std::string& text);

    // Seconds of frame time left before it closes by itself.
    double showTime = 3;

    // The strip's tint and the text's colour of a kind.
    static uint32_t tintOf(const std::string& type);
    static uint32_t textColorOf(uint32_t tint);

    const std::string& text() const { return text_; }
    const std::string& type() const { return type_; }
    bool isClosing() const { return closing_; }
    const rt::TextFieldPtr& textField() const { return textField_; }

    // Slides in from its place right of the stage to x 6 and full opacity in 0.3 s.
    void moveIn();

    // Sent when it starts to fade, and when it has left the stage.
    BoxSignal& sigStartClose() { return sigStartClose_; }
    BoxSignal& sigCompleteClose() { return sigCompleteClose_; }

    const char* className() const override { return "NotificationBox"; }

private:
    void updateShow(double dt);
    void updateClose(double dt);
    void startClose();
    void finish();
    void stopTween();

    std::string type_;
    std::string text_;
    rt::TextFieldPtr textField_;
    bool closing_ = false;
    bool finished_ = false;
    BoxSignal sigStartClose_;
    BoxSignal sigCompleteClose_;
};

using NotificationBoxPtr = std::shared_ptr<NotificationBox>;

}  // namespace purrloft
