#include "tovaro/path/ServerRoots.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"

namespace tovaro {
namespace {

TEST(ServerRootsTest, DefaultsAreAcceptedAndProductionOnesAreHttps) {
    ServerRoots roots;
    EXPECT_NO_THROW(roots.validate());
    for (const std::string& root :
         {roots.apiRoot, roots.webRoot, roots.webWwwRoot, roots.contentRoot, roots.contentStorageRoot, roots.probeRoot})
        EXPECT_EQ(root.rfind("https://", 0), 0u) << root;
}

TEST(ServerRootsTest, RootsThatCarryTokensNeedHttpsOrLoopback) {
    struct Case {
        const char* root;
        bool safe;
    };
    const Case cases[] = {
        {"https://api.example/", true},
        {"https://API.example:8443/v1/", true},
        {"http://127.0.0.1:8080/", true},
        {"http://127.1.2.3/", true},
        {"http://localhost:9000/", true},
        {"http://LOCALHOST/", true},
        {"http://[::1]:9000/", true},
        {"http://api.example/", false},
        {"http://127.0.0.1.evil.example/", false},
        {"http://127.0.0.1@evil.example/", false},
        {"https://user:pass@api.example/", false},
        {"http://192.168.0.5/", false},
        {"https://api.example", false},
        {"ftp://api.example/", false},
        {"api.example/", false},
        {"https:///", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ServerRoots::isSafeForCredentials(c.root), c.safe) << c.root;
}

TEST(ServerRootsTest, SettingsReplaceRootsAndBadOnesAreRefused) {
    const ServerRoots roots = ServerRoots::fromSettings({{ServerRoots::KEY_API_ROOT, "http://127.0.0.1:4567/"},
                                                         {ServerRoots::KEY_WEB_WWW_ROOT, "http://www.example/"},
                                                         {"unrelated", "x"}});
    EXPECT_EQ(roots.apiRoot, "http://127.0.0.1:4567/");
    EXPECT_EQ(roots.webWwwRoot, "http://www.example/");
    EXPECT_EQ(roots.webRoot, ServerRoots{}.webRoot);

    try {
        ServerRoots::fromSettings({{ServerRoots::KEY_DEVELOPMENT_ROOT, "http://dev.example/"}});
        FAIL() << "accepted a plain-HTTP development root on another host";
    } catch (const rt::ArgumentError& e) {
        EXPECT_NE(e.message().find(ServerRoots::KEY_DEVELOPMENT_ROOT), std::string::npos) << e.message();
    }
    EXPECT_THROW(ServerRoots::fromSettings({{ServerRoots::KEY_WEB_ROOT, "https://web.example"}}), rt::ArgumentError);
}

TEST(ServerRootsTest, TheMakersContentIsReachedOverHttpsOrOnThisMachine) {
    const std::pair<const char*, std::string ServerRoots::*> roots[] = {
        {ServerRoots::KEY_CONTENT_ROOT, &ServerRoots::contentRoot},
        {ServerRoots::KEY_CONTENT_STORAGE_ROOT, &ServerRoots::contentStorageRoot},
        {ServerRoots::KEY_PROBE_ROOT, &ServerRoots::probeRoot}};
    for (const auto& [key, member] : roots) {
        EXPECT_EQ(ServerRoots::fromSettings({{key, "http://127.0.0.1:4567/content/"}}).*member,
                  "http://127.0.0.1:4567/content/")
            << key;
        EXPECT_EQ(ServerRoots::fromSettings({{key, "https://cdn.example/x/"}}).*member, "https://cdn.example/x/") << key;
        EXPECT_THROW(ServerRoots::fromSettings({{key, "http://cdn.example/x/"}}), rt::ArgumentError) << key;
        EXPECT_THROW(ServerRoots::fromSettings({{key, "https://cdn.example/x"}}), rt::ArgumentError) << key;
    }
}

}  // namespace
}  // namespace tovaro
