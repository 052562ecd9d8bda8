#pragma once
// A playable sound: decoded samples (16-bit stereo at 44.1 kHz) with a name and a length.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class SoundChannel;
class SoundMixer;

class Sound : public std::enable_shared_from_this<Sound> {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // Decodes MP3 bytes; throws IOError (naming the sound) when they hold no audio.
    static std::shared_ptr<Sound> fromBytes(const std::vector<uint8_t>& mp3, const std::string& name = "sound");
    // Reads and decodes an MP3 file; throws IOError when it is missing or unreadable.
    static std::shared_ptr<Sound> fromFile(const std::string& path);
    // Samples already decoded: interleaved stereo at kSampleRate.
    static std::shared_ptr<Sound> fromSamples(std::vector<int16_t> stereo, const std::string& name = "sound");

    const std::string& name() const { return name_; }
    // Length in milliseconds.
    double length() const;
    size_t frameCount() const { return samples_.size() / kChannels; }
    const std::vector<int16_t>& samples() const { return samples_; }

    // Plays from startMs, loops times (1 or less: once; 2147483647: endless) at a volume of
    // 0 to 1, through the current mixer (SoundMixer::current()). Null when no channel is free.
    // Throws IllegalOperationError when no mixer exists.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 1, double volume = 1) const;

private:
    Sound(std::vector<int16_t> samples, std::string name);

    std::vector<int16_t> samples_;
    std::string name_;
};

}  // namespace rt
