#pragma once
// An image that shows a sequence of textures at a frame rate; advanced by an animation clock
// it has been added to. Dispatches "complete" each time the last frame has run its time.
#include <vector>

#include "runtime/anim/IAnimatable.h"
#include "runtime/display/Image.h"

namespace rt {

class MovieClip : public Image, public IAnimatable {
public:
    // Throws ArgumentError when the list is empty.
    MovieClip(std::vector<TexturePtr> textures, double fps = 12);

    void addFrame(TexturePtr texture, double duration = -1);  // -1: 1 / fps
    void removeFrameAt(int index);
    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return currentFrame_; }
    void setCurrentFrame(int frame);
    double fps() const { return fps_; }
    void setFps(double fps);
    bool loop() const { return loop_; }
    void setLoop(bool v) { loop_ = v; }
    bool isPlaying() const;
    bool isComplete() const;
    double totalTime() const;
    double currentTime() const { return currentTime_; }

    void play();
    void pause();
    void stop();  // pauses and rewinds to frame 0

    void advanceTime(double seconds) override;
    const char* className() const override { return "MovieClip"; }

private:
    struct Frame {
        TexturePtr texture;
        double duration;
    };
    std::vector<Frame> frames_;
    double fps_;
    double currentTime_ = 0;
    int currentFrame_ = 0;
    bool loop_ = true;
    bool playing_ = true;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace rt
