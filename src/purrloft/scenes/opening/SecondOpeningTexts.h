/*
 * Supplies the second opening's script, seventeen entries that STRINGS() returns in play order.
 * Stage commands sit among the spoken lines and are recognised by their text, while $player_name
 * is left for TextConverter to fill in when the entry's turn comes.
 */
#pragma once
// The second game's opening script: the landlord's lines and the stage commands, in order.
#include <string>
#include <vector>

namespace purrloft {

class SecondOpeningTexts {
public:
    // Uses the name before the contract at T6 is signed, so it shows the one kept from the first
    // game; T14 and T17 come after the signing.
    static constexpr const char* T1 = "やあ、$player_name君。\n借金を全部返してくれて\nありがとう。\n\nまさか本当に返すとは\n思わなかったよ。\nフフフ…";
    static constexpr const char* T2 = "そんながんばり屋のキミに、\nボクから特別な\nプレゼントがあるんだ。";
    static constexpr const char* T3 = "ShowApartIcon";
    static constexpr const char* T4 = "じゃーん！\n\nもっとすごい\n高級マンションを\nまるごと一棟、\nキミにあげちゃうよ。\nフフフ…";
    static constexpr const char* T5 = "さあ、いつものように\nこの契約書に\nサインしてくれるかな？";
    static constexpr const char* T6 = "ShowKeiyakusho";
    // 垓 is 10^20, so the price is 9.999 × 10^23.
    static constexpr const char* T7 = "フフフ…\nこれで契約成立だね。\n\nそれじゃあ代金の\n9999垓ゴールドを\nはらってもらおうかな。";
    static constexpr const char* T8 = "え？垓がわからない？\n\n兆の1万倍が京（けい）、京の1万倍が垓（がい）。とーっても大きな数なんだよ。\n\nフフフ…";
    static constexpr const char* T9 = "え？タダだと思った？\n\nボクはひとことも\nタダなんて言ってないよ。\nほら、契約書にも\nちゃんと書いてあるだろう？";
    static constexpr const char* T10 = "ShowKeiyakushoSimple";
    static constexpr const char* T11 = "ね？\nちゃんと書いてあるよね。\n\n納得してくれたかな？\nフフフ…";
    static constexpr const char* T12 = "…おや？\nまた不満そうな\n顔をしているね。";
    // KurageUp here and KurageBody at T15 enclose the one line spoken in close-up.
    static constexpr const char* T13 = "KurageUp";
    static constexpr const char* T14 = "$player_name君…\n前にも言ったよね。\n契約は契約だよ。\n\nまさか、はらわないなんて\n言わないよね？\nフフフフフ…";
    static constexpr const char* T15 = "KurageBody";
    static constexpr const char* T16 = "なーんてね。\n今回も代金はボクが\nキミに貸してあげる。\n\nお金ができたら\n返してくれればいいよ。\nもちろん利息はなしさ。";
    static constexpr const char* T17 = "それじゃあ$player_name君、\nまたがんばって\n返済してね。\n\n楽しみにしているよ。\nフフフ…";

    // T1, T2, ... in order.
    static const std::vector<std::string>& STRINGS();
};

}  // namespace purrloft
