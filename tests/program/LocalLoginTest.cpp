// The program as a player starts it against the local platform server: opened through its login
// address by a player who has logged in on the platform's web pages.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform-server/PlatformServer.h"
#include "runtime/data/Bitmap.h"
#include "runtime/storage/Directories.h"
#include "runtime/storage/EncryptedLocalStore.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

// Runs the program to its end; returns its exit status (-1: it did not start or end normally).
int runProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = PURRLOFT_APP_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

struct LocalLoginTest : ::testing::Test {
    platform_server::PlatformServer server;
    rt::test::TempDir dir{"purrloft-login"};

    void SetUp() override {
        server.accounts().addUser("neko@example.com", "pw-1");
        ASSERT_TRUE(server.accounts().setWebLogin("neko@example.com"));
        server.start();
        std::ofstream(dir.file("look.txt")) << "wait 3\nshot " << dir.file("look.png") << "\n";
    }
    // The program against the local server, as scripts/play starts it, and its last shot.
    rt::Bitmap play(const std::string& data, const std::vector<std::string>& more) {
        const std::string root = server.root();
        std::vector<std::string> args = {"--headless", "--data-dir", data, "--input", dir.file("look.txt"),
                                          "--set", "audio=off"};
        for (const char* key : {"tovaro.api-root", "tovaro.development-root", "tovaro.web-root", "tovaro.web-www-root"})
            args.insert(args.end(), {"--set", std::string(key) + "=" + root});
        for (const char* key : {"cloudlog.url", "timeservice.mirror1", "timeservice.mirror2"})
            args.insert(args.end(), {"--set", std::string(key) + "=" + root});
        args.insert(args.end(), more.begin(), more.end());
        EXPECT_EQ(runProgram(args), 0);
        return rt::Bitmap::readFile(dir.file("look.png"));
    }
    std::shared_ptr<rt::ByteArray> appTokens(const std::string& data) {
        return rt::EncryptedLocalStore(rt::Directories(data).applicationStorageDirectory()).getItem("APP_TOKEN_Pd");
    }
};

TEST_F(LocalLoginTest, TheLoginAddressLogsInStoresTheTokensAndShowsTheFirstScene) {
    const rt::Bitmap plain = play(dir.file("plain"), {});
    EXPECT_FALSE(appTokens(dir.file("plain")));

    const rt::Bitmap loggedIn = play(dir.file("login"), {"potemaru-purrloft://login"});
    const auto calls = server.calls("getAppTokens");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].params, nlohmann::json::array({nullptr}));  // no install token yet
    auto record = appTokens(dir.file("login"));
    ASSERT_TRUE(record);
    const std::string access = record->readUTF();
    const std::string refresh = record->readUTF();
    EXPECT_EQ(server.accounts().userOfAccessToken(access), "neko@example.com");
    EXPECT_FALSE(refresh.empty());
    ASSERT_EQ(record->readInt(), 1);
    EXPECT_EQ(record->readUTF(), "email");

    // Then the first scene, as a start without the address shows it at the same moment: no
    // black screen and no loading veil over it.
    ASSERT_EQ(loggedIn.width(), plain.width());
    for (const auto& [x, y] : {std::pair{320, 480}, std::pair{320, 120}, std::pair{100, 800}}) {
        EXPECT_EQ(loggedIn.getPixel(x, y), plain.getPixel(x, y)) << x << "," << y;
        EXPECT_NE(loggedIn.getPixel(x, y) & 0xFFFFFF, 0u) << x << "," << y;
    }
}

}  // namespace
