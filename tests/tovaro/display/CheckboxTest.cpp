/*
 * Drives a Checkbox on a headless stage with synthetic touches and checks its state, its picture
 * and what it reports. SetUp puts one box at (100, 100) and appends each value sent by sigChange
 * to changes, so a test can tell a reported change from a silent one. Taps travel through
 * headless, while setChecked acts on the box directly.
 */
#include "tovaro/display/Checkbox.h"

#include <gtest/gtest.h>

#include "tovaro/TovaroTestApp.h"
#include "tovaro/util/TovaroResourcesUtil.h"

namespace tovaro {
namespace {

class CheckboxTest : public test::TovaroTestApp {
protected:
    void SetUp() override {
        TovaroTestApp::SetUp();
        box = std::make_shared<Checkbox>(std::string("agree"));
        box->setPosition(100, 100);
        stage().addChild(box);
        box->sigChange().add([this](bool checked) { changes.push_back(checked); });
    }
    // Stage y of the box's lower edge, taken from its height so the padding limits below hold for
    // whatever size the picture has.
    double bottom() const { return 100 + box->height(); }

    std::shared_ptr<Checkbox> box;
    std::vector<bool> changes;
};

TEST_F(CheckboxTest, StartsUncheckedWithThePlatformPictures) {
    EXPECT_EQ(box->name(), "agree");
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->texture(), TovaroResourcesUtil::checkboxOff());
    Checkbox on(std::nullopt, true);
    EXPECT_EQ(on.texture(), TovaroResourcesUtil::checkboxOn());
}

TEST_F(CheckboxTest, ATapTogglesAndReportsTheNewStateOnce) {
    headless->tap(105, 105);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->texture(), TovaroResourcesUtil::checkboxOn());
    headless->tap(105, 105);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(box->texture(), TovaroResourcesUtil::checkboxOff());
}

// Ten points below the edge still counts as inside, eleven does not. Going out cancels the press
// for good: moving back and releasing at (105, 105) toggles nothing until a new touch begins.
TEST_F(CheckboxTest, StrayingMoreThanThePaddingCancelsThePress) {
    headless->touchBegan(105, 105);
    headless->touchMoved(105, bottom() + 11);
    headless->touchMoved(105, 105);
    headless->touchEnded(105, 105);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(changes.empty());

    headless->touchBegan(105, 105);
    headless->touchMoved(105, bottom() + 10);
    headless->touchEnded(105, bottom() + 10);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(CheckboxTest, SettingTheStateSendsNothing) {
    box->setChecked(true);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->texture(), TovaroResourcesUtil::checkboxOn());
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace tovaro
