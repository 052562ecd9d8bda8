/*
 * Does the clipboard and file work inside share() and posts only the outcome, so listeners hear of
 * it through the delivery queue.
 */
#include "runtime/native/DesktopShareSheet.h"

#include <SDL.h>

#include <exception>

#include "runtime/app/App.h"

namespace rt::native {

DesktopShareSheet::ClipboardWriter DesktopShareSheet::sdlClipboard() {
    return [](const std::string& text) {
        return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
    };
}

DesktopShareSheet::DesktopShareSheet(App& app, ClipboardWriter clipboard, PictureFolder folder)
    : app_(app), clipboard_(std::move(clipboard)), folder_(std::move(folder)), queue_(&app) {}

void DesktopShareSheet::share(const std::string& text, const Bitmap* picture, const std::string& link) {
    std::string failure;
    // Text "Hi" with link "L" gives two lines; without a link no empty line is added.
    const std::string sentence = link.empty() ? text : text + "\n" + link;
    if (!clipboard_ || !clipboard_(sentence)) failure = "The text could not be put on the clipboard";
    // The picture is not written once the clipboard has failed, and failure keeps the first
    // reason.
    if (failure.empty() && picture) {
        try {
            lastSaved_ = folder_.save(*picture, app_.wallMs());
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    queue_.post([this, failure] {
        if (failure.empty()) sigComplete().dispatch();
        else sigFailed().dispatch(failure);
    });
    // Posted after the result and whatever it was, so a failed share is closed too.
    queue_.post([this] { sigClosed().dispatch(); });
}

}  // namespace rt::native
