/*
 * Routes window input to native text fields and web views, and draws their pictures over the
 * stage. The callers own the views; items_, focused_, webFocused_ and pressed_ hold plain
 * pointers, which forget() must clear before a view is gone. focus() and focusWeb() each make the
 * other kind let go, so the keyboard has one holder. items_ stays in creation order, which decides
 * both drawing and hit testing. Work given to post() waits for the next Deliver phase.
 */
#include "runtime/native/DesktopOverlays.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/app/App.h"
#include "runtime/native/DesktopTextField.h"
#include "runtime/native/HtmlWebView.h"
#include "runtime/native/SystemFont.h"
#include "runtime/render/Renderer.h"

namespace rt::native {

DesktopOverlays::DesktopOverlays(App& app, net::Http* http, std::shared_ptr<SystemFont> font)
    : app_(app), http_(http), font_(std::move(font)) {
    if (!font_) {
        std::string error;
        font_ = SystemFont::open(SystemFont::defaultPaths(), &error);
        if (!font_) std::fprintf(stderr, "native text fields: no system font (%s); text is not drawn\n", error.c_str());
    }
    app_.setInputFilter([this](const SDL_Event& e) { return handleEvent(e); });
    drawHook_ = app_.addFrameHook(FramePhase::Overlay, [this] { draw(); });
    deliverHook_ = app_.addFrameHook(FramePhase::Deliver, [this] { deliver(); });
}

DesktopOverlays::~DesktopOverlays() {
    // The filter captures this, so it is removed before anything else is taken down.
    app_.setInputFilter(nullptr);
    // Views may outlive this object through their callers' shared pointers; cutting the link keeps
    // them from calling back into it.
    for (auto& item : items_) {
        if (item.field) item.field->owner_ = nullptr;
        if (item.web) item.web->detachOwner();
    }
    for (auto& [key, cached] : textures_)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
}

std::shared_ptr<NativeTextField> DesktopOverlays::createTextField(bool multiline) {
    auto field = std::make_shared<DesktopTextField>(multiline, this);
    // Only the plain pointer is stored, so the list does not keep the field alive.
    items_.push_back(Item{field.get(), nullptr});
    return field;
}

std::shared_ptr<NativeWebView> DesktopOverlays::createWebView() {
    auto web = std::make_shared<HtmlWebView>(this);
    items_.push_back(Item{nullptr, web.get()});
    return web;
}

NativeTextField* DesktopOverlays::focusedField() const { return focused_; }

double DesktopOverlays::nowMs() const { return app_.getTimer(); }

std::string DesktopOverlays::clipboardText() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return privateClipboard_;
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL allocates the returned text for the caller, so it is released once copied.
    SDL_free(text);
    return out;
}

void DesktopOverlays::setClipboardText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(text.c_str()) != 0) privateClipboard_ = text;
}

// With a field, moves the focus to it and ignores asking. With null, asking gives the focus up.
void DesktopOverlays::focus(DesktopTextField* field, DesktopTextField* asking) {
    if (!field) {
        // A field that has already lost the focus must not take it away from its successor.
        if (focused_ != asking) return;
        focused_ = nullptr;
        asking->composition_.clear();
        asking->setFocused(false);
        return;
    }
    if (focused_ == field) return;
    if (webFocused_) focusWeb(nullptr);
    // focused_ names the new field before the old one is told, so whatever setFocused(false) sets
    // off already sees the successor.
    DesktopTextField* old = focused_;
    focused_ = field;
    if (old) {
        old->composition_.clear();
        old->setFocused(false);
    }
    field->blinkStartMs_ = nowMs();
    field->setFocused(true);
    caretMoved(field);
}

void DesktopOverlays::focusWeb(HtmlWebView* web, const std::string& direction) {
    // Also ends the recursion when a listener asks for the view that already has the focus.
    if (webFocused_ == web) return;
    HtmlWebView* old = webFocused_;
    webFocused_ = web;
    // A listener may release either view: each stays alive through its own event.
    if (old) {
        auto keep = old->weak_from_this().lock();
        old->sigFocusOut().dispatch(WebViewFocusEvent{"focusOut", "none"});
    }
    // The focusOut listener may have moved the focus on or released this view; webFocused_ then
    // differs and no focusIn is sent.
    if (web && webFocused_ == web) {
        auto keep = web->weak_from_this().lock();
        // The text field lets go before the web view announces its focus.
        if (focused_) focus(nullptr, focused_);
        web->sigFocusIn().dispatch(WebViewFocusEvent{"focusIn", direction});
    }
}

void DesktopOverlays::forget(DesktopTextField* field) {
    items_.erase(std::remove_if(items_.begin(), items_.end(), [&](const Item& i) { return i.field == field; }),
                 items_.end());
    if (focused_ == field) focused_ = nullptr;
    // Otherwise the next mouse move or release would go to a view that no longer exists.
    if (pressed_.field == field) pressed_ = Item{};
    // Textures are keyed by address, and a later view could be allocated at the same one and
    // inherit the old picture.
    forgetTexture(field);
}

void DesktopOverlays::forget(HtmlWebView* web) {
    items_.erase(std::remove_if(items_.begin(), items_.end(), [&](const Item& i) { return i.web == web; }),
                 items_.end());
    if (webFocused_ == web) webFocused_ = nullptr;
    if (pressed_.web == web) pressed_ = Item{};
    forgetTexture(web);
}

void DesktopOverlays::forgetTexture(const void* key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

// Tells SDL where the caret is, so that the input method can place its candidate window beside it.
// Fields without the focus are ignored.
void DesktopOverlays::caretMoved(DesktopTextField* field) {
    if (field != focused_ || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    Rectangle c = field->caretRect();
    SDL_Rect r{static_cast<int>(c.x), static_cast<int>(c.y), 1, static_cast<int>(c.height)};
    SDL_SetTextInputRect(&r);
}

void DesktopOverlays::post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

void DesktopOverlays::deliver() {
    // The list is taken out first, so a function that posts again neither disturbs this loop nor
    // runs before the next Deliver phase.
    auto due = std::move(posted_);
    posted_.clear();
    for (auto& fn : due) app_.guard(fn);
}

DesktopOverlays::Item DesktopOverlays::itemAt(double x, double y) const {
    // Searched from the newest back, because draw() paints the newest last and so on top. A miss
    // gives an Item with both pointers null.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->field && it->field->shown() && it->field->viewPort().contains(x, y)) return *it;
        if (it->web && it->web->shown() && it->web->viewPort().contains(x, y)) return *it;
    }
    return Item{};
}

void DesktopOverlays::toTarget(uint32_t windowID, int wx, int wy, double& x, double& y) const {
    x = wx;
    y = wy;
    // Window points to target pixels, as the app maps touches.
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetWindowFromID(windowID) : nullptr;
    // With no window to measure, the coordinates are used as they came.
    if (!window) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    if (ww > 0 && wh > 0) {
        // In a window 800 points wide over a target of 1600 pixels, wx 100 becomes 200.
        x = wx * double(app_.screenWidth()) / ww;
        y = wy * double(app_.screenHeight()) / wh;
    }
}

// Returning true keeps the event from the stage. A left press records its overlay in pressed_, and
// moves and the left release follow that overlay until the button is up.
bool DesktopOverlays::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            double x, y;
            toTarget(e.button.windowID, e.button.x, e.button.y, x, y);
            // Other buttons do nothing to an overlay, but a press over one is still kept from the
            // stage.
            if (e.button.button != SDL_BUTTON_LEFT) {
                Item over = itemAt(x, y);
                return over.field || over.web;
            }
            Item hit = itemAt(x, y);
            bool shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
            if (hit.field) {
                if (hit.field->editable()) {
                    focus(hit.field, nullptr);
                    hit.field->mouseDown(x, y, shift);
                } else if (focused_) {
                    // A field that cannot be edited takes the press without the focus, and the
                    // field that had it loses it.
                    focus(nullptr, focused_);
                }
                pressed_ = hit;
                return true;
            }
            if (hit.web) {
                focusWeb(hit.web);
                hit.web->mouseDown(x, y);
                pressed_ = hit;
                return true;
            }
            // A tap elsewhere closes the keyboard, and the stage gets the tap.
            if (focused_) focus(nullptr, focused_);
            if (webFocused_) focusWeb(nullptr);
            return false;
        }
        case SDL_MOUSEMOTION: {
            double x, y;
            toTarget(e.motion.windowID, e.motion.x, e.motion.y, x, y);
            // A drag stays with the overlay it began on, even outside its bounds. A pressed field
            // without the focus swallows the movement but selects nothing.
            if (pressed_.field) {
                if (pressed_.field == focused_) pressed_.field->mouseDrag(x, y);
                return true;
            }
            if (pressed_.web) {
                pressed_.web->mouseDrag(x, y);
                return true;
            }
            Item over = itemAt(x, y);
            return over.field || over.web;
        }
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) return false;
            double x, y;
            toTarget(e.button.windowID, e.button.x, e.button.y, x, y);
            Item was = pressed_;
            // Cleared before mouseUp(), so anything that call sets off finds the press already
            // over.
            pressed_ = Item{};
            if (was.web) was.web->mouseUp(x, y);
            // The release is taken only if an overlay had taken the press, wherever the pointer is
            // now.
            return was.field || was.web;
        }
        case SDL_MOUSEWHEEL: {
            double x, y;
            toTarget(e.wheel.windowID, e.wheel.mouseX, e.wheel.mouseY, x, y);
            Item over = itemAt(x, y);
            // SDL reports a flipped wheel with the opposite sign, so -2 is turned back into 2.
            int lines = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (over.field) over.field->wheel(lines);
            if (over.web) over.web->wheel(lines);
            return over.field || over.web;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int sym = e.key.keysym.sym;
            if (e.type == SDL_KEYUP) {
                // A key pressed while an overlay had the keyboard has its release swallowed too,
                // even if the focus has gone since; the stage would otherwise see a release
                // without a press.
                bool held = heldKeys_.erase(sym) > 0;
                return held || focused_ != nullptr || webFocused_ != nullptr;
            }
            if (focused_) {
                heldKeys_.insert(sym);
                SDL_Keymod mod = static_cast<SDL_Keymod>(e.key.keysym.mod);
                focused_->keyDown(sym, (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0);
                return true;
            }
            if (webFocused_) {
                heldKeys_.insert(sym);
                // Escape leaves the web view without reaching it; the key is already in heldKeys_,
                // so its release does not reach the stage either.
                if (sym == SDLK_ESCAPE) focusWeb(nullptr);
                else webFocused_->keyDown(sym);
                return true;
            }
            return false;
        }
        case SDL_TEXTINPUT:
            if (focused_) focused_->textInput(e.text.text);
            // A focused web view is given no text here, yet the event is still withheld from the
            // stage.
            return focused_ != nullptr || webFocused_ != nullptr;
        case SDL_TEXTEDITING:
            if (focused_) focused_->composition(e.edit.text, e.edit.start);
            return focused_ != nullptr || webFocused_ != nullptr;
        default: return false;
    }
}

void DesktopOverlays::draw() {
    Renderer* renderer = app_.renderer();
    SDL_Renderer* sdl = renderer ? renderer->sdlRenderer() : nullptr;
    if (!sdl) return;
    if (sdl != textureRenderer_) {
        // Textures of another renderer went with it.
        textures_.clear();
        textureRenderer_ = sdl;
    }
    double now = nowMs();
    // The copy keeps the loop's iterators valid if items_ changes while a picture is made.
    auto items = items_;
    for (const auto& item : items) {
        const void* key = item.field ? static_cast<const void*>(item.field) : static_cast<const void*>(item.web);
        const Bitmap* picture = nullptr;
        int version = 0;
        Rectangle rect;
        if (item.field && item.field->shown()) {
            // Asked for before version(), so a version raised by making the picture is the one
            // compared below.
            picture = &item.field->picture(now);
            version = item.field->version();
            rect = item.field->viewPort();
        } else if (item.web && item.web->shown()) {
            picture = &item.web->picture();
            version = item.web->version();
            rect = item.web->viewPort();
        }
        if (!picture || picture->empty()) continue;
        Cached& cached = textures_[key];
        // A texture's size is fixed, so a picture of another size needs a new one; version -1 then
        // forces the upload below.
        if (!cached.texture || cached.width != picture->width() || cached.height != picture->height()) {
            if (cached.texture) SDL_DestroyTexture(cached.texture);
            cached.texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                               picture->width(), picture->height());
            cached.width = picture->width();
            cached.height = picture->height();
            cached.version = -1;
            // The entry keeps its null texture, so creation is tried again on the next draw.
            if (!cached.texture) continue;
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        }
        if (cached.version != version) {
            // Uploaded only when the version changed. The pitch is four bytes a pixel: a picture
            // 100 wide has rows of 400 bytes.
            SDL_UpdateTexture(cached.texture, nullptr, picture->rgba().data(), picture->width() * 4);
            cached.version = version;
        }
        // Only the position comes from the view port, rounded so that 10.6 lands on 11. The size
        // is the picture's own, so it is copied without scaling.
        SDL_Rect dst{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)), picture->width(),
                     picture->height()};
        SDL_RenderCopy(sdl, cached.texture, nullptr, &dst);
    }
}

}  // namespace rt::native
