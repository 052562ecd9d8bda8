/*
 * Hooks developer aids onto the game's signals according to the debug setting. instance() makes
 * the one object, and initialize() must follow before setting() can be read. With the play log on,
 * pay and rent signals add to two counters, and each finished save appends a line holding them and
 * then sets them to zero. Other switches fill in new user data, connect the debug keys and show
 * the statistics display.
 */
#include "purrloft/dev/DebugService.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "purrloft/dev/TimeSettingScene.h"
#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/scenes/work/WorkScene.h"
#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/storage/File.h"
#include "tovaro/level/UserLevel.h"
#include "tovaro/path/Directories.h"
#include "velvane/Director.h"
#include "velvane/development/Console.h"
#include "velvane/timer/DateSource.h"
#include "velvane/util/DateUtil.h"
#include "runtime/display/StatsDisplay.h"

namespace purrloft {

namespace {

std::unique_ptr<DebugService>& slot() {
    static std::unique_ptr<DebugService> s;
    return s;
}

bool creating = false;

// Whole gold toward zero, as 32 bits, added with wrap-around.
int32_t addWrapping(int32_t counter, double amount) {
    // The sum is done unsigned because signed overflow is undefined in C++. A counter at
    // 2147483647 plus 1 becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(counter) + static_cast<uint32_t>(rt::toInt32(amount)));
}

constexpr uint32_t KEY_T = 84;
constexpr uint32_t KEY_K = 75;
constexpr uint32_t KEY_B = 66;

}  // namespace

DebugService& DebugService::instance() {
    auto& s = slot();
    if (!s) {
        // make_unique needs a public constructor, so this flag is what tells the constructor that
        // the call comes from here. It is cleared on the exception path too; otherwise a failed
        // attempt would leave direct construction open.
        creating = true;
        try {
            s = std::make_unique<DebugService>();
        } catch (...) {
            creating = false;
            throw;
        }
        creating = false;
    }
    return *s;
}

// The next instance() call builds a new object, which needs initialize() again.
void DebugService::resetForTest() { slot().reset(); }

DebugService::DebugService() {
    if (!creating) throw rt::IllegalOperationError("このクラスはシングルトンです");
}

DebugService::~DebugService() = default;

const DebugSetting& DebugService::setting() const {
    if (!setting_) throw rt::IllegalOperationError("DebugServiceはinitializeで初期化してから使用してください");
    return *setting_;
}

void DebugService::initialize(const DebugSetting& setting) {
    // Only the first call counts. A later one returns even if its setting differs, which keeps the
    // handlers from being connected twice.
    if (setting_) return;
    setting_ = setting;
    GameService& g = GameService::instance();
    if (setting.WRITE_PLAY_LOG) {
        connections_ += g.sigComplateSavingData().add([this] { writePlayLog(); });
        connections_ += g.sigDoWork().add([this](double pay) { salaryCount_ = addWrapping(salaryCount_, pay); });
        connections_ += g.sigReceiveRent().add([this](double amount) { rentCount_ = addWrapping(rentCount_, amount); });
    }
    if (setting.INITIALIZE_SKIP_TUTORIAL) {
        connections_ += g.sigInitializeUserData().add([] {
            // User data is fetched when the signal fires, not when the handler is connected, so
            // the flags set are those of the data in use at that moment.
            auto& flags = $ud().flags;
            // Both ranges include their last id and rely on the order of the FlagId values: an id
            // inserted between the ends is set as well.
            for (int i = FlagId::TUTORIAL_END_APART_INTRO; i <= FlagId::COMPLETE_FIRST_TUTORIAL; ++i) flags[i] = true;
            for (int i = FlagId::DONE_FIRST_WORK; i <= FlagId::COMPLETE_OPENING; ++i) flags[i] = true;
        });
    }
    if (setting.INITIALIZE_DEBUG_USER_DATA) {
        connections_ += g.sigInitializeUserLevel().add([] { $ud().level->setGold(GameService::MAX_GOLD()); });
    }
    if (setting.ENABLE_DEBUG_SCENE) {
        // Without a running app the keys stay unconnected, while the other switches still take
        // effect.
        if (rt::App* app = rt::App::current())
            connections_ += app->sigKeyDown().add([this](rt::KeyboardEvent& event) { onKeyDown(event); });
    }
    // Called whatever the value, so a false setting also hides the display.
    rt::StatsDisplay::setShown(setting.SHOW_STATS);
}

std::string DebugService::playLogPath() { return tovaro::Directories::tmpDirectory() + PLAY_LOG_FILE_NAME; }

std::string DebugService::playLogLine() const {
    GameService& g = GameService::instance();
    const UserData& ud = $ud();
    // The order of these twelve fields is the column order under PLAY_LOG_HEADER, so a change here
    // needs the same change there. The two counters hold what was earned since the last line
    // written.
    const std::string fields[] = {
        velvane::DateUtil::toYYYYMMDD_HHMMSS(velvane::DateSource::currentDate()),
        rt::numberToString(ud.buildRoomKindCount()),
        rt::numberToString(ud.findMokopiKindCount()),
        rt::numberToString(ud.boxLevel),
        rt::numberToString(g.workLevel()),
        rt::numberToString(ud.apartment->curFloor()),
        rt::numberToString(ud.apartment->rentPerSec()),
        rt::numberToString(g.currentWorkSalary()),
        rt::numberToString(salaryCount_),
        rt::numberToString(rentCount_),
        rt::numberToString(g.rentLimit()),
        rt::numberToString(ud.debt),
    };
    std::string line;
    for (const auto& field : fields) {
        // The comma depends on the line already having text, which works because the date comes
        // first and is not empty.
        if (!line.empty()) line += ",";
        line += field;
    }
    return line;
}

void DebugService::writePlayLog() {
    // A log that cannot be written must not break the save that triggered it: it is reported,
    // and the counters keep growing until a line gets written.
    try {
        const std::string path = playLogPath();
        // The header goes only into a new file. It is joined with the line so that both are
        // written together.
        std::string text = rt::File::exists(path) ? "" : std::string(PLAY_LOG_HEADER) + "\n";
        text += playLogLine() + "\n";
        rt::File::createDirectories(tovaro::Directories::tmpDirectory());
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << text;
        // Closing flushes the buffer, so the check that follows also catches a write that fails
        // only at that point. The counters are cleared after it, so a failed write loses no
        // amounts.
        out.close();
        if (!out) throw rt::IOError("Cannot write " + path, 2038);
        salaryCount_ = 0;
        rentCount_ = 0;
    } catch (const std::exception& e) {
        velvane::Console::warning(std::string("play log not written: ") + e.what());
    }
}

void DebugService::onKeyDown(rt::KeyboardEvent& event) {
    velvane::Director& d = $d();
    const uint32_t key = event.keyCode;
    // Handled before the scene check, so the time screen opens from any scene.
    if (key == KEY_T) {
        d.pushScene(velvane::make<TimeSettingScene>());
        return;
    }
    // Guards each runningScene() call below; without a running scene both casts are skipped and
    // the pointers are null.
    const bool hasScene = d.isRunningScene();
    if (key == KEY_K) {
        if (auto work = hasScene ? std::dynamic_pointer_cast<WorkScene>(d.runningScene()) : nullptr) {
            work->pushButton();
            return;
        }
    }
    // Arrow keys act only in this scene. Other keys leave the switch and go on to the test for B.
    auto apart = hasScene ? std::dynamic_pointer_cast<ApartScene>(d.runningScene()) : nullptr;
    if (apart) {
        switch (key) {
            case rt::Keyboard::DOWN: apart->scrollToBottom(0); return;
            case rt::Keyboard::UP: apart->scrollToTop(0); return;
            case rt::Keyboard::RIGHT: apart->relativeScrollTo(200, 0); return;
            case rt::Keyboard::LEFT: apart->relativeScrollTo(-200, 0); return;
            default: break;
        }
    }
    // Pops only when the stack holds a scene, so B does nothing on an empty stack.
    if (key == KEY_B && !d.stackScenes().empty()) d.popScene();
}

}  // namespace purrloft

