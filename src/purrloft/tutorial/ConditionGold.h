#pragma once
// A tutorial step's condition that also wants the player to hold at least some gold.
#include "purrloft/tutorial/ConditionSceneAndFlag.h"

namespace purrloft {

class ConditionGold : public ConditionSceneAndFlag {
public:
    ConditionGold(SceneTest sceneClass, int32_t gold, int32_t offFlagId, int32_t onFlagId = FlagId::ALWAYS_TRUE)
        : ConditionSceneAndFlag(std::move(sceneClass), offFlagId, onFlagId), gold_(gold) {}

    bool isTrue() const override;

    int32_t gold() const { return gold_; }

private:
    int32_t gold_;
};

}  // namespace purrloft
