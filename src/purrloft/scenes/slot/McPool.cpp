/*
 * Recycles resident clips so that a spinning reel need not build one for each picture. getClip
 * hands a clip out and forgets it; it becomes reusable only when the caller returns it through
 * putClip under the same id.
 */
#include "purrloft/scenes/slot/McPool.h"

#include "purrloft/model/gamedata/ResidentInfo.h"
#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/scenes/slot/MovingPicture.h"
#include "purrloft/ui/AnimationClipUtil.h"

namespace purrloft {

McPool::McPool(const std::vector<int32_t>& charaIds) {
    // An id listed twice gets two clips.
    for (int32_t id : charaIds) putClip(id, createClip(id));
}

rt::VectorAnimClipPtr McPool::createClip(int32_t id) {
    const ResidentInfo& info = ResidentInfoHolder::getData(id);
    auto clip = AnimationClipUtil::createAnimationClip(CharaAnimBundleHolder::charaBundle(), info.englishName);
    clip->setScale(1);
    // CLIP_HEIGHT serves for both axes because the cell is square; a clip larger than it gets a
    // negative offset and overhangs both sides equally.
    clip->setPosition((MovingPicture::CLIP_HEIGHT - clip->width()) / 2, (MovingPicture::CLIP_HEIGHT - clip->height()) / 2);
    clip->setName(info.englishName);
    return clip;
}

rt::VectorAnimClipPtr McPool::getClip(int32_t id) {
    auto& list = clipLists_[key(id)];
    if (list.empty()) return createClip(id);
    auto clip = list.back();
    list.pop_back();
    return clip;
}

void McPool::putClip(int32_t id, rt::VectorAnimClipPtr clip) {
    if (clip) clipLists_[key(id)].push_back(std::move(clip));
}

size_t McPool::freeCount(int32_t id) const {
    // Looks up with find, so that asking about an unknown id adds no empty stack.
    auto found = clipLists_.find(key(id));
    return found == clipLists_.end() ? 0 : found->second.size();
}

}  // namespace purrloft
