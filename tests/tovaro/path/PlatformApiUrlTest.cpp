/*
 * Checks which server addresses the API and web URLs are built from. They read the roots held by
 * Platform, and the development switch replaces them all with the development root. Platform is
 * static, so it is reset around each test.
 */
#include "tovaro/path/PlatformApiUrl.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "tovaro/Platform.h"
#include "tovaro/path/PlatformWebUrl.h"

namespace tovaro {
namespace {

class PlatformApiUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::resetForTest();
        // Each root has a different value, so an accessor that picks the wrong one is noticed.
        ServerRoots roots;
        roots.apiRoot = "https://api.example/";
        roots.developmentRoot = "http://127.0.0.1:8000/";
        roots.webRoot = "https://web.example/";
        roots.webWwwRoot = "https://www.web.example/";
        Platform::setServerRoots(roots);
    }
    void TearDown() override { Platform::resetForTest(); }
};

TEST_F(PlatformApiUrlTest, ProductionRoots) {
    EXPECT_EQ(PlatformApiUrl::DOMAIN(), "https://api.example/");
    EXPECT_EQ(PlatformApiUrl::LOGIN_COMPLETE_URL(), "https://api.example/login/complete");
    EXPECT_EQ(PlatformWebUrl::DOMAIN(), "https://web.example/");
    EXPECT_EQ(PlatformWebUrl::DOMAIN_WWW(), "https://www.web.example/");
}

TEST_F(PlatformApiUrlTest, TheDevelopmentSwitchIsReadOnEveryAccess) {
    Platform::setupDevelopment();
    // API, web and www addresses share a single root during development.
    EXPECT_EQ(PlatformApiUrl::DOMAIN(), "http://127.0.0.1:8000/");
    EXPECT_EQ(PlatformWebUrl::DOMAIN(), "http://127.0.0.1:8000/");
    EXPECT_EQ(PlatformWebUrl::DOMAIN_WWW(), "http://127.0.0.1:8000/");
    // Switching back takes effect at once, without setting the roots again, so no address may be
    // cached.
    Platform::setIsDevelopment(false);
    EXPECT_EQ(PlatformApiUrl::DOMAIN(), "https://api.example/");
}

TEST_F(PlatformApiUrlTest, CannotBeConstructed) {
    try {
        // Construction is expected to throw, and reaching the next line fails the test.
        PlatformApiUrl u;
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_EQ(e.message(), "インスタンスは作成できません");
    }
}

}  // namespace
}  // namespace tovaro
