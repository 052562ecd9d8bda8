#include "tovaro/path/PlatformWebUrl.h"

#include <gtest/gtest.h>

#include "runtime/app/ApplicationDescriptor.h"
#include "runtime/base/Error.h"
#include "tovaro/FakeApplicationSetting.h"
#include "tovaro/Platform.h"

namespace tovaro {
namespace {

class PlatformWebUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::resetForTest();
        ServerRoots roots;
        roots.developmentRoot = "http://127.0.0.1:8000/";
        roots.webWwwRoot = "https://www.web.example/";
        Platform::setServerRoots(roots);
    }
    void TearDown() override {
        Platform::resetForTest();
        rt::ApplicationDescriptor::setXmlForTest(std::nullopt);
    }
    void init(const std::string& id, const std::string& name) {
        Platform::init(std::make_shared<test::FakeApplicationSetting>(id, name), "l", "s");
    }
    static void setVersion(const std::string& version) {
        rt::ApplicationDescriptor::setXmlForTest(std::string("<application xmlns=\"") +
                                                 rt::ApplicationDescriptor::NAMESPACE + "\"><versionNumber>" +
                                                 version + "</versionNumber></application>");
    }
};

TEST_F(PlatformWebUrlTest, PagesFromTheWwwRootAndTheApplicationId) {
    init("PURRLOFT", "ロフトン");
    EXPECT_EQ(PlatformWebUrl::GAME_LIST(), "https://www.web.example/?utm_source=PURRLOFT&utm_medium=TovaroAppli#/gamelist");
    EXPECT_EQ(PlatformWebUrl::RANKING(), "https://www.web.example/#/game/PURRLOFT/ranking");
    EXPECT_EQ(PlatformWebUrl::GAME_PLACE("K"), "https://www.web.example/g/K");
    EXPECT_EQ(PlatformWebUrl::STORE("X"), "https://www.web.example/s/X");
    Platform::setupDevelopment();
    EXPECT_EQ(PlatformWebUrl::GAME_LIST(), "http://127.0.0.1:8000/?utm_source=PURRLOFT&utm_medium=TovaroAppli#/gamelist");
}

TEST_F(PlatformWebUrlTest, InquiryTitleIsEscapedAsUtf8Bytes) {
    init("ID", "ABC");
    setVersion("1.0.3");
    EXPECT_EQ(PlatformWebUrl::INQUIRY(),
              "https://www.web.example/#/inquiry?title=ABC%281.0.3%29%E3%81%AB%E3%81%A4%E3%81%84%E3%81%A6");
}

TEST_F(PlatformWebUrlTest, EscapeKeepsOnlyLettersDigitsAndSevenMarks) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"AZaz09@*_+-./", "AZaz09@*_+-./"},
        {" &=?#%", "%20%26%3D%3F%23%25"},
        {"~!'()", "%7E%21%27%28%29"},
        {"ロフトン", "%E3%83%AD%E3%83%95%E3%83%88%E3%83%B3"},
        {"\xF0\x9F\x90\xB1", "%F0%9F%90%B1"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PlatformWebUrl::escape(c.in), c.out) << c.in;
}

TEST_F(PlatformWebUrlTest, AddressesWithTheIdNeedInit) {
    try {
        PlatformWebUrl::GAME_LIST();
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.message(), "initメソッドで初期化を行ってください");
    }
    EXPECT_EQ(PlatformWebUrl::STORE("X"), "https://www.web.example/s/X");
}

}  // namespace
}  // namespace tovaro
