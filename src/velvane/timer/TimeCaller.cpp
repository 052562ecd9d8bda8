#include "velvane/timer/TimeCaller.h"

#include <memory>

#include "velvane/Director.h"
#include "velvane/timer/GameTimer.h"

namespace velvane {

TimeCaller::TimeCaller() {
    setPriority(0);
    setUpdateFunc([](double) { GameTimer::instance().advance(velvane_internal); });
}

// The Director's part of the game clock: it lives beside the actor it registers.
void Director::startGameTimer() { addActor(std::make_shared<TimeCaller>()); }

}  // namespace velvane
