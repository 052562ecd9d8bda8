#pragma once
// One entry of the local high-score table: a score, the date it was set and a stored flag.
// Stored as 17 big-endian bytes: the score and the date as 64-bit floats around a flag byte.
#include <cmath>
#include <string>

#include "runtime/data/ByteArray.h"

namespace tovaro {

class ScoreOrder;

class HighScore {
public:
    static constexpr size_t BYTE_LENGTH = 17;

    HighScore() = default;
    HighScore(double score, bool isEntried, double updatedDate)
        : score(score), isEntried(isEntried), updatedDate(updatedDate) {}

    // The next 17 bytes of the stream; throws rt::Error when fewer remain.
    static HighScore createFromByteArray(rt::ByteArray& bytes);
    // Whether this entry comes strictly before the other under the order.
    bool isGreaterThan(const HighScore& other, const ScoreOrder& order) const;
    // Appends the entry's 17 bytes; throws ArgumentError while updatedDate is absent.
    void toByteArray(rt::ByteArray& bytes) const;
    // "HighScore(score:120 isEntried:true _updatedDate:<the runtime's date text>)".
    std::string toString() const;
    // "120点 | 2024/1/5 09:03", with the settings record's score unit.
    std::string toDisplayString() const;

    double score = 0;
    bool isEntried = false;
    // Milliseconds since the epoch; NaN while it is absent.
    double updatedDate = std::nan("");
};

}  // namespace tovaro
