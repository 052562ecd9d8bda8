/*
 * Ties a movie clip to the current app's juggler through two stage listeners set in the
 * constructor; without a current app, joining and leaving do nothing.
 */
#include "velvane/display/texture/XFrameClip.h"

#include "runtime/app/App.h"
#include "runtime/display/Event.h"

namespace velvane {

XFrameClip::XFrameClip(std::vector<rt::TexturePtr> textures, double fps) : rt::MovieClip(std::move(textures), fps) {
    addEventListener(rt::Event::ADDED_TO_STAGE, [this](rt::Event&) { join(); });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, [this](rt::Event&) { leave(); });
}

void XFrameClip::join() {
    if (rt::App* app = rt::App::current()) app->juggler().add(selfAs<rt::MovieClip>());
}

void XFrameClip::leave() {
    if (rt::App* app = rt::App::current()) app->juggler().remove(static_cast<rt::IAnimatable*>(this));
}

// Leaves the juggler before the base class disposes the clip, since a clip can be disposed while
// still on the stage.
void XFrameClip::dispose() {
    leave();
    rt::MovieClip::dispose();
}

}  // namespace velvane
