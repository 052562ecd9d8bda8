#pragma once
// One row of the tab bar's guide arrow: it holds while the running scene is not of the row's
// scene class, the on flag is set and the off flag is not.
#include <cstdint>
#include <functional>

#include "purrloft/model/gamedata/condition/Condition.h"
#include "velvane/display/Scene.h"

namespace purrloft {

class ConditionGlobalTabNavigate : public Condition {
public:
    using SceneTest = std::function<bool(const velvane::Scene&)>;

    ConditionGlobalTabNavigate(SceneTest isSceneClass, int32_t offFlagId, int32_t onFlagId, int32_t index)
        : isSceneClass_(std::move(isSceneClass)), offFlagId_(offFlagId), onFlagId_(onFlagId), index_(index) {}

    // A row for the scene class T.
    template <class T>
    static ConditionGlobalTabNavigate of(int32_t offFlagId, int32_t onFlagId, int32_t index) {
        return ConditionGlobalTabNavigate([](const velvane::Scene& s) { return dynamic_cast<const T*>(&s) != nullptr; },
                                          offFlagId, onFlagId, index);
    }

    // False while no scene runs.
    bool isTrue() const override;

    int32_t offFlagId() const { return offFlagId_; }
    int32_t onFlagId() const { return onFlagId_; }
    // The tab the arrow points at.
    int32_t index() const { return index_; }

private:
    SceneTest isSceneClass_;
    int32_t offFlagId_, onFlagId_, index_;
};

}  // namespace purrloft
