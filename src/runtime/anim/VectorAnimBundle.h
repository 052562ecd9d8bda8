#pragma once
// The animations of one archive, addressed by id, over one shared atlas sheet.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/VectorAnimArchive.h"
#include "runtime/anim/VectorAnimation.h"

namespace rt {

class VectorAnimClip;

class VectorAnimBundle {
public:
    // Makes the sheet texture (scale 1: one pixel per authored unit) and the part textures.
    explicit VectorAnimBundle(VectorAnimArchive archive);

    // Null when the bundle has no animation of that id.
    VectorAnimationPtr getAnimation(const std::string& id) const;
    bool hasAnimation(const std::string& id) const { return animations_.count(id) > 0; }
    // Ids in name order.
    std::vector<std::string> ids() const;
    int numAnimations() const { return static_cast<int>(animations_.size()); }
    // A new clip of that animation; throws ArgumentError naming the id when there is none.
    std::shared_ptr<VectorAnimClip> createClip(const std::string& id, double fps = 0) const;
    // The animation the archive lists first (a single-animation archive's one animation).
    VectorAnimationPtr first() const { return first_; }

    // The sheet every part is cut from; once uploaded its pixels are decoded again only if wanted.
    const TexturePtr& sheet() const { return sheet_; }

    // Releases the shared sheet; clips made from the bundle draw nothing afterwards.
    void dispose();
    bool isDisposed() const { return disposed_; }

private:
    std::map<std::string, VectorAnimationPtr, std::less<>> animations_;
    VectorAnimationPtr first_;
    TexturePtr sheet_;
    bool disposed_ = false;
};

using VectorAnimBundlePtr = std::shared_ptr<VectorAnimBundle>;

}  // namespace rt
