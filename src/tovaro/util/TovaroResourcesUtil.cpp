/*
 * Looks up interface pictures in the shared texture manager under the atlas id of
 * TovaroAtlasDefinition. The named getters all pass a fixed frame name to getTexture(), which adds
 * the id, so a change there reaches each of them. Nothing is cached here: a getter repeats the
 * lookup on each call. The frame names are plain strings that the compiler cannot check, so they
 * must be kept equal to the names in the atlas.
 */
#include "tovaro/util/TovaroResourcesUtil.h"

#include "runtime/base/Error.h"
#include "tovaro/TovaroAtlasDefinition.h"
#include "velvane/display/texture/TextureManager.h"

namespace tovaro {

TovaroResourcesUtil::TovaroResourcesUtil() { throw rt::IllegalOperationError("インスタンスは作成できません"); }

rt::TexturePtr TovaroResourcesUtil::getTexture(const std::string& name) {
    return velvane::TextureManager::instance().getTexture(TovaroAtlasDefinition::ID, name);
}

velvane::TextureList TovaroResourcesUtil::getTextures(const std::string& prefix) {
    return velvane::TextureManager::instance().getTextures(TovaroAtlasDefinition::ID, prefix);
}

velvane::XFrameClipPtr TovaroResourcesUtil::getFrameClip(const std::string& prefix, int fps) {
    return velvane::TextureManager::instance().getFrameClip(TovaroAtlasDefinition::ID, prefix, fps);
}

// These seven names are descriptive and end in "0000", which is part of the name and has to be
// passed too.
rt::TexturePtr TovaroResourcesUtil::buttonToiawase() { return getTexture("button_toiawase0000"); }
rt::TexturePtr TovaroResourcesUtil::expMeterCur() { return getTexture("expMeterCur0000"); }
rt::TexturePtr TovaroResourcesUtil::expMeterMax() { return getTexture("expMeterMax0000"); }
// The frame names of the two bonus texts leave out the "Level" of the method names.
rt::TexturePtr TovaroResourcesUtil::textNextLevelBonus() { return getTexture("text_next_bonus0000"); }
rt::TexturePtr TovaroResourcesUtil::textGotLevelBonus() { return getTexture("text_got_bonus0000"); }
rt::TexturePtr TovaroResourcesUtil::buttonClose() { return getTexture("button_close0000"); }
// The frame name has no "button_" prefix, and this is a different picture from arrowRight(), which
// uses "ui00220000".
rt::TexturePtr TovaroResourcesUtil::buttonArrow() { return getTexture("arrow0000"); }
// From here on a name is "ui", a four-digit picture number and "0000": picture 0 is "ui00000000"
// and picture 12 is "ui00120000". The numbers run from 0 to 34 in the order of the getters, so a
// picture inserted in the middle of the atlas would shift the names after it.
rt::TexturePtr TovaroResourcesUtil::titleInfo() { return getTexture("ui00000000"); }
rt::TexturePtr TovaroResourcesUtil::titleIntroMokopi() { return getTexture("ui00010000"); }
rt::TexturePtr TovaroResourcesUtil::titleMailLogin() { return getTexture("ui00020000"); }
rt::TexturePtr TovaroResourcesUtil::titleProfile() { return getTexture("ui00030000"); }
rt::TexturePtr TovaroResourcesUtil::titleShare() { return getTexture("ui00040000"); }
rt::TexturePtr TovaroResourcesUtil::titleLogin() { return getTexture("ui00050000"); }
rt::TexturePtr TovaroResourcesUtil::buttonMoreMokopi() { return getTexture("ui00060000"); }
// Pictures 7 to 10 are the login buttons in the order Facebook, mail, mixi, Twitter, which the
// icons further down repeat.
rt::TexturePtr TovaroResourcesUtil::buttonLoginFacebook() { return getTexture("ui00070000"); }
rt::TexturePtr TovaroResourcesUtil::buttonLoginMail() { return getTexture("ui00080000"); }
rt::TexturePtr TovaroResourcesUtil::buttonLoginMixi() { return getTexture("ui00090000"); }
rt::TexturePtr TovaroResourcesUtil::buttonLoginTwitter() { return getTexture("ui00100000"); }
rt::TexturePtr TovaroResourcesUtil::buttonReturn() { return getTexture("ui00110000"); }
rt::TexturePtr TovaroResourcesUtil::textForgetPassword() { return getTexture("ui00120000"); }
rt::TexturePtr TovaroResourcesUtil::buttonLogin() { return getTexture("ui00130000"); }
rt::TexturePtr TovaroResourcesUtil::buttonNewRegist() { return getTexture("ui00140000"); }
rt::TexturePtr TovaroResourcesUtil::textMailAdress() { return getTexture("ui00150000"); }
rt::TexturePtr TovaroResourcesUtil::textPassword() { return getTexture("ui00160000"); }
rt::TexturePtr TovaroResourcesUtil::buttonShareMail() { return getTexture("ui00170000"); }
rt::TexturePtr TovaroResourcesUtil::buttonShareSns() { return getTexture("ui00180000"); }
rt::TexturePtr TovaroResourcesUtil::buttonIconInfoNormal() { return getTexture("ui00190000"); }
rt::TexturePtr TovaroResourcesUtil::buttonIconInfoNew() { return getTexture("ui00200000"); }
rt::TexturePtr TovaroResourcesUtil::buttonIconIntroMokopi() { return getTexture("ui00210000"); }
rt::TexturePtr TovaroResourcesUtil::arrowRight() { return getTexture("ui00220000"); }
rt::TexturePtr TovaroResourcesUtil::tovaroButton_notlogin() { return getTexture("ui00230000"); }
rt::TexturePtr TovaroResourcesUtil::tovaroButton_login() { return getTexture("ui00240000"); }
// The off state comes first in this pair, at 25, and the on state follows at 26.
rt::TexturePtr TovaroResourcesUtil::checkboxOff() { return getTexture("ui00250000"); }
rt::TexturePtr TovaroResourcesUtil::checkboxOn() { return getTexture("ui00260000"); }
// Pictures 27 to 34 are four pairs with the active icon first, the reverse of the checkbox order.
// Active icons therefore have the odd numbers 27, 29, 31 and 33, and each inactive one is the next
// number up.
rt::TexturePtr TovaroResourcesUtil::iconFacebookActive() { return getTexture("ui00270000"); }
rt::TexturePtr TovaroResourcesUtil::iconFacebookDeactive() { return getTexture("ui00280000"); }
rt::TexturePtr TovaroResourcesUtil::iconMailActive() { return getTexture("ui00290000"); }
rt::TexturePtr TovaroResourcesUtil::iconMailDeactive() { return getTexture("ui00300000"); }
rt::TexturePtr TovaroResourcesUtil::iconMixiActive() { return getTexture("ui00310000"); }
rt::TexturePtr TovaroResourcesUtil::iconMixiDeactive() { return getTexture("ui00320000"); }
rt::TexturePtr TovaroResourcesUtil::iconTwitterActive() { return getTexture("ui00330000"); }
rt::TexturePtr TovaroResourcesUtil::iconTwitterDeactive() { return getTexture("ui00340000"); }

}  // namespace tovaro
