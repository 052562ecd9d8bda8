/*
 * Runs a test inside a live app and lets it read back what a failing save left behind. Setup
 * clears static state, starts the app and hands the fake dialogs to NativeUi. A test that checks
 * reports calls collectReports first, which starts the server and points CloudLogger at it. The
 * remaining helpers write raw or AMF3 files and read a generation number back, so a test can tell
 * which copy of a save survived.
 */
#pragma once
// A headless app with the platform initialised, native dialogs recorded by a fake and cloud-log
// reports collected by a loopback server: what the save files need to show and report failures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform-server/LoopbackServer.h"
#include "runtime/base/Error.h"
#include "runtime/data/Amf3.h"
#include "runtime/native/FakeDialogs.h"
#include "runtime/net/CurlTransport.h"
#include "runtime/net/Http.h"
#include "runtime/storage/File.h"
#include "support/HeadlessApp.h"
#include "tovaro/FakeApplicationSetting.h"
#include "tovaro/Platform.h"
#include "tovaro/path/Directories.h"
#include "tovaro/util/SyncedFile.h"
#include "velvane/error/CloudLogger.h"
#include "velvane/native_stage/NativeUi.h"

namespace tovaro::test {

// Returns a fixed text, so a test can look for exactly gold=123 wherever the summary ends up.
class SummarySetting : public FakeApplicationSetting {
public:
    std::string userDataSummary() const override { return "gold=123"; }
};

class SaveFileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Platform, NativeUi, CloudLogger and the SyncedFile fault are static state that outlives
        // a test, so they are cleared before the app exists and again in TearDown.
        Platform::resetForTest();
        velvane::NativeUi::resetForTest();
        velvane::CloudLogger::resetForTest();
        SyncedFile::setFaultForTest(nullptr);
        headless = std::make_unique<rt::test::HeadlessApp>();
        Platform::init(std::make_shared<SummarySetting>(), "level_font", "standard_font");
        dialogs = std::make_shared<rt::native::FakeDialogs>(true, &headless->app());
        velvane::NativeUi::setNativeDialogs(dialogs);
    }
    void TearDown() override {
        SyncedFile::setFaultForTest(nullptr);
        // The client goes before its server stops, and the app goes last because http and dialogs
        // were built on it. The server is null unless collectReports ran.
        http.reset();
        if (server) server->stop();
        velvane::NativeUi::resetForTest();
        velvane::CloudLogger::resetForTest();
        Platform::resetForTest();
        headless.reset();
    }

    // Reports go to a loopback collector from now on.
    void collectReports() {
        server = std::make_unique<platform_server::LoopbackServer>();
        server->route("POST", "/log", [](const platform_server::ReceivedRequest&) {
            return platform_server::Reply::text("OK");
        });
        server->start();
        http = std::make_unique<rt::net::Http>(headless->app(), std::make_unique<rt::net::CurlTransport>());
        velvane::CloudLogger::setCollectorUrl(server->url(""));
    }
    // The bodies of the reports received once n have arrived (bounded by real time).
    std::vector<std::string> reports(size_t n) {
        // Sending needs both the app's frames and the transport to advance, so a round drives the
        // two. After 2000 rounds the loop gives up and returns what has arrived, which may be
        // fewer than n bodies, or more if extra reports came in.
        for (int i = 0; i < 2000 && server->numReceived() < n; ++i) {
            headless->stepFrame(0);
            http->wait(5);
        }
        std::vector<std::string> bodies;
        for (const auto& r : server->received()) bodies.push_back(r.param("body"));
        return bodies;
    }

    std::string documents(const std::string& name) const { return Directories::documentsDirectory() + name; }
    static rt::Value valueOf(int generation) {
        rt::Value v = rt::Value::object();
        v.asObject().set("generation", generation);
        v.asObject().set("name", "マンション");
        return v;
    }
    static void writeRaw(const std::string& path, const std::vector<uint8_t>& bytes) { rt::File::writeBytes(path, bytes); }
    static void writeValue(const std::string& path, const rt::Value& v) { writeRaw(path, rt::Amf3::encode(v)); }
    // The generation number a file holds, -1 when it is missing or does not decode.
    static int generationIn(const std::string& path) {
        try {
            if (!rt::File::exists(path)) return -1;
            rt::Value v = rt::Amf3::decode(rt::File::readBytes(path));
            // A value that decodes but has no generation also gives -1, so test data needs
            // generations of 0 or more.
            return v.getInt("generation", -1);
        } catch (const rt::Error&) {
            return -1;
        }
    }
    std::vector<std::string> dialogTitles() const {
        std::vector<std::string> titles;
        for (const auto& d : dialogs->shown()) titles.push_back(d.title);
        return titles;
    }

    std::unique_ptr<rt::test::HeadlessApp> headless;
    std::shared_ptr<rt::native::FakeDialogs> dialogs;
    std::unique_ptr<platform_server::LoopbackServer> server;
    std::unique_ptr<rt::net::Http> http;
};

}  // namespace tovaro::test
