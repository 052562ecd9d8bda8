#pragma once
// The money screen: the rent box filling with coins, the collect button, the box level and
// capacity, the camera button and the place of the mini banners. Fevers start here with their
// announcement, and the rewarded-video fever is offered here. The class-wide requests are a
// pending fever and a pending video offer, raised by the fever lottery while any screen shows.
#include <memory>
#include <string>
#include <vector>

#include "purrloft/scenes/MyBaseScene.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "velvane/display/button/ImageButton.h"

namespace rt {
class Bitmap;
class Tween;
class VectorAnimClip;
}  // namespace rt

namespace velvane {
class XSound;
}

namespace purrloft {

class GameButton;
class RentBox;

class MoneyScene : public MyBaseScene {
public:
    static constexpr const char* TITLE = "家賃集金箱";
    static constexpr const char* URA_MODE_TITLE = "裏モード";
    static constexpr const char* URA_MODE_MESSAGE =
        "裏モードがプレイできるようになりました。借金返済画面から裏モードをはじめることができます。";
    static constexpr double BOX_CENTER_X = 160;
    static constexpr double BOX_CENTER_Y = 127;
    // Where the fever's stars burst from.
    static constexpr double FEVER_CENTER_X = 160;
    static constexpr double FEVER_CENTER_Y = 200;
    static constexpr double MINI_BANNER_WIDTH = 163;

    static bool occurWorkFever;
    static bool needShowAdVideo;

    // Loads the screen's atlas before the display is built.
    MoneyScene();
    ~MoneyScene() override;

    void disposeScene() override;

    // The coins a rise of the box by d drops: 3 ln d rounded, at least 1; none for d <= 0.
    static int fallCoins(double d);
    // The sentence the screenshot window shares.
    std::string createShareMessage() const;

    const std::shared_ptr<GameButton>& receiveButton() const { return receiveButton_; }
    const std::shared_ptr<RentBox>& rentBox() const { return rentBox_; }
    const rt::TextFieldPtr& tfSumRent() const { return tfSumRent_; }
    const rt::TextFieldPtr& tfBoxLevel() const { return tfBoxLevel_; }
    const rt::TextFieldPtr& tfAlertLimit() const { return tfAlertLimit_; }
    const rt::TextFieldPtr& tfMaxGold() const { return tfMaxGold_; }
    const velvane::ImageButtonPtr& cameraButton() const { return cameraButton_; }
    const std::shared_ptr<rt::Sprite>& miniBannerContainer() const { return miniBannerContainer_; }
    // The fever announcement's darkening, present while a start sequence runs.
    const rt::QuadPtr& feverOverlay() const { return feverOverlay_; }
    const std::shared_ptr<rt::VectorAnimClip>& feverClip() const { return feverClip_; }

protected:
    void initDisplay() override;
    void initAfterDisplay() override;

private:
    void refreshSumRent(double amount, double difference);
    void showAlertLimitText();
    void refreshLimitTexts();
    void receiveRent();
    void onActivate();
    void onPushCamera();
    // Polls every 0.5 s while the application record is not ready and the screen is active.
    void waitForApplicationInit();
    bool isEnableMiniBanner() const;
    void addMiniBanner();
    void showMiniBanner(size_t index, const rt::Value& banner, const rt::Bitmap& picture);
    std::string maxGoldText() const;
    // Runs fn later only while this screen has not been disposed.
    std::function<void()> whileAlive(std::function<void(MoneyScene&)> fn);

    // The fever start and its frame steps.
    void startFever();
    void updateWaitFever(double dt);
    void updateShowParticle(double dt);
    void updateComplete(double dt);
    void finishFever();
    // The video offer.
    void confirmAdVideo();

    std::shared_ptr<GameButton> receiveButton_;
    std::shared_ptr<RentBox> rentBox_;
    rt::TextFieldPtr tfSumRent_, tfBoxLevel_, tfAlertLimit_, tfMaxGold_;
    velvane::ImageButtonPtr cameraButton_;
    std::shared_ptr<velvane::XSound> getRentSe_;
    std::shared_ptr<rt::Sprite> miniBannerContainer_;
    std::vector<velvane::ImageButtonPtr> miniBannerButtons_;
    rt::QuadPtr feverOverlay_;
    std::shared_ptr<rt::VectorAnimClip> feverClip_;
    // What the tab bar is locked under during the fever start.
    std::shared_ptr<const void> feverLock_;
    bool disposed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace purrloft
