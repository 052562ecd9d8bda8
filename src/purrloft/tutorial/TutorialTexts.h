/*
 * Holds the raw text of the pages, with line breaks already placed and name tokens still in it.
 * TutorialView passes a page through TextConverter just before showing it, so these constants are
 * not meant to go to a text field directly.
 */
#pragma once
// The landlord's pages of the tutorial steps, and all of them in order.
#include <string>
#include <vector>

namespace purrloft {

class TutorialTexts {
public:
    // The tokens $player_name and $apart_name must keep this exact spelling, since they are plain
    // text here and nothing checks them at build time.
    static constexpr const char* APT_INT1 = "フフフ…\n$player_name君、\n今日からこのマンションは\nキミのものだよ。";
    static constexpr const char* APT_INT2 = "キミの名前をとって\n「$apart_name」と\n名づけておいたよ。\nいい名前だろう？";
    static constexpr const char* APT_INT3 = "でも見てのとおり、\nまだどの階も\n部屋ができていないんだ。\nこれじゃあ誰も\n住めないね。";
    static constexpr const char* APT_INT4 = "住人に住んでもらうには\n部屋を建てないと\nいけないんだけど、\nそれにはお金が\nかかるんだ。";
    static constexpr const char* APT_INT5 = "まずはアルバイトで\nお金をかせいでおいで。\nフフフ…";
    static constexpr const char* WRK_INT1 = "ここはアルバイトの画面だよ。\nボタンをタップすると\n働いてお金がもらえるんだ。";
    static constexpr const char* WRK_INT2 = "フフフ…\nいい働きっぷりだね、\n$player_name君。";
    // The goal of 20G is written out here and again in WRK_INT4, so both pages have to change
    // together.
    static constexpr const char* WRK_INT3 = "ボタンはタップするたびに\n動いちゃうよ。\nそう簡単にかせがせる\nわけにはいかないからね。\nまずは20Gためてごらん。";
    static constexpr const char* WRK_INT4 = "$player_name君、\n20Gたまったね。\nさあ、マンションに\n部屋を建てに行こう。";
    static constexpr const char* PLEASE_BUY_ROOM = "部屋を建てたい階を\nタップしてごらん。\nさっそく建ててみよう。";
    static constexpr const char* PLEASE_STAY = "部屋ができたね。\nその部屋をタップすると\n住人が入居してくるよ。";
    static constexpr const char* DONE_STAY1 = "住人が入居したね。\n$player_name君には\nオーナーの才能が\nあるみたいだ。\nフフフ…";
    static constexpr const char* DONE_STAY2 = "これで毎秒、家賃が\n入ってくるようになったよ。\nフフフ…";
    static constexpr const char* DONE_STAY3 = "さっそくお金の画面へ\n家賃を受け取りに\n行ってみようか。";
    static constexpr const char* RENT_INT1 = "家賃は毎秒この箱に\nたまっていくんだ。\n今はまだ少しずつ\nだけどね。";
    static constexpr const char* RENT_INT2 = "下のボタンを押すと\nたまった家賃を\n受け取れるよ。\n押してごらん。";
    static constexpr const char* AFTER_RECEIVE_RENT1 = "フフフ…\n家賃をうまく\n受け取れたね。\nその調子だよ。";
    static constexpr const char* AFTER_RECEIVE_RENT2 = "でも本当は、箱が\nいっぱいになるまで\n待ってから受け取るのが\nおすすめだよ。";
    static constexpr const char* AFTER_RECEIVE_RENT3 = "箱がいっぱいになったら\nボクが知らせて\nあげるからね。";
    static constexpr const char* AFTER_RECEIVE_RENT4 = "説明はこれでおしまい。\nオーナー生活を\n楽しんでね。\nフフフ…";
    static constexpr const char* AFTER_RECEIVE_RENT5 = "おっと、\n借金を返すのを\n忘れないでね。\nフフフフフ…";
    static constexpr const char* FULL_RECEIVE1 = "いっぱいの箱から\n家賃を受け取ると、\n箱のレベルが上がって\n大きくなるんだ。";
    static constexpr const char* ADD_FLOOR1 = "全部の階が\nうまったね。\n階を増やして\n部屋をもっと建てよう。";
    // The bonus steps are spelled out as text: 3 rooms 1.5 times, 6 rooms 2, 10 rooms 2.5, 15
    // rooms 3. They do not follow a change of the rule by themselves.
    static constexpr const char* ROOM_BONUS1 = "同じ部屋をいくつも建てると\n家賃にボーナスがつくよ。\n3部屋で1.5倍、6部屋で2倍、\n10部屋で2.5倍、\n15部屋で3倍さ。";
    // The tallest page, with seven lines; TutorialView gives the text a field 125 high at font
    // size 14.
    static constexpr const char* DEBT1 = "フフフ…\nそんなちょっとずつ\n返していたら、\nいつまでたっても\n借金はなくならないよ。\nまずは家賃を\n増やしたらどうだい？";
    static constexpr const char* DESTROY_ROOM1 = "階を増やすのも\nずいぶん高くなったね。\n古くて安い部屋を\nこわして、新しい部屋を\n建てるのも手だよ。";

    // The twenty-six pages above, in order.
    static const std::vector<std::string>& STRINGS();
};

}  // namespace purrloft
