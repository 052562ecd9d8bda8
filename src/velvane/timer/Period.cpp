/*
 * Compares dates with half-open time spans and cuts one span to another. The constructor refuses
 * an end before the start; equal ends are allowed and contain no date.
 */
#include "velvane/timer/Period.h"

#include "runtime/base/Error.h"
#include "velvane/timer/DateSource.h"

namespace velvane {

Period::Period(double start, double end) : start_(start), end_(end) {
    if (end < start) throw rt::Error("Error end < start");
}

bool Period::isDuring() const { return isDuring(DateSource::currentDate()); }
bool Period::isDuring(double date) const { return start_ <= date && date < end_; }
bool Period::isBefore() const { return isBefore(DateSource::currentDate()); }
bool Period::isBefore(double date) const { return date < start_; }
bool Period::isAfter() const { return isAfter(DateSource::currentDate()); }
bool Period::isAfter(double date) const { return end_ <= date; }

bool Period::isOverlap(const Period& other) const { return getOverlapPeriod(other).has_value(); }

std::optional<Period> Period::getOverlapPeriod(const Period& other) const {
    // An other with the same start is left to the rules below, which give the same span.
    if (other.start_ < start_ && other.end_ >= end_) return *this;
    const bool startInside = isDuring(other.start_);
    const bool endInside = isDuring(other.end_);
    if (startInside && endInside) return other;
    // Also reached when both end together, as end_ itself is not inside: 0 to 100 with 50 to 100
    // gives 50 to 100.
    if (startInside) return Period(other.start_, end_);
    if (endInside) return Period(start_, other.end_);
    return std::nullopt;
}

}  // namespace velvane
