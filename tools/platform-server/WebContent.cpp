/*
 * Answers the browser side of the local server by building each page as a string when it is
 * requested. The constructor registers the routes, whose handlers share a few small helpers that
 * escape text, wrap it in a page and produce redirects. Login routes change account state through
 * the server's accounts, while the banner route reads picture files from a folder that can be
 * replaced at run time under a mutex. Addresses are made by appending to the server's root, which
 * is therefore expected to end in a slash.
 */
#include "platform-server/WebContent.h"

#include <fstream>
#include <sstream>

#include "platform-server/PlatformServer.h"
#include "platform-server/ServerAssetFiles.h"

namespace platform_server {

namespace {

const std::string APP = "PURRLOFT";
const std::string GAME = "ロフトン";

// Works byte by byte, which leaves the Japanese text intact because the bytes of a multi-byte
// UTF-8 character never equal these ASCII signs. An apostrophe passes unchanged, so attributes
// built from the result need double quotes, as in link().
std::string escapeHtml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Both arguments are escaped here, so callers pass them raw; escaping beforehand would turn "&"
// into "&amp;amp;".
std::string link(const std::string& href, const std::string& text) {
    return "<p><a href=\"" + escapeHtml(href) + "\">" + escapeHtml(text) + "</a></p>\n";
}

// The title is escaped, but the body goes in as it stands and must already be markup, as made by
// paragraphs() and link().
Reply html(const std::string& title, const std::string& body, int status = 200) {
    Reply r = Reply::text("<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\"><title>" + escapeHtml(title) +
                              "</title></head>\n<body>\n<h1>" + escapeHtml(title) + "</h1>\n" + body + "</body></html>\n",
                          status);
    r.contentType = "text/html; charset=utf-8";
    return r;
}

// The lines are not escaped, so they must be fixed texts; anything taken from a request belongs in
// link() or in the title of html().
std::string paragraphs(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* line : lines) out += std::string("<p>") + line + "</p>\n";
    return out;
}

Reply redirect(const std::string& location) {
    Reply r = Reply::text("", 302);
    r.headers = {{"Location", location}};
    return r;
}

// A file name of the picture folder: no folders, nothing hidden.
bool isPlainFileName(const std::string& name) {
    // The leading dot test also refuses "." and "..", and the backslash counts as a folder
    // separator on Windows.
    return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

// Matches whole page names that contain the application id, for example "help_PURRLOFT.html" and
// "help_ext_PURRLOFT.html"; a name for another id falls through to the 404 page at the end.
Reply contentPage(const std::string& page, const std::string& root) {
    if (page == "help_" + APP + ".html" || page == "help_ext_" + APP + ".html") {
        // The name is already known to be one of the two above, so looking for "_ext_" is enough
        // to tell them apart.
        const bool second = page.find("_ext_") != std::string::npos;
        std::string body = paragraphs({
            "クラゲもこぴから買ったマンションを経営して、借金の返済を目指しましょう。",
            "【家賃】住人がいるお部屋から、毎秒家賃が集金箱にたまります。アプリを閉じている間もたまります。",
            "【集金】集金箱のボタンで家賃を受け取ります。満タンの箱を集金すると、箱が大きくなります。",
            "【バイト】ボタンをタップするとお給料がもらえます。フィーバー中は10倍です。",
            "【お部屋】フロアをタップしてお部屋を買うと、住人がやってきます。同じ種類のお部屋が増えると家賃ボーナスがつきます。",
            "【借金】借金画面から、ゴールドで借金を返済できます。",
        });
        if (second)
            body += paragraphs({"【裏モード】お給料と家賃が2倍になり、新しいお部屋と住人が登場します。借金は9999垓ゴールドです。"});
        return html(second ? "遊び方（裏モード）" : "遊び方", body);
    }
    if (page == "secondgame_" + APP + ".html")
        return html("裏モードのご案内", paragraphs({
                                          "借金の完済、おめでとうございます！",
                                          "裏モードでは、お給料と家賃が2倍になり、新しいお部屋と住人が登場します。",
                                          "借金は9999垓ゴールド。図鑑の住人はそのまま引き継がれます。",
                                          "上のボタンから裏モードを始められます。",
                                      }));
    if (page == "atogaki_" + APP + ".html" || page == "atogaki_ext_" + APP + ".html") {
        const bool second = page.find("_ext_") != std::string::npos;
        std::string body = paragraphs({second ? "裏モードまで遊んでいただき、本当にありがとうございました！"
                                              : "最後まで遊んでいただき、ありがとうございました！",
                                       "クラゲもこぴと住人たちの物語は、これからも続きます。"});
        body += link(root, "トバロのゲーム一覧");
        body += link("https://social.example/kurage_mokopi", "公式SNSをフォローする");
        body += link("https://social-book.example/kurage.mokopi", "公式ページにいいね！する");
        body += link("http://kurage-mokopi.example/pc/4koma", "クラゲもこぴの4コマまんが");
        body += link("http://shop.orvel.example/", "グッズショップ");
        return html(second ? "あとがき（裏モード）" : "あとがき", body);
    }
    return html("ページが見つかりません", paragraphs({"お探しのページは見つかりませんでした。"}), 404);
}

}  // namespace

// The handlers capture this object and fetch the root on each request instead of at registration,
// so they use the value current at the time of the request.
WebContent::WebContent(PlatformServer& server) : server_(server) {
    LoopbackServer& http = server.http();
    http.route("GET", "/", [this](const ReceivedRequest&) {
        const std::string root = server_.root();
        std::string body = paragraphs({"トバロの無料ゲームをご紹介します。"});
        body += "<h2>ゲーム一覧</h2>\n";
        body += link(root + "s/" + APP, GAME + " - クラゲもこぴのマンション経営");
        body += link(root + "s/NEKOCAFE", "ねこカフェ日和");
        body += link(root + "s/KURAGE", "クラゲすいぞくかん");
        body += link(root + "s/PUZZLE", "まいにちパズル");
        body += "<h2>お問い合わせ</h2>\n";
        body += paragraphs({"ゲームについてのご質問・ご意見は、お問い合わせフォームからお送りください。",
                            "お返事には数日かかることがあります。"});
        body += link(root + "privacy_policy.htm", "プライバシーポリシー");
        return html("トバロ", body);
    });
    http.routePrefix("GET", "/s/", [this](const ReceivedRequest& request) {
        // Drops the three characters of "/s/", so "/s/PURRLOFT" leaves "PURRLOFT".
        const std::string key = request.path.substr(3);
        if (key == APP)
            return html(GAME, paragraphs({"クラゲもこぴから買った高級マンションを経営する、放置系ゲームです。",
                                          "住人を集めて家賃を集金し、100兆ゴールドの借金を返しましょう。",
                                          "基本無料で遊べます。"}) +
                                  link(server_.root(), "ほかのゲームを見る"));
        // A key without a page of its own still gets a normal 200 reply with the key as the title,
        // which html() escapes; an empty key shows the site name instead.
        return html(key.empty() ? "トバロ" : key, paragraphs({"このゲームのページは準備中です。"}) +
                                                      link(server_.root(), "ゲーム一覧へ"));
    });
    http.route("GET", "/privacy_policy.htm", [](const ReceivedRequest&) {
        return html("プライバシーポリシー",
                    paragraphs({"当社は、お客様の個人情報を適切に取り扱います。",
                                "ゲームの提供、お問い合わせへの回答、サービス改善のための統計にのみ利用し、"
                                "法令に基づく場合を除き、ご本人の同意なく第三者に提供しません。",
                                "広告の配信のため、広告識別子を利用することがあります。"}));
    });
    http.route("GET", "/regist", [](const ReceivedRequest&) {
        return html("トバロ会員登録", paragraphs({"メールアドレスとパスワードを登録すると、どの端末からでもログインできます。",
                                                  "このサーバーでは、起動時に指定したアカウントでログインできます。"}));
    });
    http.route("GET", "/forgot", [](const ReceivedRequest&) {
        return html("パスワードの再設定", paragraphs({"アプリのパスワード再設定画面から、登録したメールアドレスを送信してください。"}));
    });
    // One prefix covers three steps: "login/<provider>" asks for consent, its "/authorize" link
    // does the linking, and "login/complete" is where the redirect lands.
    http.routePrefix("GET", "/login/", [this](const ReceivedRequest& request) {
        const std::string rest = request.path.substr(7);
        const std::string auth = request.param("auth");
        // Tested before the provider cases, as "complete" would otherwise be shown as the name of
        // a provider.
        if (rest == "complete")
            return html("ログイン完了", paragraphs({"ログインが完了しました。アプリに戻ります。"}));
        const std::string suffix = "/authorize";
        // The strict size comparison keeps the provider from being empty. For "twitter/authorize"
        // the sizes are 17 and 10, so the first 7 characters, "twitter", are the provider.
        if (rest.size() > suffix.size() && rest.compare(rest.size() - suffix.size(), suffix.size(), suffix) == 0) {
            const std::string provider = rest.substr(0, rest.size() - suffix.size());
            // The link is made before the redirect, so the completion page is reached from here
            // only after linkProvider() has accepted the token and provider.
            if (!server_.accounts().linkProvider(auth, provider))
                return html("ログインできません", paragraphs({"ログイン情報が正しくありません。アプリからやり直してください。"}), 400);
            return redirect(server_.root() + "login/complete?provider=" + provider);
        }
        // Only the displayed name changes; the link below keeps the provider as it came in the
        // path, since the authorize step reads it from there.
        const std::string shown = rest == "twitter" ? "Twitter" : rest == "facebook" ? "Facebook" : rest;
        return html(shown + "でログイン",
                    paragraphs({"トバロがあなたのアカウントを利用することを許可しますか？"}) +
                        link(server_.root() + "login/" + rest + "/authorize?auth=" + auth, "許可してログインする"));
    });
    http.routePrefix("GET", "/onetime/", [this](const ReceivedRequest& request) {
        const std::string token = request.path.substr(9);
        const std::string target = request.param("continue");
        // The token is presented before the target is looked at, so a bad token gives 403 whatever
        // the target is, and 400 means that the token was accepted.
        if (!server_.accounts().takeOnetimeLogin(token))
            return html("ログインできません", paragraphs({"このアドレスは使用済みか、無効です。"}), 403);
        // Only this site's own pages: a one-time login is no open redirect.
        const std::string root = server_.root();
        // A target shorter than the root, including an empty one, compares unequal and is refused
        // too.
        if (target.compare(0, root.size(), root) != 0)
            return html("ログインできません", paragraphs({"移動先のアドレスが正しくありません。"}), 400);
        return redirect(target);
    });
    http.routePrefix("GET", std::string("/") + CONTENT_FOLDER, [this](const ReceivedRequest& request) {
        // CONTENT_FOLDER has no leading slash, hence the extra 1: nine characters go from
        // "/content/help_PURRLOFT.html", leaving "help_PURRLOFT.html".
        return contentPage(request.path.substr(1 + std::string(CONTENT_FOLDER).size()), server_.root());
    });
    http.route("GET", std::string("/") + STORAGE_FOLDER + "js/banner.json",
               [this](const ReceivedRequest&) { return Reply::json(bannerList(server_.root()).dump()); });
    http.routePrefix("GET", std::string("/") + STORAGE_FOLDER + "small_banner/", [this](const ReceivedRequest& request) {
        const std::string name = request.path.substr(request.path.rfind('/') + 1);
        const std::string prefix = std::string("/") + STORAGE_FOLDER + "small_banner/";
        // The name is what follows the last slash, so the sizes add up only when the picture lies
        // directly in the folder. With "small_banner/a/b.png" the name is "b.png" and the path is
        // two characters too long.
        if (request.path.size() != prefix.size() + name.size() || !isPlainFileName(name))
            return Reply::text("Not Found", 404);
        // The folder is asked for on each request, so a call of setAssetsDir() takes effect with
        // the next picture. Binary mode keeps the image bytes from newline translation.
        std::ifstream in(assetsDir() + "/" + ServerAssetFiles::DIR + "/" + name, std::ios::binary);
        if (!in) return Reply::text("Not Found", 404);
        std::stringstream bytes;
        bytes << in.rdbuf();
        Reply r = Reply::text(bytes.str());
        r.contentType = "image/png";
        return r;
    });
}

void WebContent::setAssetsDir(std::string dir) {
    std::lock_guard<std::mutex> lock(mutex_);
    assetsDir_ = std::move(dir);
}

// Returns a copy made under the lock, so the caller can go on using it while setAssetsDir()
// replaces the original.
std::string WebContent::assetsDir() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return assetsDir_;
}

// Depends on nothing but the root passed in, so it can be called without a WebContent. The images
// are bare file names, the form that the small_banner route accepts.
nlohmann::json WebContent::bannerList(const std::string& root) {
    // Each game's banner is kept out of that game itself; the aquarium is shown only to the
    // players of two related games.
    return nlohmann::json::array({
        {{"image", "neko_cafe.png"}, {"url", root + "s/NEKOCAFE"}, {"exclude_target", {"NEKOCAFE"}}},
        {{"image", "kurage_aquarium.png"},
         {"url", root + "s/KURAGE"},
         {"include_target", {APP, "NEKOCAFE"}},
         {"exclude_target", {"KURAGE"}}},
        {{"image", "mainichi_puzzle.png"}, {"url", root + "s/PUZZLE"}, {"exclude_target", {"PUZZLE"}}},
    });
}

}  // namespace platform_server
