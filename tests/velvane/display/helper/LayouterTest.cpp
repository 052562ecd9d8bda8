/*
 * Tests the fluent helper that configures a display object through a chain of calls. A chain
 * starts from an object or a texture, each operation acts on the object held, and a terminal call
 * such as addTo or asImage hands the object out and leaves the chain empty. Operations meant for
 * one kind of object throw on others and keep the object in the chain, whereas addToBatch empties
 * it before checking the kind. Expected positions rest on the 320 x 480 stage.
 */
#include "velvane/display/helper/Layouter.h"

#include <gtest/gtest.h>

#include <numbers>
#include <regex>

#include "runtime/base/Error.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "velvane/VelvaneTestApp.h"
#include "velvane/util/RandomUtil.h"

namespace velvane {
namespace {

class LayouterTest : public test::VelvaneTestApp {
protected:
    void TearDown() override {
        // Tests here replace the random source, which is shared by the whole program, so it has to
        // be put back.
        RandomUtil::resetRandomSource();
        test::VelvaneTestApp::TearDown();
    }
    static rt::TexturePtr texture(int w = 100, int h = 40, uint32_t argb = 0xFFFFFFFF) {
        return rt::Texture::fromColor(w, h, argb);
    }
    // Runs the function and returns the text of the runtime error it throws, or "no error". Other
    // exceptions pass through and fail the test.
    static std::string errorOf(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const rt::Error& e) {
            return e.what();
        }
        return "no error";
    }
    rt::SpritePtr view = std::make_shared<rt::Sprite>();
};

TEST_F(LayouterTest, ConstructionIsRefused) {
    EXPECT_EQ(errorOf([] { Layouter layouter; }), "LayouterはstaticメソッドwithObjを用いてインスタンスを生成してください");
}

TEST_F(LayouterTest, AddToHandsBackTheVeryObject) {
    auto quad = std::make_shared<rt::Quad>(10, 10);
    const rt::DisplayObjectPtr added = Layouter::withObj(quad).pos(3, 4).addTo(view);
    EXPECT_EQ(added, quad);
    EXPECT_EQ(quad->parent(), view.get());
    EXPECT_EQ(quad->x(), 3);
    EXPECT_EQ(quad->y(), 4);

    auto image = Layouter::withTexture(texture(64, 32)).addToAs<rt::Image>(view.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 32);

    auto first = std::make_shared<rt::Quad>(1, 1);
    // Index 0 puts the object behind the two already added.
    Layouter::withObj(first).addToAt(view.get(), 0);
    EXPECT_EQ(view->getChildAt(0), first);
}

TEST_F(LayouterTest, CentringOnTheStage) {
    auto image = Layouter::withTexture(texture(100, 40)).centerX().centerY().asImage();
    // (320 - 100) / 2 = 110 and (480 - 40) / 2 = 220.
    EXPECT_EQ(image->x(), 110);
    EXPECT_EQ(image->y(), 220);
    auto button = Layouter::withButtonTexture(texture(100, 40)).centerX().centerY(100, 5).asButton();
    EXPECT_EQ(button->x(), 110);  // the hit area's margins do not count
    // The arguments are the span to centre in and an offset: (100 - 40) / 2 + 5 = 35. Likewise
    // centerX(200, -10) below gives 50 - 10 = 40.
    EXPECT_EQ(button->y(), 35);
    EXPECT_EQ(Layouter::withTexture(texture(100, 40)).centerX(200, -10).asImage()->x(), 40);
}

TEST_F(LayouterTest, ButtonNamesAndMargins) {
    const std::regex generated("btn_[0-9]{1,9}");
    for (int k = 0; k < 20; ++k) {
        const auto button = Layouter::withButtonTexture(texture()).asButton();
        EXPECT_TRUE(std::regex_match(button->name(), generated)) << button->name();
    }
    // The largest double below 1 yields the highest generated number and 0 the lowest, so a name
    // has one to nine digits.
    RandomUtil::setRandomSource([] { return 1 - 0x1.0p-53; });
    EXPECT_EQ(Layouter::withButtonTexture(texture()).asButton()->name(), "btn_999999999");
    RandomUtil::setRandomSource([] { return 0.0; });
    EXPECT_EQ(Layouter::withButtonTexture(texture()).asButton()->name(), "btn_0");

    const auto tab = Layouter::withButtonTexture(texture(64, 40), "tab", 14, 0, 10, 0).asButton();
    EXPECT_EQ(tab->name(), "tab");
    EXPECT_NE(std::dynamic_pointer_cast<ImageButton>(tab), nullptr);
    // The margins widen the touch area, not the picture: 14 above and 10 below turn a height of 40
    // into 64, starting at y = -14.
    EXPECT_EQ(tab->inputRect(velvane_internal)->bounds(), (rt::Rectangle{0, -14, 64, 64}));
}

TEST_F(LayouterTest, PositionSizeAndPivot) {
    auto quad = std::make_shared<rt::Quad>(40, 20);
    // The r variants take values at double scale and halve them: rpos(10, 30) gives (5, 15), then
    // rx(8) replaces x with 4. Rotation is given in degrees and stored in radians.
    Layouter::withObj(quad).rpos(10, 30).rx(8).pivotCenter().scale(2).rotation(90).alpha(0.5).name("q").visible(false);
    EXPECT_EQ(quad->x(), 4);
    EXPECT_EQ(quad->y(), 15);
    EXPECT_EQ(quad->pivotX(), 20);
    EXPECT_EQ(quad->pivotY(), 10);
    EXPECT_EQ(quad->scaleX(), 2);
    EXPECT_EQ(quad->rotation(), std::numbers::pi / 2);
    EXPECT_EQ(quad->alpha(), 0.5);
    EXPECT_EQ(quad->name(), "q");
    EXPECT_FALSE(quad->visible());

    auto box = std::make_shared<rt::Quad>(40, 20);
    // Centres the 40 x 20 box in a 60 x 40 area at (100, 100): x = 100 + (60 - 40) / 2 = 110 and y
    // = 100 + (40 - 20) / 2 = 110.
    Layouter::withObj(box).adjustPos(100, 100, 60, 40).pivotVerticalBottom().pivotHorizonCenter().untouchable();
    EXPECT_EQ(box->x(), 110);
    EXPECT_EQ(box->y(), 110);
    EXPECT_EQ(box->pivotY(), 20);
    EXPECT_EQ(box->pivotX(), 20);
    EXPECT_FALSE(box->touchable());
    // Later calls override earlier ones: point() replaces the adjusted position, and ry(50) then
    // sets y to 25.
    Layouter::withObj(box).adjustRPos(200, 200, 120, 80).pivotVerticalCenter().point({1, 2}).ry(50);
    EXPECT_EQ(box->x(), 1);
    EXPECT_EQ(box->y(), 25);
    EXPECT_EQ(box->pivotY(), 10);

    auto sized = std::make_shared<rt::Quad>(10, 10);
    Layouter::withObj(sized).rect(5, 6, 30, 40).scaleX(1.5);
    EXPECT_EQ(sized->x(), 5);
    EXPECT_EQ(sized->height(), 40);
    // rect stretched the width from 10 to 30, a factor of 3. Setting 1.5 replaces that factor and
    // gives 15, while the height keeps its 40.
    EXPECT_EQ(sized->width(), 15);  // the factor replaces the one rect set
}

TEST_F(LayouterTest, FitKeepsTheProportions) {
    // The fraction of 52.9 is dropped. The 200 x 100 picture is then limited by its width: 52 wide
    // and 26 high.
    auto wide = Layouter::withTexture(texture(200, 100)).fit(52.9, 52).asImage();
    EXPECT_EQ(wide->width(), 52);
    EXPECT_EQ(wide->height(), 26);
    auto tall = Layouter::withTexture(texture(100, 200)).fit(52, 52).asImage();
    EXPECT_EQ(tall->width(), 26);
    EXPECT_EQ(tall->height(), 52);
}

TEST_F(LayouterTest, ColourOnRectanglesAndTextFieldsOnly) {
    auto image = Layouter::withTexture(texture()).color(0x336699).asImage();
    EXPECT_EQ(image->color(), 0x336699u);
    auto field = std::make_shared<rt::TextField>(100, 20, "x");
    Layouter::withObj(field).color(0x123456);
    EXPECT_EQ(field->color(), 0x123456u);
    // A sprite has no colour of its own, so the call throws instead of doing nothing.
    EXPECT_EQ(errorOf([&] { Layouter::withObj(view).color(0); }), "colorはQuadかTextFieldにしか対応していません");
}

TEST_F(LayouterTest, KindSpecificOperationsRefuseOtherObjects) {
    auto quad = std::make_shared<rt::Quad>(10, 10);
    EXPECT_EQ(errorOf([&] { Layouter::withObj(quad).smoothing("none"); }),
              "Imageではない_objに対して、Smoothingを使用しています  _obj=[object Quad]");
    EXPECT_EQ(errorOf([&] { Layouter::withObj(quad).onTouch([](const VelvaneButtonPtr&) {}); }),
              "VelvaneButtonではない_objに対して、onTouchを使用しています  _obj=[object Quad]");
    EXPECT_EQ(errorOf([&] { Layouter::withObj(quad).onPush([](const SpriteButtonPtr&) {}); }),
              "SpriteButtonではない_objに対して、onPushを使用しています  _obj=[object Quad]");
    EXPECT_EQ(errorOf([&] { Layouter::withObj(quad).onDown([](rt::Button&) {}); }),
              "Buttonではない_objに対して、onDownを使用しています  _obj=[object Quad]");
    EXPECT_EQ(errorOf([&] { Layouter::withObj(quad).param("k", 1); }), "paramに対応していないobjectです  _obj=[object Quad]");
    // For these three only the refusal matters, so the wording is left open.
    EXPECT_NE(errorOf([&] { Layouter::withObj(quad).data(1); }), "no error");
    EXPECT_NE(errorOf([&] { Layouter::withObj(quad).currentFrame(1); }), "no error");
    EXPECT_NE(errorOf([&] { Layouter::withObj(quad).addToJaggler(); }), "no error");
}

TEST_F(LayouterTest, FailedOperationLeavesTheObjectInTheChain) {
    auto quad = std::make_shared<rt::Quad>(10, 10);
    Layouter chain = Layouter::withObj(quad);
    EXPECT_THROW(chain.smoothing("none"), rt::Error);
    // The failed call neither changed nor released the quad, so the same chain can go on to its
    // terminal call.
    EXPECT_EQ(chain.x(7).addTo(view), quad);
    // A used chain refuses further operations instead of touching a missing object.
    EXPECT_THROW(chain.x(1), rt::IllegalOperationError);
    EXPECT_EQ(quad->x(), 7);

    // An add that fails (an index out of range, the object into itself) keeps it in the chain too.
    auto sprite = std::make_shared<rt::Sprite>();
    Layouter adding = Layouter::withObj(sprite);
    // The view holds one child at this point, so index 5 is out of range.
    EXPECT_THROW(adding.addToAt(view.get(), 5), rt::RangeError);
    EXPECT_THROW(adding.addTo(sprite.get()), rt::ArgumentError);
    EXPECT_THROW(adding.addToAt(sprite.get(), 0), rt::ArgumentError);
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(adding.x(2).addToAt(view.get(), 0), sprite);
    EXPECT_EQ(view->getChildAt(0), sprite);
    EXPECT_EQ(sprite->x(), 2);
}

TEST_F(LayouterTest, ButtonHandlersAndPayload) {
    int touches = 0, downs = 0;
    // The payload is set after the handler is attached. That works because the handler reads it at
    // the tap, once the whole chain has run.
    auto button = Layouter::withButtonTexture(texture(100, 40))
                      .pos(50, 50)
                      .onTouch([&](const VelvaneButtonPtr& b) {
                          ++touches;
                          EXPECT_EQ(b->data().get("floor"), rt::Value(3));
                      })
                      .onDown([&](rt::Button&) { ++downs; })
                      .param("floor", 3)
                      .addToAs<VelvaneButton>(&headless->stage());
    headless->tap(60, 60);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(downs, 1);

    rt::Value payload = rt::Value::object();
    Layouter::withObj(button).data(payload);
    // data() replaces the payload as a whole, and the button refers to the very same object, not
    // to a copy of it.
    EXPECT_TRUE(button->data().sameAs(payload));

    int pushes = 0;
    auto sprite = std::make_shared<SpriteButton>(std::make_shared<rt::Quad>(20, 20));
    Layouter::withObj(sprite).pos(200, 200).onPush([&](const SpriteButtonPtr&) { ++pushes; }).addTo(&headless->stage());
    headless->tap(205, 205);
    EXPECT_EQ(pushes, 1);
}

TEST_F(LayouterTest, ClipsSmoothingAndTheAnimationClock) {
    auto image = Layouter::withTexture(texture()).smoothing("none").asImage();
    EXPECT_EQ(image->smoothing(), "none");

    auto clip = std::make_shared<rt::MovieClip>(std::vector<rt::TexturePtr>{texture(), texture(), texture()}, 10);
    Layouter::withObj(clip).currentFrame(2).addToJaggler();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(headless->app().juggler().contains(clip.get()));
    // Taken off the shared clock again, so that it does not keep the clip past the test.
    headless->app().juggler().remove(clip.get());
}

TEST_F(LayouterTest, AddToBatchTakesImagesAndRectangles) {
    auto batch = std::make_shared<rt::QuadBatch>();
    auto image = std::make_shared<rt::Image>(texture(20, 20, 0xFF0000FF));
    EXPECT_EQ(Layouter::withObj(image).pos(10, 10).addToBatch(*batch), image);
    auto quad = std::make_shared<rt::Quad>(20, 20, 0x00FF00);
    Layouter::withObj(quad).pos(40, 10).addToBatch(*batch);
    EXPECT_EQ(batch->numQuads(), 2);
    // The batch takes over the drawing data only; the image does not become a child of anything.
    EXPECT_EQ(image->parent(), nullptr);
    headless->stage().addChild(batch);
    // Stage points are drawn two pixels each on the 640 x 960 target.
    EXPECT_EQ(headless->pixel(30, 30), 0x0000FFu);
    // The quad covers x from 40 to 60, that is pixels 80 to 120, so pixel 90 lies inside it.
    EXPECT_EQ(headless->pixel(90, 30), 0x00FF00u);

    Layouter chain = Layouter::withObj(view);
    EXPECT_EQ(errorOf([&] { chain.addToBatch(*batch); }),
              "withObjで指定されたオブジェクトがQuadかImageである必要があります  _obj=[object Sprite]");
    EXPECT_THROW(chain.x(1), rt::IllegalOperationError);  // emptied before the test
    // The refused sprite added nothing to the batch.
    EXPECT_EQ(batch->numQuads(), 2);
}

TEST_F(LayouterTest, TypedTerminalsGiveNullForOtherKinds) {
    auto quad = std::make_shared<rt::Quad>(1, 1);
    // Asking for the wrong kind yields null without throwing. Each line needs its own chain, as
    // the call uses it up.
    EXPECT_EQ(Layouter::withObj(quad).asImage(), nullptr);
    EXPECT_EQ(Layouter::withObj(quad).asQuad(), quad);
    EXPECT_EQ(Layouter::withObj(quad).asSprite(), nullptr);
    EXPECT_EQ(Layouter::withObj(quad).asButton(), nullptr);
    EXPECT_EQ(Layouter::withObj(quad).asDisplayObject(), quad);
    EXPECT_EQ(Layouter::withObj(view).asSprite(), view);
    auto image = Layouter::withTexture(texture()).asQuad();
    // An image is also a quad, so asQuad() accepts it and the object keeps its real type.
    EXPECT_NE(std::dynamic_pointer_cast<rt::Image>(image), nullptr);
}

}  // namespace
}  // namespace velvane
