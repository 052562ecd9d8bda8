/*
 * Follows a placeholder on the stage and the native field it keeps over itself. The field is made
 * once the placeholder sits in an active scene, dropped when that scene is covered, and made anew
 * from the placeholder's values when the scene is active again. Setters mostly write to both,
 * while typed text lives in the field alone.
 */
#include "velvane/native_stage/XStageText.h"

#include <gtest/gtest.h>

#include "NativeStageTestApp.h"
#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"
#include "runtime/native/NativeTextField.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/native_stage/StageTextHelper.h"

namespace velvane::test {
namespace {

class XStageTextTest : public NativeStageTestApp {
protected:
    // The game's name entry: 220 x 56 points, font 28, at (80, 160) in the first scene.
    std::shared_ptr<XStageText> nameEntry(const std::shared_ptr<Scene>& in) {
        auto field = std::make_shared<XStageText>("もこぴ", 28, 220, 56);
        field->setX(80);
        field->setY(160);
        in->addChild(field);
        return field;
    }
    // Runs a scene first, so that a placeholder added afterwards gets its field at once.
    std::shared_ptr<LogScene> runFirst() {
        auto a = scene("A");
        director().run(a);
        step();
        return a;
    }
};

TEST_F(XStageTextTest, FieldCoversThePlaceholderLessItsPaddingsInWindowPixels) {
    auto a = scene("A");
    auto entry = nameEntry(a);
    director().run(a);
    // The placeholder was added before the scene ran; running the scene is enough to make the
    // field, without a frame.
    ASSERT_TRUE(entry->stageText());
    const auto& f = *entry->stageText();
    // The paddings take 12 points from each dimension, 6 on each side. So x is (80 + 6) * 1.5 =
    // 129, y is 40 + (160 + 6) * 1.5 = 289, and the width is (220 - 12) * 1.5 = 312.
    EXPECT_DOUBLE_EQ(f.viewPort().x, 129);
    EXPECT_DOUBLE_EQ(f.viewPort().y, 289);
    EXPECT_DOUBLE_EQ(f.viewPort().width, 312);
    EXPECT_DOUBLE_EQ(f.viewPort().height, 66);
    EXPECT_DOUBLE_EQ(f.fontSize(), 42);
    EXPECT_TRUE(f.editable());
    EXPECT_FALSE(f.multiline());
    EXPECT_TRUE(f.shown());
    EXPECT_EQ(f.text(), "もこぴ");
    EXPECT_EQ(XStageTextManager::fields(), (std::vector{entry->stageText()}));

    // The frame: black, and white two points inside.
    ASSERT_EQ(entry->numChildren(), 2);
    auto* outer = dynamic_cast<rt::Quad*>(entry->getChildAt(0).get());
    auto* inner = dynamic_cast<rt::Quad*>(entry->getChildAt(1).get());
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->color(), 0x000000u);
    EXPECT_EQ(outer->width(), 220);
    EXPECT_EQ(inner->color(), 0xFFFFFFu);
    EXPECT_EQ(inner->x(), 2);
    // Two points on both sides leave 220 - 4 = 216, and likewise 56 - 4 = 52.
    EXPECT_EQ(inner->width(), 216);
    EXPECT_EQ(inner->height(), 52);
}

TEST_F(XStageTextTest, AfterAResizeEveryLiveFieldFollowsTheStage) {
    // 640 x 960 is exactly twice the stage, so there is no offset and the values are plain
    // doubles: (86, 166) becomes (172, 332).
    startOn(640, 960);
    auto a = scene("A");
    auto entry = nameEntry(a);
    director().run(a);
    auto title = StageTextHelper::creaate("エラー", {0, 111, 320, 35}, false, 20, false, true);
    // A resize moves the existing field instead of making a new one, so this reference stays valid
    // to the end of the test.
    const auto& f = *entry->stageText();
    EXPECT_EQ(f.viewPort(), (rt::Rectangle{172, 332, 416, 88}));
    EXPECT_DOUBLE_EQ(f.fontSize(), 56);
    entry->setFontSize(30);
    EXPECT_DOUBLE_EQ(f.fontSize(), 60);

    headless->app().sigResize().dispatch(480, 800);
    EXPECT_EQ(f.viewPort(), (rt::Rectangle{129, 289, 312, 66}));
    // The size set last is the one scaled again, 30 * 1.5 = 45, not the 28 from construction.
    EXPECT_DOUBLE_EQ(f.fontSize(), 45);
    // The title belongs to no placeholder and is not listed by the manager, yet it follows the
    // resize too.
    EXPECT_EQ(title->viewPort(), (rt::Rectangle{0, 40 + 111 * 1.5, 480, 35 * 1.5}));
    EXPECT_DOUBLE_EQ(title->fontSize(), 30);
    // A field that has gone is forgotten; the others keep following.
    title->dispose();
    title.reset();
    headless->app().sigResize().dispatch(320, 480);
    EXPECT_EQ(f.viewPort(), (rt::Rectangle{86, 166, 208, 44}));
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(XStageTextTest, OnlyTheOriginFollowsTheParentsTheSizeStaysInPoints) {
    auto a = runFirst();
    auto box = std::make_shared<rt::Sprite>();
    box->setX(20);
    box->setY(10);
    box->setScaleX(2);
    box->setScaleY(2);
    auto entry = std::make_shared<XStageText>("", 10, 100, 40);
    entry->setX(5);
    box->addChild(entry);
    a->addChild(box);
    ASSERT_TRUE(entry->stageText());
    const auto& v = entry->stageText()->viewPort();
    // The box at 20 with scale 2 puts the placeholder's left edge at 20 + 5 * 2 = 30. The padding
    // of 6 is added after that, unscaled, and the width stays 100 - 12 = 88 points although the
    // box doubles what it draws.
    EXPECT_DOUBLE_EQ(v.x, (30 + 6) * 1.5);
    EXPECT_DOUBLE_EQ(v.y, 40 + (10 + 6) * 1.5);
    EXPECT_DOUBLE_EQ(v.width, 88 * 1.5);
    EXPECT_DOUBLE_EQ(v.height, 28 * 1.5);
    // Moving the placeholder later does not move the field until it is made again.
    entry->setX(50);
    EXPECT_DOUBLE_EQ(entry->stageText()->viewPort().x, (30 + 6) * 1.5);
    entry->refreshStageText();
    // The new position is 20 + 50 * 2 = 120. The field was made again, so it is fetched anew.
    EXPECT_DOUBLE_EQ(entry->stageText()->viewPort().x, (120 + 6) * 1.5);
}

TEST_F(XStageTextTest, TypedTextIsWhatTheProgramReadsUntilTheFieldIsMadeAgain) {
    auto a = runFirst();
    auto entry = nameEntry(a);
    auto* f = fake(entry->stageText());
    ASSERT_TRUE(f);
    f->replaceAll("クラゲ\nmokopi");
    // A single-line field turns the line break into a space.
    EXPECT_EQ(entry->text(), "クラゲ mokopi");
    f->type("日本語");
    EXPECT_EQ(entry->text(), "クラゲ mokopi日本語");
    entry->refreshStageText();
    // Typed text is not copied back to the placeholder, so a field made again starts from the text
    // the placeholder was given. Code that wants to keep the input must read it first.
    EXPECT_EQ(entry->text(), "もこぴ");
    entry->setText("ロフトン");
    entry->removeStageText();
    // With no live field, the text is read from the placeholder itself.
    EXPECT_EQ(entry->text(), "ロフトン");
}

TEST_F(XStageTextTest, APushedOverSceneGetsItsFieldBackOnlyWhenUncoveredAndStill) {
    auto a = runFirst();
    auto entry = nameEntry(a);
    ASSERT_TRUE(entry->stageText());
    auto b = scene("B");
    director().pushScene(b, SceneTransitionFactory::createSlideToLeft(0.2));
    step();
    // The field is gone as soon as the switch begins. A native field lies over the whole stage and
    // would not slide along with its scene.
    EXPECT_FALSE(entry->stageText());
    EXPECT_TRUE(XStageTextManager::fields().empty());
    EXPECT_TRUE(overlays->shownFields().empty());
    step(10);
    // The slide has finished by now, and the covered scene still has no field.
    EXPECT_FALSE(entry->stageText());

    director().popScene(SceneTransitionFactory::createSlideToRight(0.2));
    step();
    EXPECT_FALSE(entry->stageText());
    // The loop runs while the returning scene slides in and is not yet active, for at most 20
    // frames; the field must stay away for that whole time.
    for (int i = 0; i < 20 && !director().runningScene()->isActive(); ++i) {
        EXPECT_FALSE(entry->stageText());
        step();
    }
    ASSERT_TRUE(a->isActive());
    ASSERT_TRUE(entry->stageText());
    EXPECT_EQ(entry->stageText()->text(), "もこぴ");
    EXPECT_EQ(overlays->shownFields().size(), 1u);

    // Once more: the handlers were armed again when the scene came back.
    director().pushScene(scene("C"));
    step(3);
    EXPECT_FALSE(entry->stageText());
    director().popScene();
    step(3);
    EXPECT_TRUE(entry->stageText());
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(XStageTextTest, WritesReachTheLiveFieldAtOnceMultilineWaitsForTheNextOne) {
    auto a = runFirst();
    auto entry = nameEntry(a);
    // Holding the field itself lets the test inspect it after the refresh has replaced it.
    const auto field = entry->stageText();
    entry->setFontSize(20);
    EXPECT_DOUBLE_EQ(field->fontSize(), 30);
    entry->setText("abc");
    EXPECT_EQ(field->text(), "abc");
    entry->setColor(0xFF0000);
    EXPECT_EQ(field->color(), 0xFF0000u);
    entry->setBold(true);
    EXPECT_EQ(field->fontWeight(), "bold");
    entry->setBold(false);
    EXPECT_EQ(field->fontWeight(), "normal");
    entry->setAlign("center");
    EXPECT_EQ(field->textAlign(), "center");
    entry->setDisplayAsPassword(true);
    EXPECT_TRUE(field->displayAsPassword());
    entry->setVisible(false);
    EXPECT_FALSE(field->visible());
    EXPECT_FALSE(entry->visible());
    // The placeholder's own frame still draws.
    EXPECT_TRUE(entry->rt::DisplayObject::visible());

    entry->setMultiline(true);
    // The live field keeps its mode; the new value is used when the next field is made.
    EXPECT_FALSE(field->multiline());
    entry->refreshStageText();
    const auto& again = *entry->stageText();
    // The new field takes all the values set above from the placeholder, including the hidden
    // state and the size of 20 * 1.5 = 30.
    EXPECT_TRUE(again.multiline());
    EXPECT_TRUE(again.displayAsPassword());
    EXPECT_FALSE(again.visible());
    EXPECT_EQ(again.fontWeight(), "normal");
    EXPECT_EQ(again.textAlign(), "center");
    EXPECT_EQ(again.color(), 0xFF0000u);
    EXPECT_DOUBLE_EQ(again.fontSize(), 30);
    EXPECT_TRUE(field->disposed());
}

TEST_F(XStageTextTest, DisposeDisarmsRemoveDoesNot) {
    auto a = runFirst();
    auto kept = nameEntry(a);
    auto gone = nameEntry(a);
    // Removing drops the field but leaves the scene handlers in place, so the next activation
    // makes a new one. Disposing also ends that, so the second placeholder stays without a field
    // when the scene returns.
    kept->removeStageText();
    gone->disposeStageText();
    EXPECT_TRUE(XStageTextManager::fields().empty());
    director().pushScene(scene("B"));
    step(3);
    director().popScene();
    step(3);
    EXPECT_TRUE(kept->stageText());
    EXPECT_FALSE(gone->stageText());
}

TEST_F(XStageTextTest, TextAsNumber) {
    auto a = runFirst();
    auto entry = nameEntry(a);
    struct Case {
        const char* text;
        double number;
        int32_t integer;
    };
    // Surrounding spaces are ignored, and hexadecimal and exponent forms are read. The integer
    // drops the fraction towards zero, so -2.7 gives -2, and wraps at 32 bits: 4294967297 is 2^32
    // + 1 and gives 1.
    for (Case c : {Case{" 12.5 ", 12.5, 12}, Case{"0x1F", 31, 31}, Case{"", 0, 0}, Case{"-3e2", -300, -300},
                   Case{"-2.7", -2.7, -2}, Case{"4294967297", 4294967297.0, 1}}) {
        fake(entry->stageText())->replaceAll(c.text);
        EXPECT_EQ(entry->textAsNumber(), c.number) << c.text;
        EXPECT_EQ(entry->textAsInt(), c.integer) << c.text;
    }
    // Text that is not a number throws, with the text in the message, instead of yielding NaN or
    // zero. The integer form fails as well.
    fake(entry->stageText())->replaceAll("十二");
    try {
        entry->textAsNumber();
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "十二は数値に変換できません");
    }
    EXPECT_THROW(entry->textAsInt(), rt::Error);
}

// Leaves both paddings undefined, to reach the base class's own versions.
class NoPaddings : public AbstractXStageText {
public:
    NoPaddings() : AbstractXStageText("", 10, 50, 20) {}
};

TEST_F(XStageTextTest, ThePaddingsBelongToTheSubclasses) {
    NoPaddings bare;
    try {
        // The base can be constructed without paddings; the error comes only when one is asked
        // for.
        bare.paddingWidth();
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "サブクラスで実装してください");
    }
    EXPECT_THROW(bare.paddingHeight(), rt::IllegalOperationError);
}

TEST_F(XStageTextTest, OutsideAnySceneNoFieldIsMade) {
    runFirst();
    auto loose = std::make_shared<XStageText>("", 10, 50, 20);
    // The top container lies outside the scenes, so there is no scene whose activation could make
    // the field. This passes quietly, without an error.
    director().topContainer()->addChild(loose);
    EXPECT_FALSE(loose->stageText());
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

TEST_F(XStageTextTest, APlaceholderThatGoesTakesItsFieldAlong) {
    auto a = runFirst();
    auto entry = nameEntry(a);
    // This reference keeps the field object readable after its placeholder is gone.
    auto field = entry->stageText();
    a->removeChild(entry.get());
    // Taking the placeholder off the scene leaves this last reference, and dropping it destroys
    // the placeholder.
    entry.reset();
    EXPECT_TRUE(field->disposed());
    EXPECT_TRUE(XStageTextManager::fields().empty());
    // Covering and uncovering the scene would call handlers the placeholder had left behind; none
    // may reach the destroyed object.
    director().pushScene(scene("B"));
    step(3);
    director().popScene();
    step(3);
    EXPECT_TRUE(errors->empty()) << errors->summary();
}

}  // namespace
}  // namespace velvane::test
