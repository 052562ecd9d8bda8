#pragma once
// One playable vector animation: its layers and keys, and the part textures cut from the atlas
// sheet it shares with the other animations of its archive. Clips made from it play it.
#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/VectorAnimArchive.h"
#include "runtime/display/Texture.h"

namespace rt {

class VectorAnimClip;

class VectorAnimation : public std::enable_shared_from_this<VectorAnimation> {
public:
    // parts: one texture per part of the archive, in its order, all over one sheet.
    VectorAnimation(VectorAnimArchive::Animation definition, std::shared_ptr<const std::vector<TexturePtr>> parts,
                    std::vector<VectorAnimArchive::Part> partInfo);

    const std::string& id() const { return definition_.id; }
    double width() const { return definition_.width; }  // authored units
    double height() const { return definition_.height; }
    int numFrames() const { return definition_.frames; }
    double frameRate() const { return definition_.frameRate; }
    bool loop() const { return definition_.loop; }
    const VectorAnimArchive::Animation& definition() const { return definition_; }
    const TexturePtr& partTexture(int part) const { return (*parts_)[static_cast<size_t>(part)]; }
    const VectorAnimArchive::Part& partInfo(int part) const { return partInfo_[static_cast<size_t>(part)]; }

    // A new clip, stopped at frame 0; fps <= 0 takes the animation's own frame rate.
    std::shared_ptr<VectorAnimClip> createClip(double fps = 0) const;
    // Releases the sheet: every clip of this animation (and of its archive's other animations)
    // then draws nothing. Idempotent.
    void dispose();
    bool isDisposed() const;

private:
    VectorAnimArchive::Animation definition_;
    std::shared_ptr<const std::vector<TexturePtr>> parts_;
    std::vector<VectorAnimArchive::Part> partInfo_;
};

using VectorAnimationPtr = std::shared_ptr<VectorAnimation>;

}  // namespace rt
