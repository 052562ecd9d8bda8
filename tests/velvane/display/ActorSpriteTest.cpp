/*
 * Ties a display object's presence in the director's actor list to its presence on the stage.
 * Entering the stage, directly or inside a holder, registers the actor; leaving it, being disposed
 * or running out of life unregisters it. Registration made by hand is undone by the same removal
 * path.
 */
#include "velvane/display/ActorSprite.h"

#include <gtest/gtest.h>

#include "runtime/display/Texture.h"
#include "velvane/display/ActorImage.h"
#include "../VelvaneTestApp.h"

namespace velvane::test {
namespace {

class ActorSpriteTest : public VelvaneTestApp {
protected:
    // Copies the priority 0 actors as raw pointers in list order, enough for comparing identity
    // and position.
    std::vector<Actor*> zeroActors() {
        std::vector<Actor*> out;
        for (auto& a : director().getWithPriority(0)) out.push_back(a.get());
        return out;
    }
};

TEST_F(ActorSpriteTest, RegisteredExactlyWhileOnTheStage) {
    auto a = std::make_shared<ActorSprite>(), b = std::make_shared<ActorSprite>();
    auto holder = std::make_shared<rt::Sprite>();
    // The holder is not on the stage yet, so having a parent alone does not register the sprite.
    holder->addChild(a);
    EXPECT_FALSE(director().hasActor(a.get()));
    director().topContainer()->addChild(holder);
    director().topContainer()->addChild(b);
    EXPECT_TRUE(director().hasActor(a.get()));
    holder->removeFromParent();
    EXPECT_FALSE(director().hasActor(a.get()));
    director().topContainer()->addChild(holder);
    // Appended anew, at the end of its order.
    EXPECT_EQ(zeroActors().back(), static_cast<Actor*>(a.get()));
    int updates = 0;
    a->setUpdateFunc([&](double) { ++updates; });
    step(2);
    EXPECT_EQ(updates, 2);
}

TEST_F(ActorSpriteTest, RemoveFromParentAlsoUnregistersAnExplicitRegistration) {
    auto a = std::make_shared<ActorSprite>();
    // Registered by hand without any parent. removeFromParent must therefore unregister even when
    // there is no parent to leave.
    director().addActor(a);
    a->removeFromParent();
    EXPECT_FALSE(director().hasActor(a.get()));
}

TEST_F(ActorSpriteTest, DisposedSpriteLeavesTheLoop) {
    auto a = std::make_shared<ActorSprite>();
    director().topContainer()->addChild(a);
    a->dispose();
    EXPECT_FALSE(director().hasActor(a.get()));
    // Removal after disposal must neither fail nor bring the registration back.
    a->removeFromParent();
    EXPECT_FALSE(director().hasActor(a.get()));
}

TEST_F(ActorSpriteTest, ActorImageRegistersOnTheStageAndExpires) {
    auto image = std::make_shared<ActorImage>(rt::Texture::fromColor(4, 4, 0xFFFF0000));
    Log events;
    image->sigRemovedFromStage().add([&](rt::Event&) { events.push_back("removedFromStage"); });
    // A life of one 0.04 s frame has run out by the end of the two steps, and the image then takes
    // itself off the stage, sending the removal event once.
    image->setLife(0.04);
    director().topContainer()->addChild(image);
    EXPECT_TRUE(director().hasActor(image.get()));
    step(2);
    EXPECT_EQ(image->parent(), nullptr);
    EXPECT_FALSE(director().hasActor(image.get()));
    EXPECT_EQ(events, (Log{"removedFromStage"}));
    EXPECT_EQ(image->toString(), "[object ActorImage]");
}

}  // namespace
}  // namespace velvane::test
