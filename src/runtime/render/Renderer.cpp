/*
 * Draws a stage through SDL by serving as the backend of a Painter: render clears the target,
 * fills the viewport with the stage colour and lets the stage emit runs, which drawRun turns into
 * SDL vertices and geometry calls. Uploaded textures sit in a cache keyed by base id, filled on
 * first draw and swept at the start of each render. The viewport has to be stored in Impl before a
 * clipped run is drawn, since scissors are cut to it. drawToBitmap reuses render with another
 * target, while buildFrame runs the same path without rasterising.
 */
#include "runtime/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Texture.h"
#include "runtime/render/Painter.h"

namespace rt {

namespace {

// The shift picks the byte: for 0xFF8000, shifts of 16, 8 and 0 give 255, 128 and 0.
Uint8 channel(uint32_t rgb, int shift) { return static_cast<Uint8>((rgb >> shift) & 0xFF); }

// The negated test sends NaN to 0 together with zero and negative values. An alpha of 0.5 becomes
// 127.5 + 0.5, which is 128.
Uint8 alphaByte(float alpha) {
    if (!(alpha > 0)) return 0;
    if (alpha >= 1) return 255;
    // Rounded by adding a half (alpha lies in (0, 1) here): lround is a library call per vertex.
    return static_cast<Uint8>(alpha * 255.0f + 0.5f);
}

SDL_Vertex toSdl(const Vertex& v) {
    return SDL_Vertex{SDL_FPoint{v.x, v.y},
                      SDL_Color{channel(v.color, 16), channel(v.color, 8), channel(v.color, 0), alphaByte(v.alpha)},
                      SDL_FPoint{v.u, v.v}};
}

// Exact comparison is enough: the corners a quad repeats come from the same source vertex through
// the same arithmetic, so they are identical.
bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color && a.alpha == b.alpha;
}

// Rounds the edges, not the size, so rectangles that share an edge meet without gap or overlap.
// From x 0.4 with width 10.2 the right edge is 10.6, giving pixels 0 to 11, and a neighbour
// starting at 10.6 begins at 11.
SDL_Rect pixelRect(const Rectangle& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.width)), y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// The SDL side: the renderer, its target and the uploaded copies of texture bases.
struct Renderer::Impl : RenderBackend {
    struct CachedTexture {
        // Weak, so the cache does not keep a base alive; once it has gone, sweep frees the copy.
        std::weak_ptr<TextureBase> base;
        SDL_Texture* texture = nullptr;  // null: the upload failed, the base draws nothing
    };

    SDL_Renderer* sdl = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen only
    // Not owned, so release leaves it alone; null for an offscreen renderer.
    SDL_Window* window = nullptr;
    std::unordered_map<uint64_t, CachedTexture> textures;
    // Kept between runs so that its memory is reused.
    std::vector<SDL_Vertex> scratch;
    // While false, drawRun still converts vertices but makes no SDL call and uploads nothing.
    bool rasterise = true;
    SDL_Rect viewport{};  // the stage's pixels; every scissor lies inside it

    ~Impl() override { release(); }

    // The order matters: destroying an SDL renderer also frees its textures, so they go first
    // while their pointers are valid, and the software renderer draws into the surface, so the
    // surface goes last. The pointers are cleared so that a second call does nothing.
    void release() {
        dropTextures();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        sdl = nullptr;
        surface = nullptr;
    }

    void dropTextures() {
        for (auto& [id, entry] : textures) {
            if (entry.texture) SDL_DestroyTexture(entry.texture);
        }
        textures.clear();
    }

    void makeOffscreen(int width, int height) {
        if (width <= 0 || height <= 0) throw ArgumentError("An offscreen target needs a positive size");
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface) throw Error(std::string("Cannot make an offscreen surface: ") + SDL_GetError());
        sdl = SDL_CreateSoftwareRenderer(surface);
        if (!sdl) {
            // Copied before the surface is freed, as a later SDL call may replace the error text.
            const std::string why = SDL_GetError();
            SDL_FreeSurface(surface);
            surface = nullptr;
            throw Error("Cannot make an offscreen renderer: " + why);
        }
    }

    // Uploaded copies whose base has gone or been disposed are released.
    void sweep() {
        // The erase returns the next entry, so the iterator advances only when nothing was
        // removed.
        for (auto it = textures.begin(); it != textures.end();) {
            auto base = it->second.base.lock();
            if (!base || base->isDisposed()) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    // An id match alone is not enough: the entry must also belong to this very base, otherwise its
    // copy is destroyed and replaced. A failed upload is cached as null, so it is not tried and
    // logged again on each draw.
    SDL_Texture* textureFor(const std::shared_ptr<TextureBase>& base) {
        auto found = textures.find(base->id());
        if (found != textures.end() && found->second.base.lock() == base) return found->second.texture;
        if (found != textures.end()) {
            if (found->second.texture) SDL_DestroyTexture(found->second.texture);
            textures.erase(found);
        }
        CachedTexture entry{base, upload(*base)};
        textures.emplace(base->id(), entry);
        return entry.texture;
    }

    SDL_Texture* upload(TextureBase& base) {
        const int w = base.width(), h = base.height();
        const auto& pixels = base.pixels();
        // SDL_UpdateTexture reads height rows of w * 4 bytes, so a shorter buffer would be read
        // past its end; a 4 by 2 texture needs 32 bytes. The casts come before the product to keep
        // it from overflowing an int.
        if (w <= 0 || h <= 0 || pixels.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
            std::fprintf(stderr, "Texture %llu has no pixels to draw\n", static_cast<unsigned long long>(base.id()));
            return nullptr;
        }
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t) {
            std::fprintf(stderr, "Cannot upload a %dx%d texture: %s\n", w, h, SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        // The uploaded copy is the one drawn from; a sheet that can decode its pixels again
        // need not keep a second one.
        base.releasePixels();
        return t;
    }

    // Called from Painter::flush with vertices already in target pixels. Both ways through the
    // loop write as many vertices as they read, so scratch ends up exactly full.
    void drawRun(const DrawRun& run) override {
        // Drops an incomplete last triangle: 8 vertices give 8 - 2, so 6 are drawn.
        const size_t count = run.vertices.size() - run.vertices.size() % 3;
        if (count == 0) return;
        SDL_Texture* texture = nullptr;
        if (run.texture) {
            if (run.texture->isDisposed()) return;
            if (rasterise) {
                texture = textureFor(run.texture);
                if (!texture) return;
            }
        }
        scratch.resize(count);
        const Vertex* v = run.vertices.data();
        size_t out = 0;
        for (size_t i = 0; i < count;) {
            // A quad comes as (TL TR BL)(TR BR BL). Split along TL-BR instead, the form SDL's
            // software renderer recognises as a rectangle and copies texel for texel; its
            // triangle filler samples textures half a texel off.
            if (i + 6 <= count && sameVertex(v[i + 3], v[i + 1]) && sameVertex(v[i + 5], v[i + 2])) {
                // With the six vertices in the order TL TR BL TR BR BL, indices 0, 1, 4 and 0, 4,
                // 2 give the triangles TL TR BR and TL BR BL.
                const Vertex* corners[6] = {&v[i], &v[i + 1], &v[i + 4], &v[i], &v[i + 4], &v[i + 2]};
                for (const Vertex* c : corners) scratch[out++] = toSdl(*c);
                i += 6;
            } else {
                for (int k = 0; k < 3; ++k) scratch[out++] = toSdl(v[i + k]);
                i += 3;
            }
        }
        if (!rasterise) return;
        const SDL_BlendMode mode = run.blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // Textures are shared by runs of either mode; plain colour follows the draw mode.
        if (texture) SDL_SetTextureBlendMode(texture, mode);
        SDL_SetRenderDrawBlendMode(sdl, mode);
        if (run.clip) {
            // The clip is already in target pixels but may be fractional, while SDL takes whole
            // pixels.
            SDL_Rect scissor = pixelRect(*run.clip);
            SDL_Rect inside{};
            // An empty rectangle would turn SDL's clipping off: nothing of the run shows.
            if (!SDL_IntersectRect(&scissor, &viewport, &inside)) return;
            SDL_RenderSetClipRect(sdl, &inside);
            SDL_RenderGeometry(sdl, texture, scratch.data(), static_cast<int>(out), nullptr, 0);
            // Goes back to the viewport, not to no clip, so that the next unclipped run still
            // stays off the bands.
            SDL_RenderSetClipRect(sdl, &viewport);
            return;
        }
        SDL_RenderGeometry(sdl, texture, scratch.data(), static_cast<int>(out), nullptr, 0);
    }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

// The unique_ptr owns the renderer before makeOffscreen runs, so a throw there releases it. The
// stage size starts equal to the pixel size, which makes the scale 1.
std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->impl_->makeOffscreen(width, height);
    r->viewPort_ = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    r->setStageSize(width, height);
    return r;
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->impl_->window = window;
    r->impl_->sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Software is tried only after the accelerated renderer fails, and an error is thrown only if
    // both do.
    if (!r->impl_->sdl) r->impl_->sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->impl_->sdl) throw Error(std::string("Cannot make a renderer for the window: ") + SDL_GetError());
    r->viewPort_ = {0, 0, static_cast<double>(r->targetWidth()), static_cast<double>(r->targetHeight())};
    r->setStageSize(r->targetWidth(), r->targetHeight());
    return r;
}

SDL_Renderer* Renderer::sdlRenderer() const { return impl_->sdl; }

// The cache refills through textureFor the next time each base is drawn.
void Renderer::disposeContext() { impl_->dropTextures(); }

int Renderer::targetWidth() const {
    // A surface exists only offscreen, so its presence tells the two kinds of target apart.
    if (impl_->surface) return impl_->surface->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    return w;
}

int Renderer::targetHeight() const {
    if (impl_->surface) return impl_->surface->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    return h;
}

// A window renderer ignores the call. The SDL renderer is made anew over the new surface, so
// uploaded textures are dropped with the old one. The stage size stays, so the content scale
// follows the viewport.
void Renderer::resizeTarget(int width, int height) {
    if (!impl_->surface) return;
    // Compared before release, while the old surface can still give its size. A viewport that
    // covered the whole target follows the new size; a custom one is kept.
    const bool wholeTarget = viewPort_ == Rectangle{0, 0, double(targetWidth()), double(targetHeight())};
    impl_->release();
    impl_->makeOffscreen(width, height);
    if (wholeTarget) viewPort_ = {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

void Renderer::setStageSize(double width, double height) {
    stageWidth_ = width;
    stageHeight_ = height;
}

// A viewport 1280 wide over a stage 640 wide gives 2; without a stage width the factor is 1.
double Renderer::contentScaleFactor() const { return stageWidth_ > 0 ? viewPort_.width / stageWidth_ : 1.0; }

namespace {

// Stage points to target pixels: the stage's own transform, then the fit into the viewport.
Matrix stageToTarget(const Stage& stage, const Rectangle& vp, double stageW, double stageH) {
    // A size that was not set falls back to the stage's own. Width and height scale separately, so
    // a viewport of other proportions stretches the picture. With a stage 320 wide and a viewport
    // at x 80 that is 640 wide, stage x 10 lands on 10 * 2 + 80 = 100.
    const double w = stageW > 0 ? stageW : stage.stageWidth();
    const double h = stageH > 0 ? stageH : stage.stageHeight();
    const Matrix fit{w > 0 ? vp.width / w : 1.0, 0, 0, h > 0 ? vp.height / h : 1.0, vp.x, vp.y};
    return stage.transformationMatrix().concat(fit);
}

}  // namespace

void Renderer::render(Stage& stage) {
    SDL_Renderer* sdl = impl_->sdl;
    impl_->sweep();
    impl_->rasterise = true;
    // Lifts any clip left on the renderer, since SDL_RenderFillRect below respects it.
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);

    const SDL_Rect vp = pixelRect(viewPort_);
    const uint32_t color = stage.color();
    SDL_SetRenderDrawColor(sdl, channel(color, 16), channel(color, 8), channel(color, 0), 255);
    SDL_RenderFillRect(sdl, &vp);
    // Nothing of the stage spills into the bands.
    impl_->viewport = vp;
    SDL_RenderSetClipRect(sdl, &vp);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);

    Painter painter(impl_.get());
    painter.setMatrix(stageToTarget(stage, viewPort_, stageWidth_, stageHeight_));
    if (stage.visible()) stage.render(painter, 1.0);
    // The last run is still pending in the painter here; without the flush it would be neither
    // drawn nor counted.
    painter.flush();
    drawCalls_ = painter.drawCalls();
    SDL_RenderSetClipRect(sdl, nullptr);
}

void Renderer::present() {
    // An offscreen renderer has nothing to show; its pixels are fetched with readPixels.
    if (impl_->window) SDL_RenderPresent(impl_->sdl);
}

Bitmap Renderer::readPixels() const {
    const int w = targetWidth(), h = targetHeight();
    Bitmap bitmap(w, h);
    // An empty target skips the SDL call and yields the empty bitmap. Rows are packed, hence a
    // pitch of w * 4.
    if (w > 0 && h > 0 &&
        SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.rgba().data(), w * 4) != 0) {
        throw Error(std::string("Cannot read the drawn pixels: ") + SDL_GetError());
    }
    return bitmap;
}

// The result has the viewport's size in pixels, so a viewport of 640 by 960 at x 80 gives a 640 by
// 960 bitmap drawn from x 0 at the same scale. An empty viewport gives an empty bitmap.
Bitmap Renderer::drawToBitmap(Stage& stage) {
    const SDL_Rect vp = pixelRect(viewPort_);
    if (vp.w <= 0 || vp.h <= 0) return Bitmap();
    SDL_Renderer* sdl = impl_->sdl;
    // Drawn by this renderer into a texture, so the textures it has uploaded serve again.
    SDL_Texture* target = SDL_RenderTargetSupported(sdl)
                              ? SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, vp.w, vp.h)
                              : nullptr;
    // Remembered so that a caller already drawing into a target of its own gets it back.
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    if (target && SDL_SetRenderTarget(sdl, target) == 0) {
        // Puts the target, the viewport and the figures of the last frame back, whatever happens.
        struct Restore {
            Renderer& r;
            SDL_Texture* target;
            SDL_Texture* previous;
            Rectangle viewPort;
            double stageWidth, stageHeight;
            int drawCalls;
            ~Restore() {
                // The previous target is set before the texture is destroyed, so the texture is no
                // longer in use when it goes.
                SDL_SetRenderTarget(r.impl_->sdl, previous);
                SDL_DestroyTexture(target);
                r.viewPort_ = viewPort;
                r.stageWidth_ = stageWidth;
                r.stageHeight_ = stageHeight;
                r.drawCalls_ = drawCalls;
            }
        } restore{*this, target, previous, viewPort_, stageWidth_, stageHeight_, drawCalls_};
        viewPort_ = {0, 0, static_cast<double>(vp.w), static_cast<double>(vp.h)};
        if (!(stageWidth_ > 0)) stageWidth_ = stage.stageWidth();
        if (!(stageHeight_ > 0)) stageHeight_ = stage.stageHeight();
        // This also overwrites drawCalls_, which Restore puts back so that drawCalls() still
        // describes the caller's last frame.
        render(stage);
        Bitmap bitmap(vp.w, vp.h);
        // Has to read before restore goes out of scope, while the texture is still the current
        // target.
        if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.rgba().data(), vp.w * 4) != 0) {
            throw Error(std::string("Cannot read the drawn pixels: ") + SDL_GetError());
        }
        return bitmap;
    }
    // Reached when targets are unsupported, the texture could not be made or it could not be set;
    // in the last case it still exists and is freed here.
    if (target) SDL_DestroyTexture(target);
    // Without render targets: a second renderer, which uploads what it draws afresh.
    auto offscreen = createOffscreen(vp.w, vp.h);
    offscreen->setStageSize(stageWidth_ > 0 ? stageWidth_ : stage.stageWidth(),
                            stageHeight_ > 0 ? stageHeight_ : stage.stageHeight());
    offscreen->render(stage);
    return offscreen->readPixels();
}

// Returns the count from its own painter and leaves drawCalls_ as the last render() set it. Runs
// are counted by the painter, so one that drawRun skips is included.
int Renderer::buildFrame(Stage& stage) {
    impl_->rasterise = false;
    Painter painter(impl_.get());
    painter.setMatrix(stageToTarget(stage, viewPort_, stageWidth_, stageHeight_));
    if (stage.visible()) stage.render(painter, 1.0);
    painter.flush();
    impl_->rasterise = true;
    return painter.drawCalls();
}

}  // namespace rt
