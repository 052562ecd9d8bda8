#pragma once
// The room pictures of the tower (240 x 90 points; residents stand on the floor line at the
// bottom) and the strip between floors. Each room kind has its own look, centred on a
// signature prop so that its purchase icon, a crop of the middle, reads at a glance.
#include <string>
#include <vector>

#include "Art.h"

namespace assetgen {

class RoomArt {
public:
    static constexpr double WIDTH = 240;
    static constexpr double HEIGHT = 90;
    static constexpr double FLOOR_Y = 78;  // top of the floor band
    static constexpr double BORDER_HEIGHT = 8;

    // Draws the picture with its top left at the pen's origin, in the pen's units; throws for
    // a name that is not a room picture.
    static void draw(const art::Pen& pen, const std::string& picture);
    // The strip under a floor, WIDTH x BORDER_HEIGHT.
    static void border(const art::Pen& pen);
};

}  // namespace assetgen
