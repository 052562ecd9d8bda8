#pragma once
// A notice window with an optional picture, a button that opens an address in the system
// browser and a close button; after its close, onNavigate or onClose runs.
#include <functional>
#include <string>

#include "velvane/display/button/SpriteButton.h"
#include "velvane/display/dialog/AbstractDialogWindow.h"

namespace velvane {

class NavigationDialogWindow : public AbstractDialogWindow {
public:
    static constexpr double CLOSE_TIME = 0.15;
    static constexpr uint32_t NAVIGATION_BUTTON_HEIGHT = 86;
    static constexpr const char* NAVIGATE_LABEL = "くわしく見る";
    static constexpr const char* CLOSE_LABEL = "閉じる";

    NavigationDialogWindow(const std::string& title, const std::string& message, std::string url,
                           std::function<void()> onNavigate, std::function<void()> onClose,
                           rt::TexturePtr banner = nullptr);

    const SpriteButtonPtr& navigateButton() const { return navigate_; }
    const SpriteButtonPtr& closeButton() const { return close_; }
    const std::string& url() const { return url_; }
    const char* className() const override { return "NavigationDialogWindow"; }

protected:
    void placeButton(double firstButtonY) override;

private:
    std::string url_;
    std::function<void()> onNavigate_, onClose_;
    SpriteButtonPtr navigate_, close_;
    bool navigatePushed_ = false;
};

}  // namespace velvane
