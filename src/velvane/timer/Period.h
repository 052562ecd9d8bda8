#pragma once
// A span of time from start (inside) to end (outside), in milliseconds since the epoch, with
// the overlap arithmetic of the game clock's limited intervals.
#include <optional>

namespace velvane {

class Period {
public:
    // Throws rt::Error "Error end < start" when end lies before start.
    Period(double start, double end);

    double start() const { return start_; }
    double end() const { return end_; }

    // start <= date < end; without a date, at DateSource::currentDate().
    bool isDuring() const;
    bool isDuring(double date) const;
    // date < start.
    bool isBefore() const;
    bool isBefore(double date) const;
    // end <= date.
    bool isAfter() const;
    bool isAfter(double date) const;
    bool isOverlap(const Period& other) const;
    // The part of this period that other covers (the first rule that applies: other covers
    // this; other lies inside; other starts inside; other ends inside), or none.
    std::optional<Period> getOverlapPeriod(const Period& other) const;
    // end - start.
    double getMills() const { return end_ - start_; }

private:
    double start_;
    double end_;
};

}  // namespace velvane
