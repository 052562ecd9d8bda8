/*
 * Checks the rules for gold, rent, work, fever, rooms, residents, debt and saving by calling
 * GameService directly and comparing return values, stored data and signals. GameServiceTest loads
 * a game before each test; the tests then set floors, gold or limits so that the outcome can be
 * worked out by hand, and tables set their starting values again for each row. Random rules get
 * scripted draws, and a draw left over is a failure. GameServiceInitTest leaves the loading to its
 * test, because start-up is what it checks.
 */
#include "purrloft/model/GameService.h"

#include <cmath>

#include "purrloft/model/RulesFixture.h"
#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "purrloft/model/gamedata/RoomInfoHolder.h"
#include "purrloft/scenes/debt/DebtScene.h"
#include "runtime/data/Amf3.h"
#include "runtime/display/TextField.h"
#include "runtime/storage/File.h"
#include "support/ScopedTimeZone.h"
#include "tovaro/path/Directories.h"
#include "velvane/Director.h"

namespace purrloft {
namespace {

class GameServiceTest : public test::RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        loadGame();
    }
    // Signals of one rule, in the order they came.
    std::vector<std::string> events;
    // Writes the signals of the gold, the apartment and the service into one list, so that their
    // order across these objects can be compared. Call it after the starting values are set, or
    // those changes are listed too. The bonus entry reads the room's rent while the signal runs,
    // which shows whether the rent was already recounted at that moment.
    void listenToBuilding() {
        level().sigChangeGold().add([this](double gold) { events.push_back("gold " + rt::numberToString(gold)); });
        apartment().sigChangeCurFloor().add([this](int32_t built, int32_t floors) {
            events.push_back("curFloor " + rt::numberToString(built) + "/" + rt::numberToString(floors));
        });
        apartment().sigChangeMaxFloor().add([this](int32_t built, int32_t floors) {
            events.push_back("maxFloor " + rt::numberToString(built) + "/" + rt::numberToString(floors));
        });
        apartment().sigChangeRentPerSec().add(
            [this](double rate) { events.push_back("rentPerSec " + rt::numberToString(rate)); });
        g().sigGetRoomBonus().add([this](double multiplier, const RoomInfo& room) {
            events.push_back("bonus " + rt::numberToString(multiplier) + " " + room.roomName + " " +
                             rt::numberToString(room.getRent()));
        });
    }
};

TEST_F(GameServiceTest, IsASingleton) {
    EXPECT_EQ(&$g(), &GameService::instance());
    EXPECT_EQ(&$ud(), g().userData.get());
    try {
        GameService other;
        FAIL() << "constructed";
    } catch (const rt::IllegalOperationError& e) {
        EXPECT_STREQ(e.what(), "このクラスはシングルトンです");
    }
}

// The sum is rounded down and then held at the cap of the current game: 0 + 10.9 gives 10, and 100
// - 0.5 gives 99. The same 9999999999999990 + 100 stops at 9999999999999998 in the first game but
// reaches 10000000000000090 in the second.
TEST_F(GameServiceTest, GoldIsFlooredAndCapped) {
    const struct {
        bool secondGame;
        double gold;
        double add;
        double result;
    } cases[] = {
        {false, 0, 10.9, 10},
        {false, 9999999999999990, 100, 9999999999999998},
        {false, 100, -0.5, 99},
        {true, 9999999999999990, 100, 10000000000000090},
        {true, 9.9e23, 1e23, 9.999999999999998e23},
        // An amount that is no number changes nothing.
        {false, 500, NAN, 500},
        {false, 500, INFINITY, 500},
        {false, 500, -INFINITY, 500},
    };
    for (const auto& c : cases) {
        setSecondGame(c.secondGame);
        level().setGold(c.gold);
        g().addGold(c.add);
        EXPECT_EQ(level().gold(), c.result) << c.gold << " + " << c.add;
    }
}

TEST_F(GameServiceTest, CollectingAFullBoxGrowsItByTheFactorOfItsLimitBeforeTheGrowth) {
    const struct {
        double limit;
        double grown;
        bool secondGame;  // for limits above the first game's MAX_GOLD
    } cases[] = {
        {5000, 8000, false},
        {8000, 12800, false},
        {12800, 20480, false},
        {20480, 32768, false},
        {32768, 52428.8, false},
        {52428.8, 52428.8 * 1.6, false},
        {99999, 99999 * 1.6, false},
        {100000, 155000, false},
        {1000000, 1500000, false},
        {10000000, 14500000, false},
        {100000000, 140000000, false},
        {1e15, 1.4e15, false},
        {1e16, 1.35e16, true},
        {1e17, 1.3e17, true},
        {1e18, 1.25e18, true},
        // The limit stops at MAX_GOLD.
        {9e15, 9999999999999998, false},
        {9e23, 9.999999999999998e23, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        setSecondGame(c.secondGame);
        // The limit has to be set before the box is filled, because the box clamps its gold to the
        // limit in force. Width and level go back to their first values so that each row shows a
        // single growth.
        data().boxMaxGold = c.limit;
        data().boxWidth = 80;
        data().boxLevel = 1;
        level().setGold(0);
        box().setCurrentGold(c.limit);
        const ReceiveRentResult result = g().receiveRent();
        EXPECT_EQ(result.add_gold, c.limit);
        EXPECT_TRUE(result.isLevelup);
        EXPECT_EQ(data().boxMaxGold, c.grown);
        EXPECT_EQ(data().boxWidth, 82);
        EXPECT_EQ(data().boxLevel, 2);
        EXPECT_EQ(box().currentGold(), 0);
        EXPECT_EQ(level().gold(), std::floor(c.limit));
    }
}

TEST_F(GameServiceTest, CollectingTheBox) {
    std::vector<double> received;
    g().sigReceiveRent().add([&](double amount) { received.push_back(amount); });
    std::vector<std::string> boxEvents;
    box().sigChangeRent().add([&](double amount, double change) {
        boxEvents.push_back(rt::numberToString(amount) + " " + rt::numberToString(change));
    });

    // Not full: no growth, and the flag of the first collection.
    box().setCurrentGold(4999);
    // Filling the box signals as well; only the signal of the collection should be left, with the
    // new amount 0 and the change -4999.
    boxEvents.clear();
    ReceiveRentResult partial = g().receiveRent();
    EXPECT_EQ(partial.add_gold, 4999);
    EXPECT_FALSE(partial.isLevelup);
    EXPECT_EQ(data().boxMaxGold, 5000);
    EXPECT_EQ(boxEvents, (std::vector<std::string>{"0 -4999"}));
    EXPECT_TRUE(data().flags[FlagId::DONE_FIRST_RECEIVE_RENT]);

    // Full before the first tutorial ends: grows without the full-collection flag.
    box().setCurrentGold(5000);
    // This collection raises the limit from 5000 to 8000, which is why the box needs 8000 to count
    // as full the next time.
    EXPECT_TRUE(g().receiveRent().isLevelup);
    EXPECT_FALSE(data().flags[FlagId::DONE_FIRST_RECEIVE_FULL_RENT]);
    data().flags[FlagId::COMPLETE_FIRST_TUTORIAL] = true;
    box().setCurrentGold(8000);
    g().receiveRent();
    EXPECT_TRUE(data().flags[FlagId::DONE_FIRST_RECEIVE_FULL_RENT]);
    EXPECT_EQ(received, (std::vector<double>{4999, 5000, 8000}));
    EXPECT_EQ(level().gold(), 4999 + 5000 + 8000);

    // An empty box collects nothing and signals no change.
    boxEvents.clear();
    EXPECT_EQ(g().receiveRent().add_gold, 0);
    EXPECT_TRUE(boxEvents.empty());

    // A box clamped to a fractional limit yields only its whole gold.
    data().boxMaxGold = 52428.8;
    level().setGold(0);
    box().setCurrentGold(60000);
    // The result reports the amount taken from the box with its fraction, while the player's gold
    // takes the whole part, 52428.
    EXPECT_EQ(g().receiveRent().add_gold, 52428.8);
    EXPECT_EQ(level().gold(), 52428);
}

TEST_F(GameServiceTest, BoxWidthStopsAt300AndALimitAtMaxGoldNoLongerGrows) {
    // The width gains 2 per growth and reaches 300 after 110 of them. The last five rounds show
    // that the level goes on counting, to 1 + 115 = 116, while the width stands still. The limit
    // is put back to 5000 each time so that the same amount fills the box again.
    for (int i = 0; i < 115; ++i) {
        data().boxMaxGold = 5000;
        box().setCurrentGold(5000);
        g().receiveRent();
        EXPECT_EQ(data().boxWidth, std::min(80 + 2 * (i + 1), 300));
    }
    EXPECT_EQ(data().boxLevel, 116);
    data().boxMaxGold = GameService::MAX_GOLD_FIRST;
    box().setCurrentGold(GameService::MAX_GOLD_FIRST);
    const ReceiveRentResult result = g().receiveRent();
    EXPECT_FALSE(result.isLevelup);
    EXPECT_EQ(data().boxLevel, 116);
    EXPECT_EQ(data().boxMaxGold, GameService::MAX_GOLD_FIRST);
}

// Both factors multiply: a salary of 5 becomes 50 in a fever, 10 in the second game and 100 with
// both. A fever outlasts the tap, so its row ends it with 31 countdown steps before the next row
// starts. The count of taps is not set back and runs through all rows.
TEST_F(GameServiceTest, WorkPaysTheSalaryTenfoldInAFeverAndDoubledInTheSecondGame) {
    std::vector<double> paid;
    g().sigDoWork().add([&](double pay) { paid.push_back(pay); });
    const struct {
        bool secondGame;
        bool fever;
        double pay;
    } cases[] = {{false, false, 5}, {false, true, 50}, {true, false, 10}, {true, true, 100}};
    setWorkLevel(4);  // "Small Issue販売員", salary 5
    int32_t taps = 0;
    for (const auto& c : cases) {
        setSecondGame(c.secondGame);
        if (c.fever) g().startFever();
        level().setGold(0);
        EXPECT_EQ(g().doWork(), c.pay);
        EXPECT_EQ(level().gold(), c.pay);
        EXPECT_EQ(data().workCount, ++taps);
        if (c.fever) {
            for (int i = 0; i < 31; ++i) g().checkEndFever();
        }
    }
    EXPECT_EQ(paid, (std::vector<double>{5, 50, 10, 100}));
}

TEST_F(GameServiceTest, WorkLevelNamesAndSalaries) {
    setWorkLevel(70);
    EXPECT_EQ(g().workLevel(), 70);
    EXPECT_EQ(g().currentWorkName(), "神");
    EXPECT_EQ(g().currentWorkSalary(), 500000000);
    EXPECT_EQ(g().nextWorkSalary(), 1000000000);
    setSecondGame(true);
    EXPECT_EQ(g().currentWorkName(), "空き缶ひろいの神");
    EXPECT_EQ(g().currentWorkSalary(), 1000000000);
    EXPECT_EQ(g().nextWorkSalary(), 2000000000);
    // The top level has no next one: the next salary is the current one.
    setWorkLevel(96);
    EXPECT_EQ(g().currentWorkName(), "真の神");
    EXPECT_EQ(g().nextWorkSalary(), 98000000000000000000.0);
    EXPECT_EQ(g().maxFloor(), 3);
}

// A draw up to and including the rate is a hit, which sets the rate back to 10; a miss adds 10.
// After a miss a second draw decides on the video, up to and including 75. That second draw is
// left out while a fever is pending, and before half an hour has passed nothing is drawn at all.
TEST_F(GameServiceTest, FeverLotteryGateAndRateSteps) {
    int fevers = 0, videos = 0;
    g().sigOccurWorkFever().add([&] { ++fevers; });
    g().sigNeedShowAdVideo().add([&] { ++videos; });
    const double halfHour = 1800000;
    const struct {
        const char* what;
        int32_t rate;
        double waited;       // ms since the last draw
        bool pending;        // a fever already pending
        std::vector<int> d;  // the draws
        bool fever;
        bool video;
        int32_t nextRate;
        bool drawn;  // lastLotteryDate moved
    } cases[] = {
        {"hit at the rate", 30, halfHour, false, {30}, true, false, 10, true},
        {"hit at 0", 30, halfHour, false, {0}, true, false, 10, true},
        {"miss with a video", 30, halfHour, false, {31, 75}, false, true, 40, true},
        {"miss without a video", 30, halfHour, false, {100, 76}, false, false, 40, true},
        {"miss while a fever is pending", 40, halfHour, true, {41}, false, false, 50, true},
        {"no cap on the rate", 100, halfHour, false, {100}, true, false, 10, true},
        {"too soon", 30, halfHour - 1, false, {}, false, false, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fevers = videos = 0;
        // These two flags are static members of MoneyScene and keep the last row's outcome unless
        // they are set again.
        MoneyScene::occurWorkFever = c.pending;
        MoneyScene::needShowAdVideo = false;
        data().nextLotteryRate = c.rate;
        data().lastLotteryDate = now() - c.waited;
        const double before = data().lastLotteryDate;
        std::vector<double> values;
        for (int d : c.d) values.push_back(draw(d));
        script(values);
        g().lotteryWorkFever();
        // An empty script proves the number of draws, for instance that a hit makes no second one.
        EXPECT_TRUE(draws.empty());
        EXPECT_EQ(fevers, c.fever ? 1 : 0);
        EXPECT_EQ(MoneyScene::occurWorkFever, c.fever || c.pending);
        EXPECT_EQ(videos, c.video ? 1 : 0);
        EXPECT_EQ(MoneyScene::needShowAdVideo, c.video);
        EXPECT_EQ(data().nextLotteryRate, c.nextRate);
        // The waiting time starts again with each draw, hit or miss. A call that comes too early
        // must leave the date alone, or frequent calls would put the draw off for ever.
        EXPECT_EQ(data().lastLotteryDate, c.drawn ? now() : before);
    }
    // Nothing during a fever.
    g().startFever();
    // The half hour is over here, so it can only be the running fever that holds the draw back.
    data().lastLotteryDate = now() - halfHour;
    script({});
    g().lotteryWorkFever();
    EXPECT_EQ(data().lastLotteryDate, now() - halfHour);
}

// The display starts at 30 and the fever lives through the step that shows 0, so it takes 31 steps
// to end it. The last step removes the text, sends the end signal once and brings back the main
// music.
TEST_F(GameServiceTest, AFeverCountsDown31StepsAndEndsWithTheMusic) {
    int ends = 0;
    g().sigEndFever().add([&] { ++ends; });
    g().startFever();
    EXPECT_TRUE(g().isFever());
    // The test holds its own reference to the text, so it can still ask for the parent after the
    // service has let go of it.
    auto text = g().restFeverTimeText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->parent(), velvane::Director::instance().topContainer().get());
    EXPECT_EQ(text->text(), "残り 30秒");
    EXPECT_EQ(text->x(), 10);
    EXPECT_EQ(text->y(), 360);
    EXPECT_EQ(text->width(), 300);
    EXPECT_EQ(text->height(), 32);
    EXPECT_EQ(text->fontName(), "level_font");
    EXPECT_EQ(text->fontSize(), 16);
    EXPECT_EQ(text->color(), 0xFF99CCu);
    EXPECT_EQ(text->hAlign(), "right");
    EXPECT_FALSE(text->touchable());
    for (int step = 1; step <= 30; ++step) {
        g().checkEndFever();
        EXPECT_EQ(text->text(), "残り " + rt::numberToString(30 - step) + "秒");
        EXPECT_TRUE(g().isFever());
    }
    EXPECT_EQ(ends, 0);
    g().checkEndFever();
    EXPECT_FALSE(g().isFever());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(text->parent(), nullptr);
    EXPECT_FALSE(g().restFeverTimeText());
    ASSERT_TRUE(velvane::XSoundManager::instance().currentBgm());
    EXPECT_EQ(velvane::XSoundManager::instance().currentBgm()->name(), "bgm_main");
}

// The debt screen without its display: the rules only ask which screen runs.
class BareDebtScene : public DebtScene {
protected:
    void initDisplay() override {}
};

TEST_F(GameServiceTest, AFeverEndingOnTheDebtScreenPlaysTheJellyfishMusic) {
    velvane::Director::instance().run(velvane::make<BareDebtScene>());
    // The director needs a frame to make the scene the running one. Without it the end of the
    // fever would not find the debt screen and would choose the main music.
    headless->stepFrame(40);
    g().startFever();
    for (int i = 0; i < 31; ++i) g().checkEndFever();
    ASSERT_TRUE(velvane::XSoundManager::instance().currentBgm());
    EXPECT_EQ(velvane::XSoundManager::instance().currentBgm()->name(), "bgm_kurage");
}

// The fever starts half a second after the game clock, and 0.9 seconds later it still shows 30:
// its steps are timed from its own start, not from the clock's full seconds. Once it is over its
// interval is removed, so asking for the remaining time throws.
TEST_F(GameServiceTest, TheGameClockRunsTheFeverFromOneSecondAfterItsStart) {
    IntervalFunctions::registerIntervalFunctions();
    g().start();
    advance(0.5);
    g().startFever();
    advance(0.9);
    EXPECT_EQ(g().restFeverTime(), 30);
    advance(30.2);
    EXPECT_TRUE(g().isFever());
    advance(2);
    EXPECT_FALSE(g().isFever());
    EXPECT_THROW(velvane::GameTimer::instance().getRemainTime(IntervalFunctions::ID_CHECK_END_FEVER), rt::ArgumentError);

    // Time in the background takes off one step only.
    g().startFever();
    advance(3);
    const double rest = g().restFeverTime();
    // The wall clock jumps by 100 seconds within a single frame, as after a stay in the
    // background. If the missed steps were made up for, the fever would be over at once.
    headless->clock().advanceWall(100000);
    headless->stepFrame(40);
    EXPECT_EQ(g().restFeverTime(), rest - 1);
}

// Floors are given as pairs of room and resident, where room 0 means unbuilt and resident -1 means
// vacant. The third room of a kind earns the factor 1.5, so its rent of 0.1 becomes 0.15, and the
// two occupied flats bring 0.3 per second. The new flat is vacant and adds nothing. The bonus
// signal must come after the recount, since its listener reads the rent from the room.
TEST_F(GameServiceTest, BuyingARoomSignalsInOrderAndTheBannerSeesTheRecountedRent) {
    setFloors({{1, 0}, {1, 0}, {0, -1}});
    level().setGold(100);
    listenToBuilding();
    const BuyResult result = g().buyRoom(RoomInfoHolder::getData(1), 3);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.buyRoomInfo, &RoomInfoHolder::getData(1));
    EXPECT_EQ(result.floor, apartment().getFloor(3));
    EXPECT_EQ(result.floor->roomId, 1);
    EXPECT_EQ(result.floor->residentId, -1);
    EXPECT_EQ(events, (std::vector<std::string>{"gold 80", "bonus 1.5 シンプルな部屋 0.15", "curFloor 3/3",
                                                 "rentPerSec 0.3"}));
    EXPECT_EQ(data().buildCount[1], 1);
    EXPECT_TRUE(data().flags[FlagId::DONE_FIRST_BUY_ROOM]);

    // Too little gold changes nothing.
    events.clear();
    // The flag is cleared so that a failed purchase that set it would show. Such a purchase
    // returns the floor as it was, with no room info.
    data().flags[FlagId::DONE_FIRST_BUY_ROOM] = false;
    const BuyResult poor = g().buyRoom(RoomInfoHolder::getData(18), 2);
    EXPECT_FALSE(poor.success);
    EXPECT_EQ(poor.buyRoomInfo, nullptr);
    EXPECT_EQ(poor.floor, apartment().getFloor(2));
    EXPECT_EQ(poor.floor->roomId, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(level().gold(), 80);
    EXPECT_FALSE(data().flags[FlagId::DONE_FIRST_BUY_ROOM]);
}

// The bonus is announced only when the purchase brings the count exactly to a step: 3, 6, 10 or
// 15, and in the second game also 21, 28, 36 or 45. Counts in between, such as 4 or 46, stay
// silent even though a bonus already applies.
TEST_F(GameServiceTest, SameKindBonusIsAnnouncedAtItsStepsOnly) {
    std::vector<double> announced;
    g().sigGetRoomBonus().add([&](double m, const RoomInfo&) { announced.push_back(m); });
    const struct {
        bool secondGame;
        int count;  // floors of the kind after the purchase
        double multiplier;  // 0: none
    } cases[] = {
        {false, 2, 0}, {false, 3, 1.5}, {false, 4, 0},  {false, 5, 0},   {false, 6, 2},   {false, 10, 2.5},
        {false, 15, 3}, {false, 21, 0}, {true, 15, 3},  {true, 21, 4},   {true, 28, 5},   {true, 36, 6},
        {true, 45, 7},  {true, 46, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << (c.secondGame ? " second" : " first"));
        // One floor fewer than the wanted count has the room already and the last one is unbuilt,
        // so buying there reaches the count exactly.
        std::vector<std::pair<int32_t, int32_t>> floors(static_cast<size_t>(c.count - 1), {5, -1});
        floors.push_back({0, -1});
        setFloors(floors);
        setSecondGame(c.secondGame);
        level().setGold(1e9);
        announced.clear();
        ASSERT_TRUE(g().buyRoom(RoomInfoHolder::getData(5), c.count).success);
        if (c.multiplier == 0) {
            EXPECT_TRUE(announced.empty());
        } else {
            EXPECT_EQ(announced, (std::vector<double>{c.multiplier}));
        }
    }
}

// The source value times the total weight of 76 selects the kind: 60 falls in the range of kind 1
// and 75.5 in that of kind 3. A kind found once is taken at the second draw and one found twice at
// the third, so a new kind has more chances to come up first. Ten draws are the limit, which keeps
// a room with a single, often found candidate from drawing on.
TEST_F(GameServiceTest, TheResidentDrawFavoursKindsSeldomFound) {
    const RoomInfo& simple = RoomInfoHolder::getData(1);
    const RoomInfo& washitsu = RoomInfoHolder::getData(4);  // 0 x 15, 1 x 60, 3 x 1 of 76
    const struct {
        const char* what;
        const RoomInfo* room;
        std::vector<std::pair<int32_t, int32_t>> found;  // kind, times
        std::vector<double> source;
        int32_t kind;
    } cases[] = {
        {"never found: taken at once", &washitsu, {}, {60.0 / 76}, 1},
        {"found once: taken at the second draw", &washitsu, {{1, 1}}, {60.0 / 76, 60.0 / 76}, 1},
        {"found once: another kind found never wins", &washitsu, {{1, 1}}, {60.0 / 76, 75.5 / 76}, 3},
        {"found twice: third draw", &washitsu, {{1, 2}}, {0.5, 0.5, 0.5}, 1},
        {"the only candidate after ten draws", &simple, {{0, 20}}, std::vector<double>(10, 0.5), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The counts are cleared for each row, since finds left from the row before would change
        // the number of draws.
        data().findCount.assign(512, 0);
        for (const auto& [kind, times] : c.found) data().findCount[static_cast<size_t>(kind)] = times;
        script(c.source);
        EXPECT_EQ(g().choiceResident(*c.room).id, c.kind);
        EXPECT_TRUE(draws.empty());
    }
}

TEST_F(GameServiceTest, MovingInCountsTheKindAndMarksAFullBuilding) {
    // The departure date depends on the local time of day, so the zone is fixed to make the
    // expected value the same on each machine.
    const rt::test::ScopedTimeZone tokyo("Asia/Tokyo");
    setFloors({{1, -1}, {2, 0}});
    listenToBuilding();
    auto floor = g().startStay(1, ResidentInfoHolder::HIGE);
    EXPECT_EQ(floor, apartment().getFloor(1));
    EXPECT_EQ(floor->residentId, 1);
    // 10 May 2099, 00:40 in Tokyo.
    EXPECT_EQ(*floor->depatureDate, 4082024400000.0);
    EXPECT_EQ(data().findCount[1], 1);
    EXPECT_TRUE(g().checkFind(1));
    EXPECT_FALSE(g().checkFind(2));
    EXPECT_TRUE(g().isFirstFind(ResidentInfoHolder::HIGE));
    EXPECT_TRUE(data().flags[FlagId::DONE_FIRST_STAY]);
    EXPECT_TRUE(data().flags[FlagId::DONE_LIMIT_FLOOR]);
    // The vacant flat starts to pay 0.1 next to the 0.2 of the other one. Moving in builds
    // nothing, so no floor signal appears.
    EXPECT_EQ(events, (std::vector<std::string>{"rentPerSec 0.3"}));
    // The same kind moves in again, which raises its count to 2 and ends its state as a first
    // find.
    g().startStay(1, ResidentInfoHolder::HIGE);
    EXPECT_FALSE(g().isFirstFind(ResidentInfoHolder::HIGE));

    // A building with an unbuilt floor is not full.
    setFloors({{1, -1}, {0, -1}});
    data().flags[FlagId::DONE_LIMIT_FLOOR] = false;
    g().startStay(1, ResidentInfoHolder::MOKOPI);
    EXPECT_FALSE(data().flags[FlagId::DONE_LIMIT_FLOOR]);
}

// Three rooms of one kind pay 0.2 * 1.5 = 0.3 each. Removing one breaks the group, and the two
// left fall back to 0.2, so the rate drops from 1 to 2 * 0.2 + 0.1 = 0.5. Here the rent signal
// comes before the floor signal, the reverse of a purchase.
TEST_F(GameServiceTest, DemolitionEmptiesTheFloorAndRecounts) {
    setFloors({{2, 0}, {2, 0}, {2, 0}, {1, 0}});
    listenToBuilding();
    EXPECT_EQ(apartment().rentPerSec(), 1);  // 3 x 0.3 + 0.1
    g().destroyRoom(2);
    EXPECT_EQ(apartment().getFloor(2)->roomId, 0);
    EXPECT_EQ(apartment().getFloor(2)->residentId, -1);
    EXPECT_EQ(events, (std::vector<std::string>{"rentPerSec 0.5", "curFloor 3/4"}));
    EXPECT_EQ(g().countRoomNums()[2], 2);
    // Index 0 counts the unbuilt floors, so the list has one entry more than there are rooms.
    EXPECT_EQ(g().countRoomNums()[0], 1);
    EXPECT_EQ(g().countRoomNums().size(), 27u);
}

TEST_F(GameServiceTest, AddingFloors) {
    listenToBuilding();
    // The argument is the height to reach, not the number of floors to add: the three floors
    // become ten, not thirteen. A lower height, as in the next call, neither removes floors nor
    // signals.
    g().addFloor(10);
    ASSERT_EQ(apartment().maxFloor(), 10);
    for (int32_t n = 4; n <= 10; ++n) {
        EXPECT_EQ(apartment().getFloor(n)->floorNum, n);
        EXPECT_EQ(apartment().getFloor(n)->roomId, 0);
        EXPECT_EQ(apartment().getFloor(n)->residentId, -1);
    }
    EXPECT_TRUE(data().flags[FlagId::DONE_ADD_10FLOOR]);
    EXPECT_EQ(events, (std::vector<std::string>{"maxFloor 0/10"}));
    events.clear();
    g().addFloor(5);
    EXPECT_EQ(apartment().maxFloor(), 10);
    EXPECT_TRUE(events.empty());

    setFloors(3, 0, -1);
    data().flags[FlagId::DONE_ADD_10FLOOR] = false;
    g().addFloor(9);
    EXPECT_FALSE(data().flags[FlagId::DONE_ADD_10FLOOR]);
}

// The payment is the smallest of the whole amount, the debt and the gold: 1000.9 pays 1000, and
// asking for 1000 with 500 in hand pays 500. Negative amounts and NaN pay nothing, so they can
// neither raise the debt nor spoil the stored numbers.
TEST_F(GameServiceTest, RepaymentPaysWholeGoldUpToTheDebtAndTheGold) {
    const struct {
        double gold;
        double debt;
        double amount;
        double paid;
    } cases[] = {
        {3e14, 1e14, 2.7e14, 1e14},
        {5000, 1e14, 1000.9, 1000},
        {500, 1e14, 1000, 500},
        {500, 1e14, -50, 0},
        {500, 1e14, std::numeric_limits<double>::quiet_NaN(), 0},
        {500, 0, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        level().setGold(c.gold);
        data().debt = c.debt;
        EXPECT_EQ(g().payOff(c.amount), c.paid);
        EXPECT_EQ(data().debt, c.debt - c.paid);
        EXPECT_EQ(level().gold(), c.gold - c.paid);
    }
}

// The time left is the missing gold divided by the rate, rounded up, plus one second: 1000 / 3
// gives 334, so the box is full in 335 seconds. A full box still gives 1, which keeps the moment
// in the future. Without an occupied flat the rate is 0 and there is no date.
TEST_F(GameServiceTest, TheRentFullMomentAndItsNotification) {
    const struct {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> floors;
        double limit;
        double box;
        std::optional<double> seconds;
    } cases[] = {
        {"rate 3", {{6, 0}, {5, 0}}, 5000, 4000, 335},
        {"full", {{6, 0}}, 5000, 5000, 1},
        {"rate 0", {{6, -1}}, 5000, 0, std::nullopt},
        // Ten to the 26th seconds lie beyond any date the runtime can hold.
        {"beyond any date", {{1, 0}}, GameService::MAX_GOLD_SECOND, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setFloors(c.floors);
        data().boxMaxGold = c.limit;
        box().simpleSetCurrentGold(c.box);
        const auto date = g().calculateMaxRentDate();
        ASSERT_EQ(date.has_value(), c.seconds.has_value());
        if (date) {
            EXPECT_EQ(*date, now() + *c.seconds * 1000);
        }
    }

    setFloors({{6, 0}, {5, 0}});
    data().boxMaxGold = 5000;
    box().simpleSetCurrentGold(4000);
    int done = 0, failed = 0;
    g().sendMaxRentNotify([&] { ++done; }, [&] { ++failed; });
    EXPECT_EQ(NotificationsUtil::pendingMaxRentDate(), now() + 335000);
    // The date is also kept in the user data, not only handed to the device.
    EXPECT_EQ(data().nextNotifyDate, now() + 335000);
    // A rate of 0 leaves the pending notification and still reports done.
    setFloors({{6, -1}});
    g().sendMaxRentNotify([&] { ++done; }, [&] { ++failed; });
    EXPECT_EQ(NotificationsUtil::pendingMaxRentDate(), now() + 335000);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(failed, 0);
    // Leaving out the failure callback is allowed. The success callback runs here as well, which
    // makes three.
    g().cancelMaxRentNofity([&] { ++done; }, nullptr);
    EXPECT_FALSE(NotificationsUtil::pendingMaxRentDate());
    EXPECT_EQ(done, 3);
}

// Gold, box, work level, rooms and the two ending flags go back to the start, and the debt is set
// anew to 9.999999999999998e23. The height of the building, the name, the finds, the lottery rate
// and the opening flag stay.
TEST_F(GameServiceTest, TheSecondGameStartsFromAFreshBuildingOfTheSameHeight) {
    setFloors({{18, 16}, {17, 15}, {0, -1}, {5, 1}});
    data().flags[FlagId::COMPLETE_ENDING] = true;
    data().flags[FlagId::COMPLETE_PAY_OFF] = true;
    data().flags[FlagId::COMPLETE_OPENING] = true;
    data().boxMaxGold = 1e12;
    data().boxWidth = 300;
    data().boxLevel = 90;
    data().debt = 0;
    data().playerName = "たろう";
    data().findCount[16] = 3;
    data().nextLotteryRate = 50;
    level().setGold(12345);
    setWorkLevel(70);
    tovaro::CapabilityService::instance().getCapability("floor").setLevelNum(2);
    // With gold in the box an ordinary change to 0 would signal. The listeners are added after
    // this line, so the empty list further down shows that the reset itself is silent.
    box().setCurrentGold(3000);
    std::vector<std::string> boxEvents;
    box().sigChangeRent().add([&](double, double) { boxEvents.push_back("change"); });
    box().sigReachLimit().add([&] { boxEvents.push_back("reach"); });

    g().resetForSecondGame();
    EXPECT_TRUE(g().isSecondGame());
    EXPECT_FALSE(data().flags[FlagId::COMPLETE_ENDING]);
    EXPECT_FALSE(data().flags[FlagId::COMPLETE_PAY_OFF]);
    EXPECT_TRUE(data().flags[FlagId::COMPLETE_OPENING]);
    EXPECT_EQ(data().debt, 9.999999999999998e23);
    EXPECT_EQ(data().boxMaxGold, 5000);
    EXPECT_EQ(data().boxWidth, 80);
    EXPECT_EQ(data().boxLevel, 1);
    EXPECT_EQ(level().gold(), 0);
    EXPECT_EQ(g().workLevel(), 1);
    EXPECT_EQ(g().maxFloor(), 4);
    ASSERT_EQ(apartment().maxFloor(), 4);
    for (const auto& f : apartment().floors) {
        EXPECT_EQ(f->roomId, 0);
        EXPECT_EQ(f->residentId, -1);
    }
    EXPECT_EQ(apartment().roomCount()[0], 4);
    EXPECT_EQ(box().currentGold(), 0);
    EXPECT_TRUE(boxEvents.empty());
    EXPECT_EQ(*data().playerName, "たろう");
    EXPECT_EQ(data().findCount[16], 3);
    EXPECT_EQ(data().nextLotteryRate, 50);
    // The cap depends on which game is being played, so the reset raises it along with the new
    // debt.
    EXPECT_EQ(GameService::MAX_GOLD(), GameService::MAX_GOLD_SECOND);
    EXPECT_EQ(g().currentWorkSalary(), 4);
    EXPECT_EQ(RoomInfoHolder::availableDatas().size(), 26u);
}

// The wait is counted from the last save that wrote. At 5000 and at exactly 10000 ms the call is
// skipped, and at 10001 it writes. The forced save after one more second starts the wait again, so
// 9999 ms later nothing is written and 2 ms after that the files are.
TEST_F(GameServiceTest, SavingWritesEveryFileInOrderAtMostOncePerTenSeconds) {
    std::vector<std::string> written;
    const std::string documents = tovaro::Directories::documentsDirectory();
    // The fault hook serves as a probe here: it sees each step on a file and returns without
    // raising a fault. Only openings are noted, and the name is cut at its first dot so that
    // copies with another ending fall together with the file.
    tovaro::SyncedFile::setFaultForTest([&](const std::string& step, const std::string& path) {
        if (step != "open") return;
        std::string name = path.substr(path.find_last_of('/') + 1);
        if (const size_t dot = name.find('.'); dot != std::string::npos) name.resize(dot);
        // Backup copies of a file count with the file.
        if (written.empty() || written.back() != name) written.push_back(name);
    });
    int saves = 0;
    g().sigComplateSavingData().add([&] { ++saves; });

    g().saveAllData();
    EXPECT_EQ(written, (std::vector<std::string>{"USER_DATA", "UserLevel_Pd", "RENT", "CAPABILITY_LEVEL", "game_time"}));
    EXPECT_EQ(saves, 1);
    // A new player's capability file holds level 1 of every track.
    const rt::Value levels = rt::Amf3::decode(rt::File::readBytes(documents + "CAPABILITY_LEVEL"));
    // The fallback of 0 makes a missing entry fail just as a wrong level does.
    EXPECT_EQ(levels.getInt("box", 0), 1);
    EXPECT_EQ(levels.getInt("work", 0), 1);
    EXPECT_EQ(levels.getInt("floor", 0), 1);

    const struct {
        double afterMs;  // device-clock ms after the previous step
        bool force;
        bool writes;
    } steps[] = {{5000, false, false}, {5000, false, false}, {1, false, true},
                 {1000, true, true},   {9999, false, false}, {2, false, true}};
    for (const auto& s : steps) {
        headless->clock().advanceWall(s.afterMs);
        written.clear();
        const int before = saves;
        g().saveAllData(s.force);
        EXPECT_EQ(saves - before, s.writes ? 1 : 0) << s.afterMs;
        EXPECT_EQ(written.size(), s.writes ? 5u : 0u);
    }

    // The save right after the second-game reset always writes.
    headless->clock().advanceWall(1000);
    g().resetForSecondGame();
    const int before = saves;
    // Only a second has passed since the last write, so without the reset this unforced call would
    // be skipped.
    g().saveAllData();
    EXPECT_EQ(saves, before + 1);
}

// The base set-up does not load a game, which lets the test prepare the files first and leave the
// loading to init().
class GameServiceInitTest : public test::RulesFixture {};

TEST_F(GameServiceInitTest, StartUpLoadsAppliesTheSwitchesRegistersTheRentAndCallsBackOnceTheTimeIsKnown) {
    // A saved player with the music off and the effects on.
    loadGame();
    data().enableBgm = false;
    setFloors({{1, -1}, {0, -1}});
    // The save is written straight to its file before the singletons are dropped. What init()
    // shows afterwards can therefore come only from disk, not from objects left in memory. The
    // class aliases are cleared too, because reading the save depends on init() registering them
    // again.
    PersistenceHelper::saveUserData();
    GameService::resetForTest();
    tovaro::CapabilityService::resetForTest();
    rt::ClassAliasRegistry::resetForTesting();

    int callbacks = 0;
    g().init([&] { ++callbacks; });
    // The callback waits for the time to be loaded, which takes some frames, so it must not run
    // inside init(). The second wait further down shows that it runs once only.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(apartment().maxFloor(), 2);
    EXPECT_EQ(g().workLevel(), 1);
    EXPECT_TRUE(rt::ClassAliasRegistry::instance().isRegistered("purrloft.model.persistence.UserData"));
    EXPECT_TRUE(velvane::XSoundManager::instance().muteBgm());
    EXPECT_FALSE(velvane::XSoundManager::instance().muteSe());
    // Asking for an interval that is not registered throws, so no exception means that the rent
    // interval is in place.
    EXPECT_NO_THROW(velvane::GameTimer::instance().getRemainTime(IntervalFunctions::ID_GET_RENT));
    EXPECT_TRUE(CharaAnimBundleHolder::isLoading());
    advance(1);
    EXPECT_EQ(callbacks, 1);
    advance(1);
    EXPECT_EQ(callbacks, 1);

    // Every change of the rent rate reschedules the rent-full notification.
    EXPECT_FALSE(NotificationsUtil::pendingMaxRentDate());
    g().startStay(1, ResidentInfoHolder::MOKOPI);
    ASSERT_TRUE(NotificationsUtil::pendingMaxRentDate());
    // The single occupied flat pays 0.1 per second, so the empty box of 5000 takes 50000 seconds,
    // plus the one second added to each such date.
    EXPECT_EQ(*NotificationsUtil::pendingMaxRentDate(), now() + (50000 + 1) * 1000);
}

}  // namespace
}  // namespace purrloft
