#pragma once
// A headless app with the framework's frame loop, a cloud log whose reports a fake transport
// keeps, the holders' alert recorded and the game variant under the test's control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "purrloft/resources/AssetAlert.h"
#include "purrloft/resources/CharaAnimBundleHolder.h"
#include "purrloft/resources/GameVariant.h"
#include "purrloft/resources/OccurFeverAnimAssetHolder.h"
#include "runtime/anim/VectorAnimConverter.h"
#include "runtime/net/FakeTransport.h"
#include "runtime/net/Http.h"
#include "runtime/net/UrlEncoding.h"
#include "support/HeadlessApp.h"
#include "velvane/Velvane.h"
#include "velvane/error/CloudLogger.h"

namespace purrloft::test {

class AnimHolderFixture : public ::testing::Test {
protected:
    void SetUp() override { start({}); }

    void start(rt::AppOptions options) {
        headless = std::make_unique<rt::test::HeadlessApp>(std::move(options));
        velvane::Velvane::init(headless->stage(), 320, 480, [] {});
        auto fake = std::make_unique<rt::net::FakeTransport>(headless->clock());
        fake->setFallback(rt::net::FakeTransport::ok("ok"));
        transport = fake.get();
        http = std::make_unique<rt::net::Http>(headless->app(), std::move(fake));
        velvane::CloudLogger::setCollectorUrl("http://log.test");
        AssetAlert::setPresenter([this](const std::string& title, const std::string& message, const std::string& button) {
            alerts.push_back(title + "|" + message + "|" + button);
        });
        GameVariant::setSource([this] { return secondGame; });
    }

    void TearDown() override {
        CharaAnimBundleHolder::resetForTest();
        OccurFeverAnimAssetHolder::resetForTest();
        rt::VectorAnimConverter::resetForTest();
        AssetAlert::resetForTest();
        GameVariant::resetForTest();
        velvane::CloudLogger::resetForTest();
        http.reset();
        velvane::Velvane::resetForTest();
        headless.reset();
    }

    // Frames of 40 ms, the frame loop's cap, so frame time follows the clock.
    void advance(double seconds) { headless->advanceSeconds(seconds, 40); }

    // The bodies of the reports posted to the cloud log so far.
    std::vector<std::string> reports() const {
        std::vector<std::string> bodies;
        for (const auto& r : transport->requests())
            if (r.request.url == "http://log.test/log")
                for (const auto& [name, value] : rt::net::UrlEncoding::parseForm(r.request.body))
                    if (name == "body") bodies.push_back(value);
        return bodies;
    }

    std::unique_ptr<rt::test::HeadlessApp> headless;
    rt::net::FakeTransport* transport = nullptr;
    std::unique_ptr<rt::net::Http> http;
    std::vector<std::string> alerts;
    bool secondGame = false;
};

}  // namespace purrloft::test
