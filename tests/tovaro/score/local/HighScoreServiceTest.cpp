#include "tovaro/score/local/HighScoreService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "runtime/base/Error.h"
#include "runtime/storage/EncryptedLocalStore.h"
#include "tovaro/TovaroTestApp.h"
#include "tovaro/score/local/ScoreOrder.h"
#include "velvane/display/dialog/DialogUtil.h"

namespace tovaro::test {
namespace {

class ScoreSetting : public FakeApplicationSetting {
public:
    std::string scoreUnit() const override { return "点"; }
};

double localMs(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm)) * 1000.0;
}

class HighScoreServiceTest : public TovaroTestApp {
protected:
    void SetUp() override {
        setenv("TZ", "Asia/Tokyo", 1);
        tzset();
        TovaroTestApp::SetUp();
        HighScoreService::resetForTest();
    }
    void TearDown() override {
        HighScoreService::resetForTest();
        velvane::DialogUtil::resetForTest();
        TovaroTestApp::TearDown();
    }
    HighScoreService& service(std::shared_ptr<ScoreOrder> order = ScoreOrder::DESCEND(), uint32_t limit = 5) {
        HighScoreService::init(std::move(order), limit);
        return *HighScoreService::instance();
    }
    static HighScore score(double value) { return HighScore(value, false, localMs(2024, 1, 5, 9, 3)); }
    static std::vector<double> scores(const std::vector<HighScore>& list) {
        std::vector<double> out;
        for (const auto& e : list) out.push_back(e.score);
        return out;
    }
    std::shared_ptr<rt::ByteArray> record() {
        return rt::EncryptedLocalStore::current().getItem(HighScoreService::storeKey());
    }
    void store(const rt::ByteArray& bytes) {
        rt::EncryptedLocalStore::current().setItem(HighScoreService::storeKey(), bytes);
    }
};

TEST_F(HighScoreServiceTest, ScoreOrdersAreTwoSharedInstances) {
    EXPECT_EQ(ScoreOrder::DESCEND(), ScoreOrder::DESCEND());
    EXPECT_TRUE(ScoreOrder::DESCEND()->isDescend());
    EXPECT_FALSE(ScoreOrder::DESCEND()->isAscend());
    EXPECT_TRUE(ScoreOrder::ASCEND()->isAscend());
    EXPECT_THROW(ScoreOrder(true), rt::IllegalOperationError);
    EXPECT_THROW(HighScoreService(ScoreOrder::ASCEND(), 1), rt::IllegalOperationError);
}

TEST_F(HighScoreServiceTest, FirstEntryStoresOneRecordOf21BigEndianBytes) {
    EXPECT_EQ(HighScoreService::instance(), nullptr);
    auto& s = service();
    EXPECT_TRUE(s.load().empty());
    EXPECT_EQ(s.entry(HighScore(120, true, 1000)), 0);
    auto bytes = record();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(HighScoreService::storeKey(), "HighScore_Pd");
    const std::vector<uint8_t> expected = {0, 0, 0, 1,                                    // count
                                           0x40, 0x5E, 0, 0, 0, 0, 0, 0,                  // 120.0
                                           1,                                             // isEntried
                                           0x40, 0x8F, 0x40, 0, 0, 0, 0, 0};              // 1000.0 ms
    EXPECT_EQ(bytes->data(), expected);
    auto loaded = s.load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_TRUE(loaded[0].isEntried);
    EXPECT_EQ(loaded[0].updatedDate, 1000);
}

TEST_F(HighScoreServiceTest, EntriesArePlacedStrictlyAndTheTableKeepsItsLimit) {
    struct Case {
        double entered;
        int32_t place;
        std::vector<double> stored;
    };
    const std::vector<double> start = {90, 80, 70, 60, 50};
    const Case cases[] = {
        {75, 2, {90, 80, 75, 70, 60}},
        {50, -1, start},  // equal to the last: placed below it, so outside the table
        {80, 2, {90, 80, 80, 70, 60}},
        {100, 0, {100, 90, 80, 70, 60}},
    };
    auto& s = service();
    for (const auto& c : cases) {
        std::vector<HighScore> list;
        for (double v : start) list.push_back(score(v));
        s.save(list);
        EXPECT_EQ(s.entry(score(c.entered)), c.place) << c.entered;
        EXPECT_EQ(scores(s.load()), c.stored) << c.entered;
    }
}

TEST_F(HighScoreServiceTest, AscendingOrderPutsLowerScoresFirst) {
    auto& s = service(ScoreOrder::ASCEND(), 3);
    EXPECT_EQ(s.entry(score(5)), 0);
    EXPECT_EQ(s.entry(score(3)), 0);
    EXPECT_EQ(s.entry(score(4)), 1);
    EXPECT_EQ(s.entry(score(9)), -1);
    EXPECT_EQ(scores(s.load()), (std::vector<double>{3, 4, 5}));
}

TEST_F(HighScoreServiceTest, DamagedRecordsReadAsAnEmptyTable) {
    auto& s = service();
    const auto entryBytes = [](double v) {
        rt::ByteArray b;
        HighScore(v, false, 0).toByteArray(b);
        return b;
    };
    struct Case {
        const char* what;
        int32_t count;
        int entries;
        size_t extra;
        size_t expected;
    };
    const Case cases[] = {
        {"count says 3, two entries", 3, 2, 0, 0},
        {"one whole entry", 1, 1, 0, 1},
        {"negative count", -1, 1, 0, 0},
        {"bytes after the last entry are ignored", 1, 1, 5, 1},
    };
    for (const auto& c : cases) {
        rt::ByteArray bytes;
        bytes.writeInt(c.count);
        for (int i = 0; i < c.entries; ++i) bytes.writeBytes(entryBytes(10 + i));
        for (size_t i = 0; i < c.extra; ++i) bytes.writeByte(7);
        store(bytes);
        EXPECT_EQ(s.load().size(), c.expected) << c.what;
    }
    rt::ByteArray cut;
    cut.writeInt(1);
    cut.writeBytes(entryBytes(1), 0, 10);
    store(cut);
    EXPECT_TRUE(s.load().empty());
    rt::ByteArray tooShort;
    tooShort.writeShort(1);
    store(tooShort);
    EXPECT_TRUE(s.load().empty());
}

TEST_F(HighScoreServiceTest, SecondInitKeepsTheFirstServiceAndClearRemovesTheRecord) {
    auto& s = service(ScoreOrder::DESCEND(), 2);
    HighScoreService::init(ScoreOrder::ASCEND(), 9);
    EXPECT_EQ(HighScoreService::instance(), &s);
    EXPECT_EQ(s.limit(), 2u);
    EXPECT_TRUE(s.order()->isDescend());
    s.entry(score(1));
    s.clear();
    EXPECT_FALSE(record());
}

TEST_F(HighScoreServiceTest, TextsOfAnEntry) {
    Platform::resetForTest();
    Platform::init(std::make_shared<ScoreSetting>(), "level_font", "standard_font");
    const HighScore entry(120, true, localMs(2024, 1, 5, 9, 3));
    EXPECT_EQ(entry.toDisplayString(), "120点 | 2024/1/5 09:03");
    EXPECT_EQ(entry.toString(), "HighScore(score:120 isEntried:true _updatedDate:Fri Jan 5 09:03:00 GMT+0900 2024)");
}

TEST_F(HighScoreServiceTest, AnEntryWithoutDateIsNotSavedAndTheAlertSaysSo) {
    auto& s = service();
    s.save({HighScore(1, false, std::nan(""))});
    EXPECT_FALSE(record());
    EXPECT_TRUE(velvane::DialogUtil::showing());
}

}  // namespace
}  // namespace tovaro::test
