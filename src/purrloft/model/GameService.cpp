/*
 * Carries out the game's rules on one player record and one rent box. init loads both and must
 * come before anything that reaches the record through $ud(), which throws without one. Most
 * changes follow one path: check the request, alter the record, refresh the apartment's counts
 * where rooms changed, then dispatch signals, so listeners read finished state. The second-game
 * flag steers the gold cap, the salaries and the room bonuses. A change in the rent rate comes
 * back through a listener that reschedules the rent-full notification.
 */
#include "purrloft/model/GameService.h"

#include <cmath>
#include <ctime>

#include "purrloft/model/IntervalFunctions.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/gamedata/GameCapabilityHolder.h"
#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "purrloft/model/gamedata/RoomInfoHolder.h"
#include "purrloft/model/persistence/PersistenceHelper.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/resources/GameVariant.h"
#include "purrloft/resources/SoundHolder.h"
#include "purrloft/scenes/debt/DebtScene.h"
#include "purrloft/scenes/money/MoneyScene.h"
#include "purrloft/tutorial/TutorialManager.h"
#include "purrloft/util/NotificationsUtil.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/display/TextField.h"
#include "tovaro/Platform.h"
#include "tovaro/capability/CapabilityService.h"
#include "tovaro/level/UserLevel.h"
#include "velvane/Director.h"
#include "velvane/sound/XSoundManager.h"
#include "velvane/timer/DateLoader.h"
#include "velvane/timer/DateSource.h"
#include "velvane/timer/GameTimer.h"
#include "velvane/util/RandomUtil.h"
#include "velvane/util/random/WeightedRandomChoicer.h"

namespace purrloft {

namespace {

std::unique_ptr<GameService>& slot() {
    static std::unique_ptr<GameService> s;
    return s;
}

// True only while instance() runs the constructor. std::make_unique needs a public constructor, so
// this flag is what tells a direct construction apart.
bool creating = false;
// Device-clock time of the last save that wrote; 0 at process start.
double lastSaveTime = 0;

constexpr double SAVE_INTERVAL_MS = 10000;
constexpr double LOTTERY_INTERVAL_MS = 1800000;
constexpr int32_t FEVER_SECONDS = 30;
// The latest time an ECMAScript date can hold; a later moment cannot be scheduled.
constexpr double MAX_DATE_MS = 8.64e15;

// The factor a full box grows by, from its limit before the growth.
double boxCoefficient(double limit) {
    // The bounds are tested from the largest down, so the first match decides. A limit of 5000
    // grows by 1.6 to 8000 and then to 12800; from 100,000 on the factor is 1.55.
    if (limit >= 1e18) return 1.25;
    if (limit >= 1e17) return 1.3;
    if (limit >= 1e16) return 1.35;
    if (limit >= 1e8) return 1.4;
    if (limit >= 1e7) return 1.45;
    if (limit >= 1e6) return 1.5;
    if (limit >= 1e5) return 1.55;
    return 1.6;
}

constexpr double NEW_BOX_LIMIT = 5000;

// The limit after one growth of a full box.
double grownLimit(double limit, double cap) { return std::min(limit * boxCoefficient(limit), cap); }

// The same-kind bonus announced when a purchase brings a kind's count to exactly this step.
double bonusStep(int32_t count, bool secondGame) {
    switch (count) {
        case 3: return 1.5;
        case 6: return 2;
        case 10: return 2.5;
        case 15: return 3;
        default: break;
    }
    if (secondGame) {
        switch (count) {
            case 21: return 4;
            case 28: return 5;
            case 36: return 6;
            case 45: return 7;
            default: break;
        }
    }
    // Zero means no announcement: buyRoom dispatches only a value above it, so going from 3 to 4
    // rooms is silent.
    return 0;
}

// A resident's departure: 10 May 2099, 00:40 local time, which no resident reaches.
double departureDate() {
    std::tm t{};
    t.tm_year = 2099 - 1900;
    // Months count from 0, so 4 is May.
    t.tm_mon = 4;
    t.tm_mday = 10;
    t.tm_hour = 0;
    t.tm_min = 40;
    // A negative value lets mktime work out whether daylight saving applies on that day.
    t.tm_isdst = -1;
    return static_cast<double>(std::mktime(&t)) * 1000;
}

std::string feverText(double rest) { return "残り " + rt::numberToString(rest) + "秒"; }

// Neither this nor flag() checks the index, so the record's flags must already cover it.
// isSecondGame checks the size itself, because it can be asked before a record is loaded.
void setFlag(UserData& data, int index, bool value) { data.flags[static_cast<size_t>(index)] = value; }

bool flag(const UserData& data, int index) { return data.flags[static_cast<size_t>(index)]; }

}  // namespace

// The slot is filled only after the constructor returns, so the constructor must not call
// instance() itself. If it throws, the flag is cleared again and a later call can retry.
GameService& GameService::instance() {
    auto& s = slot();
    if (!s) {
        creating = true;
        try {
            s = std::make_unique<GameService>();
        } catch (...) {
            creating = false;
            throw;
        }
        creating = false;
    }
    return *s;
}

void GameService::resetForTest() {
    // The slot is emptied before the old service is destroyed, so while the destructor runs
    // GameVariant's source finds no game and answers false.
    auto old = std::move(slot());
    old.reset();
    lastSaveTime = 0;
    IntervalFunctions::resetForTest();
}

GameService::GameService() {
    if (!creating) throw rt::IllegalOperationError("このクラスはシングルトンです");
    // The asset catalogue asks the game in progress at every call.
    GameVariant::setSource([] { return slot() && slot()->isSecondGame(); });
}

GameService::~GameService() { removeFeverText(); }

double GameService::MAX_GOLD() { return instance().isSecondGame() ? MAX_GOLD_SECOND : MAX_GOLD_FIRST; }

// The order matters: the capability tables are installed before the data is loaded, and the load
// must have set userData before the sound switches and the listeners below read it.
void GameService::init(std::function<void()> callback) {
    tovaro::CapabilityService::instance().initalize(std::make_shared<GameCapabilityHolder>());
    PersistenceHelper::registerClazzAlias();
    PersistenceHelper::loadOrCreateAllData(false);
    auto& sound = velvane::XSoundManager::instance();
    sound.setMuteBgm(!userData->enableBgm);
    sound.setMuteSe(!userData->enableSe);
    IntervalFunctions::registerIntervalFunctions();
    // Subscribed before load() is called, so an answer that arrives during that call still reaches
    // the callback.
    velvane::DateLoader::sigLoadDate().addOnce([callback = std::move(callback)] {
        if (callback) callback();
    });
    velvane::DateLoader::load();
    CharaAnimBundleHolder::startLoad();
    // Connected after loading, so changes made while the record is being built trigger neither
    // handler.
    connections_ += userData->apartment->sigChangeRentPerSec().add([this](double) { onRentRateChanged(); });
    connections_ += userData->level->sigChangeGold().add([](double) { TutorialManager::checkStartTutorial(); });
}

// A new rate moves the moment the box fills, so the notification is computed again each time.
void GameService::onRentRateChanged() {
    TutorialManager::checkStartTutorial();
    sendMaxRentNotify([] {}, [] {});
}

void GameService::start() { velvane::GameTimer::instance().start(); }

void GameService::saveAllData(bool force) {
    const double now = velvane::DateSource::deviceMs();
    // Exactly 10,000 ms after the last save is still too early. The initial 0 lets the first call
    // of a run through.
    if (!force && !(now - lastSaveTime > SAVE_INTERVAL_MS)) return;
    PersistenceHelper::saveUserData();
    PersistenceHelper::saveRent();
    tovaro::CapabilityService::instance().save();
    velvane::GameTimer::instance().save();
    // Set only after all the writes, so if one throws, the next unforced call is not held back by
    // the interval.
    lastSaveTime = now;
    sigComplateSavingData_.dispatch();
}

// False while no record is loaded or its flags are too short, which lets MAX_GOLD be asked at any
// time.
bool GameService::isSecondGame() const {
    return userData && userData->flags.size() > static_cast<size_t>(FlagId::SECOND_GAME) &&
           flag(*userData, FlagId::SECOND_GAME);
}

int32_t GameService::boxLevel() const { return $ud().boxLevel; }

int32_t GameService::boxWidth() const { return $ud().boxWidth; }

double GameService::rentLimit() const { return $ud().boxMaxGold; }

// Replays the growth from a new box: level 1 gives 5000, level 2 gives 8000 and level 3 gives
// 12800. A level of 0 or below also gives 5000.
double GameService::rentLimitOfBoxLevel(int32_t boxLevel) {
    const double cap = MAX_GOLD();
    double limit = NEW_BOX_LIMIT;
    // Every growth is at least a quarter, so the cap is reached within a few hundred levels.
    for (int32_t level = 1; level < boxLevel && limit < cap; ++level) limit = grownLimit(limit, cap);
    return limit;
}

int32_t GameService::workLevel() const { return tovaro::CapabilityService::instance().getLevel("work")->level(); }

std::string GameService::currentWorkName() const {
    std::string name = tovaro::CapabilityService::instance().getLevel("work")->name();
    if (name == "空き缶ひろいの神" && isFirstGame()) return "神";
    return name;
}

double GameService::currentWorkSalary() const {
    const double salary =
        tovaro::CapabilityService::instance().getLevel("work")->getProperty("salary").valueAsNumber();
    return isSecondGame() ? salary * 2 : salary;
}

double GameService::nextWorkSalary() const {
    auto next = tovaro::CapabilityService::instance().getNextLevel("work");
    if (!next) return currentWorkSalary();
    const double salary = next->getProperty("salary").valueAsNumber();
    return isSecondGame() ? salary * 2 : salary;
}

int32_t GameService::maxFloor() const {
    return tovaro::CapabilityService::instance().getLevel("floor")->getProperty("max_floor").valueAsInt();
}

// The sum is floored, not the amount: 10 gold plus 2.7 gives 12. There is no lower bound here, so
// a caller passing a negative amount must limit it to the gold first, as payOff does.
void GameService::addGold(double amount) {
    if (!std::isfinite(amount)) return;
    auto& level = *$ud().level;
    double gold = std::floor(level.gold() + amount);
    const double cap = MAX_GOLD();
    if (gold > cap) gold = cap;
    level.setGold(gold);
}

double GameService::addRent(double amount) {
    const double before = rent->currentGold();
    rent->setCurrentGold(before + std::floor(amount));
    // Read back from the box, so the clamp counts: with a limit of 5000 and 4990 inside, an amount
    // of 25.9 returns 10.
    return rent->currentGold() - before;
}

ReceiveRentResult GameService::receiveRent() {
    UserData& data = $ud();
    // Read before the box is emptied, since the payment, the fullness test and the signal all need
    // it.
    const double amount = rent->currentGold();
    setFlag(data, FlagId::DONE_FIRST_RECEIVE_RENT, true);
    addGold(amount);
    rent->setCurrentGold(0);
    ReceiveRentResult result(amount, false);
    const double cap = MAX_GOLD();
    // Only a box holding exactly its limit counts as full, and the test must come before
    // boxMaxGold changes because rentLimit() reads that field. Collecting 5000 from a new box
    // raises the limit to 8000 and the level to 2; at 4999 nothing grows. A limit already at the
    // cap stays there.
    if (amount == rentLimit() && data.boxMaxGold < cap) {
        data.boxMaxGold = grownLimit(data.boxMaxGold, cap);
        if (data.boxWidth < 300) data.boxWidth += 2;
        data.boxLevel += 1;
        result.isLevelup = true;
        if (flag(data, FlagId::COMPLETE_FIRST_TUTORIAL)) setFlag(data, FlagId::DONE_FIRST_RECEIVE_FULL_RENT, true);
    }
    // Listeners run when the box is already empty and its new limit is set.
    sigReceiveRent_.dispatch(amount);
    return result;
}

double GameService::doWork() {
    double pay = currentWorkSalary();
    if (isFever_) pay *= 10;
    addGold(pay);
    $ud().workCount += 1;
    // The signal and the return value carry the full pay even when the gold cap swallowed part of
    // it.
    sigDoWork_.dispatch(pay);
    return pay;
}

// Draws at most once per 30 minutes of game time and not during a fever. A win only raises a flag
// and a signal; the fever itself begins with startFever.
void GameService::lotteryWorkFever() {
    if (isFever_) return;
    UserData& data = $ud();
    const double now = velvane::DateSource::currentDate();
    if (!(now - data.lastLotteryDate >= LOTTERY_INTERVAL_MS)) return;
    const uint32_t draw = velvane::RandomUtil::generateUint(0, 100);
    // The chance starts again at 10 after a win and rises by 10 with each miss, so two misses
    // after a win make it 30. A draw equal to the rate wins.
    if (static_cast<double>(draw) <= data.nextLotteryRate) {
        data.nextLotteryRate = 10;
        MoneyScene::occurWorkFever = true;
        sigOccurWorkFever_.dispatch();
    } else {
        // A miss may offer the advert instead, but not while an earlier win is still flagged.
        if (!MoneyScene::occurWorkFever && velvane::RandomUtil::generateUint(0, 100) <= 75) {
            MoneyScene::needShowAdVideo = true;
            sigNeedShowAdVideo_.dispatch();
        }
        data.nextLotteryRate += 10;
    }
    // Set on a win and on a miss alike, so either one starts the wait anew.
    data.lastLotteryDate = now;
}

// Starting during a running fever puts the countdown back to 30 instead of adding to it.
void GameService::startFever() {
    isFever_ = true;
    restFeverTime_ = FEVER_SECONDS;
    IntervalFunctions::addFeverFunction();
    // A fever started over a running one keeps one countdown text.
    removeFeverText();
    auto text = std::make_shared<rt::TextField>(300, 32, feverText(restFeverTime_),
                                                tovaro::Platform::levelScoreFontName(), 16, 0xFF99CC);
    text->setX(10);
    text->setY(360);
    text->setHAlign("right");
    text->setTouchable(false);
    restFeverTimeText_ = text;
    velvane::Director::instance().topContainer()->addChild(text);
}

void GameService::removeFeverText() {
    if (restFeverTimeText_) {
        restFeverTimeText_->removeFromParent();
        restFeverTimeText_.reset();
    }
}

void GameService::checkEndFever() {
    restFeverTime_ -= 1;
    // Zero is still shown: 30 steps take the text from 30 down to 0, and the 31st ends the fever.
    if (restFeverTime_ >= 0) {
        if (restFeverTimeText_) restFeverTimeText_->setText(feverText(restFeverTime_));
        return;
    }
    // Cleared before the signal, so listeners already see normal pay.
    isFever_ = false;
    removeFeverText();
    sigEndFever_.dispatch();
    auto& director = velvane::Director::instance();
    const bool debt = director.isRunningScene() && std::dynamic_pointer_cast<DebtScene>(director.runningScene());
    velvane::XSoundManager::instance().playBgmLoop(debt ? SoundHolder::createKurageBgm() : SoundHolder::createMainBgm(),
                                                   0.2);
    // This step is itself called by the interval function removed here, so the removal comes after
    // all other work.
    IntervalFunctions::removeFeverFunction();
}

// Gold equal to the price is enough. On failure the result still names the floor, but nothing in
// the record has changed. The result keeps a pointer to the given room kind, which must therefore
// outlive it.
BuyResult GameService::buyRoom(const RoomInfo& room, int32_t floorNum) {
    UserData& data = $ud();
    BuyResult result;
    result.floor = data.apartment->getFloor(floorNum);
    if (data.level->gold() < room.price) return result;
    result.success = true;
    result.floor->roomId = room.id;
    result.buyRoomInfo = &room;
    data.level->setGold(data.level->gold() - room.price);
    // The room is already on its floor, so the count read next includes this purchase; a third
    // room of a kind gives 3 and announces 1.5.
    data.apartment->refreshCount();
    const int32_t count = data.apartment->roomCount()[static_cast<size_t>(room.id)];
    if (const double multiplier = bonusStep(count, isSecondGame()); multiplier > 0) {
        sigGetRoomBonus_.dispatch(multiplier, room);
    }
    // A running total of purchases: destroyRoom does not lower it, unlike the apartment's own
    // count.
    if (static_cast<size_t>(room.id) < data.buildCount.size()) data.buildCount[static_cast<size_t>(room.id)] += 1;
    setFlag(data, FlagId::DONE_FIRST_BUY_ROOM, true);
    data.apartment->sigChangeCurFloor().dispatch(data.apartment->curFloor(), data.apartment->maxFloor());
    data.apartment->sigChangeRentPerSec().dispatch(data.apartment->rentPerSec());
    TutorialManager::checkStartTutorial();
    return result;
}

const ResidentInfo& GameService::choiceResident(const RoomInfo& room) {
    velvane::WeightedRandomChoicer<int32_t> choicer;
    if (room.residentCandidates) {
        for (const auto& c : *room.residentCandidates) choicer.add(c.residentId, c.weight);
    }
    const auto& found = $ud().findCount;
    int32_t id = -1;
    for (int32_t n = 1; n <= 10; ++n) {
        id = choicer.choice();
        const int32_t times = id >= 0 && static_cast<size_t>(id) < found.size() ? found[static_cast<size_t>(id)] : 0;
        // Draw n is accepted if the kind was found at most n - 1 times: the first draw takes only
        // a kind never found, the third one found up to twice. After ten draws the last one
        // stands, however often it was found, so the loop always ends.
        if (times <= n - 1) break;
    }
    return ResidentInfoHolder::getData(id);
}

std::shared_ptr<Floor> GameService::startStay(int32_t floorNum, const ResidentInfo& resident) {
    UserData& data = $ud();
    auto floor = data.apartment->getFloor(floorNum);
    floor->residentId = resident.id;
    floor->depatureDate = departureDate();
    // An id outside the table still moves in but is not counted.
    if (resident.id >= 0 && static_cast<size_t>(resident.id) < data.findCount.size()) {
        data.findCount[static_cast<size_t>(resident.id)] += 1;
    }
    setFlag(data, FlagId::DONE_FIRST_STAY, true);
    if (data.apartment->isFull()) setFlag(data, FlagId::DONE_LIMIT_FLOOR, true);
    data.apartment->sigChangeRentPerSec().dispatch(data.apartment->rentPerSec());
    return floor;
}

bool GameService::checkFind(int32_t residentId) const {
    const auto& found = $ud().findCount;
    const auto id = static_cast<size_t>(residentId);
    return residentId >= 0 && id < found.size() && found[id] >= 1;
}

// True only between the first and second stay of that kind. startStay raises the count, so ask
// after it; before it the count is 0 and the answer is false.
bool GameService::isFirstFind(const ResidentInfo& resident) const {
    const auto& found = $ud().findCount;
    return resident.id >= 0 && static_cast<size_t>(resident.id) < found.size() &&
           found[static_cast<size_t>(resident.id)] == 1;
}

std::vector<int32_t> GameService::countRoomNums() const {
    std::vector<int32_t> counts(RoomInfoHolder::data().size(), 0);
    for (const auto& f : $ud().apartment->floors) {
        // Kind 0 marks an unbuilt floor, so entry 0 counts the unbuilt floors.
        if (f->roomId >= 0 && static_cast<size_t>(f->roomId) < counts.size()) ++counts[static_cast<size_t>(f->roomId)];
    }
    return counts;
}

// Clears the room and its resident together and refunds nothing. The find and build totals stay.
void GameService::destroyRoom(int32_t floorNum) {
    Apartment& apartment = *$ud().apartment;
    auto floor = apartment.getFloor(floorNum);
    floor->roomId = 0;
    floor->residentId = -1;
    apartment.refreshCount();
    apartment.sigChangeRentPerSec().dispatch(apartment.rentPerSec());
    apartment.sigChangeCurFloor().dispatch(apartment.curFloor(), apartment.maxFloor());
}

void GameService::addFloor(int32_t floorCount) {
    UserData& data = $ud();
    Apartment& apartment = *data.apartment;
    bool added = false;
    // The loop relies on maxFloor() following each append, both to end and to number the next
    // floor: from 5 floors, a count of 7 adds floors 6 and 7. A smaller count removes nothing.
    while (apartment.maxFloor() < floorCount) {
        apartment.floors.push_back(std::make_shared<Floor>(apartment.maxFloor() + 1, 0, -1));
        added = true;
    }
    if (added) apartment.refreshCount();
    // Tested even when nothing was added, so a record that already has ten floors gets the flag
    // too.
    if (apartment.maxFloor() >= 10) setFlag(data, FlagId::DONE_ADD_10FLOOR, true);
    if (added) apartment.sigChangeMaxFloor().dispatch(apartment.curFloor(), apartment.maxFloor());
}

double GameService::payOff(double amount) {
    UserData& data = $ud();
    // With an amount of 1000.9, a debt of 5000 and 700 gold, 700 is paid. The amount is listed
    // first because comparisons with NaN are false: a NaN then stays as the minimum and is caught
    // below.
    double paid = std::floor(std::min({amount, data.debt, data.level->gold()}));
    // NaN or a negative amount pays nothing.
    if (!(paid > 0)) paid = 0;
    data.debt -= paid;
    addGold(-paid);
    return paid;
}

std::optional<double> GameService::calculateMaxRentDate() const {
    const double rate = $ud().apartment->rentPerSec();
    // Without rent the division below would have no usable result.
    if (rate == 0) return std::nullopt;
    // Whole seconds rounded up, plus one: 1000 missing at a rate of 300 gives 4 + 1 = 5 seconds,
    // and a full box gives 1.
    const double seconds = std::ceil((rentLimit() - rent->currentGold()) / rate) + 1;
    const double date = velvane::DateSource::currentDate() + seconds * 1000;
    if (!std::isfinite(date) || date > MAX_DATE_MS) return std::nullopt;
    return date;
}

void GameService::sendMaxRentNotify(const std::function<void()>& onDone, const std::function<void()>&) {
    if (auto date = calculateMaxRentDate()) {
        NotificationsUtil::setMaxRentNotification(*date);
        $ud().nextNotifyDate = *date;
    }
    if (onDone) onDone();
}

void GameService::cancelMaxRentNofity(const std::function<void()>& onDone, const std::function<void()>&) {
    NotificationsUtil::cancel(NotificationsUtil::ID_MAX_RENT);
    if (onDone) onDone();
}

// Keeps the floors themselves, emptied, along with the find, build and work totals. Of the
// capability levels only "work" is reset.
void GameService::resetForSecondGame() {
    UserData& data = $ud();
    setFlag(data, FlagId::COMPLETE_ENDING, false);
    setFlag(data, FlagId::COMPLETE_PAY_OFF, false);
    // Set before the gold and the box change, so that code asking for the cap from here on gets
    // the second game's.
    setFlag(data, FlagId::SECOND_GAME, true);
    // The debt equals the second game's gold cap, so a full purse can just repay it.
    data.debt = MAX_GOLD_SECOND;
    data.boxLevel = 1;
    data.boxMaxGold = NEW_BOX_LIMIT;
    data.boxWidth = 80;
    data.level->setGold(0);
    tovaro::CapabilityService::instance().resetLevel("work");
    for (auto& f : data.apartment->floors) {
        f->roomId = 0;
        f->residentId = -1;
    }
    data.apartment->refreshCount();
    rent->simpleSetCurrentGold(0);
    // The second game must reach the disk whoever saves next (on Android the app quits soon).
    lastSaveTime = 0;
}

}  // namespace purrloft

purrloft::GameService& $g() { return purrloft::GameService::instance(); }

// The reference is good only while userData holds the same record, so fetch it anew instead of
// storing it.
purrloft::UserData& $ud() {
    auto& data = purrloft::GameService::instance().userData;
    if (!data) throw rt::IllegalOperationError("プレイヤーデータが読み込まれていません");
    return *data;
}
