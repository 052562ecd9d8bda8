#pragma once
// Keeps a display actor registered with the Director exactly while it is on the stage.
#include "runtime/display/DisplayObject.h"
#include "runtime/signals/Signal.h"

namespace velvane {

class Actor;

class StageRegistration {
public:
    // The object and the actor are the same instance seen through its two bases.
    StageRegistration(rt::DisplayObject& object, Actor& actor);
    StageRegistration(const StageRegistration&) = delete;
    StageRegistration& operator=(const StageRegistration&) = delete;

    // A disposed object loses its listeners, so it leaves the frame loop with them.
    void onDispose();

private:
    rt::DisplayObject& object_;
    Actor& actor_;
    bool registered_ = false;
};

}  // namespace velvane
