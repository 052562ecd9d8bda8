#pragma once
// A headless app on the manual clock with a silent mixer that records every voice, the console
// captured, and silent sounds of a chosen length.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/sound/SilentAudioBackend.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundMixer.h"
#include "support/HeadlessApp.h"
#include "velvane/development/Console.h"
#include "velvane/sound/XSound.h"
#include "velvane/sound/XSoundManager.h"

namespace velvane::test {

// Frames of one fade step, so that each frame runs exactly one fade tick.
constexpr double STEP_MS = 50;

class SoundTestApp : public ::testing::Test {
protected:
    void SetUp() override { start({}); }
    void TearDown() override {
        XSoundManager::resetForTest();
        mixer.reset();
        Console::setOutputForTest(nullptr);
        headless.reset();
    }

    void start(rt::AppOptions options) {
        headless = std::make_unique<rt::test::HeadlessApp>(std::move(options));
        auto b = std::make_unique<rt::SilentAudioBackend>();
        backend = b.get();
        mixer = std::make_unique<rt::SoundMixer>(headless->app(), std::move(b));
        Console::setOutputForTest([this](const std::string& line) { console.push_back(line); });
    }

    // A silent sound of whole milliseconds.
    static std::shared_ptr<rt::Sound> soundOf(int ms, const std::string& name = "tone") {
        return rt::Sound::fromSamples(std::vector<int16_t>(static_cast<size_t>(ms) * 441 / 10 * 2), name);
    }
    static std::shared_ptr<XSound> track(int ms = 60000, const std::string& name = "bgm") {
        return std::make_shared<XSound>(soundOf(ms, name), name);
    }

    void steps(int n = 1) { headless->stepFrames(n, STEP_MS); }
    void advanceMs(double ms) { headless->advanceSeconds(ms / 1000.0, STEP_MS); }
    double now() const { return headless->clock().runtimeMs(); }
    const rt::SilentAudioBackend::Voice& lastVoice() const { return backend->voices().back(); }
    size_t voiceCount() const { return backend->voices().size(); }
    // The volume the channel of a sound plays at (-1 without a channel).
    static double heard(const XSound& s) { return s.channel() ? s.channel()->volume() : -1; }

    std::unique_ptr<rt::test::HeadlessApp> headless;
    rt::SilentAudioBackend* backend = nullptr;
    std::unique_ptr<rt::SoundMixer> mixer;
    std::vector<std::string> console;
};

}  // namespace velvane::test
