/*
 * Checks the lines spoken by residents, which are stored under each kind's action name. The test
 * walks the resident ids, takes the action name from the resident table and looks up its lines. A
 * kind whose action is renamed without its lines would fail here.
 */
#include "purrloft/model/gamedata/SerifuHolder.h"

#include <gtest/gtest.h>

#include "purrloft/model/gamedata/ResidentInfoHolder.h"
#include "runtime/base/Text.h"

namespace purrloft {
namespace {

TEST(SerifuHolderTest, OneKeyPerActionNameWithItsLines) {
    // Indexed by resident id; the entries add up to the total of 67 checked below.
    const int counts[] = {4, 3, 2, 3, 3, 2, 3, 2, 2, 3, 3, 1, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 1, 2, 2, 2, 1, 2};
    const auto& data = SerifuHolder::data();
    EXPECT_EQ(data.size(), 31u);
    size_t total = 0;
    for (int32_t id = 0; id < 31; ++id) {
        const std::string& key = ResidentInfoHolder::getData(id).action->name();
        SCOPED_TRACE(key);
        auto it = data.find(key);
        ASSERT_NE(it, data.end());
        EXPECT_EQ(it->second.size(), static_cast<size_t>(counts[id]));
        for (const auto& line : it->second) {
            EXPECT_GE(rt::utf16Length(line), 4u) << line;
            EXPECT_LE(rt::utf16Length(line), 18u) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        }
        total += it->second.size();
    }
    EXPECT_EQ(total, 67u);
    // Kind 8 speaks under its action name, not under its icon key.
    EXPECT_TRUE(data.count("mohikan"));
    EXPECT_FALSE(data.count("mohi"));
}

}  // namespace
}  // namespace purrloft
