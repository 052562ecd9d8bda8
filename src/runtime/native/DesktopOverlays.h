#pragma once
// The desktop's native overlays: text fields and web views drawn over the whole stage in
// target pixels (the app's Overlay phase), taking the window's mouse, keys, text input and IME
// before the stage does. While a field has the focus no key reaches the stage (nor the back
// key). Make it after the app and let it go before the app.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "runtime/native/NativeOverlays.h"
#include "runtime/signals/Signal.h"

union SDL_Event;
struct SDL_Texture;
struct SDL_Renderer;

namespace rt {
class App;
namespace net {
class Http;
}
}  // namespace rt

namespace rt::native {

class DesktopTextField;
class HtmlWebView;
class SystemFont;

class DesktopOverlays : public NativeOverlays {
public:
    // Web views fetch their pages through http (none: every load fails). A null font opens
    // the system's (SystemFont::defaultPaths); without one, fields still work but draw nothing.
    DesktopOverlays(App& app, net::Http* http, std::shared_ptr<SystemFont> font = nullptr);
    ~DesktopOverlays() override;

    std::shared_ptr<NativeTextField> createTextField(bool multiline) override;
    std::shared_ptr<NativeWebView> createWebView() override;
    NativeTextField* focusedField() const override;

    // One window event; true when an overlay took it. The app's input filter calls it.
    bool handleEvent(const SDL_Event& event);
    // Draws every shown overlay onto the app's renderer target, in creation order.
    void draw();

    SystemFont* font() const { return font_.get(); }
    net::Http* http() const { return http_; }
    double nowMs() const;
    // The system clipboard (a private one where the video system is not running).
    std::string clipboardText() const;
    void setClipboardText(const std::string& text);

private:
    friend class DesktopTextField;
    friend class HtmlWebView;
    struct Item {
        DesktopTextField* field = nullptr;
        HtmlWebView* web = nullptr;
    };
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int version = -1;
    };
    void focus(DesktopTextField* field, DesktopTextField* asking);
    // direction: where the focus came from, handed on in the view's "focusIn".
    void focusWeb(HtmlWebView* web, const std::string& direction = "none");
    void forget(DesktopTextField* field);
    void forget(HtmlWebView* web);
    void forgetTexture(const void* key);
    void caretMoved(DesktopTextField* field);
    // Web views' events wait for the next Deliver phase.
    void post(std::function<void()> fn);
    void deliver();
    Item itemAt(double x, double y) const;
    void toTarget(uint32_t windowID, int wx, int wy, double& x, double& y) const;

    App& app_;
    net::Http* http_;
    std::shared_ptr<SystemFont> font_;
    std::vector<Item> items_;
    DesktopTextField* focused_ = nullptr;
    HtmlWebView* webFocused_ = nullptr;
    Item pressed_;
    std::map<const void*, Cached> textures_;
    SDL_Renderer* textureRenderer_ = nullptr;
    std::vector<std::function<void()>> posted_;
    std::string privateClipboard_;
    std::set<int> heldKeys_;  // pressed while an overlay had the keyboard
    ScopedConnection drawHook_, deliverHook_;
};

}  // namespace rt::native
