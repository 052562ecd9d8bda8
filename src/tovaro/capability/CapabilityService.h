#pragma once
// Keeps the game's capability tracks, restores the level numbers from "CAPABILITY_LEVEL" and
// saves them there, and sells the next level of a track for the gold of the cached UserLevel.
#include <memory>
#include <string>

#include "tovaro/capability/CapabilityHolder.h"

namespace tovaro {

class CapabilityService {
public:
    static constexpr const char* SAVE_FILE = "CAPABILITY_LEVEL";

    static CapabilityService& instance();
    // Tests: forget the instance.
    static void resetForTest();

    // Direct construction fails: rt::IllegalOperationError "CapabilityServiceはシングルトンです".
    CapabilityService();
    CapabilityService(const CapabilityService&) = delete;
    CapabilityService& operator=(const CapabilityService&) = delete;

    // Keeps the holder and loads the level numbers (1 for whatever is missing or invalid; a
    // stored level past a track's end is its last level).
    void initalize(std::shared_ptr<CapabilityHolder> holder);
    const std::shared_ptr<CapabilityHolder>& capabilityHolder() const { return _holder; }

    // Every lookup throws rt::ArgumentError "illegal name:" + name for an unknown track.
    Capability& getCapability(const std::string& name) const;
    CapabilityLevelPtr getLevel(const std::string& name) const;
    CapabilityLevelPtr getNextLevel(const std::string& name) const;
    // Buys the next level with gold: the gold signal goes out before the level rises, then,
    // while auto-save is on, the user level and the level numbers are saved in that order.
    // Throws rt::Error "ゴールドがたりません" when the gold falls short, and an rt::RangeError at the
    // last level; either way nothing changes.
    CapabilityLevelPtr addLevel(const std::string& name);
    // Level 1; nothing is saved.
    void resetLevel(const std::string& name);
    void save();
    // Every track to level 1; nothing is saved.
    void initalizeSaveData();

private:
    const CapabilityHolder& holder() const;
    void load();

    std::shared_ptr<CapabilityHolder> _holder;
};

}  // namespace tovaro
