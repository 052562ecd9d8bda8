#pragma once
// The landlord's closing lines of the second game, in order.
#include <string>
#include <vector>

namespace purrloft {

class SecondEndingTexts {
public:
    static constexpr const char* T1 = "$player_name君、\nおめでとう！\n\nあの9999垓ゴールドの\n借金を返しきるなんて…";
    static constexpr const char* T2 = "キミはもう\nただのオーナーじゃない。\n伝説のオーナーだよ。\nフフフ…";
    static constexpr const char* T3 = "ボクはいろんな人に\nマンションを売ってきたけど、\nここまでやりとげたのは\nキミがはじめてさ。";
    static constexpr const char* T4 = "住人たちも\nみんなキミのことが\n大好きみたいだね。";
    static constexpr const char* T5 = "これからは借金なしで\nのんびり\nオーナー生活を\n楽しんでね。";
    static constexpr const char* T6 = "長い間つきあってくれて\n本当にありがとう。\n\nまたどこかで会おうね。\nフフフ…";

    // T1, T2, ... in order.
    static const std::vector<std::string>& STRINGS();
};

}  // namespace purrloft
