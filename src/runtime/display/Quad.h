#pragma once
// A rectangle with a colour per corner (0 top left, 1 top right, 2 bottom left, 3 bottom right)
// and an alpha per corner.
#include <array>
#include <cstdint>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/Painter.h"

namespace rt {

class Quad : public DisplayObject {
public:
    Quad(double width, double height, uint32_t color = 0xFFFFFF);

    // The colour of corner 0; setting it colours all four corners.
    uint32_t color() const { return colors_[0]; }
    void setColor(uint32_t rgb);
    uint32_t getVertexColor(int vertex) const;
    void setVertexColor(int vertex, uint32_t rgb);
    double getVertexAlpha(int vertex) const;
    void setVertexAlpha(int vertex, double alpha);

    // The geometry in local space: corners of the rectangle with colours and texture
    // coordinates, ready for a painter or a batch.
    virtual QuadGeometry geometry() const;

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter, double parentAlpha) override;
    bool getProperty(std::string_view name, double& out) const override;  // adds "color"
    bool setProperty(std::string_view name, double value) override;
    const char* className() const override { return "Quad"; }

protected:
    // The unscaled local size.
    double localWidth() const { return w_; }
    double localHeight() const { return h_; }
    void setLocalSize(double w, double h);

private:
    double w_, h_;
    std::array<uint32_t, 4> colors_;
    std::array<double, 4> alphas_{1, 1, 1, 1};
};

using QuadPtr = std::shared_ptr<Quad>;

}  // namespace rt
