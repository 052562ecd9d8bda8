/*
 * Builds the resident table once, on first use, and hands out references and pointers into it. A
 * row's position is its id, and the room table's candidates name residents by that number, so the
 * order of the rows is part of the data. Each row gets an action from one of two helpers: one for
 * kinds that walk, one for kinds that stay in place. The named constants, getData and
 * availableDatas all lead to the same row objects, so their addresses stay valid and comparable
 * for the life of the program. Only availableDatas depends on the game in progress.
 */
#include "purrloft/model/gamedata/ResidentInfoHolder.h"

#include "purrloft/model/GameService.h"
#include "purrloft/model/gamedata/resident/NoAction.h"
#include "purrloft/model/gamedata/resident/WalkAction.h"
#include "runtime/base/Error.h"
#include "runtime/base/Number.h"

namespace purrloft {

namespace {

// Derives both clip names from one action name: walks("mokopi", 40) gives "walk_mokopi_right" and
// "walk_mokopi_left" with speed 40. The clips must follow this naming.
std::shared_ptr<const Action> walks(const std::string& name, int32_t speed) {
    return std::make_shared<WalkAction>(name, "walk_" + name + "_right", "walk_" + name + "_left", speed);
}

// Derives the single clip name, so stands("hige") uses "stop_hige". The two flags go to NoAction
// as they are and both default to true; a row has to spell out appear in order to change talk.
std::shared_ptr<const Action> stands(const std::string& name, bool appear = true, bool talk = true) {
    return std::make_shared<NoAction>(name, "stop_" + name, appear, talk);
}

// The size reserved equals the number of rows added below, so the vector is filled without
// reallocating. Keep the two in step when adding a kind.
std::vector<ResidentInfo> build() {
    std::vector<ResidentInfo> rows;
    rows.reserve(31);
    auto add = [&rows](const char* name, const char* englishName, std::shared_ptr<const Action> action,
                       const char* explain) {
        // The size is read before the row is appended, so the first row gets id 0 and each later
        // one its own index. Ids are never written by hand.
        rows.emplace_back(static_cast<int32_t>(rows.size()), name, englishName, std::move(action), explain);
    };
    add("ぽてまるん", "mokopi", walks("mokopi", 40),
        "このマンションでいちばんよく見かける、ふつうのもこぴ。\n"
        "のんびり屋で、部屋の中をてくてく歩きまわるのが大好き。家賃はきちんと払う。");
    add("おヒゲもこぴ", "hige", stands("hige"),
        "りっぱなヒゲをたくわえた、紳士なもこぴ。\n毎朝のヒゲの手入れに、一時間もかけるらしい。");
    add("ダルマもこぴ", "daruma", stands("daruma", false, false),
        "まんまるな体で、一度すわったらめったに動かない。\n転んでもすぐに起き上がる、がまん強いもこぴ。");
    add("トノもこぴ", "tono", stands("tono"),
        "どこかのお城から来たという、えらそうなもこぴ。\n借りている部屋のことを「余の城」と呼んでいる。");
    add("もこぴエンジェル", "angel", stands("angel"),
        "空からまいおりてきた、天使のもこぴ。\nそばにいるだけで、なんだか幸せな気分になれる。");
    add("キグルミもこぴ", "kigurumi", stands("kigurumi"),
        "いつもキグルミを着ているもこぴ。\n中の人がいるのかどうかは、だれも知らない。");
    add("もらもこぴ", "mora", stands("mora"),
        "なんでも「もらう」のが口ぐせのもこぴ。\nもらったものは、ぜんぶ大事に部屋にかざっている。");
    add("オバケもこぴ", "obake", walks("obake", 30),
        "ふわふわと部屋をただよう、オバケのもこぴ。\nこわがらせるつもりはないが、夜に会うとちょっとこわい。");
    // The two names differ here: the kind is "mohi" for its icon and character clip, while its
    // action is "mohikan", which gives "walk_mohikan_right" and "walk_mohikan_left".
    add("モヒカンもこぴ", "mohi", walks("mohikan", 80),
        "トサカのようなモヒカンがじまんの、ワイルドなもこぴ。\n見た目はこわいが、家賃の支払いはきっちりしている。");
    add("メタルもこぴ", "metal", stands("metal"),
        "全身がメタルでできた、カチカチのもこぴ。\n雨の日はサビないように、部屋から一歩も出てこない。");
    add("毛もこぴ", "ke", stands("ke"),
        "全身が毛でおおわれた、もじゃもじゃのもこぴ。\n本当の顔を見た者は、まだだれもいないという。");
    add("はなもこぴ", "flower", stands("flower", false, false),
        "頭に花をさかせた、おだやかなもこぴ。\n日当たりのいい部屋が大好き。");
    add("ニセクラゲ", "nise_kurage", stands("nise_kurage"),
        "クラゲもこぴのふりをしている、あやしいもこぴ。\n本人は完ぺきな変装だと思いこんでいる。");
    add("アフロもこぴ", "afuro", stands("afuro"),
        "ボリュームたっぷりのアフロがじまんのもこぴ。\nアフロの中には、なんでも入っているらしい。");
    add("オニもこぴ", "oni", walks("oni", 50),
        "ツノの生えた、オニのもこぴ。\n力持ちだが、豆を見るとあわてて逃げだす。");
    add("もこぴユニバース", "universe", stands("universe", false, false),
        "体の中に宇宙が広がっている、ふしぎなもこぴ。\nいつも遠くを見つめて、何かを考えている。");
    add("虹のキグルミもこぴ", "rainbow_kigurumi", stands("rainbow_kigurumi", false, false),
        "虹色のキグルミを着た、とてもめずらしいもこぴ。\nめったに姿を見せない、まぼろしの住人。");
    // Id 17, the last kind that availableDatas returns in the first game; the rows after it belong
    // to the second.
    add("クラゲもこぴ", "kurage", stands("kurage", false, true),
        "このマンションを売りつけた、オーナーのクラゲ。\nフフフ…と笑いながら、いつも家賃と借金の話をしている。");
    add("アロハもこぴ", "aloha", stands("aloha", true, false),
        "南の島からやってきた、陽気なもこぴ。\n一年中アロハシャツを着て、ウクレレをひいている。");
    add("キャプテンもら", "captain", stands("captain", false, false),
        "海賊船の船長になった、もらもこぴ。\nお宝も家賃も、なんでももらっていく。");
    add("海賊もこぴ", "kaizoku", walks("kaizoku", 40),
        "お宝を探して海をわたってきた、海賊のもこぴ。\n部屋の中でも、宝の地図を手ばなさない。");
    add("原始もこぴ", "genshi", stands("genshi"),
        "大昔からタイムスリップしてきた、原始時代のもこぴ。\nマンションのことを、大きな洞穴だと思っている。");
    add("もこぴタイガー", "tiger", stands("tiger", true, false),
        "どうぶつ園から引っ越してきた、トラのもこぴ。\nするどい目つきだが、じつはあまえんぼう。");
    add("もこぴモンキー", "monkey", stands("monkey"),
        "バナナが大好きな、サルのもこぴ。\n部屋の中でも、すぐに何かに登りたがる。");
    add("戦士もこぴ", "senshi", walks("senshi", 20),
        "剣と盾をもった、勇ましい戦士のもこぴ。\n部屋の中をパトロールして、マンションを守っている。");
    add("おヒゲ商人", "shonin", stands("shonin", false, false),
        "おヒゲもこぴが商人になった姿。\nめずらしい品物を売りに、町から町へと旅をしている。");
    add("コウモリもこぴ", "koumori", walks("koumori", 70),
        "暗いところが大好きな、コウモリのもこぴ。\n昼間はねむっていて、夜になると元気に飛びまわる。");
    add("勇者もこぴ", "yusha", stands("yusha"),
        "魔王をたおす旅のとちゅうで立ちよった、勇者のもこぴ。\nふたたび旅に出る気配は、いまのところない。");
    add("僧侶もこぴ", "soryo", stands("soryo", true, false),
        "勇者といっしょに旅をしている、僧侶のもこぴ。\nケガをした住人を、こっそり治してあげている。");
    add("海ガメール", "kameru", stands("kameru", false, false),
        "竜宮城の門番をしている、大きなカメ。\n背中にだれかを乗せて泳ぐのが得意。");
    add("泳ぐクラゲもこぴ", "swim_kurage", stands("swim_kurage", false, false),
        "海の中をすいすい泳ぐ、クラゲもこぴ。\n海の底にいても、家賃のことだけは忘れていない。");
    return rows;
}

// A function-local static is built on the first call, so the table is ready even when another
// source file asks for it during its own static initialisation. Being const, it never reallocates,
// which keeps the references and pointers to its rows valid.
const std::vector<ResidentInfo>& rows() {
    static const std::vector<ResidentInfo> table = build();
    return table;
}

}  // namespace

// Each name is tied to a row by its literal index. Inserting or moving a row shifts these bindings
// as well as the resident ids in the room table, so new kinds belong at the end. The references
// are bound during this source file's static initialisation; code that may run earlier in another
// file should call getData instead.
const ResidentInfo& ResidentInfoHolder::MOKOPI = rows()[0];
const ResidentInfo& ResidentInfoHolder::HIGE = rows()[1];
const ResidentInfo& ResidentInfoHolder::DARUMA = rows()[2];
const ResidentInfo& ResidentInfoHolder::TONO = rows()[3];
const ResidentInfo& ResidentInfoHolder::ANGEL = rows()[4];
const ResidentInfo& ResidentInfoHolder::KIGURUMI = rows()[5];
const ResidentInfo& ResidentInfoHolder::MORA = rows()[6];
const ResidentInfo& ResidentInfoHolder::OBAKE = rows()[7];
const ResidentInfo& ResidentInfoHolder::MOHI = rows()[8];
const ResidentInfo& ResidentInfoHolder::METAL = rows()[9];
const ResidentInfo& ResidentInfoHolder::KE = rows()[10];
const ResidentInfo& ResidentInfoHolder::FLOWER = rows()[11];
const ResidentInfo& ResidentInfoHolder::NISE_KURAGE = rows()[12];
const ResidentInfo& ResidentInfoHolder::AFURO = rows()[13];
const ResidentInfo& ResidentInfoHolder::ONI = rows()[14];
const ResidentInfo& ResidentInfoHolder::UNIVERSE = rows()[15];
const ResidentInfo& ResidentInfoHolder::RAINBOW_KIGURUMI = rows()[16];
const ResidentInfo& ResidentInfoHolder::KURAGE = rows()[17];
const ResidentInfo& ResidentInfoHolder::ALOHA = rows()[18];
const ResidentInfo& ResidentInfoHolder::CAPTAIN = rows()[19];
const ResidentInfo& ResidentInfoHolder::KAIZOKU = rows()[20];
const ResidentInfo& ResidentInfoHolder::GENSHI = rows()[21];
const ResidentInfo& ResidentInfoHolder::TIGER = rows()[22];
const ResidentInfo& ResidentInfoHolder::MONKEY = rows()[23];
const ResidentInfo& ResidentInfoHolder::SENSHI = rows()[24];
const ResidentInfo& ResidentInfoHolder::SHONIN = rows()[25];
const ResidentInfo& ResidentInfoHolder::KOUMORI = rows()[26];
const ResidentInfo& ResidentInfoHolder::YUSHA = rows()[27];
const ResidentInfo& ResidentInfoHolder::SORYO = rows()[28];
const ResidentInfo& ResidentInfoHolder::KAMERU = rows()[29];
const ResidentInfo& ResidentInfoHolder::SWIM_KURAGE = rows()[30];

int32_t ResidentInfoHolder::count() { return static_cast<int32_t>(rows().size()); }

// Rejects negative ids as well as ids past the end. With 31 rows, 30 is the last valid id, and
// getData(31) throws with the message "The index 31 is out of range 31."
const ResidentInfo& ResidentInfoHolder::getData(int32_t id) {
    const auto& table = rows();
    if (id < 0 || static_cast<size_t>(id) >= table.size()) {
        throw rt::RangeError("Error #1125: The index " + rt::numberToString(id) + " is out of range " +
                                 rt::numberToString(static_cast<double>(table.size())) + ".",
                             1125);
    }
    return table[static_cast<size_t>(id)];
}

// The bound is inclusive, so the first game yields 18 pointers and the second 31. The first game's
// limit matches its rooms on sale: room kinds 1 to 18 list no resident above 17. The pointers
// refer to the shared table and must not be deleted.
std::vector<const ResidentInfo*> ResidentInfoHolder::availableDatas() {
    const int32_t last = $g().isSecondGame() ? 30 : 17;
    std::vector<const ResidentInfo*> out;
    for (int32_t id = 0; id <= last; ++id) out.push_back(&getData(id));
    return out;
}

}  // namespace purrloft
