#pragma once
// The tab bar near the bottom of the stage: five tabs that switch between the five main
// screens through a black loading scene, and the guide arrow that points a new player at the
// next screen. Anything that must keep the player on a screen locks the bar under its own
// name; the bar takes taps again only once every holder has unlocked it or gone.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "purrloft/ui/Arrow.h"
#include "purrloft/ui/ConditionGlobalTabNavigate.h"
#include "runtime/signals/Signal.h"
#include "velvane/display/SceneClass.h"
#include "velvane/display/VelvaneSprite.h"
#include "velvane/display/button/ImageButton.h"

namespace purrloft {

class GlobalTab : public velvane::VelvaneSprite {
public:
    static constexpr double INIT_Y = 385;
    static constexpr double HEIGHT = 45;
    static constexpr double TAB_WIDTH = 64;
    static constexpr double SLIDE_SECONDS = 0.2;
    static constexpr const char* EMPTY_ROOM_MESSAGE = "住人がいない部屋があります。\nタップして住人を住ませましょう。";
    // The tab bar built last (null once it is gone).
    static GlobalTab* instance;

    GlobalTab();
    ~GlobalTab() override;

    // Places the arrow for the first arrow row that holds; with none, nothing changes.
    void checkAndShowArrow();
    // The bar ignores touches while any holder that still exists holds it.
    void lock(const std::shared_ptr<const void>& owner);
    void unlock(const std::shared_ptr<const void>& owner);
    bool isLocked() const;
    // Slides below the stage / back to INIT_Y.
    void hide();
    void show();

    bool isSceneTransiting() const { return isSceneTransiting_; }
    const std::string& lastPushButtonName() const { return lastPushButtonName_; }
    const std::shared_ptr<Arrow>& arrow() const { return arrow_; }
    // The tab button of that name ("shop", "manshon", "money", "debt", "other").
    velvane::ImageButtonPtr tabButton(const std::string& name) const;

    rt::DisplayObject* hitTest(rt::Point local) override;

private:
    struct Tab {
        std::string name;
        velvane::SceneClass sceneClass;
        ConditionGlobalTabNavigate::SceneTest isSceneClass;
        velvane::ImageButtonPtr button;
    };

    void onPushTab(const Tab& tab);
    void onStartSceneTransition();
    void onCompleteSceneTransition();

    std::vector<Tab> buttonToScene_;
    bool isSceneTransiting_ = false;
    std::string lastPushButtonName_;
    std::shared_ptr<Arrow> arrow_;
    const ConditionGlobalTabNavigate* currentCondition_ = nullptr;
    std::vector<ConditionGlobalTabNavigate> arrowConditions_;
    mutable std::vector<std::weak_ptr<const void>> lockOwners_;
    rt::ConnectionList transitionConnections_;
};

}  // namespace purrloft
