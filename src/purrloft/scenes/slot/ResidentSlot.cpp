/*
 * Keeps three moving pictures in one clipped window, stacked upwards from the visible cell. A
 * picture that leaves at the bottom is refilled with the next id of the repeating sequence, and
 * its old clip goes back to the pool. Stopping picks the picture that will come to rest, and that
 * picture's signal halts the others.
 */
#include "purrloft/scenes/slot/ResidentSlot.h"

#include "runtime/display/Quad.h"

namespace purrloft {

ResidentSlot::ResidentSlot(std::vector<int32_t> sequence, std::vector<int32_t> charaIds)
    : sequence_(std::move(sequence)), charaIds_(std::move(charaIds)) {
    addChild(std::make_shared<rt::Quad>(SIZE, SIZE, 0xFFFFFF));
    window_ = std::make_shared<rt::Sprite>();
    window_->setClipRect(rt::Rectangle{0, 0, SIZE, SIZE});
    addChild(window_);
    // pool_ stays null and pictures_ empty, which is how stopSlot() knows a reel that never
    // started.
    if (sequence_.empty()) return;
    pool_ = std::make_unique<McPool>(charaIds_);
    for (int i = 0; i < 3; ++i) {
        const int32_t id = nextId();
        auto picture = std::make_shared<MovingPicture>(pool_->getClip(id), id, i);
        picture->setY(-SIZE * i);
        picture->sigReachGoal().add([this](const MovingPicturePtr& p) { onReachGoal(p); });
        pictures_.push_back(picture);
        window_->addChild(picture);
    }
}

int32_t ResidentSlot::nextId() {
    const int32_t id = sequence_[static_cast<size_t>(pos_)];
    pos_ = (pos_ + 1) % static_cast<int32_t>(sequence_.size());
    return id;
}

void ResidentSlot::onReachGoal(const MovingPicturePtr& picture) {
    const int32_t id = nextId();
    auto old = picture->refresh(pool_->getClip(id), id);
    // refresh() has just set oldCid to the id this clip belongs to, so it must run first.
    pool_->putClip(picture->oldCid(), std::move(old));
}

int32_t ResidentSlot::stopSlot(std::function<void()> callback) {
    if (pictures_.empty()) return -1;
    if (stopping_) return result_;
    stopping_ = true;
    MovingPicturePtr top = pictures_.front();
    for (const auto& p : pictures_)
        if (p->y() < top->y()) top = p;
    // The picture below the top one: with top index 2 it is (2 + 2) % 3 = 1, with top index 0 it
    // is 2.
    const auto middle = pictures_[static_cast<size_t>((top->index() + 2) % 3)];
    result_ = middle->cid();
    middle->sigStop().addOnce([this, callback = std::move(callback)] {
        for (const auto& p : pictures_) p->stopMoving();
        if (callback) callback();
    });
    middle->moveStop();
    return result_;
}

}  // namespace purrloft
