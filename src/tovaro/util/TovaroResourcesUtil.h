#pragma once
// The images of the platform's interface atlas "TovaroUi": the texture manager's lookups with the
// atlas id filled in, and one getter per named picture.
#include <string>

#include "runtime/display/Texture.h"
#include "velvane/display/texture/TextureCache.h"
#include "velvane/display/texture/XFrameClip.h"

namespace tovaro {

class TovaroResourcesUtil {
public:
    // Construction fails: the class has static members only.
    TovaroResourcesUtil();

    static rt::TexturePtr getTexture(const std::string& name);
    static velvane::TextureList getTextures(const std::string& prefix);
    static velvane::XFrameClipPtr getFrameClip(const std::string& prefix, int fps = 12);

    // Pictures with frames of their own.
    static rt::TexturePtr buttonToiawase();
    static rt::TexturePtr expMeterCur();
    static rt::TexturePtr expMeterMax();
    static rt::TexturePtr textNextLevelBonus();
    static rt::TexturePtr textGotLevelBonus();
    static rt::TexturePtr buttonClose();
    static rt::TexturePtr buttonArrow();
    // The frames "ui00000000" to "ui00340000", in this order.
    static rt::TexturePtr titleInfo();
    static rt::TexturePtr titleIntroMokopi();
    static rt::TexturePtr titleMailLogin();
    static rt::TexturePtr titleProfile();
    static rt::TexturePtr titleShare();
    static rt::TexturePtr titleLogin();
    static rt::TexturePtr buttonMoreMokopi();
    static rt::TexturePtr buttonLoginFacebook();
    static rt::TexturePtr buttonLoginMail();
    static rt::TexturePtr buttonLoginMixi();
    static rt::TexturePtr buttonLoginTwitter();
    static rt::TexturePtr buttonReturn();
    static rt::TexturePtr textForgetPassword();
    static rt::TexturePtr buttonLogin();
    static rt::TexturePtr buttonNewRegist();
    static rt::TexturePtr textMailAdress();
    static rt::TexturePtr textPassword();
    static rt::TexturePtr buttonShareMail();
    static rt::TexturePtr buttonShareSns();
    static rt::TexturePtr buttonIconInfoNormal();
    static rt::TexturePtr buttonIconInfoNew();
    static rt::TexturePtr buttonIconIntroMokopi();
    static rt::TexturePtr arrowRight();
    static rt::TexturePtr tovaroButton_notlogin();
    static rt::TexturePtr tovaroButton_login();
    static rt::TexturePtr checkboxOff();
    static rt::TexturePtr checkboxOn();
    static rt::TexturePtr iconFacebookActive();
    static rt::TexturePtr iconFacebookDeactive();
    static rt::TexturePtr iconMailActive();
    static rt::TexturePtr iconMailDeactive();
    static rt::TexturePtr iconMixiActive();
    static rt::TexturePtr iconMixiDeactive();
    static rt::TexturePtr iconTwitterActive();
    static rt::TexturePtr iconTwitterDeactive();
};

}  // namespace tovaro
