#include "runtime/controls/ScrollContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/controls/VerticalLayout.h"
#include "runtime/display/Quad.h"
#include "support/HeadlessApp.h"

namespace rt::controls {
namespace {

// A 320 x 300 view at y 50 over a column of rows 320 x 100, alternately red and blue.
struct Fixture {
    test::HeadlessApp h;
    ScrollContainerPtr view = std::make_shared<ScrollContainer>(320, 300);
    std::vector<std::string> events;

    explicit Fixture(int rows = 20) {
        view->setY(50);
        view->setLayout(std::make_shared<VerticalLayout>());
        for (int i = 0; i < rows; ++i) {
            auto row = std::make_shared<Quad>(320, 100, i % 2 ? 0x0000FF : 0xFF0000);
            row->setName("row" + std::to_string(i));
            view->addChild(row);
        }
        for (const char* type : {ScrollContainer::SCROLL_START, ScrollContainer::SCROLL_COMPLETE}) {
            view->addEventListener(type, [this](Event& e) { events.push_back(e.type()); });
        }
        h.stage().addChild(view);
    }
    double y() const { return view->verticalScrollPosition(); }
    // Lets the finger rest long enough that its release throws nothing.
    void rest() { h.advanceSeconds(0.3); }
};

TEST(ScrollContainerTest, ADragMovesTheContentOnlyPastTheButtonsDragMarginAndWithoutAJump) {
    Fixture f;
    // The row under the finger hears every phase of the touch while the view scrolls, so a row
    // button can tell a tap from a drag by the touch's own travel.
    std::vector<TouchPhase> rowHeard;
    f.view->getChildAt(2)->addEventListener(Event::TOUCH, [&](Event& e) {
        rowHeard.push_back(static_cast<TouchEvent&>(e).touches().front().phase);
    });
    EXPECT_DOUBLE_EQ(f.view->maxVerticalScrollPosition(), 2000 - 300);
    f.h.touchBegan(160, 300);
    f.h.touchMoved(160, 290);  // 10 points: still a press
    EXPECT_EQ(f.y(), 0);
    EXPECT_FALSE(f.view->isDragging());
    EXPECT_EQ(f.h.stage().touchClaimant(0), nullptr);
    f.h.touchMoved(160, 289);  // past the margin: the drag starts here
    EXPECT_TRUE(f.view->isDragging());
    EXPECT_EQ(f.h.stage().touchClaimant(0), f.view.get());
    EXPECT_EQ(f.y(), 0);
    f.h.touchMoved(150, 239);
    EXPECT_DOUBLE_EQ(f.y(), 50);
    EXPECT_DOUBLE_EQ(f.view->viewPort()->y(), -50);
    EXPECT_EQ(f.view->horizontalScrollPosition(), 0);  // the content is no wider than the view
    f.rest();
    f.h.touchEnded(150, 239);
    f.h.advanceSeconds(1);
    EXPECT_DOUBLE_EQ(f.y(), 50);
    EXPECT_EQ(f.events, (std::vector<std::string>{"scrollStart", "scrollComplete"}));
    EXPECT_EQ(rowHeard, (std::vector<TouchPhase>{TouchPhase::BEGAN, TouchPhase::MOVED, TouchPhase::MOVED,
                                                 TouchPhase::MOVED, TouchPhase::ENDED}));
}

TEST(ScrollContainerTest, AFlingCarriesOnSlowsDownAndComesToRest) {
    Fixture f;
    f.h.drag(160, 330, 160, 230, 5);  // 100 points in 5 frames: 1200 points a second
    const double released = f.y();
    EXPECT_DOUBLE_EQ(released, 80);  // the first 20 points only started the drag
    EXPECT_TRUE(f.view->isScrolling());
    double last = released, lastStep = 1e9;
    for (int frame = 0; frame < 30; ++frame) {
        f.h.stepFrame();
        const double step = f.y() - last;
        EXPECT_GT(step, 0) << frame;
        EXPECT_LT(step, lastStep + 1e-9) << frame;
        last = f.y();
        lastStep = step;
    }
    f.h.advanceSeconds(4);
    EXPECT_FALSE(f.view->isScrolling());
    // 1200 points a second falling by 0.998 a millisecond run out after about 600 points.
    EXPECT_NEAR(f.y(), released + 1200 / (-std::log(ScrollContainer::DECELERATION_RATE) * 1000), 15);
    EXPECT_EQ(f.events, (std::vector<std::string>{"scrollStart", "scrollComplete"}));
}

TEST(ScrollContainerTest, EdgesStretchAndSnapBackOrHoldFirmWhenElasticEdgesAreOff) {
    for (bool elastic : {true, false}) {
        Fixture f;
        f.view->setHasElasticEdges(elastic);
        int scrolls = 0;
        f.view->addEventListener(ScrollContainer::SCROLL, [&](Event&) { ++scrolls; });
        f.h.touchBegan(160, 100);
        f.h.touchMoved(160, 120);
        f.h.touchMoved(160, 200);
        const double stretched = elastic ? -80 * ScrollContainer::ELASTICITY : 0;
        EXPECT_DOUBLE_EQ(f.y(), stretched) << elastic;
        f.rest();
        f.h.touchEnded(160, 200);
        f.h.advanceSeconds(ScrollContainer::ELASTIC_SNAP_DURATION / 2);
        if (elastic) {
            EXPECT_GT(f.y(), stretched);
            EXPECT_LT(f.y(), 0);
        }
        f.h.advanceSeconds(ScrollContainer::ELASTIC_SNAP_DURATION / 2);
        EXPECT_EQ(f.y(), 0) << elastic;
        EXPECT_EQ(scrolls > 0, elastic);

        // A fling into the far edge overshoots and returns, or stops dead at it.
        f.view->scrollToPosition(NAN, 1600);
        f.h.drag(160, 330, 160, 230, 5);
        double furthest = 0;
        for (int frame = 0; frame < 240; ++frame) {
            f.h.stepFrame();
            furthest = std::max(furthest, f.y());
        }
        EXPECT_EQ(furthest > 1700, elastic) << furthest;
        EXPECT_LE(furthest, 1700 + 100);
        EXPECT_DOUBLE_EQ(f.y(), 1700) << elastic;
        EXPECT_FALSE(f.view->isScrolling());
    }
}

TEST(ScrollContainerTest, ScrollToPositionAtOnceOrAnimatedOnTheAnimationClock) {
    Fixture f;
    int scrolls = 0;
    f.view->addEventListener(ScrollContainer::SCROLL, [&](Event&) { ++scrolls; });
    f.view->scrollToPosition(NAN, 500);
    EXPECT_EQ(f.y(), 500);
    EXPECT_EQ(scrolls, 1);
    EXPECT_TRUE(f.events.empty());

    f.view->scrollToPosition(NAN, 900, 1.0);
    EXPECT_EQ(f.y(), 500);
    f.h.advanceSeconds(0.5);
    EXPECT_GT(f.y(), 700);  // eased out: more than half the way at half the time
    EXPECT_LT(f.y(), 900);
    f.h.advanceSeconds(0.5);
    EXPECT_EQ(f.y(), 900);
    EXPECT_EQ(f.events, (std::vector<std::string>{"scrollStart", "scrollComplete"}));

    // An animation aims within the edges; stopping it leaves the content where it is.
    f.view->scrollToPosition(NAN, 1e9, 0.5);
    f.h.advanceSeconds(0.25);
    f.view->stopScrolling();
    const double stopped = f.y();
    EXPECT_GT(stopped, 900);
    EXPECT_LT(stopped, 1700);
    f.h.advanceSeconds(1);
    EXPECT_EQ(f.y(), stopped);
    f.view->scrollToPosition(NAN, 1e9, 0.5);
    f.h.advanceSeconds(0.5);
    EXPECT_EQ(f.y(), 1700);
}

TEST(ScrollContainerTest, APositionSetBeforeTheContentArrivesIsKeptAndLaterKeptWithinTheEdges) {
    test::HeadlessApp h;
    auto view = std::make_shared<ScrollContainer>(320, 300);
    view->setHasElasticEdges(false);
    h.stage().addChild(view);
    view->setVerticalScrollPosition(700);  // a stored position, restored before the content
    auto tower = std::make_shared<Quad>(320, 1000);
    view->addChild(tower);
    EXPECT_EQ(tower->parent()->parent(), view.get());
    h.stepFrame();
    EXPECT_EQ(view->verticalScrollPosition(), 700);
    view->setVerticalScrollPosition(900);
    EXPECT_EQ(view->verticalScrollPosition(), 900);
    h.stepFrame();
    EXPECT_EQ(view->verticalScrollPosition(), 700);
    // A smaller content brings a resting view back.
    view->removeChild(tower.get());
    view->addChild(std::make_shared<Quad>(320, 500));
    h.stepFrame();
    EXPECT_EQ(view->verticalScrollPosition(), 200);
}

TEST(ScrollContainerTest, ATouchOnMovingContentStopsItAndIsTheViewsAlone) {
    Fixture f;
    auto row = f.view->getChildAt(3);
    std::vector<std::string> rowSaw;
    row->addEventListener(Event::TOUCH, [&](Event& e) {
        const Touch& t = static_cast<TouchEvent&>(e).touches().front();
        DisplayObject* claimant = f.h.stage().touchClaimant(t.id);
        rowSaw.push_back(std::string(touchPhaseName(t.phase)) + (claimant == f.view.get() ? " claimed" : ""));
    });
    f.h.drag(160, 330, 160, 230, 5);
    f.h.advanceSeconds(0.1);
    ASSERT_TRUE(f.view->isScrolling());
    const double caught = f.y();
    const double rowY = row->getBounds(nullptr).y;
    f.h.touchBegan(160, rowY + 50);
    f.h.advanceSeconds(0.5);
    EXPECT_EQ(f.y(), caught);
    f.h.touchEnded(160, rowY + 50);
    // The row hears the touch before the view does: the claim shows from the next event on.
    EXPECT_EQ(rowSaw, (std::vector<std::string>{"began", "ended claimed"}));
    // A tap on resting content is the row's.
    rowSaw.clear();
    f.h.tap(160, row->getBounds(nullptr).y + 50);
    EXPECT_EQ(rowSaw, (std::vector<std::string>{"began", "ended"}));
}

TEST(ScrollContainerTest, ContentOutsideTheViewIsNeitherDrawnNorTouched) {
    Fixture f;
    f.h.stage().setColor(0x00FF00);
    f.view->setShowsScrollBars(false);
    f.view->scrollToPosition(NAN, 30);
    // Row 3 spans 300..400 of the content: 320..420 on the stage, cut at the view's bottom, 350.
    auto row3 = f.view->getChildAt(3).get();
    EXPECT_EQ(f.h.stage().hitTest({10, 340}), row3);
    EXPECT_EQ(f.h.stage().hitTest({10, 360}), &f.h.stage());
    EXPECT_EQ(f.h.stage().hitTest({10, 45}), &f.h.stage());  // row 0 pushed up past the top
    EXPECT_EQ(f.h.pixel(10, 349), 0x0000FFu);
    EXPECT_EQ(f.h.pixel(10, 350), 0x00FF00u);
    EXPECT_EQ(f.h.pixel(10, 49), 0x00FF00u);
    EXPECT_EQ(f.h.pixel(10, 50), 0xFF0000u);
}

TEST(ScrollContainerTest, AnAxisThatIsOffOrHasNothingToShowDoesNotScroll) {
    Fixture f(2);  // 200 points of content in a 300-point view
    f.h.drag(160, 300, 160, 100, 5);
    f.h.drag(300, 300, 20, 300, 5);
    f.h.advanceSeconds(1);
    EXPECT_EQ(f.y(), 0);
    EXPECT_EQ(f.view->horizontalScrollPosition(), 0);
    f.view->setVerticalScrollPolicy(ScrollPolicy::ON);  // now it may be stretched
    f.h.touchBegan(160, 300);
    f.h.touchMoved(160, 250);
    f.h.touchMoved(160, 200);
    EXPECT_LT(0, f.y());
    f.h.touchEnded(160, 200);
    f.h.advanceSeconds(1);
    EXPECT_EQ(f.y(), 0);

    Fixture g;
    g.view->setVerticalScrollPolicy(ScrollPolicy::OFF);
    g.h.drag(160, 300, 160, 100, 5);
    EXPECT_EQ(g.y(), 0);
    EXPECT_EQ(g.h.stage().touchClaimant(0), nullptr);
}

}  // namespace
}  // namespace rt::controls
