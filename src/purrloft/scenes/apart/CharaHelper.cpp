/*
 * Runs the life of the resident figures, each held in a numbered slot. add has the resident's
 * action create an actor and passes it to put, which clears the slot, stores the actor, places its
 * current clip in the shared container and, when visible, registers it with the Director. From
 * then on the slot, the container and the Director's list have to agree, so remove undoes all
 * three. setVisible and removeAllActor touch only registration or visibility and leave the actor
 * in its slot.
 */
#include "purrloft/scenes/apart/CharaHelper.h"

#include "purrloft/model/gamedata/ResidentInfo.h"
#include "purrloft/model/gamedata/RoomInfo.h"
#include "purrloft/model/persistence/Floor.h"
#include "purrloft/scenes/apart/CharaActionActor.h"
#include "velvane/Director.h"
#include "velvane/development/Console.h"

namespace purrloft {

// A negative slot count gives a helper with no slots, on which every slot call does nothing.
CharaHelper::CharaHelper(std::shared_ptr<rt::DisplayObjectContainer> container, int32_t slots)
    : container_(std::move(container)), actionActors_(static_cast<size_t>(std::max(slots, 0))) {}

std::shared_ptr<CharaActionActor> CharaHelper::actorAt(int32_t slot) const {
    return valid(slot) ? actionActors_[static_cast<size_t>(slot)] : nullptr;
}

void CharaHelper::add(int32_t slot, const Floor& floor, int32_t y, bool visible, bool newAdded, int32_t x) {
    if (!valid(slot) || !floor.isResident()) return;
    std::shared_ptr<CharaActionActor> actor;
    try {
        actor = floor.residentInfo().action->createActor(floor, y, floor.roomInfo(), newAdded, x);
    } catch (const std::exception& e) {
        // A failed creation ends here with a warning, before put, so an actor already in the slot
        // stays as it was.
        velvane::Console::warning(std::string("resident not drawn: ") + e.what());
        return;
    }
    put(slot, actor, visible);
}

void CharaHelper::put(int32_t slot, const std::shared_ptr<CharaActionActor>& actor, bool visible) {
    if (!valid(slot) || !actor) return;
    // Empties the slot first, so a replaced actor leaves neither clips in the container nor a
    // registration behind.
    remove(slot);
    auto clip = actor->currentAnimationClip();
    actor->setContainer(container_);
    actionActors_[static_cast<size_t>(slot)] = actor;
    if (visible) velvane::Director::instance().addActor(actor);
    container_->addChild(clip);
    if (auto anim = std::dynamic_pointer_cast<rt::VectorAnimClip>(clip)) anim->play();
    clip->setVisible(visible);
}

void CharaHelper::remove(int32_t slot) {
    auto actor = actorAt(slot);
    if (!actor) return;
    // An actor may own several clips with just some of them on display, so each is checked for
    // this container as parent before it is taken out.
    for (const auto& clip : actor->allAnimationClip()) {
        if (clip && clip->parent() == container_.get()) container_->removeChild(clip.get());
    }
    velvane::Director::instance().removeActor(actor.get());
    actor->removeFukidashi();
    actionActors_[static_cast<size_t>(slot)] = nullptr;
}

void CharaHelper::refresh(int32_t slot, const Floor& floor, int32_t y, bool visible, bool newAdded, int32_t x) {
    remove(slot);
    if (floor.isResident()) add(slot, floor, y, visible, newAdded, x);
}

void CharaHelper::setVisible(int32_t slot, bool visible) {
    auto actor = actorAt(slot);
    if (!actor) return;
    auto clip = actor->currentAnimationClip();
    // A clip already in the wanted state ends the call, so registration changes only together with
    // the clip's visibility.
    if (!clip || clip->visible() == visible) return;
    auto& d = velvane::Director::instance();
    if (visible) {
        // An actor reporting failure is not registered again, though its clip is still shown
        // below.
        if (!actor->isFailed() && !d.hasActor(actor.get())) d.addActor(actor);
    } else {
        d.removeActor(actor.get());
    }
    clip->setVisible(visible);
}

// Stops the actors but keeps slots and clips, so actorAt still returns them.
void CharaHelper::removeAllActor() {
    auto& d = velvane::Director::instance();
    for (const auto& actor : actionActors_) {
        if (actor) d.removeActor(actor.get());
    }
}

void CharaHelper::sleepAllActor() {
    auto& d = velvane::Director::instance();
    for (const auto& actor : actionActors_) {
        // Only registered actors are put to sleep; wakeupAllActor applies the same test.
        if (actor && d.hasActor(actor.get())) actor->sleepForever();
    }
}

void CharaHelper::wakeupAllActor() {
    auto& d = velvane::Director::instance();
    for (const auto& actor : actionActors_) {
        if (actor && d.hasActor(actor.get())) actor->wakeup();
    }
}

}  // namespace purrloft
