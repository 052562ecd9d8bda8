/*
 * Supplies the first opening's script as separate constants that STRINGS() returns as one list.
 * StoryScene walks that list by index and puts each entry through TextConverter before running it.
 * Spoken lines and stage commands share the list, so a command is told from a line by its exact
 * text.
 */
#pragma once
// The first game's opening script: the landlord's lines and the stage commands, in order.
#include <string>
#include <vector>

namespace purrloft {

class OpeningTexts {
public:
    static constexpr const char* T1 = "やあ、はじめまして。\n\nよく来てくれたね。\nずっとキミを待っていたんだ。\nフフフ…";
    static constexpr const char* T2 = "ボクはクラゲもこぴ。\nこのあたりの大家さんさ。\n\n今日はキミに\nとびっきりのプレゼントを\n用意してあるんだ。";
    // Must stay equal to OpeningBaseScene::SHOW_APART_ICON, as the other command entries must to
    // their constants.
    static constexpr const char* T3 = "ShowApartIcon";
    static constexpr const char* T4 = "じゃーん！\n\nこの高級マンションを\nまるごと一棟、\nキミにあげちゃうよ。\nフフフ…";
    static constexpr const char* T5 = "そのかわりと言っては\nなんだけど、\nこの契約書に\nサインしてくれるかな？";
    static constexpr const char* T6 = "ShowKeiyakusho";
    // 100兆 is 10^14: 兆 is 10^12.
    static constexpr const char* T7 = "フフフ…\nこれで契約成立だね。\n\nそれじゃあ代金の\n100兆ゴールドを\nはらってもらおうかな。";
    static constexpr const char* T8 = "え？タダだと思った？\n\nボクはひとことも\nタダなんて言ってないよ。\nほら、契約書にも\nちゃんと書いてあるだろう？";
    static constexpr const char* T9 = "ShowKeiyakushoSimple";
    static constexpr const char* T10 = "ね？\nちゃんと書いてあるよね。\n\n納得してくれたかな？\nフフフ…";
    static constexpr const char* T11 = "…おや？\nなんだか不満そうな\n顔をしているね。";
    static constexpr const char* T12 = "KurageUp";
    // Names the player, so it has to come after the name entry at T6.
    static constexpr const char* T13 = "$player_name君…\n契約は契約だよ。\n\nまさか、はらわないなんて\n言わないよね？\nフフフフフ…";
    static constexpr const char* T14 = "KurageBody";
    static constexpr const char* T15 = "なーんてね。\n今すぐはらえなんて\n言わないよ。\n\n代金はボクがキミに\n貸してあげる。\nお金ができたら\n返してくれればいいよ。\n利息はなしさ。\nやさしいだろう？";
    static constexpr const char* T16 = "さあ、$player_name君。\nキミのマンションを\n見に行こうか。\nフフフ…";

    // T1, T2, ... in order.
    static const std::vector<std::string>& STRINGS();
};

}  // namespace purrloft
