/*
 * Looks up pictures by getter and by name, so that a renamed or dropped atlas entry fails a test
 * instead of giving a null texture at run time. The first test goes through TovaroResourcesUtil;
 * the second asks the shared TextureManager for the balloon pieces and then loads the sleep atlas
 * before it uses PauseResourceUtil. TovaroTestApp supplies the running app for both.
 */
#include "tovaro/util/TovaroResourcesUtil.h"

#include <gtest/gtest.h>

#include "tovaro/TovaroSleepAtlasDefinition.h"
#include "tovaro/TovaroTestApp.h"
#include "tovaro/util/PauseResourceUtil.h"

namespace tovaro {
namespace {

using TovaroResourcesUtilTest = test::TovaroTestApp;

TEST_F(TovaroResourcesUtilTest, EveryNamedPictureIsInTheAtlas) {
    using Getter = rt::TexturePtr (*)();
    // Plain function pointers let one loop call the getters, so a new getter is covered by adding
    // it here and raising the count below.
    const Getter getters[] = {
        TovaroResourcesUtil::buttonToiawase, TovaroResourcesUtil::expMeterCur,
        TovaroResourcesUtil::expMeterMax, TovaroResourcesUtil::textNextLevelBonus,
        TovaroResourcesUtil::textGotLevelBonus, TovaroResourcesUtil::buttonClose,
        TovaroResourcesUtil::buttonArrow, TovaroResourcesUtil::titleInfo,
        TovaroResourcesUtil::titleIntroMokopi, TovaroResourcesUtil::titleMailLogin,
        TovaroResourcesUtil::titleProfile, TovaroResourcesUtil::titleShare,
        TovaroResourcesUtil::titleLogin, TovaroResourcesUtil::buttonMoreMokopi,
        TovaroResourcesUtil::buttonLoginFacebook, TovaroResourcesUtil::buttonLoginMail,
        TovaroResourcesUtil::buttonLoginMixi, TovaroResourcesUtil::buttonLoginTwitter,
        TovaroResourcesUtil::buttonReturn, TovaroResourcesUtil::textForgetPassword,
        TovaroResourcesUtil::buttonLogin, TovaroResourcesUtil::buttonNewRegist,
        TovaroResourcesUtil::textMailAdress, TovaroResourcesUtil::textPassword,
        TovaroResourcesUtil::buttonShareMail, TovaroResourcesUtil::buttonShareSns,
        TovaroResourcesUtil::buttonIconInfoNormal, TovaroResourcesUtil::buttonIconInfoNew,
        TovaroResourcesUtil::buttonIconIntroMokopi, TovaroResourcesUtil::arrowRight,
        TovaroResourcesUtil::tovaroButton_notlogin, TovaroResourcesUtil::tovaroButton_login,
        TovaroResourcesUtil::checkboxOff, TovaroResourcesUtil::checkboxOn,
        TovaroResourcesUtil::iconFacebookActive, TovaroResourcesUtil::iconFacebookDeactive,
        TovaroResourcesUtil::iconMailActive, TovaroResourcesUtil::iconMailDeactive,
        TovaroResourcesUtil::iconMixiActive, TovaroResourcesUtil::iconMixiDeactive,
        TovaroResourcesUtil::iconTwitterActive, TovaroResourcesUtil::iconTwitterDeactive,
    };
    // Guards the list itself: 21 rows of two getters make 42, and a getter lost in an edit stops
    // the test here.
    ASSERT_EQ(std::size(getters), 42u);
    // The index is printed because a function pointer has no readable name; index 18, for example,
    // is buttonReturn.
    for (size_t i = 0; i < std::size(getters); ++i) EXPECT_NE(getters[i](), nullptr) << i;
    // A check for null would still pass if two getters were swapped, so a few are pinned to their
    // exact atlas entry. Comparing pointers works because a repeated lookup gives the same texture
    // object.
    EXPECT_EQ(TovaroResourcesUtil::buttonReturn(), TovaroResourcesUtil::getTexture("ui00110000"));
    EXPECT_EQ(TovaroResourcesUtil::arrowRight(), TovaroResourcesUtil::getTexture("ui00220000"));
    EXPECT_EQ(TovaroResourcesUtil::checkboxOff(), TovaroResourcesUtil::getTexture("ui00250000"));
    EXPECT_EQ(TovaroResourcesUtil::checkboxOn(), TovaroResourcesUtil::getTexture("ui00260000"));
    EXPECT_EQ(TovaroResourcesUtil::iconTwitterDeactive(), TovaroResourcesUtil::getTexture("ui00340000"));
    for (const char* name : {"loading_icon_circle0000", "button_stop0000", "button_title0000"})
        EXPECT_NE(TovaroResourcesUtil::getTexture(name), nullptr) << name;
    // More than one texture shows that the name stands for a series of frames and not for a single
    // picture.
    EXPECT_GT(TovaroResourcesUtil::getTextures("iconKurage")->size(), 1u);
    EXPECT_NE(TovaroResourcesUtil::getFrameClip("iconKurage", 24), nullptr);
}

TEST_F(TovaroResourcesUtilTest, BalloonAndPausePicturesAreInTheirAtlases) {
    auto& textures = velvane::TextureManager::instance();
    for (const char* name :
         {"fukidashi_edge_top_left0000", "fukidashi_edge_top_right0000", "fukidashi_edge_bottom_left0000",
          "fukidashi_edge_bottom_right0000", "fukidashi_side_left0000", "fukidashi_side_right0000",
          "fukidashi_side_top0000", "fukidashi_side_bottom0000", "fukidashi_bottom0000", "fukidashi_bottom_arc0000",
          "self_ad0000"})
        EXPECT_NE(textures.getTexture("TovaroFukidashi", name), nullptr) << name;
    // The sleep atlas has not been asked for earlier in this test, so it is loaded here, ahead of
    // the PauseResourceUtil lookups.
    textures.prepareLoadByInfo(Platform::tovaroSleepAtlasDefinition());
    EXPECT_GT(PauseResourceUtil::getTextures("lie")->size(), 1u);
    EXPECT_NE(PauseResourceUtil::getTexture("text_stop0000"), nullptr);
    EXPECT_NE(PauseResourceUtil::getTexture("button_resume0000"), nullptr);
}

}  // namespace
}  // namespace tovaro
