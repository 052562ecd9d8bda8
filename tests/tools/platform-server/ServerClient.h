/*
 * Turns an asynchronous HTTP exchange into one blocking call, so that a test reads from top to
 * bottom without callbacks. The get and rpc methods build a request and hand it to send, which
 * steps the client until a response has been stored. On top of rpc, result and error take the
 * JSON-RPC reply apart: the first expects success, the second returns the fault.
 */
#pragma once
// A blocking client of an in-process local server for its tests: real HTTP on 127.0.0.1,
// plain requests and JSON-RPC calls.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform-server/PlatformServer.h"
#include "runtime/app/TimeSource.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/Http.h"

namespace platform_server::test {

struct Client {
    using json = nlohmann::json;

    // Declared before http, whose constructor takes it: members are initialised in declaration
    // order.
    rt::ManualClock clock;
    rt::net::Http http{clock, std::make_unique<rt::net::CurlTransport>()};

    std::optional<rt::net::Response> send(rt::net::Request r) {
        std::optional<rt::net::Response> got;
        http.request(r, [&](const rt::net::Response& res) { got = res; });
        // The bound makes a silent server end in an empty optional instead of a hung test; once an
        // answer is in, the wait is skipped.
        for (int i = 0; i < 3000 && !got; ++i) {
            http.step();
            if (!got) http.wait(10);
        }
        return got;
    }

    std::optional<rt::net::Response> get(const std::string& url, bool followRedirects = true) {
        rt::net::Request r;
        r.url = url;
        r.followRedirects = followRedirects;
        return send(r);
    }

    std::optional<rt::net::Response> rpc(const PlatformServer& server, const std::string& service,
                                         const std::string& method, json params, const std::string& token = "") {
        rt::net::Request r;
        r.method = "POST";
        r.url = server.root() + "_jsonrpc/" + service;
        r.header("Content-Type", "application/json-rpc");
        if (!token.empty()) r.header("Authorization", "OAuth " + token);
        // The id is fixed so that result can check that the same number comes back.
        r.body = json{{"method", method}, {"params", params}, {"id", 1404172800000}}.dump();
        return send(r);
    }

    json result(const PlatformServer& server, const std::string& service, const std::string& method, json params,
                const std::string& token = "") {
        auto res = rpc(server, service, method, std::move(params), token);
        EXPECT_TRUE(res && res->status == 200);
        // Without an answer the text null is parsed, so the expectations fail instead of an empty
        // optional being read.
        json reply = json::parse(res ? res->body : "null");
        EXPECT_TRUE(reply["error"].is_null()) << reply.dump();
        EXPECT_EQ(reply["id"], 1404172800000);
        return reply["result"];
    }

    json error(const PlatformServer& server, const std::string& service, const std::string& method, json params,
               const std::string& token = "") {
        auto res = rpc(server, service, method, std::move(params), token);
        // Null when the reply has no error member.
        return json::parse(res ? res->body : "null")["error"];
    }
};

}  // namespace platform_server::test
