/*
 * Checks how a member scene puts the login scene over itself when nobody is logged in, and what it
 * does with the outcome. The login scene's end reaches the member scene through callback(), whose
 * first value must be a bool that is true for the member scene to stay. On a failure it pops
 * itself, or goes on to firstSceneClass if nothing lies below it. The tests step a few frames
 * after each change of scene before they look at the director.
 */
#include "tovaro/account/MemberScene.h"

#include <gtest/gtest.h>

#include "runtime/base/Error.h"
#include "tovaro/account/LoginTestApp.h"
#include "tovaro/account/AccountService.h"
#include "tovaro/account/PlatformLoginScene.h"
#include "velvane/Director.h"

namespace tovaro::test {
namespace {

// The smallest member scene that can be built: its empty initDisplay() is what keeps make() from
// throwing, as the last test shows.
class Members : public MemberScene {
public:
    Members() = default;

protected:
    void initDisplay() override {}
};

// The login scene asks the local server for the providers on offer.
class MemberSceneTest : public LoginTestApp {
protected:
    using PlainScene = Plain;
    // SetUp() has already started this scene, so nothing is run here.
    velvane::ScenePtr runPlain() { return first; }
    void step(int frames = 1) { headless->stepFrames(frames, 40); }
    // The login scene shown in the member scene's place, once its providers have arrived.
    std::shared_ptr<PlatformLoginScene> loginScene() {
        // Records a failure and returns null if another scene runs, so callers assert the result
        // before they use it. A second call returns at once, as the list is already there.
        auto login = running<PlatformLoginScene>();
        EXPECT_TRUE(login);
        if (login) {
            EXPECT_TRUE(pump([&] { return login->providerList() != nullptr; }));
        }
        return login;
    }
};

TEST_F(MemberSceneTest, PushedWhileLoggedOutTheLoginSceneShowsAndASuccessReturnsToTheMemberScene) {
    auto first = runPlain();
    auto member = velvane::make<Members>();
    director().pushScene(member);
    step(2);
    auto login = loginScene();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->explain(), "この機能を使用するためにはトバロにログインする必要があります");
    // The member scene waits on the stack under the login scene, so a single pop brings it back.
    EXPECT_EQ(director().stackScenes(), (std::vector<velvane::ScenePtr>{first, member}));
    login->terminateThisScene(true);
    step(20);
    EXPECT_EQ(director().runningScene(), member);
    EXPECT_EQ(director().stackScenes(), (std::vector<velvane::ScenePtr>{first}));
    // The return alone could come from any pop; this line shows that the callback ran and was
    // given true.
    EXPECT_NE(std::find(console.begin(), console.end(), "callback success=true"), console.end());
}

TEST_F(MemberSceneTest, AFailedLoginPopsBackOverTheMemberScene) {
    auto first = runPlain();
    director().pushScene(velvane::make<Members>());
    step(2);
    ASSERT_TRUE(loginScene());
    // The back key ends the login scene as a failure, and the member scene then pops itself as
    // well: two scenes go and the stack is empty.
    headless->pressBack();
    step(40);
    EXPECT_EQ(director().runningScene(), first);
    EXPECT_TRUE(director().stackScenes().empty());
    EXPECT_NE(std::find(console.begin(), console.end(), "callback success=false"), console.end());
}

TEST_F(MemberSceneTest, CallbackOutcomes) {
    auto first = runPlain();
    auto member = velvane::make<Members>();
    director().pushScene(member);  // the login scene in its place
    step(2);
    // Hands back true by a direct pop, without the login scene ending itself.
    director().popScene(nullptr, 1, {true});
    step(2);
    ASSERT_EQ(director().runningScene(), member);
    member->callback({true});
    step(2);
    EXPECT_EQ(director().runningScene(), member);
    member->callback({std::string("yes")});  // not a Boolean: a failure
    step(20);
    EXPECT_EQ(director().runningScene(), first);
}

TEST_F(MemberSceneTest, WithNothingToPopAFailureGoesOnToTheChosenFirstScene) {
    runPlain();
    auto member = velvane::make<Members>();
    member->firstSceneClass = velvane::SceneClass::of<PlainScene>();
    // Replacing the first scene leaves the stack empty, so the later failure has nothing to pop
    // to.
    director().replaceScene(member);
    step(2);
    ASSERT_TRUE(loginScene());
    loginScene()->terminateThisScene(false);
    step(40);
    EXPECT_TRUE(errors->empty()) << errors->summary();
    // Compared by type, since the first scene was replaced and this one is made from the chosen
    // class.
    EXPECT_TRUE(std::dynamic_pointer_cast<PlainScene>(director().runningScene()));
    EXPECT_TRUE(director().stackScenes().empty());

    // Without a choice (and no title scene in the settings) it stays, without an error.
    auto alone = velvane::make<Members>();
    director().replaceScene(alone);
    step(2);
    ASSERT_TRUE(loginScene());
    loginScene()->terminateThisScene(false);
    step(40);
    EXPECT_TRUE(errors->empty()) << errors->summary();
    EXPECT_EQ(director().runningScene(), alone);
}

TEST_F(MemberSceneTest, AMemberSceneCannotBeBuiltWithoutItsOwnDisplay) {
    // Compiles without initDisplay(), so the refusal can only come at run time, from make().
    class Bare : public MemberScene {
    public:
        Bare() = default;
    };
    EXPECT_THROW(velvane::make<Bare>(), rt::IllegalOperationError);
}

}  // namespace
}  // namespace tovaro::test
