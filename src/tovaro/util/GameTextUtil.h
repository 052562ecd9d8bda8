#pragma once
// The invitation and score-share sentences, each ending with the game's store page.
#include <string>

namespace tovaro {

class GameTextUtil {
public:
    // Construction fails: the class has static members only.
    GameTextUtil();

    // "<app name>っていうiPhoneとAndroidで遊べるゲームだよ。一緒に遊ばない？ <store page>".
    static std::string inviteText();
    // "<app name>で<score><unit>を獲得!! <store page>".
    static std::string shareScoreText(double score);
};

}  // namespace tovaro
