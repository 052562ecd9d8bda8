#pragma once
// The local high-score table: at most `limit` entries, best first under the order given to
// init, kept as one record of the encrypted local store. Nothing is held in memory: each call
// reads the record anew.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tovaro/score/local/HighScore.h"

namespace tovaro {

class ScoreOrder;

class HighScoreService {
public:
    static constexpr const char* KEY = "HighScore";

    // The first call makes the service; later calls do nothing.
    static void init(std::shared_ptr<ScoreOrder> order, uint32_t limit);
    // The service made by init, or null before it.
    static HighScoreService* instance();
    // Tests: forget the service.
    static void resetForTest();

    // Replaces the stored record with the list, in list order; a failure shows an alert.
    void save(const std::vector<HighScore>& list);
    // The stored entries; empty when nothing is stored or the record is damaged.
    std::vector<HighScore> load();
    // Removes the stored record; a failure shows an alert.
    void clear();
    // Enters the score: its 0-based place, or -1 when it does not enter the table.
    int32_t entry(const HighScore& score);

    const std::shared_ptr<ScoreOrder>& order() const { return order_; }
    uint32_t limit() const { return limit_; }
    // The record's key with the storage-key suffix.
    static std::string storeKey();

    // Reachable only from init; any other construction throws IllegalOperationError.
    HighScoreService(std::shared_ptr<ScoreOrder> order, uint32_t limit);

private:
    std::shared_ptr<ScoreOrder> order_;
    uint32_t limit_;
};

}  // namespace tovaro
