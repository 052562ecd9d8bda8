#pragma once
// One room kind of the room table: names, images, base rent, price and resident candidates.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "purrloft/model/gamedata/ResidentCandidate.h"
#include "purrloft/model/gamedata/resident/Position.h"
#include "purrloft/model/gamedata/resident/RandomPosition.h"
#include "runtime/display/Texture.h"

namespace purrloft {

class RoomInfo {
public:
    // Bottom y of the shared default position.
    static constexpr int32_t DEFAULT_Y = 118;
    // The default position every room kind shares: x from 12 to 270, bottom at DEFAULT_Y.
    static const std::shared_ptr<RandomPosition>& DRP();

    // A null position takes DRP.
    RoomInfo(int32_t id, std::string roomName, std::string textureName, std::string iconTextureName, double rent,
             double price, std::optional<std::vector<ResidentCandidate>> residentCandidates,
             std::shared_ptr<Position> position = nullptr);

    // The rent per second of one floor of this kind now: base rent times the same-kind
    // multiplier, doubled in the second game, brought to the nearest hundredth.
    double getRent() const;
    // The same-kind multiplier for the building's current count of this kind: 1 below 3 floors.
    double bonusMultiplier() const;
    // The badge of the current multiplier from the common atlas of the game in progress; null
    // without a bonus.
    rt::TexturePtr getBonusTexture() const;
    // The room's icon in the room-purchase atlas, which the screen showing it has loaded.
    rt::TexturePtr iconTexture() const;

    // Half-up rounding to hundredths, as the rules apply it to every rent.
    static double roundToHundredths(double value);
    // The runtime's Math.round: the nearest whole number, halves going up.
    static double roundHalfUp(double value);
    // The multiplier for a count of floors of one kind.
    static double multiplierFor(int32_t count, bool secondGame);

    int32_t id;
    std::string roomName;
    std::string textureName;
    std::string iconTextureName;
    double price;
    // None for row 0, the unbuilt floor.
    std::optional<std::vector<ResidentCandidate>> residentCandidates;
    std::shared_ptr<Position> position;

private:
    double rent_;
};

}  // namespace purrloft
