#pragma once
// A headless app with the framework started on the 320 x 480 stage, the platform initialised
// with a test settings record, the two platform fonts registered and the interface and balloon
// atlases loaded, as the platform's start-up leaves them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/display/BitmapFont.h"
#include "runtime/display/TextField.h"
#include "support/HeadlessApp.h"
#include "support/UncaughtErrors.h"
#include "tovaro/FakeApplicationSetting.h"
#include "tovaro/Platform.h"
#include "tovaro/TovaroAtlasDefinition.h"
#include "tovaro/TovaroFukidashiAtlasDefinition.h"
#include "velvane/Director.h"
#include "velvane/Velvane.h"
#include "velvane/display/texture/TextureManager.h"

namespace tovaro::test {

class TovaroTestApp : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::resetForTest();
        rt::TextField::resetFonts();
        headless = std::make_unique<rt::test::HeadlessApp>();
        errors = std::make_unique<rt::test::UncaughtErrors>(headless->app());
        velvane::Velvane::init(headless->stage(), 320, 480, [] {});
        for (const char* font : {"standard_font", "level_font"})
            rt::TextField::registerBitmapFont(
                rt::BitmapFont::fromFiles(headless->assetsDir() + "/fonts/" + font + ".xml"), font);
        setting = std::make_shared<FakeApplicationSetting>();
        Platform::init(setting, "level_font", "standard_font");
        auto& textures = velvane::TextureManager::instance();
        textures.prepareLoadByInfo(Platform::tovaroAtlasDefinition());
        textures.prepareLoadByInfo(Platform::tovaroFukidashiAtlasDefinition());
    }

    void TearDown() override {
        velvane::TextureManager::resetForTest();
        velvane::Velvane::resetForTest();
        Platform::resetForTest();
        rt::TextField::resetFonts();
        errors.reset();
        headless.reset();
    }

    velvane::Director& director() { return velvane::Director::instance(); }
    rt::Stage& stage() { return headless->stage(); }
    // Writes a screenshot under the build's test output folder and returns its path.
    std::string screenshot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(PURRLOFT_BUILD_ASSET_DIR) / ".." / ".." / "test-shots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        headless->screenshot(path);
        return path;
    }

    std::unique_ptr<rt::test::HeadlessApp> headless;
    std::unique_ptr<rt::test::UncaughtErrors> errors;
    std::shared_ptr<FakeApplicationSetting> setting;
};

}  // namespace tovaro::test
