#pragma once
// Many quads and images drawn as one object; each is copied in its state at the moment it is
// added (transform, colours, alpha), in its own parent-relative transform.
#include <vector>

#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace rt {

class QuadBatch : public DisplayObject {
public:
    QuadBatch() = default;

    // The quad's transformationMatrix places it inside the batch unless a matrix is given.
    void addQuad(const Quad& quad, double alpha = 1.0, const Matrix* matrix = nullptr);
    void addImage(const Image& image, double alpha = 1.0, const Matrix* matrix = nullptr);
    void reset();
    int numQuads() const { return static_cast<int>(items_.size()); }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter, double parentAlpha) override;
    const char* className() const override { return "QuadBatch"; }

private:
    struct Item {
        QuadGeometry geometry;  // transformed into the batch's space
        std::shared_ptr<TextureBase> texture;  // null: plain colour
    };
    std::vector<Item> items_;
};

using QuadBatchPtr = std::shared_ptr<QuadBatch>;

}  // namespace rt
