#pragma once
// One row of the development-log list: the file's modification date and name on the list-row
// background with an arrow, darkened while pressed.
#include <memory>
#include <string>

#include "velvane/display/button/SpriteButton.h"

namespace tovaro {

class LogListComponent : public velvane::SpriteButton {
public:
    explicit LogListComponent(std::string file);

    // The log file of the row.
    std::string file;

    const char* className() const override { return "LogListComponent"; }

private:
};

using LogListComponentPtr = std::shared_ptr<LogListComponent>;

}  // namespace tovaro
