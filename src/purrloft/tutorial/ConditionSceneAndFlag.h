#pragma once
// A tutorial step's condition: the running scene is of the step's screen, the on flag is set
// and the off flag is not.
#include <cstdint>
#include <functional>

#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/gamedata/condition/Condition.h"
#include "velvane/display/Scene.h"

namespace purrloft {

class ConditionSceneAndFlag : public Condition {
public:
    using SceneTest = std::function<bool(const velvane::Scene&)>;

    ConditionSceneAndFlag(SceneTest sceneClass, int32_t offFlagId, int32_t onFlagId = FlagId::ALWAYS_TRUE)
        : sceneClass_(std::move(sceneClass)), offFlagId_(offFlagId), onFlagId_(onFlagId) {}

    // The test for instances of the scene class T.
    template <class T>
    static SceneTest sceneClassOf() {
        return [](const velvane::Scene& s) { return dynamic_cast<const T*>(&s) != nullptr; };
    }

    // False while no scene runs or no player record is loaded.
    bool isTrue() const override;

    int32_t offFlagId() const { return offFlagId_; }
    int32_t onFlagId() const { return onFlagId_; }

private:
    SceneTest sceneClass_;
    int32_t offFlagId_, onFlagId_;
};

}  // namespace purrloft
