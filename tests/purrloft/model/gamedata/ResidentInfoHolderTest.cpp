/*
 * Checks the table of resident kinds against a list of expected rows, and the choice of kinds
 * offered in each game. Row order is the contract: position in the list is the id passed to
 * getData. Every row also says whether the kind walks or stands, which decides the action class
 * and the clip names to expect. The table test needs no player, whereas the availability test
 * installs one because the result depends on which game is being played.
 */
#include "purrloft/model/gamedata/ResidentInfoHolder.h"

#include <gtest/gtest.h>

#include "purrloft/model/ModelTestData.h"
#include "purrloft/model/gamedata/resident/NoAction.h"
#include "purrloft/model/gamedata/resident/WalkAction.h"
#include "runtime/base/Error.h"
#include "runtime/base/Text.h"

namespace purrloft {
namespace {

class ResidentInfoHolderTest : public ::testing::Test {
protected:
    // The installed player lives in GameService beyond the test body, so it is dropped here before
    // another test can see it.
    void TearDown() override { GameService::resetForTest(); }
};

struct Kind {
    const char* name;
    const char* englishName;
    // Clip names are built from this name, not from englishName. The two differ for id 8, where
    // "mohi" has the action "mohikan" and so the clip "walk_mohikan_right".
    const char* actionName;
    // A positive speed means the action must be a WalkAction with that speed, while 0 means it
    // must be a NoAction.
    int32_t speed;  // 0: stands
    bool appear;
    bool talk;
};

// The index is the resident id, so a new kind belongs at the end; inserting one in the middle
// would shift the ids after it.
const Kind KINDS[] = {
    {"ぽてまるん", "mokopi", "mokopi", 40, true, true},
    {"おヒゲもこぴ", "hige", "hige", 0, true, true},
    {"ダルマもこぴ", "daruma", "daruma", 0, false, false},
    {"トノもこぴ", "tono", "tono", 0, true, true},
    {"もこぴエンジェル", "angel", "angel", 0, true, true},
    {"キグルミもこぴ", "kigurumi", "kigurumi", 0, true, true},
    {"もらもこぴ", "mora", "mora", 0, true, true},
    {"オバケもこぴ", "obake", "obake", 30, true, true},
    {"モヒカンもこぴ", "mohi", "mohikan", 80, true, true},
    {"メタルもこぴ", "metal", "metal", 0, true, true},
    {"毛もこぴ", "ke", "ke", 0, true, true},
    {"はなもこぴ", "flower", "flower", 0, false, false},
    {"ニセクラゲ", "nise_kurage", "nise_kurage", 0, true, true},
    {"アフロもこぴ", "afuro", "afuro", 0, true, true},
    {"オニもこぴ", "oni", "oni", 50, true, true},
    {"もこぴユニバース", "universe", "universe", 0, false, false},
    {"虹のキグルミもこぴ", "rainbow_kigurumi", "rainbow_kigurumi", 0, false, false},
    {"クラゲもこぴ", "kurage", "kurage", 0, false, true},
    {"アロハもこぴ", "aloha", "aloha", 0, true, false},
    {"キャプテンもら", "captain", "captain", 0, false, false},
    {"海賊もこぴ", "kaizoku", "kaizoku", 40, true, true},
    {"原始もこぴ", "genshi", "genshi", 0, true, true},
    {"もこぴタイガー", "tiger", "tiger", 0, true, false},
    {"もこぴモンキー", "monkey", "monkey", 0, true, true},
    {"戦士もこぴ", "senshi", "senshi", 20, true, true},
    {"おヒゲ商人", "shonin", "shonin", 0, false, false},
    {"コウモリもこぴ", "koumori", "koumori", 70, true, true},
    {"勇者もこぴ", "yusha", "yusha", 0, true, true},
    {"僧侶もこぴ", "soryo", "soryo", 0, true, false},
    {"海ガメール", "kameru", "kameru", 0, false, false},
    {"泳ぐクラゲもこぴ", "swim_kurage", "swim_kurage", 0, false, false},
};

TEST_F(ResidentInfoHolderTest, KindsWithTheirBehaviour) {
    ASSERT_EQ(ResidentInfoHolder::count(), 31);
    for (int32_t id = 0; id < 31; ++id) {
        const Kind& k = KINDS[id];
        const ResidentInfo& info = ResidentInfoHolder::getData(id);
        // Adds the kind's name to a failure message, since the loop checks many rows with the same
        // lines.
        SCOPED_TRACE(k.englishName);
        EXPECT_EQ(info.id, id);
        EXPECT_EQ(info.name, k.name);
        EXPECT_EQ(info.englishName, k.englishName);
        ASSERT_TRUE(info.action);
        EXPECT_EQ(info.action->name(), k.actionName);
        EXPECT_EQ(info.action->hasAppearAnime(), k.appear);
        EXPECT_EQ(info.action->hasTalkAnime(), k.talk);
        if (k.speed > 0) {
            auto walk = std::dynamic_pointer_cast<const WalkAction>(info.action);
            ASSERT_TRUE(walk);
            EXPECT_EQ(walk->speed(), k.speed);
            EXPECT_EQ(walk->rightClipId(), std::string("walk_") + k.actionName + "_right");
            EXPECT_EQ(walk->leftClipId(), std::string("walk_") + k.actionName + "_left");
        } else {
            auto stand = std::dynamic_pointer_cast<const NoAction>(info.action);
            // The cast gives null for another action class, so the test stops here before it reads
            // the clip name.
            ASSERT_TRUE(stand);
            EXPECT_EQ(stand->clipId(), std::string("stop_") + k.actionName);
        }
        // The picture book's descriptions: one or two paragraphs of 29 to 128 characters.
        const size_t length = rt::utf16Length(info.explain);
        EXPECT_GE(length, 29u);
        EXPECT_LE(length, 128u);
        EXPECT_LE(std::count(info.explain.begin(), info.explain.end(), '\n'), 1);
    }
    // The named constants must be the table rows themselves, not copies, so addresses are
    // compared. This also ties the names to their ids.
    EXPECT_EQ(&ResidentInfoHolder::MOHI, &ResidentInfoHolder::getData(8));
    EXPECT_EQ(&ResidentInfoHolder::SWIM_KURAGE, &ResidentInfoHolder::getData(30));
    // With 31 kinds the last valid id is 30, so 31 and -1 are the nearest ids outside the range on
    // either side.
    EXPECT_THROW(ResidentInfoHolder::getData(31), rt::RangeError);
    EXPECT_THROW(ResidentInfoHolder::getData(-1), rt::RangeError);
}

TEST_F(ResidentInfoHolderTest, AvailableKindsByGame) {
    testdata::installPlayer({});
    auto first = ResidentInfoHolder::availableDatas();
    ASSERT_EQ(first.size(), 18u);
    EXPECT_EQ(first.back()->id, 17);
    // The second argument selects the second game, which offers all 31 kinds instead of the first
    // 18.
    testdata::installPlayer({}, true);
    EXPECT_EQ(ResidentInfoHolder::availableDatas().size(), 31u);
}

}  // namespace
}  // namespace purrloft
