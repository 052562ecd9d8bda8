#pragma once
// Draws a stage with SDL2's renderer into a window or an offscreen surface: the logical stage
// scaled into the viewport, black outside it. One SDL_RenderGeometry call per run of triangles
// that share a texture; textures are uploaded on first use and dropped when their base is
// disposed or gone.
#include <cstdint>
#include <memory>

#include "runtime/base/Geom.h"
#include "runtime/data/Bitmap.h"

struct SDL_Renderer;
struct SDL_Window;

namespace rt {

class Stage;
class DisplayObject;

class Renderer {
public:
    // Offscreen: a software renderer over a surface of that many pixels.
    static std::unique_ptr<Renderer> createOffscreen(int width, int height);
    // On a window: an accelerated renderer where there is one, else software.
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window);
    ~Renderer();

    // Size of the target in pixels (the window's drawable size or the surface's).
    int targetWidth() const;
    int targetHeight() const;
    // Offscreen only: resizes the surface.
    void resizeTarget(int width, int height);

    // The stage's place on the target, in pixels; defaults to the whole target.
    const Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(const Rectangle& r) { viewPort_ = r; }
    // The logical stage size; contentScaleFactor = viewPort width / stage width.
    void setStageSize(double width, double height);
    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    double contentScaleFactor() const;

    // Clears the target black and draws the stage into the viewport.
    void render(Stage& stage);
    // Shows what was drawn (window only).
    void present();
    // The whole target as drawn last.
    Bitmap readPixels() const;
    // The stage alone at content scale (viewport size, no bands), drawn afresh offscreen.
    Bitmap drawToBitmap(Stage& stage);
    // Drops every uploaded texture, as a lost graphics context does; they are uploaded again
    // when next drawn.
    void disposeContext();
    // Draw calls of the last render().
    int drawCalls() const { return drawCalls_; }

    // The SDL renderer underneath, for what is drawn over the stage in target pixels (native
    // overlays, in the app's Overlay phase).
    SDL_Renderer* sdlRenderer() const;

    // Builds the triangles of a stage without rasterising them (benchmarks); returns runs.
    int buildFrame(Stage& stage);

private:
    Renderer();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Rectangle viewPort_;
    double stageWidth_ = 0, stageHeight_ = 0;
    int drawCalls_ = 0;
};

}  // namespace rt
