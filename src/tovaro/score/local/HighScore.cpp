/*
 * Reads and writes one score entry as a fixed-length binary record and renders it as text.
 * createFromByteArray and toByteArray must keep the same field order and widths, 8 + 1 + 8 = 17
 * bytes, or stored tables become unreadable. Ranking is left to the ScoreOrder passed in.
 */
#include "tovaro/score/local/HighScore.h"

#include "runtime/base/Error.h"
#include "runtime/base/Number.h"
#include "runtime/data/Value.h"
#include "tovaro/Platform.h"
#include "tovaro/score/local/ScoreOrder.h"
#include "velvane/util/DateUtil.h"

namespace tovaro {

HighScore HighScore::createFromByteArray(rt::ByteArray& bytes) {
    // Check first so that a short record leaves the stream where it was.
    if (bytes.bytesAvailable() < BYTE_LENGTH) throw rt::Error("End of file was encountered.", 2030);
    HighScore entry;
    entry.score = bytes.readDouble();
    entry.isEntried = bytes.readUnsignedByte() != 0;
    entry.updatedDate = bytes.readDouble();
    return entry;
}

bool HighScore::isGreaterThan(const HighScore& other, const ScoreOrder& order) const {
    // Strict both ways, so equal scores give false: under an ascending order 90 beats 100, but 90
    // does not beat 90.
    return order.isAscend() ? score < other.score : score > other.score;
}

void HighScore::toByteArray(rt::ByteArray& bytes) const {
    // Tested before the first write, so a refused entry leaves no partial record in the stream.
    if (std::isnan(updatedDate)) throw rt::ArgumentError("updatedDate is null");
    bytes.writeDouble(score);
    bytes.writeByte(isEntried ? 1 : 0);
    bytes.writeDouble(updatedDate);
}

std::string HighScore::toString() const {
    return "HighScore(score:" + rt::numberToString(score) + " isEntried:" + (isEntried ? "true" : "false") +
           " _updatedDate:" + (std::isnan(updatedDate) ? "null" : rt::Value::date(updatedDate).toString()) + ")";
}

std::string HighScore::toDisplayString() const {
    return rt::numberToString(score) + Platform::appliSetting().scoreUnit() + " | " +
           velvane::DateUtil::toString(updatedDate);
}

}  // namespace tovaro
