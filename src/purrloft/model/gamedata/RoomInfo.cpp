/*
 * Works out what a room kind earns and which badge it shows. The building's current count of the
 * kind goes through multiplierFor, and the result feeds both getRent and getBonusTexture. Nothing
 * is cached, so a change in the building or a switch to the second game shows at the next call.
 */
#include "purrloft/model/gamedata/RoomInfo.h"

#include <cmath>

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/Apartment.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/TextureCommonHelper.h"
#include "purrloft/resources/TextureUtil_buy_room.h"

namespace purrloft {

const std::shared_ptr<RandomPosition>& RoomInfo::DRP() {
    static const std::shared_ptr<RandomPosition> drp =
        std::make_shared<RandomPosition>(std::vector<velvane::Range>{velvane::Range(12, 270)}, DEFAULT_Y);
    return drp;
}

// Rent comes before price and both are doubles, so swapped arguments would still compile.
RoomInfo::RoomInfo(int32_t roomId, std::string name, std::string texture, std::string iconTexture, double rent,
                   double roomPrice, std::optional<std::vector<ResidentCandidate>> candidates,
                   std::shared_ptr<Position> pos)
    : id(roomId),
      roomName(std::move(name)),
      textureName(std::move(texture)),
      iconTextureName(std::move(iconTexture)),
      price(roomPrice),
      residentCandidates(std::move(candidates)),
      position(pos ? std::move(pos) : DRP()),
      rent_(rent) {}

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2. Infinities and NaN come back
// unchanged.
double RoomInfo::roundHalfUp(double value) {
    if (!std::isfinite(value)) return value;
    // value - floor(value) is exact, so halves are recognised without the error of value + 0.5.
    const double whole = std::floor(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

double RoomInfo::roundToHundredths(double value) { return roundHalfUp(value * 100) / 100; }

// Thresholds are tested from the highest down, so the first match is the best one. A count of 21
// gives 4 in the second game but 3 in the first; a count of 20 gives 3 in both.
double RoomInfo::multiplierFor(int32_t n, bool secondGame) {
    if (secondGame) {
        if (n >= 45) return 7;
        if (n >= 36) return 6;
        if (n >= 28) return 5;
        if (n >= 21) return 4;
    }
    if (n >= 15) return 3;
    if (n >= 10) return 2.5;
    if (n >= 6) return 2;
    if (n >= 3) return 1.5;
    return 1;
}

// An id outside the count list is treated as zero floors, giving a multiplier of 1.
double RoomInfo::bonusMultiplier() const {
    const auto& counts = $ud().apartment->roomCount();
    const int32_t n = id >= 0 && static_cast<size_t>(id) < counts.size() ? counts[static_cast<size_t>(id)] : 0;
    return multiplierFor(n, $g().isSecondGame());
}

double RoomInfo::getRent() const {
    double rent = rent_ * bonusMultiplier();
    if ($g().isSecondGame()) rent *= 2;
    return roundToHundredths(rent);
}

rt::TexturePtr RoomInfo::getBonusTexture() const {
    // Exact comparison of doubles works because multiplierFor returns these same literals without
    // arithmetic. A new multiplier needs its own branch here, or its badge will be null.
    const double m = bonusMultiplier();
    if (m == 1.5) return TextureCommonHelper::TX_bonus1_5();
    if (m == 2) return TextureCommonHelper::TX_bonus2();
    if (m == 2.5) return TextureCommonHelper::TX_bonus2_5();
    if (m == 3) return TextureCommonHelper::TX_bonus3();
    if (m == 4) return TextureCommonHelper::TX_bonus4();
    if (m == 5) return TextureCommonHelper::TX_bonus5();
    if (m == 6) return TextureCommonHelper::TX_bonus6();
    if (m == 7) return TextureCommonHelper::TX_bonus7();
    return nullptr;
}

rt::TexturePtr RoomInfo::iconTexture() const { return TextureUtil_buy_room::getTexture(iconTextureName); }

}  // namespace purrloft
