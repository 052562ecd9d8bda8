#pragma once
// A speech balloon without text, of any size: a white body inside a drawn border made of four
// corner pictures and four tiled edge pictures of the atlas "TovaroFukidashi", and a tail in one
// of the Direct directions. Built at once and render-cached; its top-left corner is the origin.
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/QuadBatch.h"
#include "velvane/display/VelvaneSprite.h"

namespace tovaro {

class FukidashiBackground : public velvane::VelvaneSprite {
public:
    static constexpr double EDGE_WIDTH = 10;
    static constexpr double EDGE_HEIGHT = 10;
    static constexpr double BOADER_SIZE = 3.5;

    // width and height are at least 20. A tailDirect that is no Direct value draws no tail.
    FukidashiBackground(uint32_t width, uint32_t height, std::string tailDirect, double pos);

    uint32_t fukidashiWidth() const { return fukidashiWidth_; }
    uint32_t fukidashiHeight() const { return fukidashiHeight_; }
    double bodyWidth() const { return fukidashiWidth_ - 20.0; }
    double bodyHeight() const { return fukidashiHeight_ - 20.0; }
    const std::string& tailDirect() const { return tailDirect_; }
    double pos() const { return pos_; }

    const rt::QuadPtr& fill() const { return fill_; }
    const rt::QuadBatchPtr& batch() const { return batch_; }
    // The white patch over the border where the tail joins it, or null.
    const rt::QuadPtr& cover() const { return cover_; }
    // The pieces copied into the batch, in order (corners, edges, then the tail), for inspection.
    const std::vector<rt::ImagePtr>& parts() const { return parts_; }
    // The tail piece, or null.
    rt::ImagePtr tail() const { return tail_; }

    const char* className() const override { return "FukidashiBackground"; }

private:
    void addPart(const rt::ImagePtr& image);
    void addEdge(const std::string& name, bool vertical, double fixed, double start, double length);
    void addTail();

    uint32_t fukidashiWidth_;
    uint32_t fukidashiHeight_;
    std::string tailDirect_;
    double pos_;
    rt::QuadPtr fill_;
    rt::QuadBatchPtr batch_;
    rt::QuadPtr cover_;
    rt::ImagePtr tail_;
    std::vector<rt::ImagePtr> parts_;
};

}  // namespace tovaro
