/*
 * Holds one animation's definition next to the part textures it shares with its siblings, and
 * makes clips that refer back to it. The animation must be owned by a shared_ptr, because
 * createClip() passes on shared ownership.
 */
#include "runtime/anim/VectorAnimation.h"

#include "runtime/anim/VectorAnimClip.h"

namespace rt {

VectorAnimation::VectorAnimation(VectorAnimArchive::Animation definition,
                                 std::shared_ptr<const std::vector<TexturePtr>> parts,
                                 std::vector<VectorAnimArchive::Part> partInfo)
    : definition_(std::move(definition)), parts_(std::move(parts)), partInfo_(std::move(partInfo)) {}

std::shared_ptr<VectorAnimClip> VectorAnimation::createClip(double fps) const {
    return std::make_shared<VectorAnimClip>(shared_from_this(), fps > 0 ? fps : definition_.frameRate);
}

void VectorAnimation::dispose() {
    // Any one part will do, since all lie over the same sheet.
    if (parts_ && !parts_->empty()) parts_->front()->dispose();
}

bool VectorAnimation::isDisposed() const { return !parts_ || parts_->empty() || parts_->front()->isDisposed(); }

}  // namespace rt
