#pragma once
// One resident kind of the resident table: names, behaviour and picture-book description.
#include <cstdint>
#include <memory>
#include <string>

#include "purrloft/model/gamedata/resident/Action.h"

namespace purrloft {

class ResidentInfo {
public:
    ResidentInfo(int32_t id, std::string name, std::string englishName, std::shared_ptr<const Action> action,
                 std::string explain)
        : id(id), name(std::move(name)), englishName(std::move(englishName)), action(std::move(action)),
          explain(std::move(explain)) {}

    int32_t id;
    std::string name;
    // Names the kind's icon (followed by "0000") and its clip in the character bundle.
    std::string englishName;
    // Shared by every resident of the kind.
    std::shared_ptr<const Action> action;
    std::string explain;
};

}  // namespace purrloft
