/*
 * Plays one animation by keeping an image per layer and setting each image's place, scale, turn
 * and opacity for the current frame. The juggler calls advanceTime(), which turns elapsed seconds
 * into a frame number and poses the images again; gotoFrame() reaches the same pose directly.
 * time_ and frame_ must agree, so each path that moves one sets the other. Stage listeners join
 * and leave the juggler, so a clip off the stage stands still.
 */
#include "runtime/anim/VectorAnimClip.h"

#include <cmath>
#include <numbers>

#include "runtime/anim/VectorAnimation.h"
#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/display/Event.h"

namespace rt {

namespace {

double lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

VectorAnimClip::VectorAnimClip(std::shared_ptr<const VectorAnimation> animation, double fps)
    : animation_(std::move(animation)), fps_(fps), loop_(true) {
    if (!animation_) throw ArgumentError("Animation cannot be null");
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(fps_ > 0)) throw ArgumentError("Invalid frame rate");
    loop_ = animation_->loop();
    for (const auto& layer : animation_->definition().layers) {
        auto image = std::make_shared<Image>(animation_->partTexture(layer.part));
        const auto& info = animation_->partInfo(layer.part);
        image->setPivotX(info.pivotX);
        image->setPivotY(info.pivotY);
        // Images take no touches of their own; hitTest() answers for the whole box with the clip
        // itself.
        image->setTouchable(false);
        addChild(image);
        images_.push_back(std::move(image));
    }
    // Frame 0 is posed at once, so the clip looks right before it is played or put on the stage.
    pose();
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { join(); });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { leave(); });
}

void VectorAnimClip::play() { playing_ = true; }

void VectorAnimClip::pause() { playing_ = false; }

void VectorAnimClip::stop() {
    playing_ = false;
    gotoFrame(0);
}

// Rescales the time so the frame stays put: 0.5 s at 12 fps is frame 6, and at 24 fps the time
// becomes 0.25 s, again frame 6.
void VectorAnimClip::setFps(double fps) {
    if (!(fps > 0)) throw ArgumentError("Invalid frame rate");
    // Stay on the current frame.
    time_ = time_ * fps_ / fps;
    fps_ = fps;
}

void VectorAnimClip::gotoFrame(int frame) {
    frame_ = std::clamp(frame, 0, numFrames() - 1);
    time_ = frame_ / fps_;
    pose();
}

int VectorAnimClip::numFrames() const { return animation_->numFrames(); }

double VectorAnimClip::clipWidth() const { return animation_->width(); }

double VectorAnimClip::clipHeight() const { return animation_->height(); }

const std::string& VectorAnimClip::animationId() const { return animation_->id(); }

void VectorAnimClip::setColor(uint32_t rgb) {
    color_ = rgb & 0xFFFFFF;
    for (auto& image : images_) image->setColor(color_);
}

void VectorAnimClip::advanceTime(double seconds) {
    if (!playing_ || seconds <= 0) return;
    const int frames = numFrames();
    // With 24 frames at 12 fps a pass takes 2 s. From 1.9 s, a step of 0.2 s gives 2.1 s, which
    // wraps to 0.1 s: frame 1, with one pass completed.
    const double passTime = frames / fps_;
    time_ += seconds;
    int completed = 0;
    while (time_ >= passTime) {
        ++completed;
        if (!loop_) {
            // The time stays at the end of the pass, and the clamp below shows the last frame.
            // play() does not rewind, so a replay needs stop() or gotoFrame(0) first.
            time_ = passTime;
            playing_ = false;
            break;
        }
        time_ -= passTime;
    }
    // The small addition keeps a time set as frame / fps from rounding down to the frame before.
    frame_ = std::min(frames - 1, static_cast<int>(std::floor(time_ * fps_ + 1e-9)));
    pose();
    // A long frame may finish several passes; listeners hear of each.
    for (int i = 0; i < completed && !isDisposed(); ++i) dispatchEventWith(Event::COMPLETE);
}

void VectorAnimClip::pose() {
    const auto& layers = animation_->definition().layers;
    for (size_t i = 0; i < layers.size(); ++i) {
        const auto& keys = layers[i].keys;
        Image& image = *images_[i];
        // After the scan k counts the keys at or before the current frame: keys[k - 1] is in force
        // and keys[k], if there is one, comes next.
        size_t k = keys.size();
        while (k > 0 && keys[k - 1].frame > frame_) --k;
        if (k == 0) {
            image.setVisible(false);
            continue;
        }
        const auto& a = keys[k - 1];
        VectorAnimArchive::Key v = a;
        if (a.tween && k < keys.size()) {
            const auto& b = keys[k];
            // The divisor is positive, as b lies after the current frame and a does not. With keys
            // at frames 4 (x 10) and 8 (x 30), frame 5 gives t 0.25 and x 15. Visibility is not
            // blended; it stays that of a.
            const double t = static_cast<double>(frame_ - a.frame) / (b.frame - a.frame);
            v.x = lerp(a.x, b.x, t);
            v.y = lerp(a.y, b.y, t);
            v.scaleX = lerp(a.scaleX, b.scaleX, t);
            v.scaleY = lerp(a.scaleY, b.scaleY, t);
            v.rotation = lerp(a.rotation, b.rotation, t);
            v.alpha = lerp(a.alpha, b.alpha, t);
        }
        image.setVisible(v.visible);
        image.setPosition(v.x, v.y);
        image.setScaleX(v.scaleX);
        image.setScaleY(v.scaleY);
        image.setRotation(v.rotation * std::numbers::pi / 180.0);
        image.setAlpha(v.alpha);
    }
}

Rectangle VectorAnimClip::getBounds(const DisplayObject* targetSpace) const {
    const double w = clipWidth(), h = clipHeight();
    if (targetSpace == this) return {0, 0, w, h};
    const Matrix m = getTransformationMatrix(targetSpace);
    // All four corners are needed, since under rotation any of them may be the outermost.
    const Point corners[4] = {m.transform(0, 0), m.transform(w, 0), m.transform(0, h), m.transform(w, h)};
    double l = corners[0].x, r = l, t = corners[0].y, b = t;
    for (const Point& p : corners) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    return {l, t, r - l, b - t};
}

DisplayObject* VectorAnimClip::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    return Rectangle{0, 0, clipWidth(), clipHeight()}.contains(local.x, local.y) ? this : nullptr;
}

void VectorAnimClip::join() {
    if (App* app = App::current()) app->juggler().add(selfAs<VectorAnimClip>());
}

void VectorAnimClip::leave() {
    if (App* app = App::current()) app->juggler().remove(static_cast<IAnimatable*>(this));
}

void VectorAnimClip::dispose() {
    // Leaves the juggler first, so it no longer advances a clip whose images are being disposed.
    leave();
    playing_ = false;
    Sprite::dispose();
}

}  // namespace rt
