#pragma once
// A headless app with the framework on the 320 x 480 stage, the platform's fonts and settings
// that the drawn dialogs read, recording native overlays and a recording system browser.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/app/SystemBrowser.h"
#include "runtime/display/BitmapFont.h"
#include "runtime/display/TextField.h"
#include "runtime/native/FakeOverlays.h"
#include "support/HeadlessApp.h"
#include "support/UncaughtErrors.h"
#include "tovaro/FakeApplicationSetting.h"
#include "tovaro/Platform.h"
#include "velvane/Director.h"
#include "velvane/Velvane.h"
#include "velvane/display/button/SpriteButton.h"
#include "velvane/display/dialog/AbstractDialogWindow.h"
#include "velvane/display/dialog/DialogUtil.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/native_stage/XStageTextManager.h"

namespace velvane::test {

class DialogTestApp : public ::testing::Test {
protected:
    void SetUp() override {
        tovaro::Platform::resetForTest();
        rt::TextField::resetFonts();
        rt::AppOptions options;
        options.windowWidth = 640;
        options.windowHeight = 960;
        headless = std::make_unique<rt::test::HeadlessApp>(options);
        errors = std::make_unique<rt::test::UncaughtErrors>(headless->app());
        overlays = std::make_unique<rt::native::FakeOverlays>(&headless->app());
        Velvane::init(headless->stage(), 320, 480, [] {});
        rt::TextField::registerBitmapFont(
            rt::BitmapFont::fromFiles(headless->assetsDir() + "/fonts/standard_font.xml"), "standard_font");
        tovaro::Platform::init(std::make_shared<tovaro::test::FakeApplicationSetting>(), "standard_font",
                               "standard_font");
        rt::SystemBrowser::setOpenerForTest([this](const std::string& url) { browsed.push_back(url); });
    }

    void TearDown() override {
        rt::SystemBrowser::setOpenerForTest(nullptr);
        DialogUtil::resetForTest();
        NativeUi::resetForTest();
        XStageTextManager::resetForTest();
        Velvane::resetForTest();
        tovaro::Platform::resetForTest();
        rt::TextField::resetFonts();
        overlays.reset();
        errors.reset();
        headless.reset();
    }

    Director& director() { return Director::instance(); }
    // Frames of 1/60 s until an opening (0.2 s) or a closing (0.15 s) has run its course.
    void settle() { headless->advanceSeconds(0.3); }

    template <class W>
    std::shared_ptr<W> currentWindow() {
        auto dialog = DialogUtil::currentDialog();
        return dialog ? std::dynamic_pointer_cast<W>(dialog->window()) : nullptr;
    }
    std::string currentTitle() {
        auto dialog = DialogUtil::currentDialog();
        return dialog ? dialog->window()->title() : "(none)";
    }
    // A tap on the middle of the button, in stage points.
    void tap(const SpriteButtonPtr& button) {
        const rt::Point p = button->localToGlobal({button->buttonWidth() / 2, button->buttonHeight() / 2});
        headless->tap(p.x, p.y);
    }
    // The texts shown by native fields, in creation order.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (auto* field : overlays->shownFields()) texts.push_back(field->text());
        return texts;
    }

    std::unique_ptr<rt::test::HeadlessApp> headless;
    std::unique_ptr<rt::test::UncaughtErrors> errors;
    std::unique_ptr<rt::native::FakeOverlays> overlays;
    std::vector<std::string> browsed;
};

}  // namespace velvane::test
