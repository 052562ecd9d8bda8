#pragma once
// The screen that renames the player: the apartment-name screen with the player's name, at most
// seven characters.
#include "purrloft/scenes/etc/ApartNameScene.h"

namespace purrloft {

class UserNameScene : public ApartNameScene {
public:
    UserNameScene() = default;

    uint32_t nameLength() const override { return 7; }
    std::string fieldName() const override { return "ユーザー名"; }
    std::string getNameFromData() const override;
    void updateData(const std::string& name) override;
};

}  // namespace purrloft
