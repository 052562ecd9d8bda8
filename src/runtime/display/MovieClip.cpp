/*
 * Plays a list of timed textures by swapping the one its image base shows. The current frame and
 * the time since the clip's start are kept in step: seeking derives the time from the frame, while
 * advanceTime() moves the time and walks the frame after it. Durations are stored per frame, so
 * the total is summed on demand and follows edits to the list.
 */
#include "runtime/display/MovieClip.h"

#include <cmath>

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"

namespace rt {

namespace {

// Runs while the base is being built, before the constructor body, so an empty list is caught
// before its first element is read.
const TexturePtr& firstFrame(const std::vector<TexturePtr>& textures) {
    if (textures.empty() || !textures.front()) throw ArgumentError("Empty texture array");
    return textures.front();
}

void checkFps(double fps) {
    // The negated comparison also rejects NaN, which would pass a plain fps <= 0 test.
    if (!(fps > 0) || !std::isfinite(fps)) throw ArgumentError("Invalid fps: " + numberToString(fps));
}

}  // namespace

MovieClip::MovieClip(std::vector<TexturePtr> textures, double fps) : Image(firstFrame(textures)), fps_(fps) {
    checkFps(fps);
    frames_.reserve(textures.size());
    for (auto& t : textures) {
        if (!t) throw ArgumentError("Texture cannot be null");
        frames_.push_back({std::move(t), 1.0 / fps});
    }
}

void MovieClip::addFrame(TexturePtr texture, double duration) {
    if (!texture) throw ArgumentError("Texture cannot be null");
    // Only a negative duration selects the default; zero is kept as given.
    frames_.push_back({std::move(texture), duration < 0 ? 1.0 / fps_ : duration});
}

void MovieClip::removeFrameAt(int index) {
    if (index < 0 || index >= numFrames()) throw RangeError("Frame index out of range");
    if (numFrames() == 1) throw IllegalOperationError("Movie clip must not be empty");
    frames_.erase(frames_.begin() + index);
    // Seeking again reloads the texture and rewinds to the start of the frame now at that index.
    // With three frames and the last one showing, removing any of them leaves index 1 current.
    setCurrentFrame(currentFrame_ < numFrames() ? currentFrame_ : numFrames() - 1);
}

void MovieClip::setCurrentFrame(int frame) {
    if (frame < 0 || frame >= numFrames()) throw RangeError("Frame index out of range");
    currentFrame_ = frame;
    currentTime_ = 0;
    for (int i = 0; i < frame; ++i) currentTime_ += frames_[i].duration;
    setTexture(frames_[frame].texture);
}

void MovieClip::setFps(double fps) {
    checkFps(fps);
    // Every frame keeps its share of the old rate: custom durations scale along.
    const double factor = fps_ / fps;
    // Scaling the time with the durations keeps the same frame at the same relative position: from
    // 12 to 24 fps the factor is 0.5, so 0.5 s becomes 0.25 s.
    currentTime_ *= factor;
    for (auto& f : frames_) f.duration *= factor;
    fps_ = fps;
}

bool MovieClip::isPlaying() const { return playing_ && (loop_ || currentTime_ < totalTime()); }

bool MovieClip::isComplete() const { return !loop_ && currentTime_ >= totalTime(); }

double MovieClip::totalTime() const {
    double total = 0;
    for (const auto& f : frames_) total += f.duration;
    return total;
}

void MovieClip::play() { playing_ = true; }

void MovieClip::pause() { playing_ = false; }

void MovieClip::stop() {
    playing_ = false;
    setCurrentFrame(0);
}

void MovieClip::advanceTime(double seconds) {
    // A looping clip with a "complete" listener stops at each end, tells, and runs on with the
    // time left over: a loop rather than recursion, so a long step cannot exhaust the stack.
    while (playing_ && seconds > 0 && !frames_.empty()) {
        // Summed anew on each pass, because a "complete" listener may have changed the frames or
        // their durations.
        const double total = totalTime();
        // Without a positive length the wrapping below could not make progress.
        if (!(total > 0)) break;
        const int previousFrame = currentFrame_;
        const int finalFrame = numFrames() - 1;
        const bool hasCompleteListener = hasEventListener(Event::COMPLETE);
        bool dispatchComplete = false;
        double restTime = 0;

        // A looping clip left at its end by an earlier pass or call restarts here, so the last
        // frame stays visible until time moves on.
        if (loop_ && currentTime_ >= total) {
            currentTime_ = 0;
            currentFrame_ = 0;
        }
        if (currentTime_ < total) {
            currentTime_ += seconds;
            double frameStart = 0;
            for (int i = 0; i < currentFrame_; ++i) frameStart += frames_[i].duration;
            // The comparison is strict, so a time exactly on a boundary still belongs to the
            // earlier frame.
            while (currentTime_ > frameStart + frames_[currentFrame_].duration) {
                if (currentFrame_ == finalFrame) {
                    if (loop_ && !hasCompleteListener) {
                        // Nobody waits for the end: wrap around in place.
                        currentTime_ = std::fmod(currentTime_, total);
                        currentFrame_ = 0;
                        frameStart = 0;
                        continue;
                    }
                    // With a total of 1 s, a time of 0.9 and a step of 0.5, the clip halts at 1
                    // with 0.4 left, which the next pass plays from frame 0 if it loops.
                    restTime = currentTime_ - total;
                    dispatchComplete = hasCompleteListener;
                    currentTime_ = total;
                    break;
                }
                frameStart += frames_[currentFrame_].duration;
                ++currentFrame_;
            }
            // Landing exactly on the end does not enter the loop above for the last frame, so
            // completion is detected here.
            if (currentFrame_ == finalFrame && currentTime_ == total) dispatchComplete = hasCompleteListener;
        }
        // The texture is switched before the event, so listeners see the frame that currentFrame()
        // reports.
        if (currentFrame_ != previousFrame) setTexture(frames_[currentFrame_].texture);
        if (dispatchComplete) dispatchEventWith(Event::COMPLETE);
        if (!loop_ || !(restTime > 0)) break;
        seconds = restTime;
    }
}

}  // namespace rt
