#pragma once
// The runtime's main loop on one thread. Each frame, in this order:
//   1. input: SDL events (focus -> activate/deactivate, close -> exiting, keys, mouse -> touches,
//      text input), or the events injected by tests;
//   2. timers that are due;
//   3. deliveries: hooks of the Deliver phase (finished HTTP transfers, audio completions,
//      async decodes);
//   4. the shared animation clock advanced by the real elapsed time;
//   5. the per-frame event on the display tree (Stage::advanceTime);
//   6. hooks of the Threads phase (cooperative threads);
//   7. drawing (skipped when nothing draws, as in most unit tests): the stage, then the hooks of
//      the Overlay phase, which draw over it in target pixels (native overlays), then the frame
//      is shown; screenshots include the overlays.
// Every exception that escapes a handler is reported on sigUncaughtError and the loop goes on.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/Juggler.h"
#include "runtime/app/AppOptions.h"
#include "runtime/app/TimeSource.h"
#include "runtime/app/Timers.h"
#include "runtime/display/Stage.h"
#include "runtime/signals/Signal.h"

struct SDL_Window;
union SDL_Event;

namespace rt {

class Renderer;
class ScriptedInput;

// Key codes as the runtime numbers them (letters 65.., digits 48.., BACK on Escape).
struct Keyboard {
    static constexpr uint32_t BACK = 16777238;
    static constexpr uint32_t MENU = 16777234;
    static constexpr uint32_t BACKSPACE = 8;
    static constexpr uint32_t TAB = 9;
    static constexpr uint32_t ENTER = 13;
    static constexpr uint32_t ESCAPE = 27;
    static constexpr uint32_t SPACE = 32;
    static constexpr uint32_t PAGE_UP = 33;
    static constexpr uint32_t PAGE_DOWN = 34;
    static constexpr uint32_t END = 35;
    static constexpr uint32_t HOME = 36;
    static constexpr uint32_t LEFT = 37;
    static constexpr uint32_t UP = 38;
    static constexpr uint32_t RIGHT = 39;
    static constexpr uint32_t DOWN = 40;
    static constexpr uint32_t DELETE_KEY = 46;
};

class KeyboardEvent {
public:
    KeyboardEvent(uint32_t keyCode, uint32_t charCode = 0, bool ctrl = false, bool shift = false)
        : keyCode(keyCode), charCode(charCode), ctrlKey(ctrl), shiftKey(shift) {}
    uint32_t keyCode;
    uint32_t charCode;
    bool ctrlKey;
    bool shiftKey;
    // A listener that consumes the key says so; an unconsumed BACK goes to the system.
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    bool defaultPrevented_ = false;
};

struct UncaughtErrorEvent {
    int errorID = 0;
    std::string name;     // "Error", "RangeError", ... or "std::exception"
    std::string message;
    std::exception_ptr error;
    // Text as the runtime prints an error: "Name: message".
    std::string toString() const;
    // A listener that handles the error says so; otherwise the runtime prints it to stderr.
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    bool defaultPrevented_ = false;
};

enum class FramePhase { Input, Deliver, Threads, AfterDraw, Overlay };

class App {
public:
    // The clock defaults to the system's, or with scripted input (options.input) to one that
    // moves by the frame step from the real time at launch; tests pass a ManualClock. The options
    // select a window or headless drawing; headless apps draw only when asked (drawOnStep).
    // Throws ArgumentError for a script that cannot be read or parsed, Error when no window
    // can be opened.
    explicit App(AppOptions options = {}, TimeSource* clock = nullptr);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The app being run (the last one made); the display classes reach its animation clock
    // through it.
    static App* current();

    const AppOptions& options() const { return options_; }
    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    Juggler& juggler() { return juggler_; }
    Timers& timers() { return timers_; }
    TimeSource& clock() { return *clock_; }
    // Milliseconds since the runtime started.
    double getTimer() const { return clock_->runtimeMs(); }
    double wallMs() const { return clock_->wallMs(); }
    const std::string& os() const { return options_.os; }
    // Null until drawing is set up (headless apps make an offscreen renderer on first use).
    Renderer* renderer();
    // The full-screen size in pixels the stage is fitted into (window drawable or offscreen).
    int screenWidth() const;
    int screenHeight() const;
    // The folder the built-in assets are read from.
    std::string assetsDir() const;
    int frameCount() const { return frameCount_; }
    bool isActive() const { return active_; }

    // Runs frames until quit(), the window closes, SIGINT or SIGTERM arrives, --frames is reached
    // or, without --frames, the scripted input has been played; each but quit() ends as closing
    // the window does (requestExit). Writes --screenshot at the end. Returns the exit code
    // (128 + the signal's number after a signal; non-zero when a script line or the screenshot
    // failed).
    int run();
    // One frame, as run() does it. ms: how far a manual clock is advanced first (ignored on
    // the system clock).
    void stepFrame(double ms = 1000.0 / 60.0);
    void quit(int exitCode = 0);
    bool quitRequested() const { return quit_; }
    // Tests: whether stepFrame draws; a headless run() always draws.
    void setDrawOnStep(bool draw) { drawOnStep_ = draw; }

    // Work run in a phase of every frame; returns a handle that removes it.
    Connection addFrameHook(FramePhase phase, std::function<void()> fn);
    // Sees every window event before the stage does; returning true consumes it (native text
    // fields keep keys and text input from the stage while focused). Null removes it.
    void setInputFilter(std::function<bool(const SDL_Event&)> filter) { inputFilter_ = std::move(filter); }
    // Runs fn and reports any exception it throws on sigUncaughtError; true when it did not throw.
    bool guard(const std::function<void()>& fn);
    void reportUncaught(std::exception_ptr error);

    // Application events.
    Signal<>& sigActivate() { return sigActivate_; }
    Signal<>& sigDeactivate() { return sigDeactivate_; }
    Signal<>& sigExiting() { return sigExiting_; }
    Signal<const std::vector<std::string>&>& sigInvoke() { return sigInvoke_; }
    Signal<KeyboardEvent&>& sigKeyDown() { return sigKeyDown_; }
    Signal<KeyboardEvent&>& sigKeyUp() { return sigKeyUp_; }
    Signal<const std::string&>& sigTextInput() { return sigTextInput_; }
    Signal<UncaughtErrorEvent&>& sigUncaughtError() { return sigUncaughtError_; }
    Signal<int, int>& sigResize() { return sigResize_; }

    // Input as the platform would deliver it; tests and the window's event loop use these.
    // Touch points are in screen pixels and are mapped through the renderer's viewport.
    void injectTouch(TouchPhase phase, double screenX, double screenY, int id = 0);
    // Touch in logical stage points, bypassing the viewport.
    void injectStageTouch(TouchPhase phase, double stageX, double stageY, int id = 0);
    // Dispatches key down then key up; returns whether a listener consumed the key down (a
    // consumed BACK is not passed on; on the desktop an unconsumed one does nothing more).
    bool injectKey(uint32_t keyCode, uint32_t charCode = 0);
    void injectKeyDown(KeyboardEvent& event);
    void activate();
    void deactivate();
    void invoke(const std::vector<std::string>& arguments);
    // What closing the window does: as a phone sends an app to the background before it ends
    // it, deactivation (when active), then exiting, then quit.
    void requestExit();
    // Writes the last frame (the whole target, bands included): JPEG for a name ending in .jpg
    // or .jpeg, PNG otherwise. Throws IOError naming the file, also when its folder is missing
    // (no folder is made).
    void writeScreenshot(const std::string& path);

    // Input as the window system delivers it, through the input filter (native overlays take
    // what lies over them) and then the runtime's own handling: a touch at a stage point (as the
    // mouse at the nearest window pixel), a key of the window system (an SDL key symbol) pressed
    // and released, text committed by the input method. Scripted input comes this way.
    void injectWindowTouch(TouchPhase phase, double stageX, double stageY);
    void injectWindowKey(int32_t sdlKeySym);
    void injectWindowText(const std::string& utf8);
    // The scripted input being played, or null.
    const ScriptedInput* scriptedInput() const { return script_.get(); }
    // Asks the runtime to collect garbage: a no-op kept for callers that ask for it.
    void requestGarbageCollection() {}

private:
    void pollEvents();
    void dispatchEvent(const SDL_Event& event);
    void runPhase(FramePhase phase);
    void draw();
    void initWindow();
    double toStageX(double screenX) const;
    double toStageY(double screenY) const;

    AppOptions options_;
    std::unique_ptr<ScriptedInput> script_;
    std::unique_ptr<TimeSource> ownClock_;
    TimeSource* clock_;
    std::shared_ptr<Stage> stage_;
    Juggler juggler_;
    Timers timers_;
    std::unique_ptr<Renderer> renderer_;
    SDL_Window* window_ = nullptr;
    bool sdlVideo_ = false;
    Signal<> sigPhaseInput_, sigPhaseDeliver_, sigPhaseThreads_, sigPhaseAfterDraw_, sigPhaseOverlay_;
    std::function<bool(const SDL_Event&)> inputFilter_;
    Signal<> sigActivate_, sigDeactivate_, sigExiting_;
    Signal<const std::vector<std::string>&> sigInvoke_;
    Signal<KeyboardEvent&> sigKeyDown_, sigKeyUp_;
    Signal<const std::string&> sigTextInput_;
    Signal<UncaughtErrorEvent&> sigUncaughtError_;
    Signal<int, int> sigResize_;
    double lastFrameMs_ = 0;
    int frameCount_ = 0;
    bool active_ = true;
    bool quit_ = false;
    int exitCode_ = 0;
    bool drawOnStep_ = false;
    bool mouseDown_ = false;
    bool reporting_ = false;
    // The target size the default (whole-target) viewport was last fitted to.
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace rt
