#pragma once
// An actor without a display object; whoever creates it registers it with Director::addActor.
#include <memory>

#include "velvane/Actor.h"

namespace velvane {

class InvisibleActor : public Actor, public std::enable_shared_from_this<InvisibleActor> {
public:
    InvisibleActor() = default;

protected:
    // The actor itself, for closures that must keep it alive.
    std::shared_ptr<InvisibleActor> _self() { return shared_from_this(); }
};

using InvisibleActorPtr = std::shared_ptr<InvisibleActor>;

}  // namespace velvane
