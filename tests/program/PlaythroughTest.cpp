// The whole game played by the program itself, headless, from an empty data folder: scripted
// input on the fixed frame step (tests/program/playthrough/*.txt), a restart after a night away, a
// prepared save of a player who has saved enough to pay the debt off, the ending and, with the
// local platform server, the second game up to its building. Once against the server and once
// without one, where every online part falls back quietly. At each checkpoint the save files are
// read through the save dumper and the screenshots of the run are checked.
//
// The shots stay in the build tree (tests/playthrough/<mode>/shots) for people to look at.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform-server/PlatformServer.h"
#include "purrloft/model/persistence/PersistenceHelper.h"
#include "runtime/data/Bitmap.h"
#include "savedump/SaveFiles.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr double FIRST_DEBT = 100000000000000.0;
constexpr double SECOND_DEBT = 9.999999999999998e+23;
constexpr int SECONDS_A_RUN_MAY_TAKE = 600;  // under the sanitizers, on a busy machine
constexpr double PEAK_MB = 120;               // the most a headless launch may take (its max RSS)
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

enum Flag {
    TUTORIAL_END_APART_INTRO = 1,
    COMPLETE_FIRST_TUTORIAL = 10,
    TUTORIAL_END_DONE_FIRST_FULL_RECEIVE = 11,
    TUTORIAL_END_ADD_FLOOR = 12,
    TUTORIAL_END_ROOM_BONUS = 13,
    FIRST_WORK_FEVER = 14,
    COMPLETE_PAY_OFF = 15,
    COMPLETE_ENDING = 16,
    DONE_FIRST_WORK = 30,
    DONE_FIRST_BUY_ROOM = 31,
    DONE_FIRST_STAY = 32,
    DONE_FIRST_RECEIVE_RENT = 33,
    COMPLETE_OPENING = 34,
    DONE_FIRST_RECEIVE_FULL_RENT = 35,
    DONE_LIMIT_FLOOR = 36,
    DONE_FIRST_ROOM_BONUS = 37,
    COMPLETE_INFO_URA_MODE = 39,
    HIDE_DEBT_HINT = 50,
    SECOND_GAME = 60,
    COMPLETE_SECOND_OPENING = 61,
};

struct Mode {
    const char* name;
    bool localServer;
};
void PrintTo(const Mode& mode, std::ostream* os) { *os << mode.name; }

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fragment's lines with "repeat N" ... "end" blocks written out.
std::vector<std::string> expand(const std::vector<std::string>& lines, size_t& i, bool inBlock) {
    std::vector<std::string> out;
    while (i < lines.size()) {
        const std::string& line = lines[i++];
        if (line.rfind("repeat ", 0) == 0) {
            const int times = std::stoi(line.substr(7));
            const std::vector<std::string> body = expand(lines, i, true);
            for (int k = 0; k < times; ++k) out.insert(out.end(), body.begin(), body.end());
        } else if (line == "end" && inBlock) {
            return out;
        } else {
            out.push_back(line);
        }
    }
    return out;
}

class PlaythroughTest : public ::testing::TestWithParam<Mode> {
protected:
    fs::path out;
    fs::path data;
    fs::path shots;
    std::vector<std::string> settings;
    std::unique_ptr<platform_server::PlatformServer> server;

    void SetUp() override {
        purrloft::PersistenceHelper::registerClazzAlias();
        out = fs::path(PURRLOFT_PLAYTHROUGH_OUT) / GetParam().name;
        fs::remove_all(out);
        data = out / "data";
        shots = out / "shots";
        fs::create_directories(shots);
        // The browser the game would start: it only writes down what it was asked to open.
        fs::create_directories(out / "bin");
        const fs::path opener = out / "bin" / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >> \"" << (out / "browser.txt").string() << "\"\n";
        fs::permissions(opener, fs::perms::owner_all);

        std::string root = "http://127.0.0.1:1/";  // nothing answers there: every request fails at once
        std::string contentRoot = root + "content/";
        if (GetParam().localServer) {
            server = std::make_unique<platform_server::PlatformServer>();
            server->start();
            root = server->root();
            // The content host by another name than the platform's web site, as they are apart
            // outside: the afterword sends the web site's addresses to the browser.
            contentRoot = "http://localhost:" + std::to_string(server->port()) + "/content/";
        }
        std::string bare = root.substr(0, root.size() - 1);
        settings = {"random.seed=7", "audio=off", "tovaro.api-root=" + root, "tovaro.development-root=" + root,
                    "tovaro.web-root=" + root, "tovaro.web-www-root=" + root, "tovaro.content-root=" + contentRoot,
                    "tovaro.content-storage-root=" + root + "storage/", "tovaro.probe-root=" + root,
                    "cloudlog.url=" + bare, "timeservice.mirror1=" + bare, "timeservice.mirror2=" + bare};
    }

    // One launch of the program playing the fragments one after the other; its exit status.
    int play(const std::string& run, const std::vector<std::string>& fragments) {
        std::vector<std::string> lines;
        for (const auto& name : fragments) {
            std::istringstream in(readText(fs::path(PURRLOFT_PLAYTHROUGH_SCRIPTS) / (name + ".txt")));
            std::vector<std::string> raw;
            for (std::string line; std::getline(in, line);) raw.push_back(line);
            size_t i = 0;
            const auto expanded = expand(raw, i, false);
            lines.insert(lines.end(), expanded.begin(), expanded.end());
        }
        const fs::path script = out / (run + ".txt");
        std::ofstream(script) << [&] {
            std::string text;
            for (const auto& l : lines) text += l + "\n";
            return text;
        }();

        std::vector<std::string> args;
        // PURRLOFT_PLAYTHROUGH_WRAP="heaptrack -o /tmp/%r" runs each launch under that command (its
        // words split at spaces, %r the launch's name), to see where the memory goes.
        if (const char* wrap = std::getenv("PURRLOFT_PLAYTHROUGH_WRAP")) {
            std::istringstream words(wrap);
            for (std::string word; words >> word;) {
                for (size_t at; (at = word.find("%r")) != std::string::npos;) word.replace(at, 2, run);
                args.push_back(word);
            }
        }
        for (std::string arg : {std::string(PURRLOFT_APP_PATH), std::string("--headless"), std::string("--data-dir"),
                                data.string(), std::string("--input"), script.string()})
            args.push_back(arg);
        for (const auto& s : settings) args.insert(args.end(), {"--set", s});
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("PATH=", 0) == 0) continue;
            env.push_back(entry);
        }
        const char* path = std::getenv("PATH");
        env.push_back("PATH=" + (out / "bin").string() + ":" + (path ? path : "/usr/bin:/bin"));
        env.push_back("TZ=Asia/Tokyo");
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, shots.c_str());
        const std::string log = (out / (run + ".log")).string();
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = 0;
        const int spawned = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        // Polled, with a bound, so that a program that hangs fails the test instead of holding it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(SECONDS_A_RUN_MAY_TAKE);
        int status = 0;
        rusage usage{};
        while (wait4(pid, &status, WNOHANG, &usage) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                ADD_FAILURE() << run << " did not end within " << SECONDS_A_RUN_MAY_TAKE << " s";
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const double peakMb = usage.ru_maxrss / 1024.0;
        std::printf("peak memory of %s: %.1f MB\n", run.c_str(), peakMb);
        RecordProperty("peak_kib_" + run, std::to_string(usage.ru_maxrss));
        // Checked where it means something: the sanitizers take several times as much, and a
        // wrapping tool counts itself.
        if (!kSanitized && !std::getenv("PURRLOFT_PLAYTHROUGH_WRAP")) {
            EXPECT_LE(peakMb, PEAK_MB) << run << " took more memory than a headless run may";
        }
        if (!WIFEXITED(status)) return -1;
        if (WEXITSTATUS(status) != 0) ADD_FAILURE() << run << " log:\n" << readText(log);
        return WEXITSTATUS(status);
    }

    Json saves() { return savedump::SaveFiles::dumpDirectory(data.string()); }

    fs::path saveFile(const std::string& name) {
        for (const auto& e : fs::recursive_directory_iterator(data))
            if (e.path().filename() == name) return e.path();
        ADD_FAILURE() << "no save file " << name;
        return {};
    }
    void editSave(const std::string& name, const std::function<void(Json&)>& edit) {
        const fs::path file = saveFile(name);
        Json record = *saves().find(name);
        edit(record);
        savedump::SaveFiles::writeRecord(file.string(), record);
    }
    static double nowMs() {
        return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    // The player was away for that long: the clock's last time lies that far before now.
    void awayFor(double hours) {
        editSave("game_time", [&](Json& clock) { clock["lastTime"] = nowMs() - hours * 3600000; });
    }
    // The platform client's record of its last notice popup (a big-endian double of ms), as a
    // session that long ago in which a notice popped up leaves it: notices published since then
    // pop up at the next start.
    void lastPopupHoursAgo(double hours) {
        const double last = nowMs() - hours * 3600000;
        uint64_t bits = 0;
        std::memcpy(&bits, &last, sizeof bits);
        std::string bytes(8, '\0');
        for (int i = 7; i >= 0; --i, bits >>= 8) bytes[i] = static_cast<char>(bits & 0xff);
        const fs::path caches = saveFile("ad_balance").parent_path();
        std::ofstream(caches / "info_status_popup", std::ios::binary) << bytes;
    }

    static bool flag(const Json& s, int index) { return s["USER_DATA"]["flags"]["items"].at(index).get<bool>(); }
    static double gold(const Json& s) { return s["UserLevel_Pd"]["gold"].get<double>(); }
    static double debt(const Json& s) { return s["USER_DATA"]["debt"].get<double>(); }
    static const Json& floors(const Json& s) { return s["USER_DATA"]["apartment"]["floors"]["items"]; }
    static int found(const Json& s, int kind) { return s["USER_DATA"]["findCount"]["items"].at(kind).get<int>(); }

    // Each shot of the run was written, is the whole stage at twice its size and is not blank.
    void expectShots(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            const fs::path file = shots / (name + ".png");
            ASSERT_TRUE(fs::exists(file)) << name;
            const rt::Bitmap shot = rt::Bitmap::readFile(file.string());
            ASSERT_EQ(shot.width(), 640) << name;
            ASSERT_EQ(shot.height(), 960) << name;
            std::set<uint32_t> colours;
            for (int y = 0; y < 960; y += 12)
                for (int x = 0; x < 640; x += 12) colours.insert(shot.getPixel(x, y));
            EXPECT_GT(colours.size(), 24u) << name << " is nearly blank";
        }
    }
    uint32_t pixel(const std::string& shot, int x, int y) {
        return rt::Bitmap::readFile((shots / (shot + ".png")).string()).getPixel(x, y);
    }
    std::string browserOpened() { return fs::exists(out / "browser.txt") ? readText(out / "browser.txt") : ""; }
};

TEST_P(PlaythroughTest, FromTheOpeningToTheEndOfTheDebt) {
    const bool local = GetParam().localServer;

    // A new player, up to five floors with four residents.
    ASSERT_EQ(play("1_new_player", {"new_player"}), 0);
    Json s = saves();
    for (int f : {COMPLETE_OPENING, TUTORIAL_END_APART_INTRO, COMPLETE_FIRST_TUTORIAL, DONE_FIRST_WORK,
                  DONE_FIRST_BUY_ROOM, DONE_FIRST_STAY, DONE_FIRST_RECEIVE_RENT, DONE_LIMIT_FLOOR, TUTORIAL_END_ADD_FLOOR,
                  DONE_FIRST_ROOM_BONUS, TUTORIAL_END_ROOM_BONUS, FIRST_WORK_FEVER, HIDE_DEBT_HINT})
        EXPECT_TRUE(flag(s, f)) << "flag " << f;
    for (int f : {DONE_FIRST_RECEIVE_FULL_RENT, COMPLETE_PAY_OFF, COMPLETE_ENDING, SECOND_GAME})
        EXPECT_FALSE(flag(s, f)) << "flag " << f;
    EXPECT_EQ(s["USER_DATA"]["playerName"], "たろう");
    const std::string firstName = s["USER_DATA"]["apartName"].get<std::string>();
    EXPECT_NE(firstName.find("たろう"), std::string::npos) << firstName;
    ASSERT_EQ(floors(s).size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(floors(s)[i]["roomId"], 1) << "floor " << i + 1;
        EXPECT_EQ(floors(s)[i]["residentId"], 0) << "floor " << i + 1;
    }
    EXPECT_EQ(floors(s)[4]["roomId"], 0);
    EXPECT_EQ(found(s, 0), 4);
    EXPECT_EQ(s["CAPABILITY_LEVEL"], Json::parse(R"({"box":1,"work":2,"floor":3})"));
    EXPECT_EQ(debt(s), FIRST_DEBT);
    // Fever taps pay 30 G each; the purchases cost 280 G in all.
    EXPECT_GE(gold(s), 200) << s["UserLevel_Pd"].dump();
    EXPECT_GE(s["USER_DATA"]["workCount"].get<int>(), 60);
    EXPECT_FALSE(s["USER_DATA"]["enableBgm"].get<bool>());
    EXPECT_TRUE(s["USER_DATA"]["enableSe"].get<bool>());
    const double rentLeft = s["RENT"]["currentGold"].get<double>();
    EXPECT_GT(rentLeft, 0);
    // The rent-full notification the tutorial asked for, kept for the desktop's notifier.
    const std::string schedule = readText(saveFile("notifications.json"));
    EXPECT_NE(schedule.find("\"id\": 228"), std::string::npos) << schedule;
    expectShots({"opening_name_entry", "opening_contract_signed", "tutorial_building", "building_first", "work_first",
                 "work_earned", "work_level_question", "floor_detail", "room_list", "room_purchase_question",
                 "building_first_resident", "money_first_rent", "money_tutorial_done", "building_room_bonus",
                 "building_full", "money_fever_start", "money_fever", "work_fever", "building_add_floor_question",
                 "building_five_floors", "other_menu", "picture_book", "picture_book_closeup", "sound_settings"});

    // Fourteen hours away: a full box, collected; a small repayment.
    const double goldBefore = gold(s);
    awayFor(14);
    // The server's important notice, published since, pops up.
    if (local) lastPopupHoursAgo(14);
    ASSERT_EQ(play("2_back_after_a_night", {local ? "local_start" : "offline_start", "back_after_a_night"}), 0);
    s = saves();
    EXPECT_EQ(s["USER_DATA"]["boxLevel"], 2);
    EXPECT_EQ(s["USER_DATA"]["boxMaxGold"].get<double>(), 8000);
    EXPECT_TRUE(flag(s, DONE_FIRST_RECEIVE_FULL_RENT));
    EXPECT_TRUE(flag(s, TUTORIAL_END_DONE_FIRST_FULL_RECEIVE));
    EXPECT_TRUE(flag(s, HIDE_DEBT_HINT)) << "the hint after the small repayment was read";
    const double paid = FIRST_DEBT - debt(s);
    EXPECT_EQ(paid, std::floor((goldBefore + 5000) * 20 / 100)) << "the smallest entry of the picker";
    EXPECT_EQ(gold(s), goldBefore + 5000 - paid);
    expectShots({"money_after_a_night", "money_box_grown", "debt", "debt_repaid"});
    if (local) {
        expectShots({"notice_popup"});
        // The popup's orange title band runs across the screen.
        EXPECT_EQ(pixel("notice_popup", 60, 210), 0xFFFF8D00u);
        EXPECT_EQ(pixel("notice_popup", 580, 210), 0xFFFF8D00u);
    }

    // The player now holds 6000兆 gold.
    const double debtLeft = debt(s);
    editSave("UserLevel_Pd", [](Json& level) { level["gold"] = 6e15; });
    awayFor(0);
    std::vector<std::string> last = {local ? "local_later_start" : "offline_start", "paying_off",
                                     local ? "local_afterword" : "offline_afterword", "second_game_offer",
                                     local ? "local_second_game" : "offline_second_game"};
    ASSERT_EQ(play("3_paying_off", last), 0);
    s = saves();
    if (local) {
        expectShots({"money_no_notice_again"});
        EXPECT_NE(pixel("money_no_notice_again", 60, 210), 0xFFFF8D00u);
    }
    expectShots({"debt_last_repayment", "ending", "ending_afterword", "money_second_game_notice", "debt_after_ending",
                 "second_game_page"});
    EXPECT_TRUE(flag(s, COMPLETE_INFO_URA_MODE));
    if (local) {
        // The second game: reset, prepared, opened, with the first game's residents still found.
        EXPECT_TRUE(flag(s, SECOND_GAME));
        EXPECT_TRUE(flag(s, COMPLETE_SECOND_OPENING));
        EXPECT_FALSE(flag(s, COMPLETE_PAY_OFF));
        EXPECT_FALSE(flag(s, COMPLETE_ENDING));
        EXPECT_EQ(debt(s), SECOND_DEBT);
        EXPECT_EQ(gold(s), 0);
        EXPECT_EQ(s["USER_DATA"]["boxLevel"], 1);
        EXPECT_EQ(s["USER_DATA"]["playerName"], "たろう");
        for (const auto& floor : floors(s)) {
            EXPECT_EQ(floor["roomId"], 0);
            EXPECT_EQ(floor["residentId"], -1);
        }
        EXPECT_EQ(found(s, 0), 4);
        EXPECT_EQ(s["CAPABILITY_LEVEL"]["work"], 1);
        expectShots({"second_game_preparation", "second_opening_contract", "second_game_building"});
        // Only the afterword's own link to the platform's game list may reach the browser; none was tapped.
        EXPECT_EQ(browserOpened(), "");
    } else {
        // The first game, paid off and ended; the second game's page could not load.
        EXPECT_TRUE(flag(s, COMPLETE_PAY_OFF));
        EXPECT_TRUE(flag(s, COMPLETE_ENDING));
        EXPECT_FALSE(flag(s, SECOND_GAME));
        EXPECT_EQ(debt(s), 0);
        EXPECT_EQ(gold(s), 6e15 - debtLeft);
        expectShots({"debt_offline"});
        EXPECT_EQ(browserOpened(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, PlaythroughTest,
                         ::testing::Values(Mode{"local_server", true}, Mode{"no_server", false}),
                         [](const auto& mode) { return std::string(mode.param.name); });

}  // namespace
