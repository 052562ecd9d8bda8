#pragma once
// One campaign period of the platform server: on from its start (inclusive) to its end
// (exclusive).
#include <string>

#include "runtime/data/Value.h"

namespace tovaro {

class Campaign {
public:
    // From an object with "id" and the date texts "start" and "end" (DateParser; dates already
    // decoded are taken as they are). A date that cannot be read throws rt::ArgumentError.
    explicit Campaign(const rt::Value& data);

    // startDate <= date < endDate, in milliseconds since the epoch.
    bool isInPeriod(double dateMs) const;

    std::string id;
    double startDate = 0;
    double endDate = 0;
};

}  // namespace tovaro
