#pragma once
// A playing instance of a vector animation: one image per layer, posed each frame from the
// layer's keys. It runs on the shared animation clock while it is on the stage (joining it when
// added to the stage and leaving it when removed) and only while playing. Its bounds are the
// animation's box, whatever the pose, so callers can place it by its size.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/anim/IAnimatable.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"

namespace rt {

class VectorAnimation;

class VectorAnimClip : public Sprite, public IAnimatable {
public:
    VectorAnimClip(std::shared_ptr<const VectorAnimation> animation, double fps);

    void play();
    void pause();
    // Pauses and goes back to frame 0.
    void stop();
    bool isPlaying() const { return playing_; }
    double fps() const { return fps_; }
    // Throws ArgumentError unless positive.
    void setFps(double fps);
    int currentFrame() const { return frame_; }
    void gotoFrame(int frame);
    int numFrames() const;
    // A clip that does not loop pauses on its last frame; either way "complete" is dispatched
    // each time the last frame has run its time.
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    // The animation's box in local units.
    double clipWidth() const;
    double clipHeight() const;
    const std::string& animationId() const;
    // Tints every image of the clip.
    void setColor(uint32_t rgb);
    uint32_t color() const { return color_; }
    int numLayers() const { return static_cast<int>(images_.size()); }
    const ImagePtr& layerImage(int index) const { return images_[static_cast<size_t>(index)]; }

    void advanceTime(double seconds) override;
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void dispose() override;
    const char* className() const override { return "VectorAnimClip"; }

private:
    void pose();
    void join();
    void leave();

    std::shared_ptr<const VectorAnimation> animation_;
    std::vector<ImagePtr> images_;
    double fps_;
    double time_ = 0;  // seconds into the current pass
    int frame_ = 0;
    bool playing_ = false;
    bool loop_;
    uint32_t color_ = 0xFFFFFF;
};

using VectorAnimClipPtr = std::shared_ptr<VectorAnimClip>;

}  // namespace rt
