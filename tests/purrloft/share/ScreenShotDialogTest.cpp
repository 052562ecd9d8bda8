#include "purrloft/share/ScreenShotDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../MainScreenTestApp.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/resources/TextureUtil_share.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/share/SaveImageHelper.h"
#include "purrloft/share/ShareUtil.h"
#include "purrloft/share/ShowScreenshotWinThread.h"
#include "runtime/base/Error.h"
#include "runtime/data/Bitmap.h"
#include "runtime/native/DesktopCameraRoll.h"
#include "runtime/native/FakeCameraRoll.h"
#include "runtime/native/FakeShareSheet.h"
#include "runtime/storage/Directories.h"
#include "runtime/storage/File.h"
#include "velvane/DirectorSprite.h"
#include "velvane/display/AlertToast.h"
#include "velvane/display/texture/TextureManager.h"

namespace purrloft::test {
namespace {

// A camera roll that never answers.
class SilentCameraRoll : public rt::native::CameraRoll {
public:
    // Claims support so that a save gets past that check and on to the permission request.
    bool supportsAddBitmapData() const override { return true; }
    // The callback is dropped, so the save waits here and only its own time limit can end it.
    void requestPermission(std::function<void(rt::native::PermissionStatus)>) override {}
    void addBitmapData(const rt::Bitmap&, std::function<void()>, std::function<void(const std::string&)>) override {}
};

class ScreenShotDialogTest : public MainScreenTestApp {
protected:
    rt::DisplayObjectPtr window() { return director().topContainer()->getChildByName(ScreenShotDialog::NAME); }
    // Null both when no window is up and when the child of that name is of another type.
    std::shared_ptr<ScreenShotDialog> dialog() { return std::dynamic_pointer_cast<ScreenShotDialog>(window()); }
    // Opens the window from the money screen's camera button and waits for its slide.
    void open() {
        headless->tap(300, 48);
        advance(1);
        ASSERT_NE(dialog(), nullptr);
    }
    // The window's resting place (10, 15), the button's place in it and a few points more to land
    // inside: (82, 365). While the window is still sliding in, this point would miss the button.
    void tapSave() { headless->tap(10 + 52 + 20, 15 + 338 + 12); }
    void tapShare() { headless->tap(10 + 168 + 20, 15 + 338 + 12); }
    void tapClose() { headless->tap(295, 15); }
    std::string toastText() {
        auto toast = director().directorSprite()->getChildByName(velvane::Director::NAME_TOAST);
        auto* box = dynamic_cast<rt::DisplayObjectContainer*>(toast.get());
        // Without a toast the cast gives null and the text is empty, so a missing toast fails a
        // comparison instead of crashing the test.
        if (!box) return "";
        for (int i = 0; i < box->numChildren(); ++i)
            if (auto* field = dynamic_cast<rt::TextField*>(box->getChildAt(i).get())) return field->text();
        return "";
    }
};

TEST_F(ScreenShotDialogTest, OnlyTheFlowMakesTheWindow) {
    launchOnMoneyScreen();
    try {
        ScreenShotDialog dialog;
        // Reached only if the constructor returns, since a refusal jumps straight to the handler.
        FAIL() << "made";
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "直接コンストラクタを呼び出すことはできません");
    }
}

TEST_F(ScreenShotDialogTest, TheWindowShowsTheGameAreaAndGivesEverythingBackWhenClosed) {
    launchOnMoneyScreen();
    auto scene = director().runningScene();
    int closed = 0;
    ScreenShotDialog::show("sentence", [&] { ++closed; });
    // The screen stops taking touches at once, before the window exists.
    EXPECT_FALSE(scene->touchable());
    // A few frames bring the window into being, but its slide from above has only begun: it is
    // still higher than the stage and does not take touches yet.
    step(3);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(velvane::TextureManager::instance().isLoaded("share"));
    EXPECT_EQ(dialog()->x(), 10);
    EXPECT_LT(dialog()->y(), 0);
    EXPECT_FALSE(dialog()->touchable());
    EXPECT_TRUE(GlobalTab::instance->isLocked());
    advance(0.6);
    EXPECT_EQ(dialog()->y(), 15);
    EXPECT_TRUE(dialog()->touchable());
    // The picture: the header, the scene and the tab bar, scaled to 0.7.
    EXPECT_NEAR(dialog()->screenshot()->width(), 224, 0.5);
    EXPECT_NEAR(dialog()->screenshot()->height(), 301, 0.5);
    EXPECT_EQ(dialog()->screenshot()->x(), 38);
    EXPECT_EQ(dialog()->saveButton()->label(), "端末に保存");
    EXPECT_EQ(dialog()->shareButton()->label(), "シェアする");
    // Touches reach the window, not the screen below: the money screen's camera is covered.
    headless->tap(300, 48);
    advance(1);
    EXPECT_EQ(closed, 0);

    tapClose();
    // The window is gone right after the tap, while the callback and the release of its textures
    // are checked a little later.
    EXPECT_EQ(window(), nullptr);
    advance(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(velvane::TextureManager::instance().isLoaded("share"));
    EXPECT_TRUE(scene->touchable());
    EXPECT_FALSE(GlobalTab::instance->isLocked());
    EXPECT_EQ(director().topContainer()->getChildByName("close"), nullptr);

    // A screen that did not take touches before gets that back too.
    scene->setTouchable(false);
    ScreenShotDialog::show("again");
    advance(1);
    tapClose();
    advance(0.2);
    EXPECT_FALSE(scene->touchable());
}

TEST_F(ScreenShotDialogTest, TheCropIsWholePixelsInsideTheCapture) {
    struct Case {
        double scale;
        int fullWidth, fullHeight;
        int width, height;
    };
    // The wanted size is 320 by 430 times the scale, limited by the capture. At scale 1.5 that is
    // 480 by 645; at scale 2 it would be 640 by 860, but a capture of 600 by 800 holds it to that.
    // Scale 0 gives an empty crop.
    for (const Case& c : {Case{1, 320, 480, 320, 430}, Case{2, 640, 960, 640, 860}, Case{1.5, 480, 720, 480, 645},
                          Case{1.1, 352, 528, 352, 473}, Case{2, 600, 800, 600, 800}, Case{0, 10, 10, 0, 0}}) {
        const auto crop = ShowScreenshotWinThread::cropFor(c.scale, c.fullWidth, c.fullHeight);
        EXPECT_EQ(crop.width, c.width) << c.scale;
        EXPECT_EQ(crop.height, c.height) << c.scale;
    }
}

TEST_F(ScreenShotDialogTest, SavingGoesThroughThePermissionToTheCameraRollAndEachEndingHasItsToast) {
    launchOnMoneyScreen();
    // Made after the launch because it needs the running app, through which its answers arrive on
    // a later frame.
    rt::native::FakeCameraRoll roll(&headless->app());
    open();
    struct Case {
        bool supported;
        rt::native::PermissionStatus permission;
        std::optional<std::string> error;
        std::string toast;
        size_t added;
    };
    const Case cases[] = {
        {true, rt::native::PermissionStatus::Granted, std::nullopt, "画像を保存しました", 1},
        {true, rt::native::PermissionStatus::Denied, std::nullopt, "保存権限を取得出来ませでした。", 0},
        {true, rt::native::PermissionStatus::Granted, std::string("disk full"), "画像を保存に失敗しました", 0},
        {false, rt::native::PermissionStatus::Granted, std::nullopt, "端末保存に対応していない機種です", 0},
    };
    // One window serves all four rounds, so each also shows that the round before left it usable.
    for (const Case& c : cases) {
        roll.supported = c.supported;
        roll.permission = c.permission;
        roll.addError = c.error;
        // Emptied each time, so the count below belongs to this round alone.
        roll.added.clear();
        tapSave();
        // The camera roll answers on a later frame; meanwhile the window takes no touches.
        if (c.supported) {
            // Checked only with support, because without it there is no answer to wait for.
            EXPECT_FALSE(dialog()->touchable()) << c.toast;
        }
        step(3);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(roll.added.size(), c.added) << c.toast;
        // The window's controls work again.
        EXPECT_TRUE(dialog()->touchable()) << c.toast;
        // Time for this toast to pass, so that the next round does not read the old text.
        advance(2);
    }
}

TEST_F(ScreenShotDialogTest, OnAndroidARefusedPictureBecomesAJpegInTheDocumentsFolder) {
    launch(DebugSettingHolder::RELEASE, "Linux; Android");
    saveWithFlags({FlagId::COMPLETE_OPENING, FlagId::TUTORIAL_END_APART_INTRO});
    // The second launch starts from the flags just saved and so reaches the money screen, under
    // the same Android system name.
    launch(DebugSettingHolder::RELEASE, "Linux; Android");
    step(2);
    rt::native::FakeCameraRoll roll(&headless->app());
    roll.addError = "refused";
    open();
    tapSave();
    step(3);
    const std::string folder = rt::Directories::current().documentsDirectory();
    const auto files = rt::File::list(folder);
    ASSERT_EQ(files.size(), 1u);
    // The name has 17 digits, from the year down to the millisecond, and the four characters of
    // the extension.
    EXPECT_EQ(files[0].size(), 21u);
    EXPECT_EQ(files[0].substr(17), ".jpg");
    EXPECT_EQ(toastText(), folder + files[0] + "として保存しました");
    const rt::Bitmap jpeg = rt::Bitmap::readFile(folder + files[0]);
    // The texture's width is in points; times its scale it gives the pixels, so the file keeps the
    // full resolution of the capture.
    EXPECT_EQ(jpeg.width(), dialog()->screenshot()->texture()->width() * dialog()->screenshot()->texture()->scale());
}

TEST_F(ScreenShotDialogTest, TheFallbackFileIsNamedByTheLocalMomentToTheMillisecond) {
    // TZ is Asia/Tokyo: 31 January 2016, 13:05:09.042 local time.
    const double ms = 1454213109042.0;
    EXPECT_EQ(SaveImageHelper::fallbackFileName(ms), "20160131130509042.jpg");
}

TEST_F(ScreenShotDialogTest, ACameraRollThatNeverAnswersFailsTheSaveInTime) {
    launchOnMoneyScreen();
    SilentCameraRoll roll;
    open();
    tapSave();
    // One second before the limit the save is still pending; the two seconds after it carry the
    // test past the limit, where the window is freed and the failure is told.
    advance(SaveImageHelper::TIME_OUT_SECONDS - 1);
    EXPECT_FALSE(dialog()->touchable());
    advance(2);
    EXPECT_TRUE(dialog()->touchable());
    EXPECT_EQ(toastText(), "画像を保存に失敗しました");
}

TEST_F(ScreenShotDialogTest, TheDesktopCameraRollWritesAReadablePngInThePicturesFolder) {
    launchOnMoneyScreen();
    rt::native::DesktopCameraRoll roll(headless->app());
    open();
    tapSave();
    step(3);
    EXPECT_EQ(toastText(), "画像を保存しました");
    ASSERT_FALSE(roll.lastSaved().empty());
    // A prefix test: the file lies under the pictures folder, whatever its name.
    EXPECT_EQ(roll.lastSaved().rfind(rt::Directories::current().picturesDirectory(), 0), 0u);
    const rt::Bitmap png = rt::Bitmap::readFile(roll.lastSaved());
    // Checks the shape without fixing the scale: a height of 860 asks for 320 * 860 / 430 = 640
    // pixels of width.
    EXPECT_EQ(png.width(), 320 * png.height() / 430);
    // The header's strip at the top, the tab bar near the bottom: not a blank picture.
    EXPECT_NE(png.getPixel(png.width() / 2, 2), png.getPixel(png.width() / 2, png.height() / 2));
}

TEST_F(ScreenShotDialogTest, ShareHandsTheSentenceAndPictureToTheSheetOneAtATime) {
    launchOnMoneyScreen();
    rt::native::FakeShareSheet sheet(&headless->app());
    // A recognisable amount of rent, set before the window opens so that the sentence made for it
    // contains the number.
    $g().rent->setCurrentGold(321);
    open();
    tapShare();
    // No frame passes between the two taps, so the first share is still unanswered and the second
    // must not reach the sheet.
    tapShare();
    ASSERT_EQ(sheet.shared.size(), 1u);
    EXPECT_EQ(sheet.shared[0].text,
              std::dynamic_pointer_cast<MoneyScene>(director().runningScene())->createShareMessage());
    EXPECT_NE(sheet.shared[0].text.find("家賃は321Gたまってるよ！"), std::string::npos);
    ASSERT_TRUE(sheet.shared[0].picture);
    EXPECT_GT(sheet.shared[0].picture->width(), 0);
    EXPECT_EQ(sheet.shared[0].link, "");
    // The sheet answers through the app on a later frame, which frees the button.
    step(3);
    // Answered: the next share goes out; the window stays.
    tapShare();
    EXPECT_EQ(sheet.shared.size(), 2u);
    EXPECT_NE(dialog(), nullptr);
}

TEST_F(ScreenShotDialogTest, WithoutShareSupportTheOneButtonDialogTells) {
    launchOnMoneyScreen();
    rt::native::FakeShareSheet sheet(&headless->app());
    sheet.supported = false;
    open();
    tapShare();
    // The dialog is there without any frame in between, and the sheet is never asked.
    ASSERT_EQ(dialogs->numOpen(), 1);
    EXPECT_EQ(dialogs->shown().back().title, "");
    EXPECT_EQ(dialogs->shown().back().message, "この端末はシェアには対応していません");
    EXPECT_TRUE(sheet.shared.empty());
    EXPECT_NE(dialog(), nullptr);
}

TEST_F(ScreenShotDialogTest, AShareSheetThatNeverAnswersFreesTheButtonInTime) {
    launchOnMoneyScreen();
    rt::native::FakeShareSheet sheet;  // without the app its events never come
    open();
    tapShare();
    advance(ShareUtil::TIME_OUT_SECONDS - 1);
    // Still one second short of the limit, so this tap is ignored and the count stays at 1.
    tapShare();
    EXPECT_EQ(sheet.shared.size(), 1u);
    // Now one second past the limit: the unanswered share is given up and the next tap goes out.
    advance(2);
    tapShare();
    EXPECT_EQ(sheet.shared.size(), 2u);
}

}  // namespace
}  // namespace purrloft::test
