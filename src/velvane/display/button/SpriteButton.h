#pragma once
// A button whose face is any display object. It runs its own touch state machine on the raw
// touches: a began touch presses it (sigDown); a move more than MAX_DRAG_DIST outside its stage
// bounds cancels the press (sigUp); a release while pressed sends sigUp, then sigPush. A
// cancelled press does not come back when the touch returns; only a new touch presses again.
#include <cmath>
#include <cstdint>
#include <memory>

#include "runtime/data/Value.h"
#include "runtime/signals/Signal.h"
#include "velvane/display/VelvaneSprite.h"
#include "velvane/display/button/IButton.h"

namespace velvane {

class SpriteButton : public VelvaneSprite, public IButton {
public:
    using FaceSignal = rt::Signal<const rt::DisplayObjectPtr&>;
    using PushSignal = rt::Signal<const std::shared_ptr<SpriteButton>&>;

    // Shows the up face; a down face, when given, is shown instead while pressed.
    explicit SpriteButton(rt::DisplayObjectPtr upSprite, rt::DisplayObjectPtr downSprite = nullptr);

    // Replaces the up face and adds it as the top child, whatever the pressed state.
    void replaceUpState(rt::DisplayObjectPtr sprite);

    // sigDown and sigUp carry the up face, sigPush the button.
    FaceSignal& sigDown() { return _sigDown; }
    FaceSignal& sigUp() { return _sigUp; }
    PushSignal& sigPush() { return _sigPush; }

    // The explicit size when it is set and not 0, else the current size of the content.
    double buttonWidth() const override;
    double buttonHeight() const override;
    void setButtonWidth(double value) { _buttonWidth = value; }
    void setButtonHeight(double value) { _buttonHeight = value; }

    double x() const override { return rt::DisplayObject::x(); }
    void setX(double value) override { rt::DisplayObject::setX(value); }
    double y() const override { return rt::DisplayObject::y(); }
    void setY(double value) override { rt::DisplayObject::setY(value); }

    bool isDown() const { return _isDown; }
    // A hit anywhere on the content hits the button itself, so that swapping the faces while
    // pressed keeps the touch on the button.
    rt::DisplayObject* hitTest(rt::Point local) override;
    const rt::DisplayObjectPtr& upSprite() const { return _upSprite; }

    // A free payload for handlers.
    rt::Value data;

protected:
    // With a down face, shows it while pressed and the up face otherwise.
    virtual void refreshView();
    virtual void onTouch(rt::TouchEvent& event);
    // Sends sigUp (the flag still set while the handlers run), then clears the flag.
    virtual void reset();

    rt::DisplayObjectPtr _upSprite;
    rt::DisplayObjectPtr _downSprite;
    bool _isDown = false;
    double _buttonWidth = std::nan("");
    double _buttonHeight = std::nan("");
    // How far a moving touch may stray outside the bounds before the press is cancelled.
    uint32_t MAX_DRAG_DIST = 10;
    FaceSignal _sigDown;
    FaceSignal _sigUp;
    PushSignal _sigPush;
};

using SpriteButtonPtr = std::shared_ptr<SpriteButton>;

}  // namespace velvane
