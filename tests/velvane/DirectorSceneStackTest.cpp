/*
 * Drives the Director through scene switches and checks the log of scene hooks, the stack and the
 * scene layer. Without a transition, a request deactivates the running scene at once and the next
 * root update swaps the scenes; a transition stretches the swap over several frames, and requests
 * made meanwhile wait. Log entries start with the frame number, so a test pins both order and
 * timing. The last part makes one step of a switch throw and checks that the Director still ends
 * with a usable scene.
 */
#include <gtest/gtest.h>

#include <any>

#include "runtime/base/Error.h"
#include "runtime/display/Quad.h"
#include "velvane/Director.h"
#include "velvane/development/Console.h"
#include "velvane/display/LoadingScene.h"
#include "velvane/display/transition/SceneTransitionFactory.h"
#include "velvane/display/transition/SlideTransition.h"
#include "VelvaneTestApp.h"

namespace velvane::test {
namespace {

// Separate types give the scenes different class names, which the history and dumpScene report.
class SceneB : public LogScene {
public:
    using LogScene::LogScene;
};
class SceneC : public LogScene {
public:
    using LogScene::LogScene;
};
// Stands for a scene that must not be kept on the stack when another is pushed over it.
class TransitScene : public LogScene {
public:
    using LogScene::LogScene;
    bool isStackable() const override { return false; }
};

class DirectorSceneStackTest : public VelvaneTestApp {
protected:
    // Leaves the Director at frame 1 with an empty log, so the first request in a test is logged
    // as frame 1 and its switch as frame 2.
    std::shared_ptr<LogScene> runFirst(const std::string& name = "A") {
        auto a = scene(name);
        director().run(a);
        step();
        log.clear();
        return a;
    }
    std::string at(const std::string& what) { return rt::numberToString(director().frame()) + " " + what; }
    Director::ReturnCallback recordCallback(const std::string& name) {
        return [this, name](const Director::Params& params) {
            std::string text = at(name + ":callback");
            // Parameters must be bool here; any_cast throws for another type.
            for (const auto& p : params) text += std::any_cast<bool>(p) ? " true" : " false";
            log.push_back(text);
        };
    }
    bool inSceneLayer(const ScenePtr& s) { return s->parent() == root().sceneContainer().get(); }
};

TEST_F(DirectorSceneStackTest, RunShowsTheFirstSceneAtOnceWithoutSignalsOrHistory) {
    logSwitchSignals();
    auto a = scene("A");
    // The first scene is shown inside run itself, still at frame 0 and without a step. The log
    // holds neither start nor complete.
    director().run(a, std::string("payload"));
    EXPECT_EQ(log, (Log{"0 A:initialize", "0 A:activate"}));
    EXPECT_EQ(director().runningScene(), a);
    EXPECT_EQ(std::any_cast<std::string>(a->data()), "payload");
    EXPECT_TRUE(inSceneLayer(a));
    EXPECT_FALSE(director().currentSceneAsStr().has_value());

    try {
        director().run(scene("X"));
        FAIL() << "second run";
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "runメソッドはシーンがまだセットされていない場合にしか呼び出せません");
    }
    EXPECT_EQ(director().runningScene(), a);
}

TEST_F(DirectorSceneStackTest, OperationsBeforeTheFirstSceneOrTheRootFail) {
    EXPECT_FALSE(director().isRunningScene());
    try {
        director().runningScene();
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "まだXSceneがセットされていません");
    }
    EXPECT_THROW(director().pushScene(scene("B")), rt::IllegalOperationError);
    EXPECT_THROW(director().replaceScene(scene("B")), rt::IllegalOperationError);
    EXPECT_TRUE(director().stackScenes().empty());

    // Without a root the message is a different one, so a missing init can be told from a missing
    // scene.
    Director::resetForTest();
    try {
        Director::instance().run(scene("A"));
        FAIL();
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "Directorはまだ初期化されていません。initメソッドで初期化してください");
    }
}

TEST_F(DirectorSceneStackTest, InstantPushHappensWithinTheRootsNextUpdate) {
    auto a = runFirst();
    logSwitchSignals();
    auto b = make<SceneB>("B", log);
    // The last argument is stored on B during the call, before the switch, so it can be read while
    // A is still the running scene.
    director().pushScene(b, nullptr, nullptr, 42);
    EXPECT_EQ(log, (Log{"1 A:deactivate"}));
    EXPECT_EQ(director().runningScene(), a);
    EXPECT_EQ(std::any_cast<int>(b->data()), 42);
    step();
    EXPECT_EQ(log, (Log{"1 A:deactivate", "2 start", "2 B:initialize", "2 B:activate", "2 complete"}));
    EXPECT_EQ(director().runningScene(), b);
    EXPECT_EQ(director().stackScenes(), (std::vector<ScenePtr>{a}));
    EXPECT_EQ(director().getStackScene(0), a);
    // A stacked scene leaves the display and the actors but is not disposed, since a later pop
    // shows this same object again.
    EXPECT_FALSE(inSceneLayer(a));
    EXPECT_FALSE(a->isDisposed());
    EXPECT_TRUE(inSceneLayer(b));
    EXPECT_TRUE(director().hasActor(b.get()));
    EXPECT_FALSE(director().hasActor(a.get()));
}

TEST_F(DirectorSceneStackTest, RequestFromAnActorAfterTheRootWaitsForTheNextPass) {
    runFirst();
    auto b = scene("B");
    // The delayed call runs in frame 2 after the root has had its turn, so the root picks the
    // request up in frame 3. A push made between frames needs a single step.
    director().delayFunc([&] { director().pushScene(b); }, 0);
    step();
    EXPECT_EQ(log, (Log{"2 A:deactivate"}));
    step();
    EXPECT_EQ(log, (Log{"2 A:deactivate", "3 B:initialize", "3 B:activate"}));
}

TEST_F(DirectorSceneStackTest, PopReturnsAndCallsBackOnceActive) {
    auto a = runFirst();
    auto b = scene("B");
    director().pushScene(b, nullptr, recordCallback("A"));
    step();
    // Set once B is active, to show in the log whether B is still updated in the frame that
    // removes it.
    b->setUpdateFunc([this](double) { log.push_back(at("B:update")); });
    step();
    log.clear();
    director().popScene(nullptr, 1, {true});
    EXPECT_EQ(log, (Log{"3 B:deactivate"}));
    step();
    // The popped scene is removed and disposed by the root, yet its turn in this pass comes.
    EXPECT_EQ(log, (Log{"3 B:deactivate", "4 B:dispose", "4 A:initialize", "4 A:activate", "4 A:callback true",
                        "4 B:update"}));
    EXPECT_TRUE(b->isNeedDispose());
    EXPECT_TRUE(b->isDisposed());
    EXPECT_EQ(director().runningScene(), a);
    EXPECT_TRUE(director().stackScenes().empty());

    // A callback runs at most once.
    director().pushScene(scene("C"));
    step();
    director().popScene();
    step();
    // The log was not cleared after the first pop, so the 1 is that first call; the second return
    // to A added none.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& l) { return l.find("callback") != l.npos; }), 1);
}

TEST_F(DirectorSceneStackTest, MultiLevelPopSkipsScenesWithoutDisposingOrCallingThem) {
    auto a = runFirst();
    auto b = scene("B"), c = scene("C");
    director().pushScene(b, nullptr, recordCallback("A"));
    step();
    director().pushScene(c, nullptr, recordCallback("B"));
    step();
    log.clear();
    // A and B are stacked and C runs, so a count of 2 goes back to A. B leaves the stack without
    // any of its hooks being called and stays usable, as the second half shows by pushing it
    // again.
    director().popScene(nullptr, 2);
    step();
    EXPECT_EQ(log, (Log{"3 C:deactivate", "4 C:dispose", "4 A:initialize", "4 A:activate", "4 A:callback"}));
    EXPECT_FALSE(b->isDisposed());
    EXPECT_EQ(director().runningScene(), a);
    EXPECT_TRUE(director().stackScenes().empty());

    // B's callback was dropped: popping back to B later does not run it.
    director().pushScene(b);
    step();
    director().pushScene(scene("D"));
    step();
    log.clear();
    director().popScene();
    step();
    EXPECT_EQ(log, (Log{"6 D:deactivate", "7 D:dispose", "7 B:initialize", "7 B:activate"}));
}

TEST_F(DirectorSceneStackTest, BadPopsFailAndChangeNothing) {
    auto a = runFirst();
    try {
        director().popScene();
        FAIL();
    } catch (const rt::RangeError& e) {
        EXPECT_STREQ(e.what(), "popSceneはスタックしているシーンが1つ以上ないと呼び出すことはできません");
    }
    auto b = scene("B");
    director().pushScene(b);
    step();
    log.clear();
    // One scene is stacked, so 1 is the valid count. 0, 2 and 7 must throw before B is
    // deactivated, and the step afterwards shows that no request was queued either.
    for (unsigned count : {0u, 2u, 7u}) {
        EXPECT_THROW(director().popScene(nullptr, count), rt::RangeError) << count;
    }
    step();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(b->isActive());
    EXPECT_EQ(director().stackScenes().size(), 1u);
}

TEST_F(DirectorSceneStackTest, ReplaceEmptiesTheStackDisposingOnlyTheRunningScene) {
    auto a = runFirst();
    auto b = scene("B"), c = scene("C"), d = scene("D");
    director().pushScene(b, nullptr, recordCallback("A"));
    step();
    director().pushScene(c);
    step();
    log.clear();
    director().replaceScene(d);
    // The stack is emptied by the call itself, before the switch runs in the next update.
    EXPECT_TRUE(director().stackScenes().empty());
    step();
    EXPECT_EQ(log, (Log{"3 C:deactivate", "4 C:dispose", "4 D:initialize", "4 D:activate"}));
    // Stacked scenes are dropped without being disposed, and the callback registered for A is not
    // run. Disposing them is left to whoever still holds them.
    EXPECT_FALSE(a->isDisposed());
    EXPECT_FALSE(b->isDisposed());
}

TEST_F(DirectorSceneStackTest, ReplaceWithoutClearStackKeepsTheStack) {
    auto a = runFirst();
    auto b = scene("B"), c = scene("C");
    director().pushScene(b);
    step();
    director().replaceSceneWithoutClearStack(c);
    step();
    // B was running, so it is disposed and C takes its place. A stays on the stack, so a later pop
    // can still return to it.
    EXPECT_TRUE(b->isDisposed());
    EXPECT_EQ(director().stackScenes(), (std::vector<ScenePtr>{a}));
    EXPECT_EQ(director().runningScene(), c);
}

TEST_F(DirectorSceneStackTest, SceneThatIsNotStackableIsDroppedUndisposed) {
    auto t = make<TransitScene>("T", log);
    director().run(t);
    auto b = scene("B");
    director().pushScene(b);
    step();
    EXPECT_TRUE(director().stackScenes().empty());
    // Leaving the stack does not dispose the scene, although no pop can return to it now.
    EXPECT_FALSE(t->isDisposed());
    EXPECT_FALSE(inSceneLayer(t));
}

TEST_F(DirectorSceneStackTest, SceneWithoutAutoDisposeIsShownAgainAndNeverDisposed) {
    runFirst();
    auto detail = scene("Detail");
    detail->setAutoDispose(false);
    // Three rounds with the same object show that it can be initialised again after a pop. 12
    // frames are enough for a slide of 0.2 seconds to finish, which the checks after the steps
    // rely on.
    for (int i = 0; i < 3; ++i) {
        director().pushScene(detail, SceneTransitionFactory::createSlideToLeft(0.2));
        step(12);
        EXPECT_TRUE(detail->isActive());
        director().popScene(SceneTransitionFactory::createSlideToRight(0.2));
        step(12);
        EXPECT_FALSE(inSceneLayer(detail));
    }
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& l) { return l.find("Detail:dispose") != l.npos; }),
              0);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const auto& l) { return l.find("Detail:initialize") != l.npos; }),
              3);
    EXPECT_FALSE(detail->isDisposed());
}

TEST_F(DirectorSceneStackTest, HistoryRecordsRequestedScenesButNotLoadingScenes) {
    auto a = scene("A");
    director().run(a);
    EXPECT_FALSE(director().prevSceneAsStr().has_value());
    director().pushScene(make<SceneB>("B", log));
    step();
    EXPECT_EQ(director().currentSceneAsStr(), "[object SceneB]");
    // The scene given to run is not recorded, so after the first push there is a current entry but
    // no previous one.
    EXPECT_FALSE(director().prevSceneAsStr().has_value());

    // The function builds C later, so pushing the loading scene leaves B as the current entry.
    // When C arrives it follows B directly in the history.
    auto loading = make<LoadingScene>(std::make_shared<rt::Quad>(320, 480, 0),
                                      [this]() -> ScenePtr { return make<SceneC>("C", log); });
    director().pushScene(loading);
    step();
    EXPECT_EQ(director().currentSceneAsStr(), "[object SceneB]");
    step(12);  // the loading scene builds C after 0.3 s and pushes it
    EXPECT_EQ(director().runningScene()->toString(), "[object SceneC]");
    EXPECT_EQ(director().currentSceneAsStr(), "[object SceneC]");
    EXPECT_EQ(director().prevSceneAsStr(), "[object SceneB]");
    // A replace is recorded like a push and moves C and B one place back.
    director().replaceScene(scene("D"));
    step();
    EXPECT_EQ(director().currentSceneAsStr(), "[object LogScene]");
    EXPECT_EQ(director().prevSceneAsStr(), "[object SceneC]");
    EXPECT_EQ(director().prevPrevSceneAsStr(), "[object SceneB]");
}

TEST_F(DirectorSceneStackTest, BackKeyRules) {
    runFirst();
    EXPECT_FALSE(headless->pressBack());  // empty stack: left to the system

    auto b = scene("B");
    director().pushScene(b);
    step();
    // pressBack gives true when the app keeps the key. With the Director's switch on, the key is
    // kept but B stays, although the stack could be popped.
    director().setDisableBackKey(true);
    EXPECT_TRUE(headless->pressBack());
    step();
    EXPECT_EQ(director().runningScene(), b);

    director().setDisableBackKey(false);
    // The scene's own switch has the same effect: the key is kept from the system and nothing is
    // popped.
    b->setEnableBack(false);
    EXPECT_TRUE(headless->pressBack());
    step();
    EXPECT_EQ(director().runningScene(), b);

    b->setEnableBack(true);
    // A custom function replaces the default pop, so B keeps running.
    int custom = 0;
    b->setBackKeyFunction([&] { ++custom; });
    EXPECT_TRUE(headless->pressBack());
    EXPECT_EQ(custom, 1);
    EXPECT_EQ(director().runningScene(), b);

    // Clearing the function brings the default pop back. B is deactivated within the key press,
    // and the slide is on the layer after the next frame.
    b->setBackKeyFunction(nullptr);
    EXPECT_TRUE(headless->pressBack());
    EXPECT_FALSE(b->isActive());
    step();
    // The default pop slides to the right; while it runs the key does nothing.
    ASSERT_GE(root().sceneContainer()->numChildren(), 1);
    auto top = root().sceneContainer()->getChildAt(-1);
    EXPECT_NE(std::dynamic_pointer_cast<SlideTransition>(top), nullptr);
    step(14);
    EXPECT_TRUE(director().stackScenes().empty());
    EXPECT_TRUE(b->isDisposed());
    // The stack is empty again, so the key goes back to the system.
    EXPECT_FALSE(headless->pressBack());

    // During a transition the incoming scene is not active yet: the key is kept but does nothing.
    auto c = scene("C");
    director().pushScene(c, SceneTransitionFactory::createSlideToLeft(0.3));
    // Two frames into a slide of 0.3 seconds the switch is still under way. A pop at this point
    // would take C away again, and the checks below would fail.
    step(2);
    EXPECT_TRUE(headless->pressBack());
    step(14);
    EXPECT_EQ(director().runningScene(), c);
    EXPECT_TRUE(c->isActive());
    EXPECT_EQ(director().stackScenes().size(), 1u);
}

TEST_F(DirectorSceneStackTest, RequestDuringASwitchWaitsForItsEnd) {
    runFirst();
    logSwitchSignals();
    auto b = scene("B"), c = scene("C");
    director().pushScene(b, SceneTransitionFactory::createSlideToLeft(0.2));
    // The second request comes before the switch to B has begun. A is already deactivated and B is
    // not active yet, so this call adds no log entry and has to wait.
    director().pushScene(c);
    EXPECT_TRUE(director().isSwitchingScene());
    EXPECT_EQ(log, (Log{"1 A:deactivate"}));
    // 14 frames cover the slide to B and the instant switch to C that follows it.
    step(14);
    EXPECT_EQ(director().runningScene(), c);
    EXPECT_EQ(director().stackScenes().size(), 2u);
    EXPECT_EQ(director().getStackScene(1), b);
    // B completes its own switch before C's starts.
    auto bActive = std::find_if(log.begin(), log.end(), [](const auto& l) { return l.find("B:activate") != l.npos; });
    auto bDeactive =
        std::find_if(log.begin(), log.end(), [](const auto& l) { return l.find("B:deactivate") != l.npos; });
    ASSERT_NE(bActive, log.end());
    ASSERT_NE(bDeactive, log.end());
    EXPECT_LT(bActive, bDeactive);
    // Two complete signals show that the queued request made a switch of its own and was not
    // merged into the first.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& l) { return l.find("complete") != l.npos; }), 2);
    EXPECT_FALSE(director().isSwitchingScene());
}

TEST_F(DirectorSceneStackTest, DetourShowsAnotherSceneAndKeepsTheRequestedOne) {
    auto a = runFirst();
    auto member = make<SceneB>("Member", log);
    auto login = make<SceneC>("Login", log);
    // The detour receives the requested scene and returns the one to show. Here it stacks Member
    // itself and gives it a return callback, so that closing Login leads on to Member. Any other
    // scene is passed through unchanged.
    director().setSceneDetour([&](Director& d, const ScenePtr& requested) -> ScenePtr {
        if (requested != member) return requested;
        d.stackScenes().push_back(requested);
        d.setReturnCallback(requested, recordCallback("Member"));
        return login;
    });
    director().pushScene(member, nullptr, nullptr, std::string("held"));
    step();
    EXPECT_EQ(director().runningScene(), login);
    EXPECT_EQ(director().stackScenes(), (std::vector<ScenePtr>{a, member}));
    // The payload stays with the requested scene, ready for the moment it is finally shown.
    EXPECT_EQ(std::any_cast<std::string>(member->data()), "held");
    log.clear();
    // The pop shows Member, so the detour does not redirect a return; otherwise it would lead to
    // Login again. The parameters reach the callback that the detour registered.
    director().popScene(nullptr, 1, {true});
    step();
    EXPECT_EQ(log, (Log{"2 Login:deactivate", "3 Login:dispose", "3 Member:initialize", "3 Member:activate",
                        "3 Member:callback true"}));
}

TEST_F(DirectorSceneStackTest, DumpSceneListsTheStack) {
    Log lines;
    // The lambda refers to lines, so the output is set back to null before lines goes out of
    // scope.
    Console::setOutputForTest([&](const std::string& line) { lines.push_back(line); });
    runFirst();
    director().pushScene(make<SceneB>("B", log));
    step();
    director().pushScene(scene("C"));
    step();
    director().dumpScene();
    Console::setOutputForTest(nullptr);
    // C is running and is not listed: the dump covers the stack, with the bottom scene as 0.
    EXPECT_EQ(lines, (Log{"===== scenes ===============", "0 : [object LogScene]", "1 : [object SceneB]",
                          "============================="}));
}


// Where a switch goes wrong, and how the switch is made.
enum class Fault { Initialize, Activate, ActiveListener, ReturnCallback, StartListener, CompleteListener };
// An instant switch is done within one update, while the other two last for several frames, so a
// fault is tried in both situations.
enum class Kind { Instant, Slide, Fade };

// The base hook runs before the throw, so the log still shows the step that was reached. armed
// starts as false, which lets a scene go through a normal run before it is made to fail.
class FaultyScene : public LogScene {
public:
    using LogScene::LogScene;
    Fault fault = Fault::StartListener;
    bool armed = false;
    void initialize() override {
        LogScene::initialize();
        if (armed && fault == Fault::Initialize) throw rt::Error("initialize failed");
    }
    void activate(const ScenePtr& prev) override {
        LogScene::activate(prev);
        if (armed && fault == Fault::Activate) throw rt::Error("activate failed");
    }
};

class SceneSwitchFaultTest : public DirectorSceneStackTest,
                             public ::testing::WithParamInterface<std::tuple<Fault, Kind>> {
protected:
    // Null asks the Director for an instant switch. The other two are short enough to end within
    // the 20 frames that the test steps.
    static Director::TransitionPtr transition(Kind kind) {
        switch (kind) {
            case Kind::Instant: return nullptr;
            case Kind::Slide: return SceneTransitionFactory::createSlideToLeft(0.2);
            case Kind::Fade: return SceneTransitionFactory::createFadeOutIn(0, 0.1, 0, 0.1);
        }
        return nullptr;
    }
    // Initialize and Activate need just the armed flag, which the scene reads in its own hooks.
    // The Director's signals are shared by the switches, so their listeners are added with
    // addOnce: the queued switch to C would otherwise throw as well and make two errors.
    // ReturnCallback is set up by the test itself.
    void arm(FaultyScene& s, Fault fault) {
        s.fault = fault;
        s.armed = true;
        if (fault == Fault::ActiveListener)
            s.sigSceneActive().add([](const ScenePtr&) { throw rt::Error("listener failed"); });
        if (fault == Fault::StartListener)
            director().sigStartSceneTransition().addOnce([] { throw rt::Error("start failed"); });
        if (fault == Fault::CompleteListener)
            director().sigCompleteSceneTransition().addOnce([] { throw rt::Error("complete failed"); });
    }
};

// Whatever throws, the switch ends: the error is reported once, a scene stays on the layer and
// the request made meanwhile is carried out.
TEST_P(SceneSwitchFaultTest, ASwitchThatThrowsStillEndsAndRunsTheQueuedRequest) {
    const auto [fault, kind] = GetParam();
    auto a = runFirst();
    ScenePtr failing;
    // A return callback runs on a pop, so this case first pushes B with a throwing callback and
    // then pops back to A. In the other cases it is the push of B that throws.
    if (fault == Fault::ReturnCallback) {
        auto b = scene("B");
        director().pushScene(b, nullptr, [](const Director::Params&) { throw rt::Error("callback failed"); });
        step();
        director().popScene(transition(kind));
        failing = a;
    } else {
        auto b = make<FaultyScene>("B", log);
        director().pushScene(b, transition(kind));
        // Arming after the push is still in time, because the start signal and initialize come
        // with the next update and not within the call.
        arm(*b, fault);
        failing = b;
    }
    auto c = scene("C");
    // Queued behind the failing switch. C can become the running scene only once that switch has
    // ended, so its arrival shows that the Director is not stuck.
    director().pushScene(c);
    step(20);

    ASSERT_EQ(errors->size(), 1u) << errors->summary();
    EXPECT_FALSE(director().isSwitchingScene());
    EXPECT_EQ(director().runningScene(), c);
    EXPECT_TRUE(c->isActive());
    EXPECT_TRUE(inSceneLayer(c));
    // One child means that neither the failed scene nor a transition was left on the layer.
    EXPECT_EQ(root().sceneContainer()->numChildren(), 1);
    // A scene that could not be initialised was never shown: the one it was to cover is back.
    if (fault == Fault::Initialize) {
        EXPECT_EQ(director().stackScenes(), (std::vector<ScenePtr>{a}));
    } else if (fault != Fault::ReturnCallback) {
        // After a later fault B counts as shown although something threw, so it is stacked above A
        // when C is pushed.
        EXPECT_EQ(director().stackScenes(), (std::vector<ScenePtr>{a, failing}));
    }
}

// Six faults times three kinds give 18 runs.
INSTANTIATE_TEST_SUITE_P(EveryStep, SceneSwitchFaultTest,
                         ::testing::Combine(::testing::Values(Fault::Initialize, Fault::Activate,
                                                              Fault::ActiveListener, Fault::ReturnCallback,
                                                              Fault::StartListener, Fault::CompleteListener),
                                            ::testing::Values(Kind::Instant, Kind::Slide, Kind::Fade)));

// A scene that cannot be initialised leaves the running one in place, active, with the stack and
// the return callbacks as they were.
class UninitialisableSceneTest : public DirectorSceneStackTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UninitialisableSceneTest, LeavesTheRunningSceneInPlace) {
    // true pops back to A, which then fails to initialise; false pushes D, which fails in the same
    // way. Both start with B running above A, so the expected state afterwards is the same.
    const bool pop = GetParam();
    auto a = make<FaultyScene>("A", log);
    auto b = scene("B");
    director().run(a);
    int callbacks = 0;
    director().pushScene(b, nullptr, [&](const Director::Params&) { ++callbacks; });
    step();
    if (pop) {
        // A was already initialised by run, so it is armed now, to fail when the pop initialises
        // it again.
        a->fault = Fault::Initialize;
        a->armed = true;
        director().popScene(SceneTransitionFactory::createSlideToRight(0.2));
    } else {
        auto d = make<FaultyScene>("D", log);
        d->fault = Fault::Initialize;
        d->armed = true;
        director().pushScene(d, SceneTransitionFactory::createSlideToLeft(0.2));
    }
    step(20);
    ASSERT_EQ(errors->size(), 1u) << errors->summary();
    EXPECT_EQ(director().runningScene(), b);
    EXPECT_TRUE(b->isActive());
    EXPECT_FALSE(b->isDisposed());
    // A completed pop leaves the outgoing scene marked for disposal. After the failed one B must
    // carry no such mark, since it is still in use.
    EXPECT_FALSE(b->isNeedDispose());
    EXPECT_TRUE(inSceneLayer(b));
    // The slide moves scenes sideways, so B has to stand at 0 and not part of the way across.
    EXPECT_EQ(b->x(), 0);
    EXPECT_EQ(root().sceneContainer()->numChildren(), 1);
    EXPECT_EQ(director().stackScenes(), (std::vector<ScenePtr>{a}));
    // The return callback is kept for the pop that does return to A, and runs once.
    a->armed = false;
    director().popScene();
    step();
    EXPECT_EQ(director().runningScene(), a);
    // Exactly 1: the failed switch neither ran the callback early nor used it up.
    EXPECT_EQ(callbacks, 1);
}

// Bool yields false and true, so the push and the pop are both run.
INSTANTIATE_TEST_SUITE_P(PushAndPop, UninitialisableSceneTest, ::testing::Bool());

}  // namespace
}  // namespace velvane::test
