/*
 * Keeps the single Platform object and the process-wide settings in one State that the static
 * functions read and write. The switches, names, roots and atlases can be used before init(); only
 * instance() and appliSetting() depend on it. init() sets the server roots, creates the object,
 * stores it and then runs the start-up steps, in that order.
 */
#include "tovaro/Platform.h"

#include <limits>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "tovaro/PlatformStartUp.h"
#include "tovaro/TovaroAtlasDefinition.h"
#include "tovaro/TovaroFukidashiAtlasDefinition.h"
#include "tovaro/TovaroSleepAtlasDefinition.h"

namespace tovaro {

namespace {

struct State {
    std::unique_ptr<Platform> instance;
    // True only while init() constructs the object. make_unique needs a public constructor, and
    // this flag is what makes that constructor refuse other callers.
    bool creating = false;
    bool isDevelopment = false;
    std::string levelScoreFontName;
    std::string standardFontName;
    bool autoSave = true;
    // NaN compares false with every number, so "not fetched yet" has to be tested with isnan, not
    // with == or <.
    double lastFecthInfomationTime = std::numeric_limits<double>::quiet_NaN();
    ServerRoots serverRoots;
    std::shared_ptr<const TovaroAtlasDefinition> tovaroAtlas;
    std::shared_ptr<const TovaroFukidashiAtlasDefinition> fukidashiAtlas;
    std::shared_ptr<const TovaroSleepAtlasDefinition> sleepAtlas;
};

State& state() {
    // Built on the first call, so code that runs during static initialisation can already use it.
    static State s;
    return s;
}

}  // namespace

Platform::Platform() {
    if (!state().creating) throw rt::IllegalOperationError("Platformはsingletonです");
}

Platform::~Platform() = default;

Platform& Platform::init(std::shared_ptr<ApplicationSetting> setting, const std::string& levelScoreFontName,
                         const std::string& standardFontName,
                         ApplicationSetting::UncaughtErrorEvents* uncaughtErrorEvents) {
    State& s = state();
    if (s.instance) return *s.instance;
    // The program's --set options may point the client at other servers (a local one).
    if (const rt::App* app = rt::App::current())
        setServerRoots(ServerRoots::fromSettings(app->options().settings, s.serverRoots));
    // The roots were set before this point, so a rejected root throws with no instance made and
    // init() can be called again.
    s.creating = true;
    auto platform = std::make_unique<Platform>();
    s.creating = false;
    platform->_appliSetting = std::move(setting);
    s.levelScoreFontName = levelScoreFontName;
    s.standardFontName = standardFontName;
    // Stored before the start-up steps run, so that they can already reach instance() and
    // appliSetting().
    s.instance = std::move(platform);
    PlatformStartUp::run(*s.instance, s.instance->_appliSetting.get(), uncaughtErrorEvents);
    return *s.instance;
}

Platform& Platform::instance() {
    if (!state().instance) throw rt::Error("initメソッドで初期化を行ってください");
    return *state().instance;
}

ApplicationSetting& Platform::appliSetting() {
    Platform& platform = instance();
    // Covers an init() that was given a null setting: the instance exists, but there is nothing to
    // return.
    if (!platform._appliSetting) throw rt::Error("initメソッドで初期化を行ってください");
    return *platform._appliSetting;
}

void Platform::setupDevelopment() { state().isDevelopment = true; }
bool Platform::isDevelopment() { return state().isDevelopment; }
void Platform::setIsDevelopment(bool development) { state().isDevelopment = development; }
// Returns a reference into the shared state, so its text changes when init() or resetForTest()
// replaces the name; copy it to keep it.
const std::string& Platform::levelScoreFontName() { return state().levelScoreFontName; }
const std::string& Platform::standardFontName() { return state().standardFontName; }
bool Platform::autoSave() { return state().autoSave; }
void Platform::setAutoSave(bool autoSave) { state().autoSave = autoSave; }
double Platform::lastFecthInfomationTime() { return state().lastFecthInfomationTime; }
void Platform::setLastFecthInfomationTime(double ms) { state().lastFecthInfomationTime = ms; }

const ServerRoots& Platform::serverRoots() { return state().serverRoots; }

void Platform::setServerRoots(const ServerRoots& roots) {
    // Validating first means that a throw leaves the former roots in force.
    roots.validate();
    state().serverRoots = roots;
}

std::shared_ptr<const TovaroAtlasDefinition> Platform::tovaroAtlasDefinition() {
    auto& d = state().tovaroAtlas;
    // Made on the first read and then shared; a caller's pointer keeps its definition alive even
    // after the state lets go of it.
    if (!d) d = std::make_shared<TovaroAtlasDefinition>();
    return d;
}

std::shared_ptr<const TovaroFukidashiAtlasDefinition> Platform::tovaroFukidashiAtlasDefinition() {
    auto& d = state().fukidashiAtlas;
    if (!d) d = std::make_shared<TovaroFukidashiAtlasDefinition>();
    return d;
}

std::shared_ptr<const TovaroSleepAtlasDefinition> Platform::tovaroSleepAtlasDefinition() {
    auto& d = state().sleepAtlas;
    if (!d) d = std::make_shared<TovaroSleepAtlasDefinition>();
    return d;
}

void Platform::setTovaroSleepAtlasDefinition(std::shared_ptr<const TovaroSleepAtlasDefinition> definition) {
    // Affects later reads only; holders of the former definition keep it.
    state().sleepAtlas = std::move(definition);
}

void Platform::resetForTest() {
    PlatformStartUp::resetForTest();
    // Moved out before it is destroyed, so the state no longer offers the object while its
    // destructor runs.
    auto old = std::move(state().instance);
    old.reset();
    // Restores the defaults in one go: auto-save on, development off, fetch time NaN, names and
    // atlases empty.
    state() = State{};
}

}  // namespace tovaro
