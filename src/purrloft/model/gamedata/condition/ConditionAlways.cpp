/*
 * Creates one shared condition on the first instance() call and returns that same object
 * afterwards.
 */
#include "purrloft/model/gamedata/condition/ConditionAlways.h"

namespace purrloft {

const std::shared_ptr<const ConditionAlways>& ConditionAlways::instance() {
    static const std::shared_ptr<const ConditionAlways> shared = std::make_shared<ConditionAlways>();
    return shared;
}

}  // namespace purrloft
