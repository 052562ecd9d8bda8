#include "purrloft/model/GameService.h"

#include "purrloft/model/gamedata/FlagId.h"
#include "purrloft/model/persistence/Rent.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/GameVariant.h"
#include "runtime/base/Error.h"

namespace purrloft {

namespace {

std::unique_ptr<GameService>& slot() {
    static std::unique_ptr<GameService> s;
    return s;
}

bool creating = false;

}  // namespace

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

void GameService::resetForTest() { slot().reset(); }

GameService::GameService() {
    if (!creating) throw rt::IllegalOperationError("このクラスはシングルトンです");
    // The asset catalogue asks the game in progress at every call.
    GameVariant::setSource([] { return slot() && slot()->isSecondGame(); });
}

double GameService::MAX_GOLD() { return instance().isSecondGame() ? MAX_GOLD_SECOND : MAX_GOLD_FIRST; }

bool GameService::isSecondGame() const {
    return userData && userData->flags.size() > static_cast<size_t>(FlagId::SECOND_GAME) &&
           userData->flags[FlagId::SECOND_GAME];
}

int32_t GameService::boxLevel() const { return $ud().boxLevel; }

int32_t GameService::boxWidth() const { return $ud().boxWidth; }

double GameService::rentLimit() const { return $ud().boxMaxGold; }

}  // namespace purrloft

purrloft::GameService& $g() { return purrloft::GameService::instance(); }

purrloft::UserData& $ud() {
    auto& data = purrloft::GameService::instance().userData;
    if (!data) throw rt::IllegalOperationError("プレイヤーデータが読み込まれていません");
    return *data;
}
