/*
 * Stacks the tower's pieces downward by a running height, keeps room pictures and strips in arrays
 * indexed by floor number minus one, and hands the residents to a CharaHelper working on a layer
 * in front of the rooms. Floors start hidden; entering the stage hooks the tower to its scroll
 * view, and from then on each scroll event works out again which floors and figures show.
 * Refreshing a floor number outside the tower does nothing.
 */
#include "purrloft/scenes/apart/Building.h"

#include "purrloft/model/persistence/Floor.h"
#include "purrloft/resources/TextureRoomHelper.h"
#include "purrloft/resources/TextureUtil_room2.h"
#include "purrloft/scenes/apart/ApartConst.h"
#include "purrloft/scenes/apart/TopSky.h"
#include "runtime/controls/ScrollContainer.h"

namespace purrloft {

namespace {

rt::ImagePtr untouchable(const rt::TexturePtr& texture) {
    auto image = std::make_shared<rt::Image>(texture);
    image->setTouchable(false);
    return image;
}

}  // namespace

Building::Building(const std::vector<std::shared_ptr<Floor>>& floors)
    : roomLayer_(std::make_shared<velvane::VelvaneSprite>()), charaLayer_(std::make_shared<velvane::VelvaneSprite>()) {
    addChild(roomLayer_);
    addChild(charaLayer_);
    const auto n = static_cast<int32_t>(floors.size());
    charaHelper_ = std::make_unique<CharaHelper>(charaLayer_, n);
    floorSprites_.resize(static_cast<size_t>(n));
    boarderImage_.resize(static_cast<size_t>(n));

    // The advances 213 + 76 + 10 add up to 299, the FLOORS_Y that refreshVisible counts from;
    // changing one without the other would show and hide floors at the wrong positions.
    addRoomContent(std::make_shared<TopSky>(), 213);
    addRoomContent(untouchable(TextureUtil_room2::TX_apart_top()), 76);
    addRoomContent(untouchable(TextureRoomHelper::TX_border()), 10, -1);
    // Index i holds floor i + 1, so counting down puts floor 1 lowest. ROOM_HEIGHT plus the
    // strip's 10 has to equal FLOOR_BAND.
    for (int32_t i = n - 1; i >= 0; --i) {
        auto sprite = std::make_shared<FloorSprite>(floors[static_cast<size_t>(i)]);
        sprite->setVisible(false);
        connections_ += sprite->sigPush().add(
            [this](const FloorSpritePtr& tapped, rt::Point point) { sigTapFloor_.dispatch(tapped, point); });
        floorSprites_[static_cast<size_t>(i)] = sprite;
        addRoomContent(sprite, ApartConst::ROOM_HEIGHT);
        auto border = untouchable(TextureRoomHelper::TX_border());
        border->setVisible(false);
        boarderImage_[static_cast<size_t>(i)] = border;
        addRoomContent(border, 10, -1);
    }
    addRoomContent(untouchable(TextureUtil_room2::TX_entrance()), 120);
    addRoomContent(untouchable(TextureUtil_room2::TX_ground()), 28);

    // The scroll view the tower is shown in is the parent of its parent (the view port).
    sigAddedToStage().add([this](rt::Event&) {
        // Dropping the old connection first keeps a tower that enters the stage again from
        // listening twice.
        scrollConnection_.disconnect();
        auto* view = parent() ? dynamic_cast<rt::controls::ScrollContainer*>(parent()->parent()) : nullptr;
        if (!view) return;
        scrollConnection_ = view->addEventListener(rt::controls::ScrollContainer::SCROLL, [this, view](rt::Event&) {
            refreshVisible(view->verticalScrollPosition());
        });
        // No scroll event has arrived yet, so the first set of visible floors is worked out here.
        refreshVisible(view->verticalScrollPosition());
    });
    sigRemovedFromStage().add([this](rt::Event&) { scrollConnection_.disconnect(); });
}

// The scroll listener captures this, so it must not outlive the tower.
Building::~Building() { scrollConnection_.disconnect(); }

// The offset shifts only the piece, not the running height: a strip at -1 sits one unit higher
// while the next piece stays in place. The advance is added unscaled.
void Building::addRoomContent(const rt::DisplayObjectPtr& piece, int advance, int offset) {
    piece->setY(currentY_ + offset);
    piece->setScaleX(piece->scaleX() * ApartConst::ROOM_SCALE);
    piece->setScaleY(piece->scaleY() * ApartConst::ROOM_SCALE);
    roomLayer_->addChild(piece);
    currentY_ += advance;
}

bool Building::valid(int32_t floorNum) const {
    return floorNum >= 1 && floorNum <= static_cast<int32_t>(floorSprites_.size());
}

void Building::refreshFloor(int32_t floorNum) {
    if (!valid(floorNum)) return;
    const auto& sprite = floorSprites_[static_cast<size_t>(floorNum - 1)];
    sprite->refreshImage();
    const Floor& floor = *sprite->floor();
    // An occupied floor keeps its figure as it is; refreshResident is the call that re-creates
    // one.
    if (!floor.isResident())
        charaHelper_->refresh(floorNum - 1, floor, static_cast<int32_t>(sprite->y()), sprite->visible(), false, -1);
}

void Building::refreshResident(int32_t floorNum, int32_t x) {
    if (!valid(floorNum)) return;
    const auto& sprite = floorSprites_[static_cast<size_t>(floorNum - 1)];
    charaHelper_->refresh(floorNum - 1, *sprite->floor(), static_cast<int32_t>(sprite->y()), sprite->visible(), true,
                          x);
}

void Building::initChara(const rt::VectorAnimBundlePtr&) {
    for (auto i = static_cast<int32_t>(floorSprites_.size()) - 1; i >= 0; --i) {
        const auto& sprite = floorSprites_[static_cast<size_t>(i)];
        if (!sprite->floor()->isResident()) continue;
        charaHelper_->add(i, *sprite->floor(), static_cast<int32_t>(sprite->y()), sprite->visible(), false, -1);
    }
}

void Building::sleep() { charaHelper_->sleepAllActor(); }

void Building::wakeup() { charaHelper_->wakeupAllActor(); }

void Building::disposeActor() {
    if (charaHelper_) charaHelper_->removeAllActor();
}

void Building::refreshVisible(double scrollPosition) {
    const auto n = static_cast<int32_t>(floorSprites_.size());
    for (int32_t i = n - 1; i >= 0; --i) {
        const int32_t k = n - 1 - i;
        // The k-th floor from the top spans FLOOR_BAND from here. With 6 floors scrolled to 500,
        // the view reaches 857: floor 6 ends at 428 and is hidden, floors 5 to 2 show, and floor 1
        // starts at 948 and is hidden.
        const double top = FLOORS_Y - 1 + FLOOR_BAND * k;
        const bool inView = top + FLOOR_BAND >= scrollPosition && top <= scrollPosition + VIEW_HEIGHT;
        floorSprites_[static_cast<size_t>(i)]->setVisible(inView);
        boarderImage_[static_cast<size_t>(i)]->setVisible(inView);
        charaHelper_->setVisible(i, inView);
    }
}

}  // namespace purrloft
