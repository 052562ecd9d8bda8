#pragma once
// The toast: one line of white text on a translucent black bar across the stage, living for a
// number of seconds of frame time.
#include <string>

#include "velvane/display/ActorSprite.h"

namespace velvane {

class AlertToast : public ActorSprite {
public:
    AlertToast(const std::string& text, double seconds, int y = 400);
};

}  // namespace velvane
