/*
 * Builds the share screen and carries its text to the networks or to the mail program. The tick
 * record in checkState_ feeds the rows, and the boxes write their changes back to it. Sharing
 * reads the ticked boxes, checks the input and passes everything to ShareService, whose responses
 * come back through onShared. Rows are rebuilt after a login and after a failed share, so they
 * follow the account's current links.
 */
#include "tovaro/sns/ShareScene.h"

#include "runtime/app/SystemBrowser.h"
#include "runtime/base/Number.h"
#include "runtime/base/Text.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Texture.h"
#include "runtime/net/UrlEncoding.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/account/InstantLoginScene.h"
#include "tovaro/display/Checkbox.h"
#include "tovaro/display/LoadingIcon.h"
#include "tovaro/display/TovaroBg.h"
#include "tovaro/display/UiHelper.h"
#include "tovaro/path/PlatformFile.h"
#include "tovaro/sns/ShareResponse.h"
#include "tovaro/sns/ShareService.h"
#include "tovaro/util/TovaroResourcesUtil.h"
#include "velvane/Director.h"
#include "velvane/development/Console.h"
#include "velvane/display/button/ImageButton.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/XStageText.h"
#include "velvane/util/ObjectUtil.h"
#include "velvane/util/ScaleUtil.h"

namespace tovaro {

namespace {

// Shared by all scenes in the process and not written to disk, so the check for a repeated text
// also works on a newly opened screen.
std::string& lastText() {
    static std::string text;
    return text;
}

// The member pointer lets refreshRows ask the account about any network without a branch per name.
struct Network {
    const char* provider;
    const char* linkedPicture;
    const char* unlinkedPicture;
    bool (AccountService::*linked)() const;
};

// The order here sets both the rows from left to right and the order in which share passes the
// providers on.
constexpr Network NETWORKS[] = {
    {"twitter", "ui00330000", "ui00340000", &AccountService::isLoginByTwitter},
    {"mixi", "ui00310000", "ui00320000", &AccountService::isLoginByMixi},
    {"facebook", "ui00270000", "ui00280000", &AccountService::isLoginByFacebook},
};

rt::Value emptyRecord() {
    rt::Value record = rt::Value::object();
    for (const char* name : {"mixi", "facebook", "twitter"}) record.asObject().set(name, false);
    return record;
}

// Anything but a Boolean true counts as unticked, so a stored 1 or "true" does not tick a box.
bool ticked(const rt::Value& record, const std::string& provider) {
    const rt::Value v = record.get(provider);
    return v.isBool() && v.asBool();
}

// RFC 6068: every line break of the body as CR LF.
std::string withCrLf(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // Skips the LF of a CR LF pair so that it gives one break, not two: "a\r\nb\rc\n"
            // becomes "a\r\nb\r\nc\r\n".
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\r\n";
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// A record that is passed in but is not an object is replaced by the stored one, yet ownsRecord_
// stays false, so no save on deactivation is registered.
ShareScene::ShareScene(std::string defaultMessage, std::optional<rt::Value> checkState)
    : defaultMessage_(std::move(defaultMessage)), ownsRecord_(!checkState) {
    checkState_ = checkState && checkState->isObject() ? *checkState : readCheckState();
    if (ownsRecord_) sigSceneDeactive().add([this](const velvane::ScenePtr&) { saveCheckState(); });
}

const std::string& ShareScene::lastShareText() { return lastText(); }
void ShareScene::resetForTest() { lastText().clear(); }

// Copies just the three known names into a fresh record, so callers find a Boolean for each of
// them whatever the file held.
rt::Value ShareScene::readCheckState() {
    rt::Value record = emptyRecord();
    try {
        const rt::Value stored = velvane::ObjectUtil::readObject(PlatformFile::SHARE_SETTING());
        if (stored.isObject())
            for (const char* name : {"mixi", "facebook", "twitter"}) record.asObject().set(name, ticked(stored, name));
    } catch (const std::exception& e) {
        // A damaged record counts as none.
        velvane::Console::warning(std::string("share_setting: ") + e.what());
    }
    return record;
}

// A failed write is only logged; the ticks stay in memory and the share or login that asked for
// the save goes on.
void ShareScene::saveCheckState() {
    try {
        velvane::ObjectUtil::writeObject(PlatformFile::SHARE_SETTING(), checkState_);
    } catch (const std::exception& e) {
        velvane::Console::warning(std::string("share_setting: ") + e.what());
    }
}

void ShareScene::initDisplay() {
    addChild(std::make_shared<TovaroBg>());
    auto title = std::make_shared<rt::Image>(TovaroResourcesUtil::titleShare());
    title->setPosition(108, 12);
    addChild(title);
    addChild(UiHelper::createReturnButton());

    textInput_ = std::make_shared<velvane::XStageText>(defaultMessage_, 16, 296, 220);
    textInput_->setMultiline(true);
    textInput_->setPosition(12, 60);
    addChild(textInput_);

    auto shareButton = std::make_shared<velvane::ImageButton>("share", TovaroResourcesUtil::buttonShareSns());
    shareButton->setPosition(43, 342);
    shareButton->sigTouch().add([this](const velvane::VelvaneButtonPtr&) { share(); });
    addChild(shareButton);
    auto mailButton = std::make_shared<velvane::ImageButton>("mail", TovaroResourcesUtil::buttonShareMail());
    mailButton->setPosition(43, 416);
    mailButton->sigTouch().add([this](const velvane::VelvaneButtonPtr&) { sendMail(); });
    addChild(mailButton);

    // rows_ has to exist before refreshRows, which empties and refills it without a null check.
    rows_ = std::make_shared<rt::Sprite>();
    addChild(rows_);
    refreshRows();
}

// Gives null before initDisplay has run, and for a name that has no row.
std::shared_ptr<rt::Sprite> ShareScene::row(const std::string& provider) const {
    return rows_ ? std::dynamic_pointer_cast<rt::Sprite>(rows_->getChildByName(provider)) : nullptr;
}

// Rebuilds all rows from the account's links and checkState_. The box or login button must be
// added first in its row, because share looks for the box at child index 0. With ROW_X 23 and
// ROW_STEP 102 the rows start at x 23, 125 and 227.
void ShareScene::refreshRows() {
    rows_->removeChildren();
    AccountService& account = AccountService::instance();
    double x = ROW_X;
    for (const Network& network : NETWORKS) {
        auto row = std::make_shared<rt::Sprite>();
        row->setName(network.provider);
        row->setPosition(x, ROW_Y);
        const std::string provider = network.provider;
        const bool linked = (account.*network.linked)();
        if (linked) {
            auto box = std::make_shared<Checkbox>(provider, ticked(checkState_, provider));
            box->setPosition(0, 5);
            // Changes memory only; the file follows at the next saveCheckState.
            box->sigChange().add([this, provider](bool checked) { checkState_.asObject().set(provider, checked); });
            row->addChild(box);
        } else {
            auto login = std::make_shared<velvane::ImageButton>(provider, TovaroResourcesUtil::checkboxOff());
            login->setPosition(0, 5);
            login->sigTouch().add([this, provider](const velvane::VelvaneButtonPtr&) { startLogin(provider); });
            row->addChild(login);
        }
        auto picture = std::make_shared<rt::Image>(
            TovaroResourcesUtil::getTexture(linked ? network.linkedPicture : network.unlinkedPicture));
        picture->setPosition(35, 0);
        row->addChild(picture);
        rows_->addChild(row);
        x += ROW_STEP;
    }
}

// The callback may run after the scene is gone, hence the weak pointer beside the raw this. If the
// network is still not linked, the true in the record has no effect on a share, since its row
// keeps a login button and no box.
void ShareScene::startLogin(const std::string& provider) {
    velvane::Director::instance().pushScene(
        velvane::make<InstantLoginScene>(provider), velvane::SceneTransitionFactory::createSlideToLeft(0.2),
        [weak = std::weak_ptr<rt::DisplayObject>(weak_from_this()), this, provider](const velvane::Director::Params&) {
            if (!weak.lock()) return;
            // Whatever the outcome: a network linked later starts ticked.
            checkState_.asObject().set(provider, true);
            saveCheckState();
            refreshRows();
        });
}

// Saves the ticks before checking anything, so they are kept even when the share is refused. The
// checks run in a fixed order and stop at the first failure: no network, no text, repeated text.
void ShareScene::share() {
    if (sharing_) return;
    saveCheckState();
    std::vector<std::string> providers;
    for (const Network& network : NETWORKS) {
        // A row with a login button fails the cast and gives null, so an unlinked network is left
        // out.
        auto box = row(network.provider) ? std::dynamic_pointer_cast<Checkbox>(row(network.provider)->getChildAt(0)) : nullptr;
        if (box && box->isChecked()) providers.push_back(network.provider);
    }
    const std::string text = textInput_->text();
    if (providers.empty()) {
        velvane::DialogUtil::alert("エラー", "シェアをするサービスをTwitter、mixi、Facebookの中から1つ以上、選んでください");
        return;
    }
    // Has to come before the comparison with lastText, which starts empty and would report an
    // empty text as already shared.
    if (text.empty()) {
        velvane::DialogUtil::alert("エラー", "シェアするテキストが入力されていません");
        return;
    }
    // Compares the text alone: another image or another choice of networks does not make the same
    // text count as new.
    if (text == lastText()) {
        velvane::DialogUtil::alert("エラー", "既に同じ内容をシェアしています");
        return;
    }
    // Set before the call, because shareImage can run done before it returns when the picture is
    // too large; setting it afterwards would block every further share from this scene.
    sharing_ = true;
    LoadingIcon::show();
    auto done = [weak = std::weak_ptr<rt::DisplayObject>(weak_from_this()), this,
                 text](const std::vector<ShareResponse>& responses) {
        // Hidden before the scene check, so the icon goes away even when the scene no longer
        // exists.
        LoadingIcon::hide();
        if (weak.lock()) onShared(text, responses);
    };
    if (imageUrl_)
        ShareService::shareImageUrl(text, *imageUrl_, providers, done);
    else if (imageData_)
        ShareService::shareImage(text, *imageData_, providers, done);
    else
        ShareService::share(text, providers, done);
}

// One failed network is enough to leave lastText as it was, so the same text can be sent again.
// Each failure adds one line with provider, code and message to a single alert.
void ShareScene::onShared(const std::string& text, const std::vector<ShareResponse>& responses) {
    sharing_ = false;
    std::string failures;
    for (const ShareResponse& response : responses)
        if (!response.result)
            failures += response.providerName + "でのシェアに失敗しました。（" + rt::numberToString(response.errorCode) + ":" +
                        response.errorMessage + "）\n";
    if (failures.empty()) {
        lastText() = text;
        velvane::DialogUtil::alert("完了", "シェアが完了しました");
        return;
    }
    refreshRows();
    velvane::DialogUtil::alert("エラー", failures);
}

// Encoding the text keeps an "&" in it from starting a new mail field; a body of "a\nb" becomes
// "a%0D%0Ab".
std::string ShareScene::mailAddress(const std::string& text) {
    using rt::net::UrlEncoding;
    return "mailto:?subject=" + UrlEncoding::percentEncode("シェア", "-._~") +
           "&body=" + UrlEncoding::percentEncode(withCrLf(text), "-._~");
}

void ShareScene::sendMail() {
    const std::string text = textInput_->text();
    // Counts UTF-16 units, so an emoji outside the basic plane takes two. Exactly 1000 units pass
    // and 1001 are refused; an empty text is let through.
    if (rt::utf16Length(text) > MAIL_TEXT_LIMIT) {
        velvane::DialogUtil::alert("エラー", "メールで送れるのは" + rt::numberToString(static_cast<double>(MAIL_TEXT_LIMIT)) + "文字までです");
        return;
    }
    rt::SystemBrowser::navigateToURL(mailAddress(text), true);
}

void ShareScene::attachImage(const std::string& imageUrl, rt::DisplayObjectPtr previewImage) {
    imageUrl_ = imageUrl;
    showPreview(std::move(previewImage));
}

void ShareScene::attachImageData(const rt::Bitmap& bitmap) {
    imageData_ = bitmap;
    // An attached address keeps its preview, matching share, which prefers the address to the
    // bitmap.
    if (!imageUrl_) showPreview(std::make_shared<rt::Image>(rt::Texture::fromBitmap(bitmap)));
}

// Replaces the current preview; a null one just removes it. The bounds are taken in the preview's
// own coordinates and fitted to the 52 by 52 square. Its bottom right corner stays at (304, 276),
// so a fitted size of 52 by 26 is placed at (252, 250).
void ShareScene::showPreview(rt::DisplayObjectPtr preview) {
    if (preview_) preview_->removeFromParent();
    preview_ = std::move(preview);
    if (!preview_) return;
    const rt::Rectangle bounds = preview_->getBounds(preview_.get());
    const rt::Rectangle fit =
        velvane::ScaleUtil::getFitRect({0, 0, bounds.width, bounds.height}, PREVIEW_SIZE, PREVIEW_SIZE);
    preview_->setWidth(fit.width);
    preview_->setHeight(fit.height);
    preview_->setPosition(304 - fit.width, 276 - fit.height);
    addChild(preview_);
}

}  // namespace tovaro
