#pragma once
// A dialog window with one OK button centred under the message; after its close, the callback
// runs.
#include <functional>
#include <string>

#include "velvane/display/button/SpriteButton.h"
#include "velvane/display/dialog/AbstractDialogWindow.h"

namespace velvane {

class AlertDialogWindow : public AbstractDialogWindow {
public:
    static constexpr double CLOSE_TIME = 0.15;
    // "O K" with two ideographic spaces on each side.
    static constexpr const char* OK_LABEL = "\u3000\u3000O K\u3000\u3000";

    AlertDialogWindow(const std::string& title, const std::string& message, std::function<void()> callback = nullptr,
                      rt::TexturePtr banner = nullptr);

    const SpriteButtonPtr& okButton() const { return ok_; }
    const char* className() const override { return "AlertDialogWindow"; }

protected:
    void placeButton(double firstButtonY) override;

private:
    std::function<void()> callback_;
    SpriteButtonPtr ok_;
};

}  // namespace velvane
