#pragma once
// The landlord's closing lines of the first game, in order.
#include <string>
#include <vector>

namespace purrloft {

class EndingTexts {
public:
    static constexpr const char* T1 = "$player_name君、\nおめでとう！\n\nついに100兆ゴールドの\n借金を全部返したね。";
    static constexpr const char* T2 = "正直に言うとね、\nまさか本当に返せるとは\n思っていなかったんだ。\nフフフ…";
    static constexpr const char* T3 = "毎日コツコツ働いて、\n部屋を建てて、\n家賃を集めて…\n\nキミはもう立派な\nマンションオーナーだよ。";
    static constexpr const char* T4 = "このマンションは\nもう正真正銘、\nキミのものさ。\n\n住人たちと仲良くね。";
    static constexpr const char* T5 = "それじゃあ、またね。\nボクはいつでも\nキミを見ているよ。\nフフフ…";

    // T1, T2, ... in order.
    static const std::vector<std::string>& STRINGS();
};

}  // namespace purrloft
