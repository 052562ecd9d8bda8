#pragma once
// The platform server's campaign periods, cached in the caches file "campaigns".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/data/Value.h"
#include "tovaro/campaign/Campaign.h"

namespace tovaro {

class CampaignManager {
public:
    // The single instance, made on first use.
    static CampaignManager& instance();
    // Tests: forget the instance.
    static void resetForTest();

    // Only instance() may construct; any other construction throws rt::Error.
    CampaignManager();

    // The list, loaded from the cache on first use (empty when the cache holds no array or
    // cannot be read).
    const std::vector<Campaign>& getCampaigns();
    // The first campaign with that id, else null.
    const Campaign* getCampaign(const std::string& id);
    // One campaign per element, in order, then the array itself to the cache (I/O errors are
    // ignored); a list that is no array leaves none. An element that cannot be read throws
    // before anything changes.
    void setCampaigns(const rt::Value& list);
    // The campaign exists and is on at the device's wall-clock time.
    bool isInPeriod(const std::string& id);

private:
    std::optional<std::vector<Campaign>> _campaigns;
};

}  // namespace tovaro
