#pragma once
// What both openings share: the landlord's script with its five stage commands (the building
// icon, the contract with the name entry, the contract shown again, the landlord's face close
// up and back), the entrance from black, and the end that names the building and goes on to it
// through a black loading scene.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "purrloft/scenes/opening/Keiyakusho.h"
#include "purrloft/scenes/opening/StoryScene.h"
#include "runtime/base/Geom.h"
#include "runtime/display/Quad.h"

namespace velvane {
class XStageText;
}

namespace purrloft {

class GameButton;

class OpeningBaseScene : public StoryScene {
public:
    static constexpr const char* SHOW_APART_ICON = "ShowApartIcon";
    static constexpr const char* SHOW_KEIYAKUSHO = "ShowKeiyakusho";
    static constexpr const char* SHOW_KEIYAKUSHO_SIMPLE = "ShowKeiyakushoSimple";
    static constexpr const char* KURAGE_UP = "KurageUp";
    static constexpr const char* KURAGE_BODY = "KurageBody";
    // The card's pivot, in card coordinates.
    static constexpr rt::Point scaleOriginPoint{230, 280};
    static constexpr const char* NAME_HINT = "ひらがな か カタカナで\n7文字以内の名前を入力してください。";

    // The refusal of a typed name, or none when the name is accepted.
    static std::optional<std::string> nameError(const std::string& name);

    const std::shared_ptr<rt::Quad>& dark() const { return dark_; }
    const KeiyakushoPtr& keiyakusho() const { return keiyakusho_; }
    const rt::ImagePtr& kurageFace() const { return kurageFace_; }
    const rt::ImagePtr& apartIcon() const { return apartIcon_; }
    const std::shared_ptr<velvane::XStageText>& xStageTextName() const { return xStageTextName_; }
    const std::shared_ptr<GameButton>& okButton() const { return okButton_; }
    const rt::DisplayObjectPtr& borderTextInputNameExplain() const { return borderTextInputNameExplain_; }

protected:
    // Loads the opening atlas and the contract font; the scene starts enlarged, under black. The
    // end sets the progress flag and, for restartsBuilding, counts the building's age from then.
    OpeningBaseScene(std::vector<std::string> script, int completeFlagId, bool restartsBuilding);

    void initDisplay() override;
    void disposeScene() override;
    void runEntry(const std::string& text) override;
    void onScriptEnd() override;

    // What the name box holds when it opens.
    virtual std::string initialName() const = 0;

private:
    void updateScreenIn(double);
    void showApartIcon();
    void showKeiyakusho();
    void showNameEntry();
    void onPushOk();
    void acceptName(const std::string& name);
    void showKeiyakushoSimple();
    void runKurageUp();
    void runKurageBody();
    // The card's place for its top-left corner at (x, y) at scale 1.
    static rt::Point cardPlace(double x, double y);

    int completeFlagId_;
    bool restartsBuilding_;
    std::shared_ptr<rt::Quad> dark_;
    rt::ImagePtr apartIcon_;
    rt::DisplayObjectPtr starBurst_;
    KeiyakushoPtr keiyakusho_;
    rt::ImagePtr kurageFace_;
    std::shared_ptr<velvane::XStageText> xStageTextName_;
    std::shared_ptr<GameButton> okButton_;
    rt::DisplayObjectPtr borderTextInputNameExplain_;
};

}  // namespace purrloft
