// The money screen drawn headless with the game's own fonts and atlases: an empty box, a full
// box, a fever's start with its particles and the screenshot window. With
// PURRLOFT_SCREENSHOTS=1 in the environment the pictures are written to screenshots/ in the
// build tree, to be looked at, and the saves they start from to screenshots/saves/, for the
// program's scripted runs: from the build folder, for each save NAME,
//   cp -r screenshots/saves/NAME /tmp/NAME && mkdir -p shots &&
//   bin/purrloft --headless --data-dir /tmp/NAME --input ../tests/purrloft/scenes/money/shots/NAME.txt
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../MainScreenTestApp.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/scenes/money/RentBox.h"
#include "tovaro/level/UserLevel.h"
#include "purrloft/share/ScreenShotDialog.h"
#include "purrloft/ui/GlobalHeader.h"
#include "purrloft/ui/OccurFeverEffect.h"

namespace purrloft::test {
namespace {

namespace fs = std::filesystem;

class MoneySceneShotTest : public MainScreenTestApp {
protected:
    std::shared_ptr<MoneyScene> money() { return std::dynamic_pointer_cast<MoneyScene>(director().runningScene()); }

    static bool wanted() {
        const char* value = std::getenv("PURRLOFT_SCREENSHOTS");
        return value && std::string(value) == "1";
    }
    static fs::path shotDir() {
        const fs::path dir = fs::path(PURRLOFT_BUILD_ASSET_DIR).parent_path().parent_path() / "screenshots";
        fs::create_directories(dir);
        return dir;
    }
    void shot(const std::string& name) {
        if (wanted()) headless->screenshot((shotDir() / (name + ".png")).string());
    }
    // The game as it stands now, saved, as the data folder of a later run.
    void keepSave(const std::string& name) {
        if (!wanted()) return;
        $g().saveAllData(true);
        const fs::path target = shotDir() / "saves" / name;
        fs::remove_all(target);
        fs::create_directories(target);
        fs::copy(dataDir->path(), target, fs::copy_options::recursive);
    }

    // Everything the screen shows, but its background and the falling coins, stays between the
    // header and the tab bar.
    void expectInsideTheSceneView() {
        auto scene = money();
        for (int i = 1; i < scene->numChildren(); ++i) {
            const auto child = scene->getChildAt(i);
            if (!child->visible() || child == scene->feverOverlay()) continue;
            rt::Rectangle b = child->getBounds(nullptr);
            if (child == scene->rentBox()) b = scene->rentBox()->boxImage()->getBounds(nullptr);
            // A texture button counts its picture, not its wider touch area.
            if (auto button = std::dynamic_pointer_cast<velvane::VelvaneButton>(child))
                b = rt::Rectangle{button->x(), button->y(), button->buttonWidth(), button->buttonHeight()};
            if (b.width == 0 && b.height == 0) continue;
            EXPECT_GE(b.top(), GlobalHeader::HEIGHT) << child->className() << " " << i;
            EXPECT_LE(b.bottom(), GlobalTab::INIT_Y) << child->className() << " " << i;
            EXPECT_GE(b.left(), 0);
            EXPECT_LE(b.right(), 320);
        }
    }
};

TEST_F(MoneySceneShotTest, EmptyAndFullBox) {
    launchOnMoneyScreen();
    ud().level->setGold(123456789);
    advance(1);
    expectInsideTheSceneView();
    shot("money_empty");
    keepSave("money_empty");
    $g().rent->setCurrentGold($g().rentLimit());
    advance(0.3);
    expectInsideTheSceneView();
    shot("money_full_coins_falling");
    advance(3);
    shot("money_full");
    keepSave("money_full");
}

TEST_F(MoneySceneShotTest, AFeverStartsWithItsParticles) {
    // The free first fever of a building that has been full once comes on arrival.
    launchOnMoneyScreen({FlagId::COMPLETE_FIRST_TUTORIAL, FlagId::DONE_LIMIT_FLOOR});
    ud().flags[FlagId::FIRST_WORK_FEVER] = false;
    $g().rent->setCurrentGold($g().rentLimit() / 2);
    keepSave("money_fever");
    MoneyScene::occurWorkFever = true;
    switchTo("shop");
    switchTo("money");
    for (int i = 0; i < 400 && !money()->feverClip(); ++i) step();
    ASSERT_NE(money()->feverClip(), nullptr);
    advance(1.3);
    shot("money_fever_start");
    for (int i = 0; i < 400 && !$g().isFever(); ++i) step();
    advance(1);
    shot("money_fever");
}

TEST_F(MoneySceneShotTest, TheScreenshotWindow) {
    launchOnMoneyScreen();
    $g().rent->setCurrentGold(3210);
    keepSave("money_share");
    advance(1);
    ScreenShotDialog::show(money()->createShareMessage());
    advance(1);
    ASSERT_NE(director().topContainer()->getChildByName(ScreenShotDialog::NAME), nullptr);
    shot("money_screenshot_window");
}

}  // namespace
}  // namespace purrloft::test
