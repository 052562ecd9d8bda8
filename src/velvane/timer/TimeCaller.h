#pragma once
// The actor through which the frame loop advances the game clock once per frame.
#include "velvane/InvisibleActor.h"

namespace velvane {

class TimeCaller : public InvisibleActor {
public:
    TimeCaller();
};

}  // namespace velvane
