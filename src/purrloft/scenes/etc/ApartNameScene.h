#pragma once
// The screen that renames the apartment building: a native input holding the stored name and
// "変更する", which stores a name that passes the four tests (not empty, not too long, hiragana,
// katakana, digits and Latin letters only, not a reserved name) and closes the screen once the
// player has read the confirmation. The name reaches the save file with the game's next save.
#include <cstdint>
#include <memory>
#include <string>

#include "purrloft/scenes/MyBaseScene.h"

namespace velvane {
class XStageText;
}

namespace purrloft {

class GameButton;

class ApartNameScene : public MyBaseScene {
public:
    ApartNameScene();

    // The longest name, in UTF-16 units.
    virtual uint32_t nameLength() const { return 14; }
    virtual std::string fieldName() const { return "マンション名"; }
    virtual std::string getNameFromData() const;
    virtual void updateData(const std::string& name);

    const std::shared_ptr<velvane::XStageText>& xstName() const { return xstName_; }
    const std::shared_ptr<GameButton>& changeButton() const { return changeButton_; }

    // The first test the name fails, as its alert's message; empty when it passes all four.
    std::string refusal(const std::string& name) const;

protected:
    void initDisplay() override;

private:
    void change();

    std::shared_ptr<velvane::XStageText> xstName_;
    std::shared_ptr<GameButton> changeButton_;
};

}  // namespace purrloft
