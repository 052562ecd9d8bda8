/*
 * Puts together a fixed decoration of three pictures that takes no touches, so it needs no calls
 * after construction.
 */
#include "purrloft/scenes/apart/TopSky.h"

#include "purrloft/resources/TextureUtil_room2.h"
#include "runtime/display/Image.h"

namespace purrloft {

namespace {

rt::ImagePtr piece(const rt::TexturePtr& texture, double x, double y) {
    auto image = std::make_shared<rt::Image>(texture);
    image->setPosition(x, y);
    image->setTouchable(false);
    return image;
}

}  // namespace

TopSky::TopSky() {
    addChild(piece(TextureUtil_room2::TX_sun(), 6, 15));
    // The negative x lets the cloud begin 8 points left of the sprite's own origin.
    addChild(piece(TextureUtil_room2::TX_cloud1(), -8, 91));
    addChild(piece(TextureUtil_room2::TX_cloud2(), 99, 24));
    setTouchable(false);
}

}  // namespace purrloft
