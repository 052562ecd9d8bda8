/*
 * Keeps a ranked score table in the encrypted local store behind a single shared service. init
 * must come first, since instance only hands out what init made. entry loads the whole table,
 * finds the new score's place, trims the table to the limit and saves it whole. Storage errors
 * stop here: save and clear turn them into an alert, and load turns them into an empty table.
 */
#include "tovaro/score/local/HighScoreService.h"

#include <exception>

#include "runtime/base/Error.h"
#include "runtime/storage/EncryptedLocalStore.h"
#include "tovaro/score/local/ScoreOrder.h"
#include "tovaro/util/StoreKeyUtil.h"
#include "velvane/display/dialog/DialogUtil.h"

namespace tovaro {

namespace {
std::unique_ptr<HighScoreService>& slot() {
    static std::unique_ptr<HighScoreService> service;
    return service;
}
// True only while init is constructing. The constructor has to be public for make_unique, so this
// flag is what turns other callers away.
bool creating = false;
}  // namespace

HighScoreService::HighScoreService(std::shared_ptr<ScoreOrder> order, uint32_t limit)
    : order_(std::move(order)), limit_(limit) {
    if (!creating)
        throw rt::IllegalOperationError(
            "HighScoreServiceはSigletonです。HighscoreService.initメソッドで初期化後、HighscoreService.instanceで取得して"
            "ください");
}

void HighScoreService::init(std::shared_ptr<ScoreOrder> order, uint32_t limit) {
    if (slot()) return;
    creating = true;
    try {
        // A null order means higher scores first.
        slot() = std::make_unique<HighScoreService>(order ? std::move(order) : ScoreOrder::DESCEND(), limit);
    } catch (...) {
        // Lowered on failure too; left set, it would let later outside construction through.
        creating = false;
        throw;
    }
    creating = false;
}

HighScoreService* HighScoreService::instance() { return slot().get(); }

void HighScoreService::resetForTest() { slot().reset(); }

std::string HighScoreService::storeKey() { return StoreKeyUtil::keyName(KEY); }

void HighScoreService::save(const std::vector<HighScore>& list) {
    try {
        rt::ByteArray bytes;
        // The count leads the record, so ten entries take 4 + 10 * 17 = 174 bytes. All entries are
        // written to the buffer before the store is touched, so one that throws leaves the old
        // record in place.
        bytes.writeInt(static_cast<int32_t>(list.size()));
        for (const auto& entry : list) entry.toByteArray(bytes);
        rt::EncryptedLocalStore::current().setItem(storeKey(), bytes);
    } catch (const std::exception& e) {
        velvane::DialogUtil::alert("エラー", "不明なエラーが発生して、ハイスコアの保存に失敗しました " +
                                                 velvane::DialogUtil::errorText(e));
    }
}

std::vector<HighScore> HighScoreService::load() {
    try {
        auto bytes = rt::EncryptedLocalStore::current().getItem(storeKey());
        if (!bytes) return {};
        const int32_t count = bytes->readInt();
        std::vector<HighScore> list;
        // A record shorter than its count makes this throw, and the entries already read are
        // dropped with the rest.
        for (int32_t i = 0; i < count; ++i) list.push_back(HighScore::createFromByteArray(*bytes));
        return list;
    } catch (const std::exception&) {
        return {};
    }
}

void HighScoreService::clear() {
    try {
        rt::EncryptedLocalStore::current().removeItem(storeKey());
    } catch (const std::exception& e) {
        velvane::DialogUtil::alert("エラー", "不明なエラーが発生したため、ハイスコアの削除に失敗しました " +
                                                 velvane::DialogUtil::errorText(e));
    }
}

int32_t HighScoreService::entry(const HighScore& score) {
    std::vector<HighScore> list = load();
    for (size_t i = 0; i < list.size(); ++i) {
        // Finds the first entry that the new score beats. Ties are not beaten, so the older entry
        // stays ahead: under a descending order, 200 entering 300, 200, 100 gets place 2, and a
        // limit of 3 then drops the 100.
        if (score.isGreaterThan(list[i], *order_)) {
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), score);
            while (list.size() > limit_) list.pop_back();
            save(list);
            return static_cast<int32_t>(i);
        }
    }
    // Beats no entry, so it goes last if there is room. With a limit of 0 there never is, and the
    // result is -1.
    if (list.size() < limit_) {
        list.push_back(score);
        save(list);
        return static_cast<int32_t>(list.size() - 1);
    }
    return -1;
}

}  // namespace tovaro
