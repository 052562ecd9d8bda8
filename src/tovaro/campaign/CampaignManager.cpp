/*
 * Holds the campaign list in memory, backed by a cache file, and answers whether a campaign is
 * running now. The list is filled either by the first getCampaigns() call, from the cache, or by
 * setCampaigns(), which replaces it and rewrites the cache. Lookups by id go through
 * getCampaigns(), so they trigger that first load themselves.
 */
#include "tovaro/campaign/CampaignManager.h"

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "tovaro/path/PlatformFile.h"
#include "velvane/development/Console.h"
#include "velvane/util/ObjectUtil.h"

namespace tovaro {

namespace {
struct Holder {
    std::unique_ptr<CampaignManager> instance;
    bool creating = false;
};
Holder& holder() {
    static Holder h;
    return h;
}

std::vector<Campaign> campaignsOf(const rt::Value& list) {
    std::vector<Campaign> campaigns;
    for (const auto& element : list.asArray().elements()) campaigns.emplace_back(element);
    return campaigns;
}
}  // namespace

CampaignManager& CampaignManager::instance() {
    Holder& h = holder();
    if (!h.instance) {
        // Set just around the construction, since the public constructor throws when it finds the
        // flag off.
        h.creating = true;
        h.instance = std::make_unique<CampaignManager>();
        h.creating = false;
    }
    return *h.instance;
}

void CampaignManager::resetForTest() { holder().instance.reset(); }

CampaignManager::CampaignManager() {
    if (!holder().creating) throw rt::Error("CampaignManagerはシングルトンです。");
}

const std::vector<Campaign>& CampaignManager::getCampaigns() {
    if (!_campaigns) {
        // The empty list is put in place before the read, so a failed read is not tried again on
        // the next call. campaignsOf() builds a whole vector before the assignment, so one bad
        // cached element leaves the list empty, not half filled.
        _campaigns.emplace();
        try {
            const rt::Value cached = velvane::ObjectUtil::readObject(PlatformFile::CAMPAIGNS());
            if (cached.isArray()) _campaigns = campaignsOf(cached);
        } catch (const std::exception& e) {
            velvane::Console::log(e.what());
        }
    }
    return *_campaigns;
}

const Campaign* CampaignManager::getCampaign(const std::string& id) {
    // The pointer returned goes into _campaigns, so do not keep it across setCampaigns() or
    // resetForTest().
    for (const auto& campaign : getCampaigns())
        if (campaign.id == id) return &campaign;
    return nullptr;
}

void CampaignManager::setCampaigns(const rt::Value& list) {
    // Parsing stays outside the try block, so a bad element reaches the caller and not just the
    // log.
    _campaigns = list.isArray() ? campaignsOf(list) : std::vector<Campaign>{};
    try {
        velvane::ObjectUtil::writeObject(PlatformFile::CAMPAIGNS(), list.isArray() ? list : rt::Value::array());
    } catch (const std::exception& e) {
        velvane::Console::log(e.what());
    }
}

bool CampaignManager::isInPeriod(const std::string& id) {
    const Campaign* campaign = getCampaign(id);
    if (!campaign) return false;
    const rt::App* app = rt::App::current();
    // Without a running App the system clock stands in for the app's wall clock.
    return campaign->isInPeriod(app ? app->wallMs() : rt::SystemTimeSource().wallMs());
}

}  // namespace tovaro
