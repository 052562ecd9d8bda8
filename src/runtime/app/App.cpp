#include "runtime/app/App.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>

#include "runtime/app/KeyMap.h"
#include "runtime/base/Error.h"
#include "runtime/render/Renderer.h"
#include "runtime/storage/Directories.h"

namespace rt {

namespace {

App* currentApp = nullptr;

}  // namespace

std::string UncaughtErrorEvent::toString() const { return message.empty() ? name : name + ": " + message; }

App::App(AppOptions options, TimeSource* clock)
    : options_(std::move(options)),
      ownClock_(clock ? nullptr : std::make_unique<SystemTimeSource>()),
      clock_(clock ? clock : ownClock_.get()),
      timers_(*clock_) {
    if (!options_.headless) initWindow();
    currentApp = this;
    Directories::setCurrent(options_.dataDir.empty() ? Directories() : Directories(options_.dataDir));
    stage_ = std::make_shared<Stage>(screenWidth(), screenHeight());
    stage_->setFrameErrorHandler([this](std::exception_ptr error) { reportUncaught(error); });
    if (renderer_) renderer_->setStageSize(stage_->stageWidth(), stage_->stageHeight());
    lastFrameMs_ = clock_->runtimeMs();
}

App::~App() {
    if (currentApp == this) currentApp = nullptr;
    // The stage may be held beyond the app; it must not call back into it.
    stage_->setFrameErrorHandler(nullptr);
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

App* App::current() { return currentApp; }

void App::initWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error(std::string("Cannot start the video system: ") + SDL_GetError());
    }
    sdlVideo_ = true;
    // The first click into an unfocused window is a tap too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    window_ = SDL_CreateWindow("Purrloft", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.windowWidth,
                               options_.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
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
    fittedWidth_ = renderer_->targetWidth();
    fittedHeight_ = renderer_->targetHeight();
    SDL_StartTextInput();
}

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

std::string App::assetsDir() const {
    if (!options_.assetsDir.empty()) return options_.assetsDir;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "assets";
    return (exe.parent_path() / "assets").string();
}

int App::run() {
    // A headless run draws every frame so that its screenshot shows the last one.
    if (options_.headless) drawOnStep_ = true;
    constexpr double frameMs = 1000.0 / 60.0;
    const bool manualClock = dynamic_cast<ManualClock*>(clock_) != nullptr;
    // Runs that are watched or have no end keep to the frame rate; counted headless runs go flat out.
    const bool paced = !manualClock && (window_ || options_.frames < 0);
    double deadline = clock_->runtimeMs();
    while (!quit_ && (options_.frames < 0 || frameCount_ < options_.frames)) {
        stepFrame(frameMs);
        if (!paced) continue;
        deadline += frameMs;
        const double now = clock_->runtimeMs();
        if (deadline > now) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(deadline - now));
        } else {
            deadline = now;
        }
    }
    // A run that reached its frame count ends as a closed window does.
    if (!quit_) requestExit();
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

void App::stepFrame(double ms) {
    if (auto* manual = dynamic_cast<ManualClock*>(clock_)) manual->advance(ms);
    const double now = clock_->runtimeMs();
    const double passedSeconds = std::max(0.0, now - lastFrameMs_) / 1000.0;
    lastFrameMs_ = now;

    pollEvents();
    if (frameCount_ == 0 && !options_.invokeArguments.empty()) invoke(options_.invokeArguments);
    runPhase(FramePhase::Input);

    // A failing timer is reported; the pass then resumes with the timers after it.
    for (;;) {
        try {
            timers_.runDue();
            break;
        } catch (...) {
            reportUncaught(std::current_exception());
        }
    }
    runPhase(FramePhase::Deliver);
    guard([&] { juggler_.advanceTime(passedSeconds); });
    guard([&] { stage_->advanceTime(passedSeconds); });
    runPhase(FramePhase::Threads);
    if (window_ || drawOnStep_) draw();
    runPhase(FramePhase::AfterDraw);
    ++frameCount_;
}

void App::quit(int exitCode) {
    quit_ = true;
    exitCode_ = exitCode;
}

Connection App::addFrameHook(FramePhase phase, std::function<void()> fn) {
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

void App::runPhase(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input: sigPhaseInput_.dispatch(); break;
        case FramePhase::Deliver: sigPhaseDeliver_.dispatch(); break;
        case FramePhase::Threads: sigPhaseThreads_.dispatch(); break;
        case FramePhase::AfterDraw: sigPhaseAfterDraw_.dispatch(); break;
        case FramePhase::Overlay: sigPhaseOverlay_.dispatch(); break;
    }
}

bool App::guard(const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        reportUncaught(std::current_exception());
        return false;
    }
}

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
            case TouchPhase::STATIONARY: break;
        }
    });
}

double App::toStageX(double screenX) const {
    const Rectangle vp = renderer_ ? renderer_->viewPort() : Rectangle{0, 0, double(screenWidth()), double(screenHeight())};
    return vp.width > 0 ? (screenX - vp.x) * stage_->stageWidth() / vp.width : 0.0;
}

double App::toStageY(double screenY) const {
    const Rectangle vp = renderer_ ? renderer_->viewPort() : Rectangle{0, 0, double(screenWidth()), double(screenHeight())};
    return vp.height > 0 ? (screenY - vp.y) * stage_->stageHeight() / vp.height : 0.0;
}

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
    if (active_) return;
    active_ = true;
    sigActivate_.dispatchGuarded([this](std::exception_ptr e) { reportUncaught(e); });
}

void App::deactivate() {
    if (!active_) return;
    active_ = false;
    mouseDown_ = false;
    guard([&] { stage_->cancelTouches(); });
    sigDeactivate_.dispatchGuarded([this](std::exception_ptr e) { reportUncaught(e); });
}

void App::invoke(const std::vector<std::string>& arguments) {
    sigInvoke_.dispatchGuarded([this](std::exception_ptr e) { reportUncaught(e); }, arguments);
}

void App::requestExit() {
    if (quit_) return;
    sigExiting_.dispatchGuarded([this](std::exception_ptr e) { reportUncaught(e); });
    quit(exitCode_);
}

void App::writeScreenshot(const std::string& path) {
    Renderer* r = renderer();
    if (!r) throw Error("No renderer to take a screenshot with");
    // A window's back buffer is undefined after presenting, so the frame is drawn again.
    r->render(*stage_);
    runPhase(FramePhase::Overlay);
    r->readPixels().writePng(path);
}

void App::draw() {
    guard([&] {
        Renderer* r = renderer();
        if (!r) return;
        r->render(*stage_);
        runPhase(FramePhase::Overlay);
        if (window_) r->present();
    });
}

void App::pollEvents() {
    if (!sdlVideo_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (inputFilter_) {
            bool consumed = false;
            guard([&] { consumed = inputFilter_(e); });
            if (consumed) continue;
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
                    if (e.button.button != SDL_BUTTON_LEFT) break;
                    mx = e.button.x;
                    my = e.button.y;
                }
                // Window points to drawable pixels (they differ on high-density screens).
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window_, &ww, &wh);
                const double px = mx * double(screenWidth()) / std::max(ww, 1);
                const double py = my * double(screenHeight()) / std::max(wh, 1);
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    mouseDown_ = true;
                    injectTouch(TouchPhase::BEGAN, px, py);
                } else if (e.type == SDL_MOUSEBUTTONUP) {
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
}

}  // namespace rt
