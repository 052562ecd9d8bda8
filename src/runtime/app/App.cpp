/*
 * Owns the window, renderer, stage, clocks and timers, and runs them frame by frame. Each step
 * moves the clock, takes in events and scripted input, runs due timers, delivers background
 * results, advances animations and the stage, and then draws. Code from outside is called through
 * guard() or a guarded dispatch, so an exception becomes an uncaught-error event and the frame
 * goes on. Injected input joins the path of real input, either at the stage or as a made-up SDL
 * event. Leaving goes through requestExit(), which tells listeners before the loop stops.
 */
#include "runtime/app/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>

#include "runtime/app/InputScript.h"
#include "runtime/app/KeyMap.h"
#include "runtime/app/ScriptedInput.h"
#include "runtime/base/Error.h"
#include "runtime/render/Renderer.h"
#include "runtime/storage/Directories.h"

namespace rt {

namespace {

// Set by the constructor and cleared by the destructor only if it still names that app, so a later
// app is not unset by an earlier one's end.
App* currentApp = nullptr;

// The signal that asked the run to end (0: none); set by the handler, read by the loop.
volatile std::sig_atomic_t exitSignal = 0;

void onExitSignal(int signal) {
    // A second signal while the first is being answered ends the process at once.
    if (exitSignal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    // Only the flag is set here, because little else is allowed inside a signal handler; run()
    // does the rest between frames.
    exitSignal = signal;
}

// SIGINT and SIGTERM end the run as closing the window does, for the length of run().
class ExitSignals {
public:
    ExitSignals() {
        // A signal left over from an earlier run must not end this one.
        exitSignal = 0;
        int_ = std::signal(SIGINT, onExitSignal);
        term_ = std::signal(SIGTERM, onExitSignal);
    }
    // Puts back the handlers found at the start, so signals behave as before once run() returns.
    ~ExitSignals() {
        std::signal(SIGINT, int_);
        std::signal(SIGTERM, term_);
    }
    ExitSignals(const ExitSignals&) = delete;
    ExitSignals& operator=(const ExitSignals&) = delete;

private:
    void (*int_)(int);
    void (*term_)(int);
};

// Null when the caller gives a clock, which then stays the caller's; otherwise the app owns the
// clock made here.
std::unique_ptr<TimeSource> ownClockFor(const AppOptions& options, TimeSource* given) {
    if (given) return nullptr;
    // Scripted runs move both clocks by the frame step, the wall clock from the real time now.
    if (!options.input.empty()) return std::make_unique<ManualClock>(SystemTimeSource().wallMs());
    return std::make_unique<SystemTimeSource>();
}

// Ignores case in the text only, so the suffix must be given in lower case: "shot.JPG" ends with
// ".jpg".
bool endsWith(const std::string& text, const char* suffix) {
    const size_t n = std::strlen(suffix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i]) return false;
    return true;
}

}  // namespace

std::string UncaughtErrorEvent::toString() const { return message.empty() ? name : name + ": " + message; }

// timers_ keeps to the clock that clock_ points at, which may be the one in ownClock_, and that in
// turn is chosen from options_. Members are initialized in the order of their declaration, so
// these four must stay declared in this order.
App::App(AppOptions options, TimeSource* clock)
    : options_(std::move(options)),
      ownClock_(ownClockFor(options_, clock)),
      clock_(clock ? clock : ownClock_.get()),
      timers_(*clock_) {
    // The runtime answers SIGINT and SIGTERM itself (run()); SDL, started here or by the sound,
    // must not turn them into quits of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A script that cannot be played stops the run before anything starts.
    if (!options_.input.empty())
        script_ = std::make_unique<ScriptedInput>(*this, InputScript::fromFile(options_.input));
    if (!options_.headless) initWindow();
    // Set only once the window is open, so a failed start leaves no pointer to a half-made app.
    currentApp = this;
    Directories::setCurrent(options_.dataDir.empty() ? Directories() : Directories(options_.dataDir));
    stage_ = std::make_shared<Stage>(screenWidth(), screenHeight());
    stage_->setFrameErrorHandler([this](std::exception_ptr error) { reportUncaught(error); });
    // Only a windowed app has its renderer by now; a headless one gets the stage size when
    // renderer() makes it.
    if (renderer_) renderer_->setStageSize(stage_->stageWidth(), stage_->stageHeight());
    // The first frame measures its elapsed time from here, so the time spent starting up is not
    // counted.
    lastFrameMs_ = clock_->runtimeMs();
}

App::~App() {
    if (currentApp == this) currentApp = nullptr;
    // The stage may be held beyond the app; it must not call back into it.
    stage_->setFrameErrorHandler(nullptr);
    // The renderer draws into the window, so it goes before the window, and the window before the
    // video system.
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

App* App::current() { return currentApp; }

// Opens the window and its renderer. Each failure undoes what was started before it throws,
// because this runs inside the constructor and the destructor of an app that was never completed
// does not run.
void App::initWindow() {
    static const char* const NO_DISPLAY =
        "no display found to open the window on (DISPLAY and WAYLAND_DISPLAY name none that answers); "
        "--headless runs without one";
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const bool driverChosen = chosen && *chosen;
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // Without a desktop session only the console's display can serve; trying the others first
    // only prints their complaints.
    if (!driverChosen && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // Without a chosen driver the useful news is that no display answered; with one, SDL's own
        // reason is passed on.
        if (!driverChosen) throw Error(NO_DISPLAY);
        throw Error(std::string("Cannot start the video system: ") + SDL_GetError());
    }
    sdlVideo_ = true;
    // SDL falls back to drawing into memory when no display answers; a window nobody sees is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // A driver named in the environment is taken as it is, so asking for "dummy" there still gives
    // a running app.
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        sdlVideo_ = false;
        throw Error(NO_DISPLAY);
    }
    // The first click into an unfocused window is a tap too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    window_ = SDL_CreateWindow("Purrloft", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.windowWidth,
                               options_.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // The text is copied first, as the calls that follow may replace SDL's last error.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        sdlVideo_ = false;
        throw Error("Cannot open the window: " + why);
    }
    try {
        renderer_ = Renderer::createForWindow(window_);
    } catch (...) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        sdlVideo_ = false;
        throw;
    }
    // Remembers the target size the viewport was fitted to, for comparison when the window changes
    // size.
    fittedWidth_ = renderer_->targetWidth();
    fittedHeight_ = renderer_->targetHeight();
    SDL_StartTextInput();
}

// A headless renderer is made on first use, so a run that never draws or takes a screenshot goes
// without one. From then on screenWidth() and screenHeight() report its target.
Renderer* App::renderer() {
    if (!renderer_ && options_.headless) {
        renderer_ = Renderer::createOffscreen(options_.windowWidth, options_.windowHeight);
        renderer_->setStageSize(stage_->stageWidth(), stage_->stageHeight());
        fittedWidth_ = renderer_->targetWidth();
        fittedHeight_ = renderer_->targetHeight();
    }
    return renderer_.get();
}

int App::screenWidth() const { return renderer_ ? renderer_->targetWidth() : options_.windowWidth; }

int App::screenHeight() const { return renderer_ ? renderer_->targetHeight() : options_.windowHeight; }

// The folder from the options comes first, then "assets" beside the executable: /opt/game/app
// gives /opt/game/assets. If the link cannot be read, the path is relative to the working
// directory.
std::string App::assetsDir() const {
    if (!options_.assetsDir.empty()) return options_.assetsDir;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    return (exe.parent_path() / "assets").string();
}

// Steps frames until something ends the run, then makes sure the exit listeners have been told,
// and takes the final screenshot last. The result is the exit code; a failed script or screenshot
// turns 0 into 1 but leaves any other code as it is.
int App::run() {
    // A counted headless run draws every frame, as a window would. A scripted one draws only its
    // shots, each rendered when it is written: the frames between them would be drawn unseen.
    if (options_.headless && !script_) drawOnStep_ = true;
    constexpr double frameMs = 1000.0 / 60.0;
    const bool manualClock = dynamic_cast<ManualClock*>(clock_) != nullptr;
    // Watched runs and runs without an end keep to the frame rate in real time; counted headless
    // and scripted headless runs go flat out (their clocks move by the step all the same).
    const bool paced = window_ || (!manualClock && options_.frames < 0);
    ExitSignals signals;
    using Steady = std::chrono::steady_clock;
    auto deadline = Steady::now();
    auto ended = [&] {
        // A frame count overrides the script's own end, and a count of 0 runs no frame at all.
        // With neither, only quitting or a signal ends the loop.
        if (options_.frames >= 0) return frameCount_ >= options_.frames;
        return script_ && script_->finished(frameCount_);
    };
    while (!quit_ && !ended()) {
        if (exitSignal != 0) {
            // The shell's convention for a process ended by a signal: SIGINT is 2, which gives
            // 130.
            exitCode_ = 128 + exitSignal;
            requestExit();
            break;
        }
        stepFrame(frameMs);
        if (!paced) continue;
        // The deadline moves by a fixed step instead of from the time of waking, so small
        // oversleeps do not add up.
        deadline += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double, std::milli>(frameMs));
        const auto now = Steady::now();
        if (deadline > now) {
            std::this_thread::sleep_until(deadline);
        } else {
            // After a late frame the schedule starts afresh from now; otherwise a long stall would
            // be followed by a burst of frames without a pause.
            deadline = now;
        }
    }
    if (script_ && !script_->finished(frameCount_) && exitSignal == 0) {
        std::fprintf(stderr, "purrloft: the run ended at frame %d before line %d of %s\n", frameCount_,
                     script_->pendingLine(), script_->script().name().c_str());
    }
    // A run that reached its frame count or the end of its script ends as a closed window does.
    if (!quit_) requestExit();
    if (script_ && script_->failed() && exitCode_ == 0) exitCode_ = 1;
    if (!options_.screenshot.empty()) {
        try {
            writeScreenshot(options_.screenshot);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "purrloft: cannot write the screenshot %s: %s\n", options_.screenshot.c_str(),
                         e.what());
            return exitCode_ != 0 ? exitCode_ : 1;
        }
    }
    return exitCode_;
}

// Runs one frame. The order matters: input comes before timers, and both come before the
// animations and the stage advance, so the picture drawn at the end already shows their effects.
void App::stepFrame(double ms) {
    if (auto* manual = dynamic_cast<ManualClock*>(clock_)) manual->advance(ms);
    const double now = clock_->runtimeMs();
    // A clock that went backwards counts as no time passed.
    const double passedSeconds = std::max(0.0, now - lastFrameMs_) / 1000.0;
    lastFrameMs_ = now;

    pollEvents();
    // Start arguments wait for the first frame, which lets listeners added after construction hear
    // them.
    if (frameCount_ == 0 && !options_.invokeArguments.empty()) invoke(options_.invokeArguments);
    if (script_) guard([&] { script_->beforeFrame(frameCount_); });
    runPhase(FramePhase::Input);

    // A failing timer is reported; the pass then resumes with the timers after it.
    for (;;) {
        try {
            // An exception leaves the pass early, so the loop calls it again until one pass gets
            // through.
            timers_.runDue();
            break;
        } catch (...) {
            reportUncaught(std::current_exception());
        }
    }
    // Background results arrive before the juggler and the stage advance, so whatever their
    // listeners change is already in place for this frame.
    runPhase(FramePhase::Deliver);
    guard([&] { juggler_.advanceTime(passedSeconds); });
    guard([&] { stage_->advanceTime(passedSeconds); });
    runPhase(FramePhase::Threads);
    if (window_ || drawOnStep_) draw();
    // Runs even when nothing was drawn, as in a scripted headless run.
    if (script_) guard([&] { script_->afterDraw(); });
    runPhase(FramePhase::AfterDraw);
    // Counted last, so everything within a frame sees the same number, starting at 0.
    ++frameCount_;
}

// Ends the loop after the current frame without telling listeners. requestExit() does nothing once
// this has been called, so use that one where deactivate and exiting should be heard.
void App::quit(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
}

Connection App::addFrameHook(FramePhase phase, std::function<void()> fn) {
    // Each hook is guarded by itself, so one that throws is reported and the others of its phase
    // still run.
    auto wrapped = [this, fn = std::move(fn)] { guard(fn); };
    switch (phase) {
        case FramePhase::Input: return sigPhaseInput_.add(std::move(wrapped));
        case FramePhase::Deliver: return sigPhaseDeliver_.add(std::move(wrapped));
        case FramePhase::Threads: return sigPhaseThreads_.add(std::move(wrapped));
        case FramePhase::AfterDraw: return sigPhaseAfterDraw_.add(std::move(wrapped));
        case FramePhase::Overlay: return sigPhaseOverlay_.add(std::move(wrapped));
    }
    return {};
}

// Overlay does not come from stepFrame() directly: draw() and writeScreenshot() run it after the
// stage is rendered, so its output lies on top in both.
void App::runPhase(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input: sigPhaseInput_.dispatch(); break;
        case FramePhase::Deliver: sigPhaseDeliver_.dispatch(); break;
        case FramePhase::Threads: sigPhaseThreads_.dispatch(); break;
        case FramePhase::AfterDraw: sigPhaseAfterDraw_.dispatch(); break;
        case FramePhase::Overlay: sigPhaseOverlay_.dispatch(); break;
    }
}

// Returns false when fn threw; the error has been reported by then, so callers may ignore the
// result.
bool App::guard(const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        reportUncaught(std::current_exception());
        return false;
    }
}

// Rethrows the stored exception to learn its type, fills the event from it and offers it to
// listeners. It is printed unless a listener prevents the default.
void App::reportUncaught(std::exception_ptr error) {
    UncaughtErrorEvent event;
    event.error = error;
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        event.errorID = e.errorID();
        event.name = e.name();
        event.message = e.message();
    } catch (const std::exception& e) {
        event.name = "std::exception";
        event.message = e.what();
    } catch (...) {
        event.name = "Error";
        event.message = "unknown exception";
    }
    // An error raised while an error is being reported is printed, never reported in a loop.
    if (reporting_) {
        std::fprintf(stderr, "Uncaught error while reporting an error: %s\n", event.toString().c_str());
        return;
    }
    reporting_ = true;
    // A listener that throws comes back into this method, where reporting_ sends it straight to
    // stderr.
    sigUncaughtError_.dispatchGuarded([this](std::exception_ptr inner) { reportUncaught(inner); }, event);
    reporting_ = false;
    if (!event.isDefaultPrevented()) std::fprintf(stderr, "Uncaught %s\n", event.toString().c_str());
}

void App::injectTouch(TouchPhase phase, double screenX, double screenY, int id) {
    injectStageTouch(phase, toStageX(screenX), toStageY(screenY), id);
}

void App::injectStageTouch(TouchPhase phase, double stageX, double stageY, int id) {
    guard([&] {
        switch (phase) {
            case TouchPhase::BEGAN: stage_->touchBegan(id, stageX, stageY); break;
            case TouchPhase::MOVED: stage_->touchMoved(id, stageX, stageY); break;
            case TouchPhase::ENDED: stage_->touchEnded(id, stageX, stageY); break;
            case TouchPhase::HOVER: stage_->hover(stageX, stageY); break;
            // A touch that stays in place brings the stage nothing new.
            case TouchPhase::STATIONARY: break;
        }
    });
}

double App::toStageX(double screenX) const {
    const Rectangle vp = renderer_ ? renderer_->viewPort() : Rectangle{0, 0, double(screenWidth()), double(screenHeight())};
    // Takes off the viewport's offset, then scales. With a viewport at x 100, 800 wide, and a
    // stage 400 wide, pixel 300 becomes (300 - 100) * 400 / 800 = 100. An empty viewport gives 0
    // instead of dividing by zero.
    return vp.width > 0 ? (screenX - vp.x) * stage_->stageWidth() / vp.width : 0.0;
}

double App::toStageY(double screenY) const {
    const Rectangle vp = renderer_ ? renderer_->viewPort() : Rectangle{0, 0, double(screenWidth()), double(screenHeight())};
    return vp.height > 0 ? (screenY - vp.y) * stage_->stageHeight() / vp.height : 0.0;
}

// Sends a press and its release without modifiers, and tells whether a listener prevented the
// default of the press.
bool App::injectKey(uint32_t keyCode, uint32_t charCode) {
    KeyboardEvent down(keyCode, charCode);
    injectKeyDown(down);
    KeyboardEvent up(keyCode, charCode);
    sigKeyUp_.dispatchGuarded([this](std::exception_ptr e) { reportUncaught(e); }, up);
    return down.isDefaultPrevented();
}

void App::injectKeyDown(KeyboardEvent& event) {
    sigKeyDown_.dispatchGuarded([this](std::exception_ptr e) { reportUncaught(e); }, event);
}

void App::activate() {
    // Focus and restore events can both arrive for one change; only the first is passed on.
    if (active_) return;
    active_ = true;
    sigActivate_.dispatchGuarded([this](std::exception_ptr e) { reportUncaught(e); });
}

void App::deactivate() {
    if (!active_) return;
    active_ = false;
    // Forgets the held button, so a release that arrives later is ignored instead of ending a
    // touch already cancelled.
    mouseDown_ = false;
    guard([&] { stage_->cancelTouches(); });
    sigDeactivate_.dispatchGuarded([this](std::exception_ptr e) { reportUncaught(e); });
}

void App::invoke(const std::vector<std::string>& arguments) {
    sigInvoke_.dispatchGuarded([this](std::exception_ptr e) { reportUncaught(e); }, arguments);
}

// Deactivates first, so listeners that save on losing focus also run on exit, then announces the
// exit and stops the loop.
void App::requestExit() {
    if (quit_) return;
    deactivate();
    sigExiting_.dispatchGuarded([this](std::exception_ptr e) { reportUncaught(e); });
    // Reads the code only now, so one set by run() for a signal, or by a listener through quit(),
    // is kept.
    quit(exitCode_);
}

void App::writeScreenshot(const std::string& path) {
    Renderer* r = renderer();
    if (!r) throw Error("No renderer to take a screenshot with");
    // A window's back buffer is undefined after presenting, so the frame is drawn again.
    r->render(*stage_);
    runPhase(FramePhase::Overlay);
    const Bitmap frame = r->readPixels();
    const std::filesystem::path target(path);
    std::error_code ec;
    // A bare file name has no parent path and goes to the working directory unchecked.
    if (target.has_parent_path() && !std::filesystem::is_directory(target.parent_path(), ec))
        throw IOError("Cannot write " + path + ": the folder " + target.parent_path().string() + " does not exist");
    // Any other ending, or none, is written as PNG.
    if (endsWith(path, ".jpg") || endsWith(path, ".jpeg")) frame.writeJpeg(path);
    else frame.writePng(path);
}

void App::draw() {
    // If rendering or an overlay throws, the error is reported, the unfinished frame is not
    // presented, and the run goes on.
    guard([&] {
        Renderer* r = renderer();
        if (!r) return;
        r->render(*stage_);
        runPhase(FramePhase::Overlay);
        if (window_) r->present();
    });
}

void App::pollEvents() {
    // Set only when a window was opened, so headless runs take no system events.
    if (!sdlVideo_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) dispatchEvent(e);
}

// Sorts one SDL event into the app's signals and the stage's touches. Real events and those made
// by the injectWindow methods both pass here, so the input filter sees them alike.
void App::dispatchEvent(const SDL_Event& e) {
    if (inputFilter_) {
        // Stays false if the filter throws, so the event is then handled as usual.
        bool consumed = false;
        guard([&] { consumed = inputFilter_(e); });
        if (consumed) return;
    }
    switch (e.type) {
        case SDL_QUIT: requestExit(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: deactivate(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: activate(); break;
                case SDL_WINDOWEVENT_CLOSE: requestExit(); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // Going from 800x600 to 1024x768, a viewport of 0, 0, 800, 600 grows to the
                    // new size, while one set to another area stays as it is. The fitted size must
                    // be updated after this comparison, not before.
                    const int w = renderer_->targetWidth(), h = renderer_->targetHeight();
                    // A viewport still on the whole target keeps covering it.
                    if (renderer_->viewPort() == Rectangle{0, 0, double(fittedWidth_), double(fittedHeight_)}) {
                        renderer_->setViewPort({0, 0, double(w), double(h)});
                    }
                    fittedWidth_ = w;
                    fittedHeight_ = h;
                    sigResize_.dispatchGuarded([this](std::exception_ptr ex) { reportUncaught(ex); }, w, h);
                    break;
                }
                default: break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keysym& k = e.key.keysym;
            const uint32_t code = KeyMap::keyCode(k.sym);
            // Keys without a code in the map are dropped here, for press and release alike.
            if (code == 0) break;
            KeyboardEvent event(code, KeyMap::charCode(k.sym, k.mod), (k.mod & KMOD_CTRL) != 0,
                                (k.mod & KMOD_SHIFT) != 0);
            if (e.type == SDL_KEYDOWN) {
                injectKeyDown(event);
            } else {
                sigKeyUp_.dispatchGuarded([this](std::exception_ptr ex) { reportUncaught(ex); }, event);
            }
            break;
        }
        case SDL_TEXTINPUT: {
            const std::string text = e.text.text;
            sigTextInput_.dispatchGuarded([this](std::exception_ptr ex) { reportUncaught(ex); }, text);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            int mx = 0, my = 0;
            if (e.type == SDL_MOUSEMOTION) {
                mx = e.motion.x;
                my = e.motion.y;
            } else {
                // Only the left button makes touches.
                if (e.button.button != SDL_BUTTON_LEFT) break;
                mx = e.button.x;
                my = e.button.y;
            }
            // Window points to drawable pixels (they differ on high-density screens).
            int ww = screenWidth(), wh = screenHeight();
            if (window_) SDL_GetWindowSize(window_, &ww, &wh);
            // In a window 800 points wide with 1600 pixels, x 100 becomes pixel 200. Without a
            // window both widths are equal and the position stays.
            const double px = mx * double(screenWidth()) / std::max(ww, 1);
            const double py = my * double(screenHeight()) / std::max(wh, 1);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                mouseDown_ = true;
                injectTouch(TouchPhase::BEGAN, px, py);
            } else if (e.type == SDL_MOUSEBUTTONUP) {
                // No press is known for this release, for instance because deactivate() cleared it
                // in between.
                if (!mouseDown_) break;
                mouseDown_ = false;
                injectTouch(TouchPhase::ENDED, px, py);
            } else {
                injectTouch(mouseDown_ ? TouchPhase::MOVED : TouchPhase::HOVER, px, py);
            }
            break;
        }
        default: break;
    }
}

// Goes the way of dispatchEvent() backwards, from stage to target pixels to window points, and
// sends the result through it as a mouse event.
void App::injectWindowTouch(TouchPhase phase, double stageX, double stageY) {
    Renderer* r = renderer();
    const Rectangle vp = r ? r->viewPort() : Rectangle{0, 0, double(screenWidth()), double(screenHeight())};
    // With a viewport at x 100, 800 wide, and a stage 400 wide, stage x 100 is pixel 300; a window
    // with two pixels to the point then gets 150.
    double px = vp.x + stageX * vp.width / std::max(1, stage_->stageWidth());
    double py = vp.y + stageY * vp.height / std::max(1, stage_->stageHeight());
    SDL_Event e{};
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        px = px * ww / std::max(1, screenWidth());
        py = py * wh / std::max(1, screenHeight());
    }
    const uint32_t windowID = window_ ? SDL_GetWindowID(window_) : 0;
    // Mouse events carry whole points, so the touch may land a fraction away from the position
    // asked for.
    const auto x = static_cast<Sint32>(std::lround(px)), y = static_cast<Sint32>(std::lround(py));
    if (phase == TouchPhase::MOVED || phase == TouchPhase::HOVER) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = windowID;
        e.motion.state = phase == TouchPhase::MOVED ? SDL_BUTTON_LMASK : 0;
        e.motion.x = x;
        e.motion.y = y;
    } else if (phase == TouchPhase::BEGAN || phase == TouchPhase::ENDED) {
        e.type = phase == TouchPhase::BEGAN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = windowID;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = phase == TouchPhase::BEGAN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    } else {
        // A stationary touch has no mouse event to stand for it.
        return;
    }
    dispatchEvent(e);
}

// The event starts out zeroed, so the key is pressed and released without modifiers.
void App::injectWindowKey(int32_t sdlKeySym) {
    SDL_Event e{};
    e.key.windowID = window_ ? SDL_GetWindowID(window_) : 0;
    e.key.keysym.sym = sdlKeySym;
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    dispatchEvent(e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    dispatchEvent(e);
}

void App::injectWindowText(const std::string& utf8) {
    // The window system hands committed text over in pieces of at most 31 bytes, whole characters each.
    constexpr size_t capacity = sizeof(SDL_TextInputEvent::text) - 1;
    size_t at = 0;
    while (at < utf8.size()) {
        // Moves the cut back to the start of a character. If a two-byte character fills bytes 30
        // and 31, the cut at 31 falls inside it and moves to 30, giving pieces of 30 and 2 bytes.
        size_t end = std::min(utf8.size(), at + capacity);
        while (end < utf8.size() && end > at && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        // A run of continuation bytes alone, which is not valid UTF-8, would leave an empty piece;
        // cutting at full length keeps the loop moving.
        if (end == at) end = std::min(utf8.size(), at + capacity);
        // Zeroing the event also terminates the text copied into it.
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = window_ ? SDL_GetWindowID(window_) : 0;
        std::memcpy(e.text.text, utf8.data() + at, end - at);
        dispatchEvent(e);
        at = end;
    }
}

}  // namespace rt
