#pragma once
// The platform's drawn window frame (used by the game's own windows too), the rectangle
// helpers the platform's drawn backgrounds are made of, and the pages' title.
#include <cstdint>
#include <memory>

#include "runtime/display/QuadBatch.h"

namespace rt {
class DisplayObjectContainer;
}

namespace tovaro {

class TovaroDisplayHelper {
public:
    static constexpr uint32_t BAR_HEIGHT = 10;
    static constexpr uint32_t BAR_WIDTH = 8;
    static constexpr uint32_t BORADER_SIZE = 3;

    // Construction fails: the class has static members only.
    TovaroDisplayHelper();

    // A grey-bordered window with a drop shadow, a grey gradient body and a striped blue bar along
    // its top and bottom; the caller places it.
    static std::shared_ptr<rt::QuadBatch> createPlatfromWin(uint32_t width, uint32_t height);

    // A blue bar of length x 10 with light blue stripes 8 wide every 16 points from 3 in, the
    // last one cut off at the bar's end.
    static void addStripeBar(rt::QuadBatch& batch, double length, double x, double y);
    // A solid rectangle added to the batch.
    static void addRect(rt::QuadBatch& batch, double x, double y, double width, double height, uint32_t color,
                        double alpha = 1);
    // The notices' title picture at (80, 12) of a page (the list and detail pages share it).
    static void addInfoTitle(rt::DisplayObjectContainer& page);
};

}  // namespace tovaro
