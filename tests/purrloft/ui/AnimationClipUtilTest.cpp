/*
 * Checks the clips AnimationClipUtil makes from the character bundle: their defaults, the errors
 * for bad input and the tinting of a display tree. Tests that need real clips call loadBundle(),
 * which starts the load and lets a second pass, and then assert that the bundle arrived.
 */
#include "purrloft/ui/AnimationClipUtil.h"

#include <gtest/gtest.h>

#include "purrloft/resources/AnimHolderFixture.h"
#include "runtime/base/Error.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Quad.h"

namespace purrloft::test {
namespace {

class AnimationClipUtilTest : public AnimHolderFixture {
protected:
    rt::VectorAnimBundlePtr loadBundle() {
        CharaAnimBundleHolder::startLoad();
        advance(1);
        return CharaAnimBundleHolder::charaBundle();
    }
};

TEST_F(AnimationClipUtilTest, ClipsAreHalfSizeUntouchableAndStill) {
    auto bundle = loadBundle();
    ASSERT_TRUE(bundle);
    auto clip = AnimationClipUtil::createAnimationClip(bundle, "stop_hige");
    EXPECT_EQ(clip->scaleX(), 0.5);
    EXPECT_EQ(clip->scaleY(), 0.5);
    EXPECT_FALSE(clip->touchable());
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->fps(), 12);
    // width() includes the scale of 0.5, while clipWidth() is the unscaled size.
    EXPECT_EQ(clip->width(), clip->clipWidth() / 2);

    auto fast = AnimationClipUtil::createAnimationClipFromAsset(bundle->getAnimation("mokopi"), 24);
    // The second argument replaces the 12 fps that the clip above got by default.
    EXPECT_EQ(fast->fps(), 24);
    EXPECT_EQ(fast->scaleX(), 0.5);
    EXPECT_FALSE(fast->isPlaying());
}

TEST_F(AnimationClipUtilTest, MissingBundleAssetOrIdIsAnArgumentError) {
    EXPECT_THROW(AnimationClipUtil::createAnimationClip(nullptr, "stop_hige"), rt::ArgumentError);
    EXPECT_THROW(AnimationClipUtil::createAnimationClipFromAsset(nullptr), rt::ArgumentError);
    auto bundle = loadBundle();
    ASSERT_TRUE(bundle);
    // The bundle is a loaded one, so the unknown id alone causes the error.
    EXPECT_THROW(AnimationClipUtil::createAnimationClip(bundle, "no_such_clip"), rt::ArgumentError);
}

TEST_F(AnimationClipUtilTest, SetColorTintsImagesAtAnyDepth) {
    auto bundle = loadBundle();
    ASSERT_TRUE(bundle);
    auto clip = AnimationClipUtil::createAnimationClip(bundle, "stop_hige");
    auto outer = std::make_shared<rt::Sprite>();
    auto inner = std::make_shared<rt::Sprite>();
    auto quad = std::make_shared<rt::Quad>(4, 4, 0xFFFFFF);
    // The clip sits two levels below outer, so tinting only direct children would miss it.
    inner->addChild(clip);
    inner->addChild(quad);
    outer->addChild(inner);
    AnimationClipUtil::setColor(outer, 0x336699);
    EXPECT_EQ(clip->color(), 0x336699u);
    // Makes sure there is a layer before layerImage(0) is read.
    ASSERT_GT(clip->numLayers(), 0);
    EXPECT_EQ(clip->layerImage(0)->color(), 0x336699u);
}

}  // namespace
}  // namespace purrloft::test
