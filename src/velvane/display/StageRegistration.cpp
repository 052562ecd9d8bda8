/*
 * Two stage listeners hand the actor to the Director and take it back out, while registered_ keeps
 * track of which ran last. onDispose uses that flag to remove an object disposed while on the
 * stage, and does nothing for any other.
 */
#include "velvane/display/StageRegistration.h"

#include "velvane/Actor.h"
#include "velvane/Director.h"

namespace velvane {

StageRegistration::StageRegistration(rt::DisplayObject& object, Actor& actor) : object_(object), actor_(actor) {
    object_.addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) {
        Director::instance().addActor(std::dynamic_pointer_cast<Actor>(object_.self()));
        registered_ = true;
    });
    object_.addEventListener(rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) {
        if (Director* director = Director::existing()) director->removeActor(&actor_);
        registered_ = false;
    });
}

void StageRegistration::onDispose() {
    if (!registered_) return;
    registered_ = false;
    if (Director* director = Director::existing()) director->removeActor(&actor_);
}

}  // namespace velvane
