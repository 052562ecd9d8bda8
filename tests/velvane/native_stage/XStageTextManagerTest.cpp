/*
 * Checks the shared list of live fields that placeholders enter when their field is made and leave
 * when it is removed. Hiding and showing act on the listed native fields only; a placeholder's own
 * visible flag is separate and stays as its owner set it.
 */
#include "velvane/native_stage/XStageTextManager.h"

#include <gtest/gtest.h>

#include "NativeStageTestApp.h"
#include "runtime/base/Error.h"
#include "runtime/native/NativeTextField.h"
#include "velvane/native_stage/StageTextHelper.h"
#include "velvane/native_stage/XStageText.h"

namespace velvane::test {
namespace {

class XStageTextManagerTest : public NativeStageTestApp {
protected:
    // The scene must already be running for the field to exist on return. The y value only keeps
    // the placeholders apart.
    std::shared_ptr<XStageText> add(const std::shared_ptr<Scene>& in, double y) {
        auto field = std::make_shared<XStageText>("", 12, 100, 30);
        field->setY(y);
        in->addChild(field);
        return field;
    }
};

TEST_F(XStageTextManagerTest, RefusesConstruction) {
    try {
        XStageTextManager manager;
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "インスタンスは生成できません");
    }
}

TEST_F(XStageTextManagerTest, HidesAndShowsEveryListedFieldWithoutTouchingTheOwners) {
    auto a = scene("A");
    director().run(a);
    auto one = add(a, 0), two = add(a, 40);
    auto own = StageTextHelper::creaate("mine", {0, 100, 50, 20}, false, 10, false, false);
    two->setVisible(false);
    // The two shown are the first placeholder's field and the directly created one; the second
    // placeholder was just hidden.
    EXPECT_EQ(overlays->shownFields().size(), 2u);

    XStageTextManager::hideAll();
    EXPECT_FALSE(one->stageText()->visible());
    // Not listed, so not hidden.
    EXPECT_TRUE(own->visible());
    EXPECT_TRUE(one->visible());

    XStageTextManager::showAll();
    EXPECT_TRUE(one->stageText()->visible());
    // Showing all makes each listed field visible whatever its placeholder asked for, so the
    // second field shows while its placeholder still reports false.
    EXPECT_TRUE(two->stageText()->visible());
    EXPECT_FALSE(two->visible());
}

TEST_F(XStageTextManagerTest, AFieldMadeWhileTheFieldsAreHiddenStartsHidden) {
    auto a = scene("A");
    director().run(a);
    // Hiding is a lasting state, not a single pass over the list: it applies to fields made later
    // until showAll ends it.
    XStageTextManager::hideAll();
    EXPECT_TRUE(XStageTextManager::allHidden());
    auto late = add(a, 0);
    ASSERT_TRUE(late->stageText());
    EXPECT_FALSE(late->stageText()->visible());
    EXPECT_TRUE(late->visible());
    XStageTextManager::showAll();
    EXPECT_FALSE(XStageTextManager::allHidden());
    EXPECT_TRUE(late->stageText()->visible());
    EXPECT_TRUE(add(a, 40)->stageText()->visible());
}

TEST_F(XStageTextManagerTest, TwoPlaceholdersEachListedRemovingOneLeavesTheOther) {
    auto a = scene("A");
    director().run(a);
    auto one = add(a, 0), two = add(a, 40), three = add(a, 80);
    ASSERT_EQ(XStageTextManager::fields().size(), 3u);
    EXPECT_NE(one->stageText(), two->stageText());
    // Drops earlier output, so that only the lines written by the removal are compared.
    console.clear();
    one->removeStageText();
    EXPECT_EQ(XStageTextManager::fields(), (std::vector{two->stageText(), three->stageText()}));
    // Removing a field prints the remaining list, numbered again from 0.
    EXPECT_EQ(console, (std::vector<std::string>{"|||0:[object StageText]", "|||1:[object StageText]"}));
    EXPECT_TRUE(two->stageText()->shown());
}

}  // namespace
}  // namespace velvane::test
