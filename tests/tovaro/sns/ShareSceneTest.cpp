#include "tovaro/sns/ShareScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/data/Base64.h"
#include "runtime/display/Image.h"
#include "runtime/native/DesktopOverlays.h"
#include "runtime/native/FakeTextField.h"
#include "runtime/net/UrlEncoding.h"
#include "runtime/storage/File.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/account/InstantLoginScene.h"
#include "tovaro/account/LoginController.h"
#include "tovaro/account/LoginTestApp.h"
#include "tovaro/display/Checkbox.h"
#include "tovaro/path/PlatformFile.h"
#include "tovaro/sns/ShareService.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/native_stage/XStageText.h"
#include "velvane/native_stage/XStageWebView.h"
#include "velvane/util/ObjectUtil.h"

namespace tovaro::test {
namespace {

using platform_server::RpcFault;
using Post = platform_server::SnsServices::Post;

rt::Value record(bool twitter, bool mixi, bool facebook) {
    rt::Value r = rt::Value::object();
    r.asObject().set("mixi", mixi);
    r.asObject().set("facebook", facebook);
    r.asObject().set("twitter", twitter);
    return r;
}

class ShareSceneTest : public LoginTestApp {
protected:
    void SetUp() override {
        LoginTestApp::SetUp();
        ShareScene::resetForTest();
    }
    void TearDown() override {
        ShareScene::resetForTest();
        desktop.reset();
        LoginTestApp::TearDown();
    }
    std::shared_ptr<ShareScene> open(const std::string& text = "ロフトンで遊んでるよ",
                                     std::optional<rt::Value> state = std::nullopt) {
        return push(velvane::make<ShareScene>(text, state));
    }
    std::shared_ptr<Checkbox> box(const ShareScene& scene, const std::string& provider) {
        auto row = scene.row(provider);
        return row ? std::dynamic_pointer_cast<Checkbox>(row->getChildAt(0)) : nullptr;
    }
    rt::native::FakeTextField* text(const ShareScene& scene) {
        return dynamic_cast<rt::native::FakeTextField*>(scene.textInput()->stageText().get());
    }
    // Taps "share" and waits for the outcome's alert; returns its title and message.
    std::pair<std::string, std::string> share(const ShareScene& scene) {
        tapOn(scene.getChildByName("share"));
        EXPECT_TRUE(pump([&] { return dialogShown() && noIndicator(); }));
        std::pair<std::string, std::string> outcome{dialogTitle(), dialogMessage()};
        closeDialog();
        return outcome;
    }
    static std::vector<std::string> what(const std::vector<Post>& posts) {
        std::vector<std::string> out;
        for (const Post& p : posts) out.push_back(p.service + "." + p.method + ":" + p.message + "|" + p.imageUrl.substr(0, 30));
        return out;
    }

    // The instant login shows and its web login runs.
    bool loginRuns() {
        return pump([&] {
            auto login = running<InstantLoginScene>();
            return login && login->isActive() && login->isRunningLoginController();
        });
    }

    std::unique_ptr<rt::native::DesktopOverlays> desktop;
};

TEST_F(ShareSceneTest, LinkedNetworksHaveTickBoxesFromTheRecordTheOthersALoginButton) {
    logIn("neko@example.com", "pw-1", {"twitter", "facebook", "email"});
    auto scene = open("ロフトン", record(true, true, false));
    const char* providers[] = {"twitter", "mixi", "facebook"};
    const char* pictures[] = {"ui00330000", "ui00320000", "ui00270000"};
    for (int i = 0; i < 3; ++i) {
        auto row = scene->row(providers[i]);
        ASSERT_TRUE(row) << providers[i];
        EXPECT_EQ(row->x(), 23 + 102 * i);
        EXPECT_EQ(row->y(), 292);
        auto picture = std::dynamic_pointer_cast<rt::Image>(row->getChildAt(1));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->texture(), TovaroResourcesUtil::getTexture(pictures[i])) << providers[i];
        EXPECT_EQ(picture->x(), 35);
        EXPECT_EQ(row->getChildAt(0)->y(), 5);
    }
    ASSERT_TRUE(box(*scene, "twitter"));
    EXPECT_TRUE(box(*scene, "twitter")->isChecked());
    EXPECT_FALSE(box(*scene, "mixi")) << "mixi is not linked: a login button";
    ASSERT_TRUE(box(*scene, "facebook"));
    EXPECT_FALSE(box(*scene, "facebook")->isChecked());
    tapOn(box(*scene, "facebook"));
    EXPECT_TRUE(scene->checkState().get("facebook").asBool());
    EXPECT_EQ(text(*scene)->text(), "ロフトン");
}

TEST_F(ShareSceneTest, TheChecksRunInOrderAndStopThePost) {
    logIn("neko@example.com", "pw-1", {"twitter", "email"});
    auto scene = open();
    EXPECT_EQ(share(*scene).second, "シェアをするサービスをTwitter、mixi、Facebookの中から1つ以上、選んでください");
    tapOn(box(*scene, "twitter"));
    text(*scene)->replaceAll("");
    EXPECT_EQ(share(*scene).second, "シェアするテキストが入力されていません");
    text(*scene)->replaceAll("はじめてのシェア");
    EXPECT_EQ(share(*scene), (std::pair<std::string, std::string>{"完了", "シェアが完了しました"}));
    EXPECT_EQ(ShareScene::lastShareText(), "はじめてのシェア");
    EXPECT_EQ(share(*scene).second, "既に同じ内容をシェアしています");
    EXPECT_EQ(server.sns().posts().size(), 1u);
    // Every attempt kept the record.
    EXPECT_TRUE(velvane::ObjectUtil::readObject(PlatformFile::SHARE_SETTING()).get("twitter").asBool());
}

TEST_F(ShareSceneTest, TheTickedNetworksGetTheTextOrThePictureInRowOrder) {
    logIn("neko@example.com", "pw-1", {"twitter", "mixi", "facebook", "email"});
    struct Case {
        const char* name;
        bool url, bitmap;
        std::vector<std::string> posts;
    };
    const std::string url = "https://img.example/shot.png";
    const Case cases[] = {
        {"text", false, false,
         {"twitter.updateStatus:T|", "mixiGraph.postMixiVoice:T|", "facebookGraph.publishMessage:T|"}},
        {"address", true, false,
         {"twitter.updateStatusWithMedia:T|" + url, "mixiGraph.postMixiVoice:T|" + url,
          "facebookGraph.publishPhoto:T|" + url}},
        {"bitmap", false, true,
         {"twitter.updateStatusWithMedia:T|data:image/png;base64,iVBORw0K",
          "mixiGraph.postMixiVoice:T|data:image/png;base64,iVBORw0K",
          "facebookGraph.publishPhoto:T|data:image/png;base64,iVBORw0K"}},
        {"both", true, true,
         {"twitter.updateStatusWithMedia:T|" + url, "mixiGraph.postMixiVoice:T|" + url,
          "facebookGraph.publishPhoto:T|" + url}},
    };
    size_t before = 0;
    for (const Case& c : cases) {
        ShareScene::resetForTest();
        auto scene = open("T", record(true, true, true));
        rt::Bitmap picture(40, 30, 0xFF3366CC);
        if (c.url) scene->attachImage(url, std::make_shared<rt::Image>(rt::Texture::fromBitmap(picture)));
        if (c.bitmap) scene->attachImageData(picture);
        if (c.url || c.bitmap) {
            // Fitted into 52 x 52, its lower right corner at (304, 276).
            ASSERT_TRUE(scene->preview());
            EXPECT_EQ(scene->preview()->getBounds(scene.get()), (rt::Rectangle{252, 237, 52, 39})) << c.name;
        }
        EXPECT_EQ(share(*scene).first, "完了") << c.name;
        auto posts = server.sns().posts();
        // The three posts are in flight together: they reach the server in any order.
        auto got = what({posts.begin() + static_cast<long>(before), posts.end()});
        auto expected = c.posts;
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected) << c.name;
        if (c.bitmap && !c.url) {
            const std::string& data = posts.back().imageUrl;
            const auto png = rt::Base64::decode(data.substr(std::string("data:image/png;base64,").size()));
            EXPECT_EQ(png, picture.encodePng());
        }
        before = posts.size();
        director().popScene();
        ASSERT_TRUE(shows(first));
    }
    // Nothing went to the browser.
    EXPECT_TRUE(opened.empty());
}

TEST_F(ShareSceneTest, EachFaultFillsItsNetworksLineAndTheOthersGoOn) {
    const std::vector<std::string> all = {"twitter", "mixi", "facebook", "email"};
    logIn("neko@example.com", "pw-1", all);
    struct Case {
        const char* method;
        const char* provider;
        RpcFault fault;
        std::string message;  // after the code in the failure line; empty: every post succeeds
        bool stillLinked;
    };
    const Case cases[] = {
        {"publishMessage", "facebook", RpcFault::error(1500, "maintenance"), "1500:maintenance", true},
        {"publishMessage", "facebook", RpcFault::of(RpcFault::Kind::Status500), "0:HTTP request error", true},
        {"publishMessage", "facebook", RpcFault::error(1008, "facebook is not linked"), "1008:facebook is not linked", false},
        {"postMixiVoice", "mixi", RpcFault::error(1006, "mixi is not linked"), "1006:mixi is not linked", false},
        {"updateStatus", "twitter", RpcFault::error(1007, "twitter is not linked"), "1007:twitter is not linked", false},
        // The tokens are refreshed or fetched again and the post repeated.
        {"publishMessage", "facebook", RpcFault::error(1102, "access token expired"), "", true},
        {"updateStatus", "twitter", RpcFault::error(1101, "unknown access token"), "", true},
    };
    int n = 0;
    for (const Case& c : cases) {
        AccountService::instance().setAuthorizedProviders(all);
        server.failMethod(c.method, c.fault);
        const std::string text = "投稿" + std::to_string(++n);
        auto scene = open(text, record(true, true, true));
        const size_t posted = server.sns().posts().size();
        const auto outcome = share(*scene);
        if (c.message.empty()) {
            EXPECT_EQ(outcome.first, "完了") << c.method << " " << outcome.second;
            EXPECT_EQ(server.sns().posts().size(), posted + 3);
        } else {
            const std::string line = std::string(c.provider) + "でのシェアに失敗しました。（" + c.message + "）\n";
            EXPECT_EQ(outcome, (std::pair<std::string, std::string>{"エラー", line}));
            // The other networks' posts went through all the same, and the text may be shared again.
            EXPECT_EQ(server.sns().posts().size(), posted + 2) << line;
            EXPECT_NE(ShareScene::lastShareText(), text);
        }
        // A network withdrawn by its code shows as not linked in the rebuilt rows.
        EXPECT_EQ(static_cast<bool>(box(*scene, c.provider)), c.stillLinked) << c.method;
        EXPECT_TRUE(noIndicator());
        director().popScene();
        ASSERT_TRUE(shows(first));
    }
}

TEST_F(ShareSceneTest, ABrokenLoginShowsItsDialogAlthoughThePostsHaveNone) {
    for (const int code : {1100, 1103, 401}) {
        logIn("neko" + std::to_string(code) + "@example.com", "pw-1", {"twitter", "email"});
        auto scene = open("T" + std::to_string(code), record(true, false, false));
        server.failMethod("updateStatus", RpcFault::error(code, "invalid login"));
        tapOn(scene->getChildByName("share"));
        ASSERT_TRUE(pump([&] { return dialogShown(); }));
        EXPECT_EQ(dialogMessage(), "ログイン状態が不正な状態になっています。お手数ですが再度、ログインをし直してください");
        closeDialog();
        ASSERT_TRUE(pump([&] { return dialogShown(); }));
        EXPECT_EQ(dialogMessage(), "twitterでのシェアに失敗しました。（" + std::to_string(code) + ":invalid login）\n");
        closeDialog();
        EXPECT_FALSE(AccountService::instance().isLogin());
        EXPECT_FALSE(box(*scene, "twitter"));
        director().popScene();
        ASSERT_TRUE(shows(first));
    }
}

TEST_F(ShareSceneTest, ALoginFromAnUnlinkedRowTicksItWhateverItsOutcome) {
    auto scene = open();
    tapOn(scene->row("mixi")->getChildAt(0));
    ASSERT_TRUE(loginRuns());
    headless->pressBack();
    ASSERT_TRUE(shows(scene));
    EXPECT_TRUE(scene->checkState().get("mixi").asBool());
    EXPECT_TRUE(velvane::ObjectUtil::readObject(PlatformFile::SHARE_SETTING()).get("mixi").asBool());
    EXPECT_FALSE(box(*scene, "mixi")) << "still not linked";
    tapOn(scene->getChildByName("share"));
    EXPECT_EQ(dialogMessage(), "シェアをするサービスをTwitter、mixi、Facebookの中から1つ以上、選んでください");
    closeDialog();

    // Linked through the server's page: its box starts ticked.
    tapOn(scene->row("mixi")->getChildAt(0));
    ASSERT_TRUE(loginRuns());
    auto login = running<InstantLoginScene>();
    ASSERT_TRUE(server.accounts().linkProvider(AccountService::instance().authToken().value_or(""), "mixi"));
    dynamic_cast<rt::native::FakeWebView*>(login->loginController()->webView()->webView().get())
        ->navigate(server.root() + "login/complete?provider=mixi");
    ASSERT_TRUE(shows(scene));
    ASSERT_TRUE(box(*scene, "mixi"));
    EXPECT_TRUE(box(*scene, "mixi")->isChecked());
}

TEST_F(ShareSceneTest, TheStoredRecordIsReadAndKeptOnlyWhenNoneIsGiven) {
    const std::string file = PlatformFile::SHARE_SETTING();
    // Absent, then damaged: all false.
    EXPECT_EQ(ShareScene::readCheckState(), record(false, false, false));
    rt::File::writeBytes(file, std::vector<uint8_t>{0x0A, 0x0B, 0xFF});
    EXPECT_EQ(ShareScene::readCheckState(), record(false, false, false));
    velvane::ObjectUtil::writeObject(file, record(true, false, true));
    auto scene = open();
    EXPECT_EQ(scene->checkState(), record(true, false, true));
    const_cast<rt::Value&>(scene->checkState()).asObject().set("mixi", true);
    director().popScene();
    ASSERT_TRUE(shows(first));
    EXPECT_EQ(velvane::ObjectUtil::readObject(file), record(true, true, true));

    // A record handed in is the caller's: leaving does not store it.
    auto given = open("T", record(false, false, false));
    director().popScene();
    ASSERT_TRUE(shows(first));
    EXPECT_EQ(velvane::ObjectUtil::readObject(file), record(true, true, true));
}

TEST_F(ShareSceneTest, TheMailButtonHandsTheWholeTextToTheMailProgramUpToItsLimit) {
    auto scene = open();
    const std::string body = "A&B #1\n2行目=100%?";
    text(*scene)->replaceAll(body);
    tapOn(scene->getChildByName("mail"));
    ASSERT_EQ(opened.size(), 1u);
    const std::string& address = opened[0];
    const std::string prefix = "mailto:?subject=" + rt::net::UrlEncoding::percentEncode("シェア", "") + "&body=";
    ASSERT_EQ(address.rfind(prefix, 0), 0u) << address;
    EXPECT_EQ(address.find_first_of("&#?=", prefix.size()), std::string::npos) << address;
    EXPECT_EQ(rt::net::UrlEncoding::decode(address.substr(prefix.size()), false), "A&B #1\r\n2行目=100%?");

    text(*scene)->replaceAll(std::string(ShareScene::MAIL_TEXT_LIMIT + 1, 'a'));
    tapOn(scene->getChildByName("mail"));
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_TRUE(dialogShown());
    EXPECT_EQ(dialogTitle(), "エラー");
}

TEST_F(ShareSceneTest, APictureOverTheCapIsNotSentAndFailsOnEveryNetwork) {
    logIn("neko@example.com", "pw-1", {"twitter", "mixi", "email"});
    // Noise does not compress: its PNG is larger than the cap.
    rt::Bitmap noise(1100, 1100);
    std::mt19937 random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
    ASSERT_GT(noise.encodePng().size(), ShareService::MAX_IMAGE_BYTES);
    auto scene = open("T", record(true, true, false));
    scene->attachImageData(noise);
    const auto outcome = share(*scene);
    EXPECT_EQ(outcome.second, std::string("twitterでのシェアに失敗しました。（0:") + ShareService::IMAGE_TOO_LARGE + "）\n" +
                                  "mixiでのシェアに失敗しました。（0:" + ShareService::IMAGE_TOO_LARGE + "）\n");
    EXPECT_TRUE(server.sns().posts().empty());
    EXPECT_TRUE(noIndicator());
}

TEST_F(ShareSceneTest, Screenshot) {
    logIn("neko@example.com", "pw-1", {"twitter", "facebook", "email"});
    overlays.reset();
    desktop = std::make_unique<rt::native::DesktopOverlays>(headless->app(), http.get());
    auto scene = open("ロフトンっていうiPhoneとAndroidで遊べるゲームだよ。一緒に遊ばない？ https://tovaro.example/s/PURRLOFT",
                      record(true, false, false));
    scene->attachImage("https://img.example/shot.png",
                       std::make_shared<rt::Image>(rt::Texture::fromBitmap(rt::Bitmap(64, 96, 0xFFFFCC66))));
    shot("ShareScene");
}

}  // namespace
}  // namespace tovaro::test
