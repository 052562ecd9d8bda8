/*
 * Fills a new player record, gives it a user level with no gold and makes an empty rent box. The
 * order matters: initUserLevel writes into the record that initUserData made current, and the rent
 * box setter asks GameService for its limit.
 */
#include "purrloft/model/persistence/InitializeUserDataHelper.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/model/persistence/UserData.h"
#include "tovaro/level/LevelService.h"
#include "tovaro/level/UserLevel.h"
#include "velvane/timer/DateSource.h"

namespace purrloft {

void InitializeUserDataHelper::initUserData() {
    GameService& g = GameService::instance();
    auto data = std::make_shared<UserData>();
    g.userData = data;
    const double now = velvane::DateSource::currentDate();
    for (int32_t n = 1; n <= 3; ++n) data->apartment->floors.push_back(std::make_shared<Floor>(n, 0, -1));
    data->workCount = 0;
    data->findCount.assign(UserData::FIND_COUNT_SIZE, 0);
    data->buildCount.assign(UserData::BUILD_COUNT_SIZE, 0);
    data->flags.assign(UserData::FLAG_COUNT, false);
    data->flags[FlagId::ALWAYS_TRUE] = true;
    data->flags[FlagId::HIDE_DEBT_HINT] = true;
    data->boxLevel = 1;
    data->boxMaxGold = 5000;
    data->boxWidth = 80;
    data->debt = 100000000000000;
    // The product is 86400000 milliseconds, which still fits an int, so the next interest falls
    // one day after now.
    data->nextInterestDate = now + 24 * 60 * 60 * 1000;
    data->lastLotteryDate = now;
    data->nextLotteryRate = 30;
    data->enableBgm = true;
    data->enableSe = true;
    data->startDate = now;
    data->apartLastVerticalScrollPosition = -1;
    data->buyRoomLastVerticalScrollPosition = -1;
    // Sent once the record is filled; its level is assigned later, by initUserLevel.
    g.sigInitializeUserData().dispatch();
}

void InitializeUserDataHelper::initUserLevel() {
    UserData& data = $ud();
    data.level = tovaro::LevelService::loadUserLevel();
    // Clears whatever gold the loaded level carries, so a new record starts with none.
    data.level->setGold(0);
    GameService::instance().sigInitializeUserLevel().dispatch();
}

void InitializeUserDataHelper::initRent() {
    GameService& g = GameService::instance();
    g.rent = std::make_shared<Rent>();
    g.rent->setCurrentGold(0);
}

void InitializeUserDataHelper::initAllData() {
    initUserData();
    initUserLevel();
    initRent();
}

}  // namespace purrloft
