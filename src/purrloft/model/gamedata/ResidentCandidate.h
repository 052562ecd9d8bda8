#pragma once
// One resident kind that may move into a room kind, with its draw weight.
#include <cstdint>
#include <memory>

#include "purrloft/model/gamedata/condition/Condition.h"

namespace purrloft {

class ResidentCandidate {
public:
    ResidentCandidate(int32_t residentId, int32_t weight, std::shared_ptr<const Condition> condition)
        : residentId(residentId), weight(weight), condition(std::move(condition)) {}

    int32_t residentId;
    int32_t weight;
    // Carried by every row; the resident draw does not consult it.
    std::shared_ptr<const Condition> condition;
};

}  // namespace purrloft
