/*
 * Turns interleaved stereo samples into one MP3 byte string. encode() sets the options, lets
 * lame_init_params() settle them, feeds the samples in blocks, flushes what the encoder still
 * holds and then overwrites the first frame with the finished tag. That order is needed: the tag
 * describes the whole stream, so it is complete only after the flush.
 */
#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {
struct LameCloser {
    void operator()(lame_global_flags* g) const { lame_close(g); }
};
}  // namespace

std::string Mp3Encoder::encode(const std::vector<int16_t>& stereo, int sampleRate, int kbps) {
    std::unique_ptr<lame_global_flags, LameCloser> lame(lame_init());
    if (!lame) throw std::runtime_error("lame_init failed");
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 2);
    lame_set_mode(lame.get(), JOINT_STEREO);
    lame_set_brate(lame.get(), kbps);
    lame_set_quality(lame.get(), 2);
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("lame_init_params failed");

    std::string out;
    const int framesPerCall = 8192;
    // LAME's worst case is 1.25 bytes a sample frame plus 7200, here 10240 + 7200 = 17440 bytes;
    // the flush below reuses the same buffer.
    std::vector<unsigned char> buffer(static_cast<size_t>(framesPerCall * 5 / 4 + 7200));
    size_t frames = stereo.size() / 2;
    for (size_t at = 0; at < frames; at += framesPerCall) {
        int n = static_cast<int>(std::min<size_t>(framesPerCall, frames - at));
        int got = lame_encode_buffer_interleaved(lame.get(), const_cast<short*>(stereo.data() + at * 2), n,
                                                 buffer.data(), static_cast<int>(buffer.size()));
        if (got < 0) throw std::runtime_error("lame_encode_buffer failed");
        out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(got));
    }
    int got = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (got < 0) throw std::runtime_error("lame_encode_flush failed");
    out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(got));

    // The first frame was reserved for the tag, which is known only now.
    std::vector<unsigned char> tag(8192);
    size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    // A size of 0 means there is no tag to write. The replacement has the same length, so the
    // audio frames behind it do not move.
    if (tagSize > 0 && tagSize <= out.size()) out.replace(0, tagSize, reinterpret_cast<const char*>(tag.data()), tagSize);
    return out;
}

}  // namespace assetgen
