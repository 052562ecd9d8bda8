/*
 * Turns quads and recordings into triangles in target space and gathers neighbours with the same
 * texture, blend mode and clip into one run. drawQuad and drawRecording transform and cull, then
 * hand their vertices to append, which writes to the innermost open recording or, if none is open,
 * to the pending run. That run waits until a differing one arrives or flush is called, so a frame
 * has to end with a flush. Clips are held in target space and are set aside while a recording is
 * open.
 */
#include "runtime/render/Painter.h"

#include <algorithm>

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

Rectangle boundsOf(const Vertex* v, size_t count) {
    if (count == 0) return {};
    float l = v[0].x, r = l, t = v[0].y, b = t;
    for (size_t i = 1; i < count; ++i) {
        l = std::min(l, v[i].x);
        r = std::max(r, v[i].x);
        t = std::min(t, v[i].y);
        b = std::max(b, v[i].y);
    }
    return {l, t, r - l, b - t};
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
    std::optional<Rectangle> clip;
    // Culling uses the transformed corners, because clip_ is in target space too.
    if (!clipFor(boundsOf(tri, 6), clip_, clip)) return;
    append(tri, 6, texture, blend_, clip);
}

// Runs keep their recorded order and blend mode; blend_ plays no part. The recording must not be
// the one being recorded into, since append may grow the very list this loop walks.
void Painter::drawRecording(const Recording& recording, double alpha) {
    const float a = static_cast<float>(alpha);
    if (!(a > 0)) return;
    std::vector<Vertex> buffer;
    for (const DrawRun& run : recording.runs) {
        if (run.texture && run.texture->isDisposed()) continue;
        std::optional<Rectangle> limit = clip_;
        if (run.clip) {
            const Rectangle recorded = matrix_.transformRect(*run.clip);
            // With a current clip of x 0 to 50 and a recorded one landing on 40 to 70, the run is
            // limited to 40 to 50.
            limit = clip_ ? clip_->intersection(recorded) : recorded;
            if (limit->isEmpty()) continue;
        }
        buffer.clear();
        buffer.reserve(run.vertices.size());
        for (const Vertex& v : run.vertices) buffer.push_back(transformed(v, matrix_, a));
        std::optional<Rectangle> clip;
        if (!clipFor(boundsOf(buffer.data(), buffer.size()), limit, clip)) continue;
        append(buffer.data(), buffer.size(), run.texture, run.blend, clip);
    }
}

void Painter::pushClipRect(const Rectangle& local) {
    // The old clip, even if there is none, is saved whole, because an intersection cannot be
    // undone by the pop.
    clipStack_.push_back(clip_);
    const Rectangle target = matrix_.transformRect(local);
    clip_ = clip_ ? clip_->intersection(target) : target;
}

void Painter::popClipRect() {
    if (clipStack_.empty()) return;
    clip_ = clipStack_.back();
    clipStack_.pop_back();
}

// Edges that merely touch count as outside: with a clip of x 0 to 100, bounds starting at 100 are
// left out, bounds from 90 to 110 keep the clip, and bounds from 10 to 20 need none.
bool Painter::clipFor(const Rectangle& bounds, const std::optional<Rectangle>& clip,
                      std::optional<Rectangle>& out) const {
    out.reset();
    if (!clip) return true;
    if (clip->isEmpty()) return false;
    if (clip->containsRect(bounds)) return true;
    if (bounds.right() <= clip->x || bounds.x >= clip->right() || bounds.bottom() <= clip->y ||
        bounds.y >= clip->bottom())
        return false;
    out = clip;
    return true;
}

// Only the clips are reset; matrix and blend mode carry over, so the caller sets the recording's
// space. The pointer is kept until endRecording, so the recording must outlive that call.
void Painter::beginRecording(Recording* into) {
    if (!into) return;
    recordings_.push_back(into);
    savedClips_.push_back({clip_, std::move(clipStack_)});
    clip_.reset();
    clipStack_.clear();
}

void Painter::endRecording() {
    if (recordings_.empty()) return;
    recordings_.pop_back();
    clip_ = savedClips_.back().clip;
    clipStack_ = std::move(savedClips_.back().stack);
    savedClips_.pop_back();
}

void Painter::append(const Vertex* tri, size_t count, const std::shared_ptr<TextureBase>& texture,
                     BlendMode blend, const std::optional<Rectangle>& clip) {
    if (count == 0) return;
    if (!recordings_.empty()) {
        auto& runs = recordings_.back()->runs;
        if (runs.empty() || runs.back().texture != texture || runs.back().blend != blend ||
            runs.back().clip != clip)
            runs.push_back(DrawRun{texture, {}, blend, clip});
        runs.back().vertices.insert(runs.back().vertices.end(), tri, tri + count);
        return;
    }
    // Only the latest run is compared, never an earlier one, so drawing order is preserved.
    if (hasPending_ && (pending_.texture != texture || pending_.blend != blend || pending_.clip != clip))
        flush();
    if (!hasPending_) {
        pending_.texture = texture;
        pending_.blend = blend;
        pending_.clip = clip;
        pending_.vertices.clear();
        hasPending_ = true;
    }
    pending_.vertices.insert(pending_.vertices.end(), tri, tri + count);
}

void Painter::flush() {
    if (!hasPending_) return;
    // Cleared before the backend is called, so append starts a fresh run afterwards even if
    // drawing throws.
    hasPending_ = false;
    if (pending_.vertices.empty()) return;
    if (backend_) backend_->drawRun(pending_);
    ++drawCalls_;
    pending_.vertices.clear();
    pending_.texture.reset();
    pending_.clip.reset();
}

}  // namespace rt
