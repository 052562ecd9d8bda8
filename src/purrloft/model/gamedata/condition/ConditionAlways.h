#pragma once
// The condition that always holds; every resident candidate of the tables shares its one object.
#include <memory>

#include "purrloft/model/gamedata/condition/Condition.h"

namespace purrloft {

class ConditionAlways : public Condition {
public:
    static const std::shared_ptr<const ConditionAlways>& instance();

    bool isTrue() const override { return true; }
};

}  // namespace purrloft
