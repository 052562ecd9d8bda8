/*
 * Checks how server flags switch wall and icon adverts off for a named app version. An advert is
 * off while its disable version matches the running version, and both start out that way, so
 * nothing shows until the server names another version. setOptional applies and saves the flags,
 * and the first instance() call after a reset reads them back. SetUp pins the app version to 1.2.0
 * because the results depend on it.
 */
#include "tovaro/appli/OptionalManager.h"

#include <gtest/gtest.h>

#include <regex>

#include "runtime/app/ApplicationDescriptor.h"
#include "runtime/base/Error.h"
#include "tovaro/RpcTestApp.h"
#include "tovaro/path/PlatformFile.h"
#include "velvane/util/NativeApplicationUtil.h"
#include "velvane/util/ObjectUtil.h"

namespace tovaro {
namespace {

class OptionalManagerTest : public test::RpcTestApp {
protected:
    void SetUp() override {
        test::RpcTestApp::SetUp();
        const std::string xml = rt::ApplicationDescriptor::xml();
        // Only the version number is replaced, so the rest of the descriptor stays as the app
        // expects it.
        rt::ApplicationDescriptor::setXmlForTest(
            std::regex_replace(xml, std::regex("<versionNumber>[^<]*</versionNumber>"), "<versionNumber>1.2.0</versionNumber>"));
    }
    void TearDown() override {
        // The override is static and would carry 1.2.0 into later tests in the same process.
        rt::ApplicationDescriptor::setXmlForTest(std::nullopt);
        test::RpcTestApp::TearDown();
    }
    static rt::Value flags(std::initializer_list<std::pair<const char*, rt::Value>> members) {
        rt::Value o = rt::Value::object();
        for (const auto& [name, value] : members) o.asObject().set(name, value);
        return o;
    }
};

TEST_F(OptionalManagerTest, TheServerSwitchesTheAdvertsOffForTheVersionItNames) {
    ASSERT_EQ(velvane::NativeApplicationUtil::versionNumber(), "1.2.0");
    auto& manager = OptionalManager::instance();
    EXPECT_EQ(manager.disableWallVersion, "1.2.0");
    EXPECT_FALSE(manager.enableWallAd());
    EXPECT_FALSE(manager.enableIconAd());
    EXPECT_TRUE(manager.optional.isNull());

    manager.setOptional(flags({{"disableWallVersion", "0.0.1"}, {"disableIconVersion", "0.0.1"}}));
    EXPECT_TRUE(manager.enableWallAd());
    EXPECT_TRUE(manager.enableIconAd());

    // An absent member leaves its field as it was.
    manager.setOptional(flags({{"disableWallVersion", "1.2.0"}, {"disableMiniBannerVersion", "1.2.0"}}));
    // The wall follows the new 1.2.0 and goes off, while the icon keeps the 0.0.1 from the call
    // before.
    EXPECT_FALSE(manager.enableWallAd());
    EXPECT_TRUE(manager.enableIconAd());
    EXPECT_EQ(manager.optional.get("disableMiniBannerVersion").asString(), "1.2.0");

    // Saved, and applied again when the next run makes the manager.
    EXPECT_EQ(velvane::ObjectUtil::readObject(PlatformFile::OPTIONAL()), manager.optional);
    OptionalManager::resetForTest();
    EXPECT_EQ(OptionalManager::instance().disableWallVersion, "1.2.0");
    // The file holds only the last record, which had no disableIconVersion, so the earlier 0.0.1
    // is gone after a restart and the icon is back at the running version.
    EXPECT_EQ(OptionalManager::instance().disableIconVersion, "1.2.0");
    OptionalManager::resetForTest();
    // The file has to be in place before instance() is called, since the flags are read when the
    // manager is made.
    velvane::ObjectUtil::writeObject(PlatformFile::OPTIONAL(), flags({{"disableIconVersion", "0.0.1"}}));
    EXPECT_TRUE(OptionalManager::instance().enableIconAd());
    EXPECT_FALSE(OptionalManager::instance().enableWallAd());
}

TEST_F(OptionalManagerTest, OnlyInstanceMakesTheManager) {
    try {
        OptionalManager direct;
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "OptionalManagerはシングルトンです");
    }
}

}  // namespace
}  // namespace tovaro
