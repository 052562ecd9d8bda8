/*
 * Leaves the parent first and then the Director's actors, if a Director exists; disposal runs the
 * registration's hook before the base's.
 */
#include "velvane/display/ActorSprite.h"

#include "velvane/Director.h"

namespace velvane {

ActorSprite::ActorSprite() : registration_(*this, *this) {}

void ActorSprite::removeFromParent(bool dispose) {
    VelvaneSprite::removeFromParent(dispose);
    if (Director* director = Director::existing()) director->removeActor(this);
}

void ActorSprite::dispose() {
    registration_.onDispose();
    VelvaneSprite::dispose();
}

}  // namespace velvane
