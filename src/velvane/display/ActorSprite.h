#pragma once
// A container that is a frame-loop actor while it is on the stage: it registers with the Director
// each time it reaches the stage and unregisters each time it leaves it.
#include <memory>

#include "velvane/Actor.h"
#include "velvane/display/StageRegistration.h"
#include "velvane/display/VelvaneSprite.h"

namespace velvane {

class ActorSprite : public VelvaneSprite, public Actor {
public:
    ActorSprite();

    // Removes the sprite from its parent (disposing it when asked) and unregisters it.
    void removeFromParent(bool dispose = false) override;
    void dispose() override;

private:
    StageRegistration registration_;
};

using ActorSpritePtr = std::shared_ptr<ActorSprite>;

}  // namespace velvane
