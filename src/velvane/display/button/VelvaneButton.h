#pragma once
// The framework's texture button: it does not shrink when pressed, tints its image 0x999999
// while pressed, sends sigTouch once per completed press and, unless asked not to, lays an
// invisible hit area around its image, wider by the four margins (10 points each by default).
#include <memory>
#include <string>

#include "runtime/data/Value.h"
#include "runtime/display/Button.h"
#include "runtime/display/Quad.h"
#include "runtime/signals/Signal.h"
#include "velvane/VelvaneInternal.h"
#include "velvane/display/button/IButton.h"

namespace velvane {

class VelvaneButton : public rt::Button, public IButton {
public:
    using TouchSignal = rt::Signal<const std::shared_ptr<VelvaneButton>&>;

    static constexpr uint32_t COLOR_WHEN_DOWN = 0x999999;

    VelvaneButton(rt::TexturePtr upState, std::string text = "", rt::TexturePtr downState = nullptr,
                  bool noHitArea = false, double paddingTop = 10, double paddingRight = 10, double paddingBottom = 10,
                  double paddingLeft = 10);

    TouchSignal& sigTouch() { return _sigTouch; }
    // The hit area's alpha, to see it while laying out; nothing without a hit area.
    void setInputRectAlpha(double alpha);
    // The up image's size; the hit area's margins do not count.
    double buttonWidth() const override;
    double buttonHeight() const override;
    double x() const override { return rt::DisplayObject::x(); }
    void setX(double value) override { rt::DisplayObject::setX(value); }
    double y() const override { return rt::DisplayObject::y(); }
    void setY(double value) override { rt::DisplayObject::setY(value); }
    // The hit area keeps its size and place.
    void replaceTexture(rt::TexturePtr upState, rt::TexturePtr downState = nullptr);

    // A free payload, a new empty object for each button.
    const rt::Value& data() const { return _data; }
    void setData(rt::Value data) { _data = std::move(data); }

    // Null for a button made without a hit area.
    const rt::QuadPtr& inputRect(VelvaneInternal) const { return inputRect_; }

    const char* className() const override { return "VelvaneButton"; }

protected:
    virtual void onTriggered(rt::Event& event);
    double paddingTop() const { return _paddingTop; }
    double paddingRight() const { return _paddingRight; }
    double paddingBottom() const { return _paddingBottom; }
    double paddingLeft() const { return _paddingLeft; }

private:
    rt::QuadPtr inputRect_;
    double _paddingTop, _paddingRight, _paddingBottom, _paddingLeft;
    TouchSignal _sigTouch;
    rt::Value _data = rt::Value::object();
};

using VelvaneButtonPtr = std::shared_ptr<VelvaneButton>;

}  // namespace velvane
