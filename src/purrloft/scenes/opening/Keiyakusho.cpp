/*
 * Builds the card once in the constructor from quads and text fields, then caches the drawing with
 * flatten(). The parties line and the signature are kept as members because showPlayerName()
 * rewrites them later. The goods lines are composed at construction from the current date, the
 * game in progress and, in the second game, the stored building name, so a later change to any of
 * these does not reach a card already built.
 */
#include "purrloft/scenes/opening/Keiyakusho.h"

#include <cmath>
#include <ctime>

#include "purrloft/model/GameService.h"
#include "purrloft/model/persistence/UserData.h"
#include "purrloft/resources/BF_keiyakusho_font.h"
#include "runtime/base/Number.h"
#include "runtime/display/Quad.h"
#include "velvane/display/helper/QuadUtil.h"
#include "velvane/display/helper/TextFieldBuilder.h"
#include "velvane/timer/DateSource.h"

namespace purrloft {

namespace {

constexpr const char* SELLER = "（甲）クラゲもこぴ";
constexpr const char* BUYER = "（乙）";

// "2024年3月5日": local year, month and day without leading zeros.
std::string japaneseDate(double timeMs) {
    const auto seconds = static_cast<std::time_t>(std::floor(timeMs / 1000.0));
    std::tm tm{};
    if (!std::isfinite(timeMs) || !localtime_r(&seconds, &tm)) return "";
    // The tm structure counts years from 1900 and months from 0, so 124 and 2 give 2024 and 3.
    return rt::numberToString(tm.tm_year + 1900) + "年" + rt::numberToString(tm.tm_mon + 1) + "月" +
           rt::numberToString(tm.tm_mday) + "日";
}

}  // namespace

Keiyakusho::Keiyakusho() {
    // Lies behind the white sheet and is shifted by 2 points, so it shows as a thin edge at the
    // right and bottom.
    auto shadow = std::make_shared<rt::Quad>(WIDTH, HEIGHT, 0x000000);
    shadow->setAlpha(0.4);
    shadow->setPosition(2, 2);
    addChild(shadow);
    addChild(std::make_shared<rt::Quad>(WIDTH, HEIGHT, 0xFFFFFF));
    // At y 260 and 80 high, the gradation ends exactly at the card's lower edge, 340.
    auto foot = velvane::QuadUtil::createVerticalGradation(300, 80, 0xFFFFFF, 0xDDDDDD);
    foot->setY(260);
    addChild(foot);

    addText("契約書", 0, 8, WIDTH, 20, 14)->setHAlign("center");
    textFirstLine_ = addText(firstLine(NO_NAME), 10, 34, 280, 50, 12);
    addText("第1条\u3000甲は下記の商品を以下の約定で乙に売渡し、乙はこれを買い受ける。", 10, 92, 280, 50, 12);
    textGoods_ = addText(goodsLines(velvane::DateSource::currentDate()), 10, 128, 280, 50, 12);
    addText("第2条\u3000乙が代金をはらえない場合、甲は売買代金を乙に貸付け、乙はこれを受領する。", 10, 190, 280, 50,
            12);
    addText("第3条\u3000利息はなしとする。", 10, 236, 280, 50, 12);
    addText(SELLER, 120, 276, 170, 24, 14);
    textPlayerName_ = addText(BUYER, 120, 306, 170, 24, 14);

    setTouchable(false);
    flatten();
}

void Keiyakusho::showPlayerName(const std::string& name) {
    // A flattened card is drawn from its cache, so the new texts need the cache lifted first and
    // rebuilt afterwards.
    unflatten();
    textPlayerName_->setText(BUYER + name);
    textFirstLine_->setText(firstLine(name));
    flatten();
}

std::string Keiyakusho::firstLine(const std::string& buyer) {
    return "クラゲもこぴ（以下「甲」という。）と" + buyer + "（以下「乙」という。）は次のとおり売買契約を締結する。";
}

std::string Keiyakusho::goodsLines(double date) {
    // In the second game the building being sold on is the first game's, still under its old name.
    if ($g().isSecondGame())
        return "品名\u3000マンション\n代金\u3000金9999垓G と " + $ud().apartName.value_or("") + "\n引渡\u3000" +
               japaneseDate(date);
    return "品名\u3000マンション\n代金\u3000金100,000,000,000,000ゴールド\n引渡\u3000" + japaneseDate(date);
}

rt::TextFieldPtr Keiyakusho::addText(const std::string& text, double x, double y, double width, double height,
                                     uint32_t fontSize) {
    auto field = velvane::TextFieldBuilder::build(text, static_cast<uint32_t>(width), static_cast<uint32_t>(height))
                     .fontName(BF_keiyakusho_font::name())
                     .fontSize(fontSize)
                     .color(0x000000)
                     .pos(x, y)
                     .toTextField();
    // Fields stack in the order of the calls, above the quads added before them.
    addChild(field);
    return field;
}

}  // namespace purrloft
