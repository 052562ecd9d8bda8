/*
 * Joins the stored player name at random to an entry of one of two word lists, with about even
 * odds between a word after the name and a word before it.
 */
#include "purrloft/util/ApartNameCreator.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/UserData.h"
#include "velvane/util/RandomUtil.h"

namespace purrloft {

const std::vector<std::string> ApartNameCreator::PREFIX{"エクセレント", "アジール",     "ハーモニー",
                                                        "プレシャス",   "グランパレス", "メゾン",
                                                        "シティハウス", "アーバン",     "スカイタワー"};
const std::vector<std::string> ApartNameCreator::SUFFIX{"キャッスル", "パレス", "レジデンス", "タワー",
                                                        "ヒルズ",     "ハイツ", "ハウス",     "ビル"};

std::string ApartNameCreator::createName() {
    const std::string name = $ud().playerName.value_or("");
    // The 7 here and the 8 below are the last indexes of SUFFIX and PREFIX, written out by hand;
    // adding or removing a word means changing the number with it.
    if (velvane::RandomUtil::generateInt(0, 100) < 50)
        return name + SUFFIX[static_cast<size_t>(velvane::RandomUtil::generateInt(0, 7))];
    return PREFIX[static_cast<size_t>(velvane::RandomUtil::generateInt(0, 8))] + name;
}

}  // namespace purrloft
