/*
 * Assembles a balloon from atlas pictures copied into one batch. The constructor adds the white
 * fill, then the batch with corners, edges and tail, and for the straight right and bottom tails a
 * white patch. That order is the paint order: the fill lies under the border and the patch over
 * it. Flattening comes last, when all children are in place.
 */
#include "tovaro/display/fukidashi/FukidashiBackground.h"

#include <cmath>
#include <numbers>

#include "tovaro/TovaroFukidashiAtlasDefinition.h"
#include "tovaro/display/fukidashi/Direct.h"
#include "velvane/display/texture/TextureManager.h"

namespace tovaro {

namespace {

rt::ImagePtr picture(const std::string& name) {
    return std::make_shared<rt::Image>(
        velvane::TextureManager::instance().getTexture(TovaroFukidashiAtlasDefinition::ID, name));
}

// Says which of the two tail pictures a direction uses, how far it is turned and whether it is
// flipped. Both pictures fit the bottom side at angle 0, so 90 serves the left side, 180 the top
// and 270 the right.
struct TailPlacement {
    const char* direct;
    bool curved;
    int angle;  // degrees, clockwise
    bool mirrored;
};

constexpr TailPlacement TAILS[] = {
    {Direct::LEFT, false, 90, false},        {Direct::RIGHT, false, 270, false},
    {Direct::TOP, false, 180, false},        {Direct::BOTTOM, false, 0, false},
    {Direct::BOTTOM_RIGHT, true, 0, false},  {Direct::BOTTOM_LEFT, true, 0, true},
    {Direct::TOP_RIGHT, true, 180, false},   {Direct::TOP_LEFT, true, 180, true},
    {Direct::RIGHT_UP, true, 270, false},    {Direct::RIGHT_DOWN, true, 270, true},
    {Direct::LEFT_DOWN, true, 90, false},    {Direct::LEFT_UP, true, 90, true},
};

}  // namespace

FukidashiBackground::FukidashiBackground(uint32_t width, uint32_t height, std::string tailDirect, double pos)
    : fukidashiWidth_(width), fukidashiHeight_(height), tailDirect_(std::move(tailDirect)), pos_(pos) {
    const double W = width, H = height;

    // Inset by 8 while the border strip is 10 wide, so the fill reaches 2 points under the border.
    fill_ = std::make_shared<rt::Quad>(W - 16, H - 16, 0xFFFFFF);
    fill_->setPosition(8, 8);
    addChild(fill_);

    batch_ = std::make_shared<rt::QuadBatch>();
    const struct {
        const char* name;
        double x, y;
    } corners[] = {{"fukidashi_edge_top_left0000", 0, 0},
                   {"fukidashi_edge_top_right0000", W - EDGE_WIDTH, 0},
                   {"fukidashi_edge_bottom_left0000", 0, H - EDGE_HEIGHT},
                   {"fukidashi_edge_bottom_right0000", W - EDGE_WIDTH, H - EDGE_HEIGHT}};
    for (const auto& corner : corners) {
        auto image = picture(corner.name);
        image->setPosition(corner.x, corner.y);
        addPart(image);
    }
    // Edges start at 9 and end near 9 from the far side, so they overlap the 10 point corners.
    addEdge("fukidashi_side_left0000", true, 0, 9, H - 18);
    addEdge("fukidashi_side_right0000", true, W - EDGE_WIDTH, 9, H - 18);
    addEdge("fukidashi_side_top0000", false, 0, 9, W - 18);
    addEdge("fukidashi_side_bottom0000", false, H - EDGE_HEIGHT, 9, W - 18);
    addTail();
    addChild(batch_);

    // The patch hides the border where the tail joins. With a height of 100 the bottom tail starts
    // at 96.5 and the patch covers 92.5 to 97.5.
    if (tail_ && (tailDirect_ == Direct::RIGHT || tailDirect_ == Direct::BOTTOM)) {
        const double tw = tail_->texture()->width(), th = tail_->texture()->height();
        if (tailDirect_ == Direct::RIGHT) {
            cover_ = std::make_shared<rt::Quad>(5, 2 * th, 0xFFFFFF);
            cover_->setPosition(W - 7.5, pos - tw);
        } else {
            cover_ = std::make_shared<rt::Quad>(tw, 5, 0xFFFFFF);
            cover_->setPosition(pos, H - 7.5);
        }
        addChild(cover_);
    }
    flatten();
}

// The batch takes a copy of the image as it is now, so size, position and rotation must be set
// before this call.
void FukidashiBackground::addPart(const rt::ImagePtr& image) {
    batch_->addImage(*image);
    parts_.push_back(image);
}

void FukidashiBackground::addEdge(const std::string& name, bool vertical, double fixed, double start, double length) {
    double s = start;
    double left = length;
    while (left > 0) {
        // A balloon 45 wide gives a length of 27: pieces at 9, 19 and 29 with steps of 10, 10 and
        // 7, drawn 11, 11 and 8 wide.
        const double step = left > 10 ? 10 : left;
        auto image = picture(name);
        image->setSmoothing("none");
        // Each piece reaches one point into the next, so no seam shows between them.
        if (vertical) {
            image->setHeight(step + 1);
            image->setPosition(fixed, s);
        } else {
            image->setWidth(step + 1);
            image->setPosition(s, fixed);
        }
        addPart(image);
        s += step;
        left -= step;
    }
}

void FukidashiBackground::addTail() {
    const TailPlacement* placement = nullptr;
    for (const TailPlacement& t : TAILS)
        if (tailDirect_ == t.direct) placement = &t;
    // An unknown direction leaves tail_ null, which also skips the patch in the constructor.
    if (!placement) return;

    tail_ = picture(placement->curved ? "fukidashi_bottom_arc0000" : "fukidashi_bottom0000");
    const double W = fukidashiWidth_, H = fukidashiHeight_;
    const double tw = tail_->texture()->width(), th = tail_->texture()->height();
    const double x = [&] {
        const std::string& d = tailDirect_;
        if (d == Direct::LEFT) return 3.5;
        if (d == Direct::RIGHT) return W - 3.5;
        if (d == Direct::RIGHT_UP || d == Direct::RIGHT_DOWN) return W - 4.5;
        if (d == Direct::LEFT_DOWN || d == Direct::LEFT_UP) return 4.5;
        // A mirrored picture extends to the left of its position. For bottom_left, adding the
        // picture's width brings it back to the span from pos_ to pos_ + tw, the same as
        // bottom_right.
        if (d == Direct::BOTTOM_LEFT || d == Direct::TOP_LEFT) return pos_ + tw;
        return pos_;
    }();
    const double y = [&] {
        const std::string& d = tailDirect_;
        if (d == Direct::TOP) return 3.5;
        if (d == Direct::BOTTOM) return H - 3.5;
        if (d == Direct::BOTTOM_RIGHT || d == Direct::BOTTOM_LEFT) return H - 4.5;
        if (d == Direct::TOP_RIGHT || d == Direct::TOP_LEFT) return 4.5;
        if (d == Direct::RIGHT_DOWN || d == Direct::LEFT_UP) return pos_ + th;
        return pos_;
    }();
    if (placement->mirrored) tail_->setScaleX(-1);
    tail_->setRotation(placement->angle * std::numbers::pi / 180.0);
    tail_->setPosition(x, y);
    addPart(tail_);
}

}  // namespace tovaro
