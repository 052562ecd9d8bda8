#pragma once
// The drawn stand-in of a native dialog: one button per label, two to a row; a push starts the
// close and hands the button's index to the callback at once.
#include <functional>
#include <string>
#include <vector>

#include "velvane/display/button/SpriteButton.h"
#include "velvane/display/dialog/AbstractDialogWindow.h"

namespace velvane {

class PseudoNativeDialogWindow : public AbstractDialogWindow {
public:
    using Callback = std::function<void(int index)>;
    static constexpr double CLOSE_TIME = 0.15;

    PseudoNativeDialogWindow(const std::string& title, const std::string& message, std::vector<std::string> labels,
                             Callback callback = nullptr);

    const std::vector<SpriteButtonPtr>& buttons() const { return buttons_; }
    const char* className() const override { return "PseudoNativeDialogWindow"; }

protected:
    void placeButton(double firstButtonY) override;

private:
    void onPush(const SpriteButtonPtr& button);

    std::vector<std::string> labels_;
    Callback callback_;
    std::vector<SpriteButtonPtr> buttons_;
};

}  // namespace velvane
