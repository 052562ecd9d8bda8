/*
 * Runs many HTTP transfers on one libcurl multi handle, driven by the caller. start configures an
 * easy handle and adds it; poll lets curl work, during which onHeader and onBody fill the
 * Transfer, then reports new data and passes completed transfers to finish. The map owns each
 * Transfer while curl keeps raw pointers to it, so a handle has to leave the multi handle before
 * its Transfer is destroyed. cancel is the one place that does this, for aborted and completed
 * transfers alike.
 */
#include "runtime/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>

#include "runtime/base/Error.h"
#include "runtime/net/RedirectPolicy.h"

namespace rt::net {

// Kept behind a unique_ptr so its address stays fixed: curl holds pointers to the object and to
// its error buffer for the whole transfer.
struct CurlTransport::Transfer {
    Id id = 0;
    CURL* easy = nullptr;
    // curl uses this list without copying it, so it is freed only after the easy handle is gone.
    curl_slist* headers = nullptr;
    Response response;
    size_t maxBodyBytes = 0;  // 0: no cap
    bool overCap = false;
    // Set by the callbacks and cleared by poll, so several chunks arriving in one poll make a
    // single data event.
    bool gotData = false;
    bool follow = true;
    bool redirect = false;  // the response being read is a 3xx
    std::string refusal;    // why a redirect was not followed
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

std::string trim(std::string s) {
    auto notSpace = [](unsigned char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    // base() of the reverse iterator points one past the last character kept. Text of whitespace
    // alone is already empty here, and this erases nothing.
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// Groups curl's codes into the kinds callers tell apart; codes not listed become a general
// failure.
ResultKind kindOf(CURLcode code) {
    switch (code) {
    case CURLE_OK: return ResultKind::Ok;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return ResultKind::DnsFailed;
    case CURLE_COULDNT_CONNECT: return ResultKind::ConnectFailed;
    case CURLE_OPERATION_TIMEDOUT: return ResultKind::TimedOut;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED: return ResultKind::TlsFailed;
    default: return ResultKind::Failed;
    }
}

std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

size_t CurlTransport::onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    t->gotData = true;
    // Checked before appending, so the body does not grow past the cap: with a cap of 100 and 90
    // bytes held, a chunk of 10 is taken and one of 20 is refused whole.
    if (t->maxBodyBytes > 0 && t->response.body.size() + size * count > t->maxBodyBytes) {
        // Returning less than given stops the transfer: nothing past the cap is read.
        t->overCap = true;
        return 0;
    }
    t->response.body.append(data, size * count);
    return size * count;
}

size_t CurlTransport::onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // curl's header data is not NUL-terminated, so the length has to be given.
    std::string line(data, size * count);
    t->gotData = true;
    // Each response of a redirect chain (and an interim 100) starts with its status line.
    if (line.rfind("HTTP/", 0) == 0) {
        // Drops the headers of the previous response, so the caller gets those of the final one.
        t->response.headers.clear();
        const size_t space = line.find(' ');
        // For "HTTP/1.1 302 Found" the space is at index 8 and atoi reads 302, stopping at the
        // next space. A status line without a space gives 0, which is no redirect.
        const int status = space == std::string::npos ? 0 : std::atoi(line.c_str() + space + 1);
        t->redirect = status >= 300 && status < 400;
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
        std::string name = trim(line.substr(0, colon)), value = trim(line.substr(colon + 1));
        // Checked before curl follows: a refused redirect ends the transfer here.
        if (t->follow && t->redirect && upper(name) == "LOCATION") {
            char* from = nullptr;
            // The effective URL is that of the response now being read, so in a chain each hop is
            // judged against the one before it, not against the first request.
            curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &from);
            if (!mayFollowRedirect(from ? from : "", value)) {
                t->refusal = "Redirect refused: only to http or https, never from https to http";
                // curl reports this merely as a write error; finish uses the stored refusal to
                // give the real reason.
                return 0;
            }
        }
        t->response.headers.emplace_back(std::move(name), std::move(value));
    }
    return size * count;
}

CurlTransport::CurlTransport() {
    static std::once_flag once;
    // Global setup is done once per process, however many transports are made, and simultaneous
    // constructors wait for it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (!multi_) throw Error("Cannot start the HTTP client");
}

// Easy handles have to be removed before the multi handle is cleaned up. cancel erases the entry
// it is given, so begin() yields another one each time.
CurlTransport::~CurlTransport() {
    while (!transfers_.empty()) cancel(transfers_.begin()->first);
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlTransport::start(Id id, const Request& request) {
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->maxBodyBytes = request.maxBodyBytes;
    t->easy = curl_easy_init();
    if (!t->easy) throw Error("Cannot start an HTTP transfer");
    CURL* e = t->easy;
    // curl copies string options such as this, so the request need not outlive this call.
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    t->follow = request.followRedirects;
    // The flag is also kept in the Transfer, because onHeader should refuse a Location only when
    // curl would follow it.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate match the host name.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caFile_.c_str());
    // Keeps curl from using signals for time-outs, which would interfere with other threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    // Lets poll get from the easy handle in a completion message back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    // A declared length over the cap ends the transfer before its body.
    if (request.maxBodyBytes > 0)
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));

    std::string method = upper(request.method.empty() ? "GET" : request.method);
    // A body given with GET or HEAD is not sent; other methods send theirs, even when empty.
    if (method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        // The size goes first so bodies with NUL bytes are sent whole; an empty body is sent as
        // such instead of curl reading one from stdin.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.data());
        // Setting post fields already makes the request a POST, so only other methods need naming.
        if (method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
    }
    // Without a Content-Type header curl sends a body as a form (application/x-www-form-urlencoded).
    for (const auto& [name, value] : request.headers)
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    // Large bodies go at once, without waiting for a 100 Continue.
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
    // Moving the pointer leaves the Transfer where it is, so the addresses given to curl stay
    // valid.
    transfers_[id] = std::move(t);
}

// Ends a transfer without an event; unknown ids are ignored. The handle is removed, then cleaned
// up, and only then is its header list freed.
void CurlTransport::cancel(Id id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    curl_easy_cleanup(it->second->easy);
    curl_slist_free_all(it->second->headers);
    transfers_.erase(it);
}

void CurlTransport::poll(std::vector<Event>& events) {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    // Completions are copied out first, since a message does not outlive the removal of its
    // handle. It also puts the data events below ahead of the final ones.
    std::vector<std::pair<Id, CURLcode>> done;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t) done.emplace_back(t->id, msg->data.result);
    }
    for (auto& [id, t] : transfers_) {
        if (t->gotData) events.push_back(Event{id, false, {}});
        t->gotData = false;
    }
    for (auto [id, code] : done) {
        auto it = transfers_.find(id);
        if (it != transfers_.end()) finish(*it->second, code, events);
        // finish has moved the response into its event, so the transfer's resources can now be
        // released.
        cancel(id);
    }
}

void CurlTransport::finish(Transfer& t, int code, std::vector<Event>& events) {
    auto c = static_cast<CURLcode>(code);
    Response& r = t.response;
    r.kind = kindOf(c);
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = static_cast<int>(status);
    char* url = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &url);
    // The string belongs to the easy handle and has to be copied before cancel cleans that up.
    if (url) r.url = url;
    // The refusal and the cap are tested before the curl code because both aborts reach curl as
    // the same write error. Failed transfers lose body and headers but keep the status and URL.
    if (!t.refusal.empty()) {
        r.kind = ResultKind::Failed;
        r.message = t.refusal;
        r.body.clear();
        // onBody sets overCap while data arrives; the curl code covers a declared length over the
        // limit.
        r.headers.clear();
    } else if (t.overCap || c == CURLE_FILESIZE_EXCEEDED) {
        r.kind = ResultKind::Failed;
        r.message = "Response body larger than " + std::to_string(t.maxBodyBytes) + " bytes";
        r.body.clear();
        r.headers.clear();
    } else if (c != CURLE_OK) {
        // The buffer holds details of this failure when curl wrote some; otherwise the general
        // text for the code is used.
        r.message = t.error[0] ? t.error : curl_easy_strerror(c);
        r.body.clear();
        r.headers.clear();
    }
    events.push_back(Event{t.id, true, std::move(r)});
}

void CurlTransport::wait(int maxMs) {
    if (transfers_.empty()) return;
    // Returns on socket activity or after maxMs. Responses are not processed here; that takes a
    // following poll.
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, maxMs, nullptr);
}

}  // namespace rt::net
