#pragma once
// Collects the triangles of one frame, batching runs that share a texture; display objects call
// it from render(). Output goes to a backend (an SDL renderer) or into a Recording (flatten).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/base/Geom.h"

namespace rt {

class TextureBase;

// One corner of a quad: position in the object's local space, colour, alpha and texture
// coordinates (0..1 over the base texture).
struct Vertex {
    float x = 0, y = 0;
    uint32_t color = 0xFFFFFF;  // 0xRRGGBB
    float alpha = 1;
    float u = 0, v = 0;
};

// Corners in the order 0 top left, 1 top right, 2 bottom left, 3 bottom right.
struct QuadGeometry {
    Vertex v[4];
};

// How drawn colours meet what lies below: the usual alpha blend, or added light (glows, sparks).
enum class BlendMode : uint8_t { Normal, Add };

// Triangles already transformed into one space, grouped in runs of one texture, blend mode and clip.
struct DrawRun {
    std::shared_ptr<TextureBase> texture;  // null: plain colour
    std::vector<Vertex> vertices;           // three per triangle
    BlendMode blend = BlendMode::Normal;
    // The scissor rectangle in the same space as the vertices; none: not clipped. Runs that lie
    // wholly inside their clip carry none, so they batch with their unclipped neighbours.
    std::optional<Rectangle> clip;
};

struct Recording {
    std::vector<DrawRun> runs;
    void clear() { runs.clear(); }
    bool empty() const { return runs.empty(); }
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws one run; vertices are in target pixels, colours already multiplied by alpha.
    virtual void drawRun(const DrawRun& run) = 0;
};

class Painter {
public:
    explicit Painter(RenderBackend* backend = nullptr);

    // The modelview: local space to target pixels.
    const Matrix& matrix() const { return matrix_; }
    void setMatrix(const Matrix& m) { matrix_ = m; }
    void pushMatrix() { stack_.push_back(matrix_); }
    void popMatrix() {
        if (stack_.empty()) return;
        matrix_ = stack_.back();
        stack_.pop_back();
    }
    // Applies a local transform before the current one (child inside parent).
    void prependMatrix(const Matrix& local) { matrix_ = local.concat(matrix_); }

    // Adds one quad (two triangles) of the given texture (null: plain colour) at an alpha that
    // multiplies the vertex alphas. A texture that is disposed draws nothing.
    void drawQuad(const QuadGeometry& quad, const std::shared_ptr<TextureBase>& texture, double alpha);
    // Replays a recording made in some space, transformed by the current matrix, at an alpha.
    // Clips recorded with it are transformed too and meet the current clip.
    void drawRecording(const Recording& recording, double alpha);
    // The blend mode of the quads drawn from now on; a change starts a new run.
    BlendMode blendMode() const { return blend_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }

    // Clips what is drawn until the matching pop to a rectangle in the current local space (its
    // axis-aligned bounds in the target when rotated), inside any clip already pushed. Quads
    // wholly outside are left out.
    void pushClipRect(const Rectangle& local);
    void popClipRect();
    // The current clip in target space, if any.
    const std::optional<Rectangle>& clipRect() const { return clip_; }

    // While recording, quads go into the recording instead of the backend (nesting allowed). A
    // recording starts without clip, in its own space, so it can be replayed under any clip.
    void beginRecording(Recording* into);
    void endRecording();

    // Hands the pending run to the backend.
    void flush();
    // Number of runs handed to the backend since the last resetStats().
    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }

private:
    // The clip a run with these bounds needs: none inside the current clip; false when the run
    // lies wholly outside and is left out.
    bool clipFor(const Rectangle& bounds, const std::optional<Rectangle>& clip, std::optional<Rectangle>& out) const;
    void append(const Vertex* tri, size_t count, const std::shared_ptr<TextureBase>& texture, BlendMode blend,
                const std::optional<Rectangle>& clip);

    RenderBackend* backend_;
    Matrix matrix_;
    std::vector<Matrix> stack_;
    BlendMode blend_ = BlendMode::Normal;
    DrawRun pending_;
    bool hasPending_ = false;
    std::optional<Rectangle> clip_;
    std::vector<std::optional<Rectangle>> clipStack_;
    // The clip state set aside while each open recording runs.
    struct SavedClips {
        std::optional<Rectangle> clip;
        std::vector<std::optional<Rectangle>> stack;
    };
    std::vector<SavedClips> savedClips_;
    std::vector<Recording*> recordings_;
    int drawCalls_ = 0;
};

}  // namespace rt
