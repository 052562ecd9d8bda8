/*
 * Turns MP3 data into interleaved 16-bit stereo at 44.1 kHz and wraps it in a shared Sound.
 * fromFile reads the bytes and passes them to fromBytes, which decodes them in the stream's own
 * format, converts the result and ends in fromSamples, where the Sound is constructed. Playing is
 * left to the current mixer, which receives a shared reference to the sound.
 */
#include "runtime/sound/Sound.h"

#include <mpg123.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "runtime/base/Error.h"
#include "runtime/sound/SoundMixer.h"

namespace rt {

namespace {

// Interleaved samples still at the stream's own rate and channel count; toStereo44k needs both
// numbers to convert them.
struct Decoded {
    std::vector<int16_t> samples;
    long rate = 0;
    int channels = 0;
};

// Lets a unique_ptr own the handle, so each throw in decodeMp3 also closes and deletes it.
struct HandleCloser {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

Decoded decodeMp3(const std::vector<uint8_t>& bytes, const std::string& name) {
    // The library is initialised once per process, before the first handle is made, even if
    // several threads decode at the same time.
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    int err = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleCloser> h(mpg123_new(nullptr, &err));
    if (!h) throw IOError("Cannot decode sound " + name + ": " + mpg123_plain_strerror(err));
    mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // 16-bit output at whatever rate and channel count the stream has; converted afterwards.
    mpg123_format_none(h.get());
    const long* rates = nullptr;
    size_t numRates = 0;
    mpg123_rates(&rates, &numRates);
    for (size_t i = 0; i < numRates; ++i)
        mpg123_format(h.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(h.get()) != MPG123_OK) throw IOError("Cannot decode sound " + name);

    Decoded out;
    std::vector<unsigned char> buffer(32768);
    const unsigned char* in = bytes.data();
    size_t inSize = bytes.size();
    // The first pass feeds the whole stream; later passes feed nothing and only drain the decoder,
    // at most 32768 bytes at a time. MPG123_NEED_MORE therefore means that the input is used up,
    // and it ends the loop just as MPG123_DONE does.
    for (;;) {
        size_t done = 0;
        int rc = mpg123_decode(h.get(), in, inSize, buffer.data(), buffer.size(), &done);
        in = nullptr;
        inSize = 0;
        // Output is saved before the status is examined, since a call can deliver samples together
        // with a status that ends the loop.
        if (done > 0) {
            auto* s = reinterpret_cast<const int16_t*>(buffer.data());
            out.samples.insert(out.samples.end(), s, s + done / sizeof(int16_t));
        }
        // Reported when the output format becomes known; this is where rate and channels get their
        // values.
        if (rc == MPG123_NEW_FORMAT) {
            int encoding = 0;
            mpg123_getformat(h.get(), &out.rate, &out.channels, &encoding);
            continue;
        }
        if (rc == MPG123_OK) continue;
        if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) break;
        // A damaged frame in the middle: keep what was decoded so far.
        if (!out.samples.empty()) break;
        throw IOError("Cannot decode sound " + name + ": " + mpg123_strerror(h.get()));
    }
    // Input without a single audio frame leaves the loop through MPG123_NEED_MORE with no samples,
    // and is rejected here.
    if (out.samples.empty() || out.rate <= 0 || out.channels <= 0)
        throw IOError("Cannot decode sound " + name + ": no audio");
    return out;
}

// Brings decoded samples to the sound's fixed format.
std::vector<int16_t> toStereo44k(Decoded d, const std::string& name) {
    if (d.rate == Sound::kSampleRate && d.channels == Sound::kChannels) return std::move(d.samples);
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(d.channels), static_cast<int>(d.rate),
                                                 AUDIO_S16SYS, Sound::kChannels, Sound::kSampleRate);
    if (!stream) throw IOError("Cannot convert sound " + name + ": " + SDL_GetError());
    SDL_AudioStreamPut(stream, d.samples.data(), static_cast<int>(d.samples.size() * sizeof(int16_t)));
    // The converter holds back some samples while it waits for more input. Flushing must come
    // before asking what is available, or the end of the sound would be missing.
    SDL_AudioStreamFlush(stream);
    std::vector<int16_t> out(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(int16_t));
    int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(int16_t)));
    SDL_FreeAudioStream(stream);
    // A failed read returns a negative count and leaves the result empty.
    out.resize(got > 0 ? static_cast<size_t>(got) / sizeof(int16_t) : 0);
    // Drops an incomplete last frame, so 7 samples become 6, which keeps the pair check in
    // fromSamples satisfied.
    out.resize(out.size() - out.size() % Sound::kChannels);
    return out;
}

}  // namespace

Sound::Sound(std::vector<int16_t> samples, std::string name) : samples_(std::move(samples)), name_(std::move(name)) {}

std::shared_ptr<Sound> Sound::fromBytes(const std::vector<uint8_t>& mp3, const std::string& name) {
    if (mp3.empty()) throw IOError("Cannot decode sound " + name + ": no data");
    return fromSamples(toStereo44k(decodeMp3(mp3, name), name), name);
}

std::shared_ptr<Sound> Sound::fromFile(const std::string& path) {
    // With an error code, a failing lookup returns false instead of throwing a filesystem error,
    // so callers see an IOError. Directories are rejected here too.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw IOError("Cannot open sound file " + path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOError("Cannot open sound file " + path);
    std::vector<uint8_t> bytes;
    // The last block usually fails the read yet still holds data, hence the gcount test: a
    // 70000-byte file arrives as 65536 and then 4464 bytes.
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    if (in.bad()) throw IOError("Cannot read sound file " + path);
    return fromBytes(bytes, path);
}

std::shared_ptr<Sound> Sound::fromSamples(std::vector<int16_t> stereo, const std::string& name) {
    if (stereo.size() % kChannels != 0) throw ArgumentError("Stereo samples come in pairs");
    // The constructor is private, so make_shared cannot reach it. The shared_ptr is required,
    // because play calls shared_from_this.
    return std::shared_ptr<Sound>(new Sound(std::move(stereo), name));
}

// Frames, not single samples, are counted: 66150 frames last 1500 ms.
double Sound::length() const {
    return static_cast<double>(frameCount()) * 1000.0 / kSampleRate;
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume) const {
    SoundMixer* mixer = SoundMixer::current();
    if (!mixer) throw IllegalOperationError("No sound mixer to play " + name_);
    return mixer->play(shared_from_this(), startMs, loops, volume);
}

}  // namespace rt
