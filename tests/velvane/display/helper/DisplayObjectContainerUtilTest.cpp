/*
 * Tests the container helpers: the cached list of descendants, the search for an enclosing scene,
 * and removal by type or name. The cache finds a list by the container's key and refers to it
 * weakly, so a list is reused only while somebody holds it and the key is unchanged. Several tests
 * therefore keep the returned pointer in a local on purpose.
 */
#include "velvane/display/helper/DisplayObjectContainerUtil.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "velvane/VelvaneTestApp.h"

namespace velvane {
namespace {

using Objects = std::vector<rt::DisplayObjectPtr>;

class DisplayObjectContainerUtilTest : public test::VelvaneTestApp {
protected:
    void SetUp() override {
        test::VelvaneTestApp::SetUp();
        // Builds root -> (a -> (a1, a2), b), the tree that the tests walk and change.
        root = std::make_shared<rt::Sprite>();
        a = std::make_shared<rt::Sprite>();
        a1 = std::make_shared<rt::Quad>(10, 10);
        a2 = std::make_shared<rt::Quad>(10, 10);
        b = std::make_shared<rt::Quad>(20, 20);
        a->addChild(a1);
        a->addChild(a2);
        root->addChild(a);
        root->addChild(b);
    }
    void TearDown() override {
        // The cache is static and would otherwise carry entries over into the next test.
        DisplayObjectContainerUtil::resetForTest();
        test::VelvaneTestApp::TearDown();
    }
    rt::SpritePtr root, a;
    rt::QuadPtr a1, a2, b;
};

TEST_F(DisplayObjectContainerUtilTest, DescendantsDepthFirst) {
    const auto list = DisplayObjectContainerUtil::getAllChildren(*root);
    EXPECT_EQ(*list, (Objects{a, a1, a2, b}));
}

TEST_F(DisplayObjectContainerUtilTest, CachedListServesWhileTheKeyStaysTheSame) {
    // Holding this list keeps its cache entry usable. Without it, the next call would walk again
    // and find five objects.
    const auto first = DisplayObjectContainerUtil::getAllChildren(*root);
    auto hidden = std::make_shared<rt::Quad>(1, 1);
    root->addChild(hidden);  // inside the bounds: the key does not change
    EXPECT_EQ(DisplayObjectContainerUtil::getAllChildren(*root), first);
    EXPECT_EQ(first->size(), 4u);

    // Passing true walks regardless of the cache and puts the new list in the old one's place, as
    // the plain call below shows.
    const auto refreshed = DisplayObjectContainerUtil::getAllChildren(*root, true);
    EXPECT_NE(refreshed, first);
    EXPECT_EQ(refreshed->size(), 5u);
    EXPECT_EQ(DisplayObjectContainerUtil::getAllChildren(*root), refreshed);

    root->setX(5);  // a new key: walked afresh
    const auto moved = DisplayObjectContainerUtil::getAllChildren(*root);
    EXPECT_NE(moved, refreshed);
    EXPECT_EQ(moved->size(), 5u);
}

TEST_F(DisplayObjectContainerUtilTest, InnerWalksUseCachedListsOfTheirContainers) {
    // While this list is held, the walk from root takes a's part from the cache and misses the new
    // quad. The forced walk bypasses the inner lists too: a, its three children and b make five.
    const auto ofA = DisplayObjectContainerUtil::getAllChildren(*a);
    a->addChild(std::make_shared<rt::Quad>(1, 1));
    EXPECT_EQ(*DisplayObjectContainerUtil::getAllChildren(*root), (Objects{a, a1, a2, b}));
    EXPECT_EQ(DisplayObjectContainerUtil::getAllChildren(*root, true)->size(), 5u);
}

TEST_F(DisplayObjectContainerUtilTest, CacheKeepsNoObjectAlive) {
    std::weak_ptr<rt::DisplayObject> child = a1;
    DisplayObjectContainerUtil::getAllChildren(*root);
    // The 20 x 20 quad b still spans root's bounds, so root's key stays the same. The shorter list
    // below thus comes from the expired entry, not from a new key.
    a->removeChildren();
    a1.reset();
    EXPECT_TRUE(child.expired());
    // Nobody holds the list, so the next call walks again.
    EXPECT_EQ(*DisplayObjectContainerUtil::getAllChildren(*root), (Objects{a, b}));
}

TEST_F(DisplayObjectContainerUtilTest, ParentSceneIsTheNearestEnclosingScene) {
    auto outer = scene("outer");
    auto inner = scene("inner");
    // The chain is outer -> root -> inner -> deep, with a1 beside inner under root.
    outer->addChild(root);
    root->addChild(inner);
    auto deep = std::make_shared<rt::Quad>(1, 1);
    inner->addChild(deep);
    EXPECT_EQ(DisplayObjectContainerUtil::getParentScene(*deep), inner);
    EXPECT_EQ(DisplayObjectContainerUtil::getParentScene(*inner), outer);  // never the scene itself
    EXPECT_EQ(DisplayObjectContainerUtil::getParentScene(*a1), outer);
    EXPECT_EQ(DisplayObjectContainerUtil::getParentScene(*outer), nullptr);
    EXPECT_EQ(DisplayObjectContainerUtil::getParentScene(*std::make_shared<rt::Quad>(1, 1)), nullptr);
}

TEST_F(DisplayObjectContainerUtilTest, RemovalByTypeAndByName) {
    auto image = std::make_shared<rt::Image>(rt::Texture::fromColor(2, 2, 0xFFFFFFFF));
    root->addChild(image);
    DisplayObjectContainerUtil::removeChildrenWithType<rt::Quad>(*root);  // images are quads too
    // Only direct children are tested: a stays, and so do the quads inside it.
    EXPECT_EQ(root->children(), (Objects{a}));
    EXPECT_FALSE(b->isDisposed());

    a1->setName("twin");
    a2->setName("twin");
    DisplayObjectContainerUtil::removeChildByName(*a, "twin", true);
    // Of two children with the same name just the first goes. The third argument also disposes it,
    // while the removal by type above left b undisposed.
    EXPECT_EQ(a->children(), (Objects{a2}));
    EXPECT_TRUE(a1->isDisposed());
    DisplayObjectContainerUtil::removeChildByName(*a, "none");
    EXPECT_EQ(a->numChildren(), 1);
}

TEST_F(DisplayObjectContainerUtilTest, ConstructionIsRefused) {
    EXPECT_THROW(DisplayObjectContainerUtil util, rt::IllegalOperationError);
}

}  // namespace
}  // namespace velvane
