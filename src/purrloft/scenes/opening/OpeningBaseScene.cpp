/*
 * Plays an opening story by adding picture and name-entry commands to the script entries that
 * StoryScene runs. The first frame starts a zoom out of darkness, and its end requests the first
 * step; from there runEntry() picks an action for a command word or hands the text to the base
 * class. The contract card is shared between commands: it is created, signed through the name
 * entry, parked above the stage and brought back later. When the script ends, onScriptEnd()
 * records the result and moves on to ApartScene through a black loading scene.
 */
#include "purrloft/scenes/opening/OpeningBaseScene.h"

#include <cmath>
#include <limits>

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/BF_keiyakusho_font.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/resources/TextureUtil_opening.h"
#include "purrloft/scenes/apart/ApartScene.h"
#include "purrloft/ui/GameButton.h"
#include "purrloft/ui/GlobalHeader.h"
#include "purrloft/ui/GlobalTab.h"
#include "purrloft/ui/OccurFeverEffect.h"
#include "purrloft/ui/PartsFactory.h"
#include "purrloft/util/ApartNameCreator.h"
#include "purrloft/util/TextChecker.h"
#include "runtime/base/Text.h"
#include "tovaro/Platform.h"
#include "velvane/Director.h"
#include "velvane/animation/TweenBuilder.h"
#include "velvane/display/ConditionallyLoadingScene.h"
#include "velvane/display/SceneClass.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/display/helper/QuadUtil.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/XStageText.h"
#include "velvane/sound/XSoundManager.h"
#include "velvane/timer/DateSource.h"

namespace purrloft {

namespace {

constexpr double PLAY_AREA_HEIGHT = 430;
constexpr double MAX_NAME_LENGTH = 7;

// Rounded to a whole point: a picture 201 wide gives 59.5 and lands at 60.
double centredX(const rt::DisplayObject& object) { return std::round((320 - object.width()) / 2); }

}  // namespace

// Returns the message for the first rule the name breaks, or nullopt when it is accepted. The
// order matters, since the kana test returns success at once and a check placed after it would not
// see a kana name.
std::optional<std::string> OpeningBaseScene::nameError(const std::string& name) {
    if (name.empty()) return "名前をちゃんと入力してよ。フフフ…";
    // Counts UTF-16 units, so a character outside the basic plane counts as two. Exactly 7 units
    // still pass.
    if (rt::utf16Length(name) > MAX_NAME_LENGTH) return "名前は7文字までだよ。フフフ…";
    if (TextChecker::checkKurageMokopi(name)) return "フフフ…ボクの名前を使うつもりかい？そうはいかないよ。";
    if (TextChecker::checkHiraganaAndKatana(name)) return std::nullopt;
    return "名前は ひらがな か カタカナで 入力してよ。フフフ…";
}

OpeningBaseScene::OpeningBaseScene(std::vector<std::string> script, int completeFlagId, bool restartsBuilding)
    : StoryScene(std::move(script)), completeFlagId_(completeFlagId), restartsBuilding_(restartsBuilding) {
    // The pictures and the card's font must be loaded before any script entry draws with them;
    // disposeScene() releases both.
    TextureUtil_opening::load();
    BF_keiyakusho_font::load();
    // Pivot and position are the same point, the centre of the 320 x 430 play area, so scaling
    // leaves that centre in place. At 1.5 the top left corner lies at (-80, -107.5), and at 1 the
    // scene's coordinates match its parent's.
    setPivotX(160);
    setPivotY(215);
    setPosition(160, 215);
    setScale(1.5);
    setUpdateFunc([this](double dt) { updateScreenIn(dt); });
}

void OpeningBaseScene::initDisplay() {
    StoryScene::initDisplay();
    // Added after the base display, so it covers everything built there until updateScreenIn()
    // fades it out. The same quad is reused by showApartIcon().
    dark_ = std::make_shared<rt::Quad>(320, PLAY_AREA_HEIGHT, 0x000000);
    dark_->setTouchable(false);
    addChild(dark_);
}

void OpeningBaseScene::disposeScene() {
    StoryScene::disposeScene();
    // Still set only when the scene goes away during the name entry; acceptName() has otherwise
    // disposed and cleared it.
    if (xStageTextName_) xStageTextName_->disposeStageText();
    TextureUtil_opening::destroy();
    BF_keiyakusho_font::destory();
}

// Runs for one frame: clearing the update function first keeps the tweens from being started
// again. The darkness is gone after 1.3 seconds, but the story waits for the full 3 seconds of
// zoom.
void OpeningBaseScene::updateScreenIn(double) {
    setUpdateFunc(nullptr);
    velvane::TweenBuilder::build(1.3, dark_).fadeTo(0).onComplete([dark = dark_] { dark->removeFromParent(); }).play();
    velvane::TweenBuilder::build(3, self(), "easeOut").scaleTo(1).onComplete(whileAlive([this] { requestNextStep(); })).play();
}

// An entry must equal a command word exactly to run its action; anything else goes to StoryScene.
void OpeningBaseScene::runEntry(const std::string& text) {
    if (text == SHOW_APART_ICON) showApartIcon();
    else if (text == SHOW_KEIYAKUSHO) showKeiyakusho();
    else if (text == SHOW_KEIYAKUSHO_SIMPLE) showKeiyakushoSimple();
    else if (text == KURAGE_UP) runKurageUp();
    else if (text == KURAGE_BODY) runKurageBody();
    else StoryScene::runEntry(text);
}

void OpeningBaseScene::showApartIcon() {
    // The screen-in left the quad detached, so it is made transparent and added again on top, to
    // dim what is there now.
    dark_->setAlpha(0);
    addChild(dark_);
    apartIcon_ = std::make_shared<rt::Image>(TextureUtil_opening::TX_large_icon_apart());
    // The icon takes no touches, so a tap on it reaches the background and advances the story.
    apartIcon_->setTouchable(false);
    const double x = centredX(*apartIcon_);
    apartIcon_->setPosition(x, -apartIcon_->height());
    addChild(apartIcon_);
    velvane::TweenBuilder::build(0.2, dark_)
        .fadeTo(0.6)
        .onComplete(whileAlive([this] {
            velvane::XSoundManager::instance().playSe(SoundHolder::getLvupSe());
            starBurst_ = std::make_shared<OccurFeverEffect>(160, 210, std::numeric_limits<double>::max());
            starBurst_->setTouchable(false);
            // The icon was added last, so inserting at its index pushes it up by one and puts the
            // burst between the darkening and the icon.
            addChildAt(starBurst_, numChildren() - 1);
        }))
        .play();
    velvane::TweenBuilder::build(0.4, apartIcon_, "easeOut")
        .moveTo(x, 160)
        .onComplete(whileAlive([this, x] {
            waitTap([this, x] {
                if (starBurst_) starBurst_->removeFromParent();
                starBurst_.reset();
                // The local copy keeps the tween and its cleanup on this icon, even if apartIcon_
                // is replaced before the slide ends.
                auto icon = apartIcon_;
                velvane::TweenBuilder::build(0.3, icon, "easeOut")
                    .moveTo(x, 480)
                    .onComplete([icon] { icon->removeFromParent(); })
                    .play();
                velvane::TweenBuilder::build(0.2, dark_)
                    .fadeTo(0)
                    .onComplete([dark = dark_] { dark->removeFromParent(); })
                    .play();
            });
        }))
        .play();
}

// Converts the wanted top left corner of the unscaled card into a position, since the card's pivot
// is at scaleOriginPoint and not at its corner. It does not hold for a scaled card.
rt::Point OpeningBaseScene::cardPlace(double x, double y) {
    return {x + scaleOriginPoint.x, y + scaleOriginPoint.y};
}

void OpeningBaseScene::showKeiyakusho() {
    keiyakusho_ = std::make_shared<Keiyakusho>();
    keiyakusho_->setPivotX(scaleOriginPoint.x);
    keiyakusho_->setPivotY(scaleOriginPoint.y);
    // At y -350 the 340-high card ends 10 points above the stage, and x 10 centres its width of
    // 300 on 320. The zoomed place in the tween below is given for the pivot directly, without
    // cardPlace().
    const rt::Point above = cardPlace(10, -350), shown = cardPlace(10, 20);
    keiyakusho_->setPosition(above.x, above.y);
    addChild(keiyakusho_);
    // The zoom brings the buyer's signature line under the name box.
    velvane::TweenBuilder::build(0.85, keiyakusho_, "easeOut")
        .moveTo(shown.x, shown.y)
        .waitCompleteAndNext(0.5, keiyakusho_, "easeIn")
        .moveTo(240, 110)
        .scaleTo(2.2)
        .onComplete(whileAlive([this] { $d().delayFunc(whileAlive([this] { showNameEntry(); }), 0.1); }))
        .play();
}

// Puts up the native text box, the OK button and the hint, which stay until acceptName() takes all
// three away.
void OpeningBaseScene::showNameEntry() {
    xStageTextName_ = std::make_shared<velvane::XStageText>(initialName(), 28, 220, 56);
    xStageTextName_->setPosition(80, 160);
    addChild(xStageTextName_);
    okButton_ = std::make_shared<GameButton>("OK", 18, 180, 60);
    okButton_->setPosition(60, 260);
    okButton_->sigPush().add([this](const auto&) { onPushOk(); });
    addChild(okButton_);
    auto hint = velvane::TextFieldBuilder::build(NAME_HINT, 320, 48)
                    .fontName(tovaro::Platform::standardFontName())
                    .fontSize(14)
                    .color(0xFFFFFF)
                    .center()
                    .vAlign("center")
                    .toTextField();
    borderTextInputNameExplain_ = PartsFactory::createBorderTextField(hint, 0x000000);
    borderTextInputNameExplain_->setY(370);
    addChild(borderTextInputNameExplain_);
}

void OpeningBaseScene::onPushOk() {
    // A push that arrives after the entry has been taken down has no text to read.
    if (!xStageTextName_) return;
    const std::string name = xStageTextName_->text();
    // A refused name leaves the box and button in place, so the player can correct it and push
    // again.
    if (const auto error = nameError(name)) {
        velvane::DialogUtil::alert("エラー", *error);
        return;
    }
    acceptName(name);
}

// Expects the name entry and the card to be present, as it uses them without checks. The name is
// stored first, then the entry is cleared and the card signed.
void OpeningBaseScene::acceptName(const std::string& name) {
    $ud().playerName = name;
    xStageTextName_->removeFromParent();
    // The entry is over: the native box goes now and does not come back with the scene.
    xStageTextName_->disposeStageText();
    xStageTextName_.reset();
    // Written while the card is still zoomed in on the signature, so the player sees the name
    // appear before the card shrinks back.
    keiyakusho_->showPlayerName(name);
    okButton_->removeFromParent();
    okButton_.reset();
    borderTextInputNameExplain_->removeFromParent();
    borderTextInputNameExplain_.reset();
    const rt::Point above = cardPlace(10, -350), shown = cardPlace(10, 20);
    // Shrinks to the normal place in 0.85 seconds, then leaves upwards in 0.5. The card stays a
    // child above the stage, ready for showKeiyakushoSimple(), and the next step follows 0.85
    // seconds later.
    velvane::TweenBuilder::build(0.85, keiyakusho_, "easeOut")
        .moveTo(shown.x, shown.y)
        .scaleTo(1)
        .waitCompleteAndNext(0.5, keiyakusho_, "easeOut")
        .moveTo(above.x, above.y)
        .onComplete(whileAlive([this] { $d().delayFunc(whileAlive([this] { requestNextStep(); }), 0.85); }))
        .play();
}

// Lowers the card, holds it until a tap and sends it back up before the next step. A card left by
// showKeiyakusho() is reused with the name already on it.
void OpeningBaseScene::showKeiyakushoSimple() {
    const rt::Point above = cardPlace(10, -350), shown = cardPlace(10, 20);
    if (!keiyakusho_) {
        // A script without the contract before: a card with the name known so far.
        keiyakusho_ = std::make_shared<Keiyakusho>();
        keiyakusho_->setPivotX(scaleOriginPoint.x);
        keiyakusho_->setPivotY(scaleOriginPoint.y);
        keiyakusho_->setPosition(above.x, above.y);
        if ($ud().playerName) keiyakusho_->showPlayerName(*$ud().playerName);
        addChild(keiyakusho_);
    }
    velvane::TweenBuilder::build(0.85, keiyakusho_, "easeOut")
        .moveTo(shown.x, shown.y)
        .onComplete(whileAlive([this, above] {
            waitTap([this, above] {
                velvane::TweenBuilder::build(0.5, keiyakusho_, "easeOut")
                    .moveTo(above.x, above.y)
                    .onComplete(whileAlive([this] { requestNextStep(); }))
                    .play();
            });
        }))
        .play();
}

void OpeningBaseScene::runKurageUp() {
    kurageFace_ = std::make_shared<rt::Image>(TextureUtil_opening::TX_kurage_up());
    kurageFace_->setTouchable(false);
    const double x = centredX(*kurageFace_);
    // Starts right at the lower edge of the play area, out of view below it.
    kurageFace_->setPosition(x, PLAY_AREA_HEIGHT);
    addChild(kurageFace_);
    const auto& body = kurageBody();
    velvane::TweenBuilder::build(0.15, body, "easeOut").moveTo(body->x(), body->y() + 10).fadeTo(0).play();
    // Waits out the 0.15 seconds in which the body sinks and fades, so the face rises only after
    // it. The face stops with its lowest 10 points below the edge: 300 high, it ends at y 140.
    $d().delayFunc(whileAlive([this, x] {
                       velvane::TweenBuilder::build(0.15, kurageFace_, "easeOut")
                           .moveTo(x, PLAY_AREA_HEIGHT - kurageFace_->height() + 10)
                           .onComplete(whileAlive([this] { requestNextStep(); }))
                           .play();
                   }),
                   0.15);
}

void OpeningBaseScene::runKurageBody() {
    if (kurageFace_) {
        auto face = kurageFace_;
        velvane::TweenBuilder::build(0.15, face, "easeOut")
            .moveTo(face->x(), PLAY_AREA_HEIGHT)
            .onComplete(whileAlive([this, face] {
                face->removeFromParent();
                // Cleared only if no newer face has taken its place during the slide.
                if (kurageFace_ == face) kurageFace_.reset();
                requestNextStep();
            }))
            .play();
    } else {
        // Without a face there is nothing to wait for, so the next step is requested before the
        // body has begun to return.
        requestNextStep();
    }
    // Runs in both cases and overlaps the face's way down. The body goes to a fixed place instead
    // of back by 10 points, so repeated changes cannot make it drift.
    $d().delayFunc(whileAlive([this] {
                       velvane::TweenBuilder::build(0.1, kurageBody(), "easeOut")
                           .moveTo(106, KURAGE_BODY_Y)
                           .fadeTo(1)
                           .play();
                   }),
                   0.05);
}

void OpeningBaseScene::onScriptEnd() {
    // The scene is gone by the time the job runs on the black screen: it keeps values only.
    auto job = [flag = completeFlagId_, restartsBuilding = restartsBuilding_] {
        // The flag id is used as an index and must lie within the stored flags.
        $ud().flags[static_cast<size_t>(flag)] = true;
        // Replaced only now because the second game's contract card prints the building's old name
        // during the story.
        $ud().apartName = ApartNameCreator::createName();
        if (restartsBuilding) $ud().startDate = velvane::DateSource::currentDate();
        if (GlobalTab::instance) GlobalTab::instance->setVisible(true);
        if (GlobalHeader::instance) GlobalHeader::instance->setVisible(true);
        velvane::XSoundManager::instance().playBgmLoop(SoundHolder::createMainBgm(), 0.3);
    };
    // The condition is true from the start, so the loading scene has nothing to wait for beyond
    // its own work.
    auto loading = velvane::make<velvane::ConditionallyLoadingScene>(
        velvane::QuadUtil::createStageSizeQuad(0x000000, 1), velvane::SceneClass::of<ApartScene>(), [] { return true; },
        job, velvane::SceneTransitionFactory::createFadeOutIn(0x000000, 0.01, 0.01, 0.2));
    $d().replaceScene(loading, velvane::SceneTransitionFactory::createFadeOutIn(0x000000, 0.3, 0.1, 0.01));
}

}  // namespace purrloft
