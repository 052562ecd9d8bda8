/*
 * Runs a resident's move-in as a chain of update functions, each replacing itself with the next:
 * appear phase, talk phase, then the subclass's ordinary step. Both phases share one timer, and
 * every step runs through guarded, so an exception from a clip or a lost container ends the
 * actor's updates. Subclasses supply the clips through the virtual methods.
 */
#include "purrloft/scenes/apart/CharaActionActor.h"

#include "purrloft/model/gamedata/SerifuHolder.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/ui/AnimationClipUtil.h"
#include "runtime/base/Error.h"
#include "tovaro/display/fukidashi/StandardTextFukidashi.h"
#include "velvane/Director.h"
#include "velvane/util/RandomUtil.h"

namespace purrloft {

namespace {

// A clip that is null or not a VectorAnimClip is left alone.
void play(const CharaActionActor::ClipPtr& clip) {
    if (auto anim = std::dynamic_pointer_cast<rt::VectorAnimClip>(clip)) anim->play();
}

void disposeClip(const CharaActionActor::ClipPtr& clip) {
    if (!clip) return;
    clip->removeFromParent();
    clip->dispose();
}

}  // namespace

CharaActionActor::CharaActionActor(std::string name, bool newAdded, bool hasAppearAnime, bool hasTalkAnime)
    : charaName(std::move(name)), newAdded_(newAdded), hasAppearAnime_(hasAppearAnime), hasTalkAnime_(hasTalkAnime) {
    if (newAdded_) {
        const auto bundle = CharaAnimBundleHolder::charaBundle();
        if (hasAppearAnime_) appearClip_ = AnimationClipUtil::createAnimationClip(bundle, "appear_" + charaName);
        if (hasTalkAnime_) talkClip_ = AnimationClipUtil::createAnimationClip(bundle, "talk_" + charaName);
        setUpdateFunc([this](double dt) { guarded([&] { appearPhase(dt); }); });
    } else {
        useDefaultUpdateFunction();
    }
}

CharaActionActor::~CharaActionActor() = default;

// A subclass must override this before a move-in runs, because the appear phase and the balloon
// both ask for the clip.
CharaActionActor::ClipPtr CharaActionActor::currentAnimationClip() const {
    throw rt::IllegalOperationError("CharaActionActor.currentAnimationClip is abstract");
}

std::vector<CharaActionActor::ClipPtr> CharaActionActor::allAnimationClip() const {
    throw rt::IllegalOperationError("CharaActionActor.allAnimationClip is abstract");
}

void CharaActionActor::useDefaultUpdateFunction() {
    setUpdateFunc([this](double dt) { guarded([&] { defaultUpdate(dt); }); });
}

// The reference is weak, so the actor does not keep its layer alive; once the layer is gone, the
// throw reaches guarded when a step is running.
std::shared_ptr<rt::DisplayObjectContainer> CharaActionActor::container() const {
    auto container = container_.lock();
    if (!container) throw rt::IllegalOperationError("resident actor without a container: " + charaName);
    return container;
}

void CharaActionActor::show(const ClipPtr& clip) const {
    container()->addChild(clip);
    play(clip);
}

void CharaActionActor::guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception&) {
        failed_ = true;
        // The director may be absent, in which case only the failed flag is set.
        if (auto* d = velvane::Director::existing()) d->removeActor(this);
    }
}

void CharaActionActor::appearPhase(double dt) {
    passTime_ += dt;
    if (passTime_ <= APPEAR_TIME) return;
    // An appear clip gives way to the subclass's current clip; with neither clip, the display
    // stays as it is and only the balloon is added.
    if (appearClip_) {
        disposeClip(appearClip_);
        appearClip_ = nullptr;
        show(currentAnimationClip());
    } else if (talkClip_) {
        // On display from the start: put on top again and restarted.
        talkClip_->removeFromParent();
        show(talkClip_);
    }
    // Time past the limit is dropped: a frame going from 1.6 to 1.8 seconds ends the appear phase,
    // and the talk phase still counts from 0.
    passTime_ = 0;
    setUpdateFunc([this](double t) { guarded([&] { talkPhase(t); }); });
    showFukidashi();
}

void CharaActionActor::talkPhase(double dt) {
    passTime_ += dt;
    if (passTime_ <= TALK_TIME) return;
    // Without a talk clip there is nothing to swap out, so procAfterAdded is not called.
    if (talkClip_) {
        disposeClip(talkClip_);
        talkClip_ = nullptr;
        procAfterAdded();
    }
    useDefaultUpdateFunction();
    removeFukidashi();
}

void CharaActionActor::showFukidashi() {
    const auto& lines = SerifuHolder::data();
    auto found = lines.find(charaName);
    std::string text;
    // The empty check also keeps count - 1 from becoming -1. A resident without lines still gets a
    // balloon, with empty text.
    if (found != lines.end() && !found->second.empty()) {
        const auto count = static_cast<int32_t>(found->second.size());
        text = found->second[static_cast<size_t>(velvane::RandomUtil::generateInt(0, count - 1))];
    }
    const ClipPtr clip = currentAnimationClip();
    // The balloon's own x is fixed, while this argument follows the clip's centre: a clip at x 40
    // and 100 wide gives 40 + 50 - 35 = 55.
    fukidashi = std::make_shared<tovaro::StandardTextFukidashi>(text, 14, 280, 35, "bottom",
                                                                clip->x() + clip->width() / 2 - 35, true);
    fukidashi->setPaddingHeight(8);
    fukidashi->setX(20);
    fukidashi->setY(clip->y() + clip->height() - 116);
    container()->addChild(fukidashi);
}

// Calling it again, or before a balloon exists, does nothing.
void CharaActionActor::removeFukidashi() {
    if (!fukidashi) return;
    fukidashi->removeFromParent();
    fukidashi = nullptr;
}

}  // namespace purrloft
