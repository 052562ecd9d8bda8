#include "runtime/render/Painter.h"

#include "runtime/display/Texture.h"

namespace rt {

namespace {

// Corners 0 1 2 3 (TL TR BL BR) as two triangles.
constexpr int kQuadTriangles[6] = {0, 1, 2, 1, 3, 2};

Vertex transformed(const Vertex& v, const Matrix& m, float alpha) {
    Vertex out = v;
    const Point p = m.transform(v.x, v.y);
    out.x = static_cast<float>(p.x);
    out.y = static_cast<float>(p.y);
    out.alpha = v.alpha * alpha;
    return out;
}

}  // namespace

Painter::Painter(RenderBackend* backend) : backend_(backend) {}

void Painter::drawQuad(const QuadGeometry& quad, const std::shared_ptr<TextureBase>& texture, double alpha) {
    if (texture && texture->isDisposed()) return;
    const float a = static_cast<float>(alpha);
    Vertex tri[6];
    bool visible = false;
    for (int i = 0; i < 6; ++i) {
        tri[i] = transformed(quad.v[kQuadTriangles[i]], matrix_, a);
        visible = visible || tri[i].alpha > 0;
    }
    // A fully transparent quad is left out, so it cannot split a run.
    if (!visible) return;
    append(tri, 6, texture, blend_);
}

void Painter::drawRecording(const Recording& recording, double alpha) {
    const float a = static_cast<float>(alpha);
    if (!(a > 0)) return;
    std::vector<Vertex> buffer;
    for (const DrawRun& run : recording.runs) {
        if (run.texture && run.texture->isDisposed()) continue;
        buffer.clear();
        buffer.reserve(run.vertices.size());
        for (const Vertex& v : run.vertices) buffer.push_back(transformed(v, matrix_, a));
        append(buffer.data(), buffer.size(), run.texture, run.blend);
    }
}

void Painter::beginRecording(Recording* into) {
    if (into) recordings_.push_back(into);
}

void Painter::endRecording() {
    if (!recordings_.empty()) recordings_.pop_back();
}

void Painter::append(const Vertex* tri, size_t count, const std::shared_ptr<TextureBase>& texture,
                     BlendMode blend) {
    if (count == 0) return;
    if (!recordings_.empty()) {
        auto& runs = recordings_.back()->runs;
        if (runs.empty() || runs.back().texture != texture || runs.back().blend != blend)
            runs.push_back(DrawRun{texture, {}, blend});
        runs.back().vertices.insert(runs.back().vertices.end(), tri, tri + count);
        return;
    }
    if (hasPending_ && (pending_.texture != texture || pending_.blend != blend)) flush();
    if (!hasPending_) {
        pending_.texture = texture;
        pending_.blend = blend;
        pending_.vertices.clear();
        hasPending_ = true;
    }
    pending_.vertices.insert(pending_.vertices.end(), tri, tri + count);
}

void Painter::flush() {
    if (!hasPending_) return;
    hasPending_ = false;
    if (pending_.vertices.empty()) return;
    if (backend_) backend_->drawRun(pending_);
    ++drawCalls_;
    pending_.vertices.clear();
    pending_.texture.reset();
}

}  // namespace rt
