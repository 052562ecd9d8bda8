#pragma once
// A checkbox picture that a touch toggles: a press that strays no more than the paddings
// outside the box and is released toggles it and sends sigChange with the new state.
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Image.h"
#include "runtime/display/Touch.h"
#include "runtime/signals/Signal.h"

namespace tovaro {

class Checkbox : public rt::Image {
public:
    // Missing textures are the platform's checkboxOn and checkboxOff.
    explicit Checkbox(const std::optional<std::string>& name = std::nullopt, bool checked = false,
                      rt::TexturePtr onTexture = nullptr, rt::TexturePtr offTexture = nullptr);

    bool isChecked() const { return checked_; }
    // Shows the matching picture and sends nothing.
    void setChecked(bool checked);
    rt::Signal<bool>& sigChange() { return _sigChange; }

    const char* className() const override { return "Checkbox"; }

protected:
    void updateView();

    int paddingWidth = 10;
    int paddingHeight = 10;

private:
    void onTouch(rt::TouchEvent& event);

    bool checked_;
    rt::TexturePtr onTexture_;
    rt::TexturePtr offTexture_;
    rt::Signal<bool> _sigChange;
    bool pressed_ = false;
};

}  // namespace tovaro
