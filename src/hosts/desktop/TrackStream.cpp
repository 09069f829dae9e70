/*
 * Streams one stereo Ogg Vorbis file into a 16-bit mix, a chunk at a time, and loops it. Open
 * gives a stream that owns its decoder; MixInto then draws frames through Decode into m_chunk and
 * adds them to what the mix already holds. FadeOut only sets a slope, so the level falls as
 * MixInto runs and stands still between calls.
 */
#include "hosts/desktop/TrackStream.h"

#include <algorithm>
#include <cmath>

#define STB_VORBIS_HEADER_ONLY
#include "hosts/desktop/VorbisOptions.h"
#include "platform/Numbers.h"

namespace marrowick {

namespace {

constexpr int kChannels = 2;

}  // namespace

std::unique_ptr<TrackStream> TrackStream::Open(const std::filesystem::path& file, int riseFrames) {
    int error = 0;
    stb_vorbis* opened = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
    if (!opened) return nullptr;
    if (stb_vorbis_get_info(opened).channels != kChannels) {
        stb_vorbis_close(opened);
        return nullptr;
    }
    return std::unique_ptr<TrackStream>(new TrackStream(opened, riseFrames));
}

TrackStream::~TrackStream() { stb_vorbis_close(m_file); }

// The slope starts from the present level, so a second call during a fade spreads what is left
// over the new count. From level 1, 1764 frames lose about 0.00057 each.
void TrackStream::FadeOut(int frames) { m_fall = m_level / std::max(frames, 1); }

void TrackStream::MixInto(std::int16_t* mix, int frames, double gain) {
    while (frames > 0 && !Silent()) {
        const int decoded = Decode(std::min(frames, kChunkFrames));
        if (decoded == 0) return;
        for (int frame = 0; frame < decoded; ++frame) {
            // The count stops at m_riseFrames, so a later pass of the loop doesn't rise again.
            // With 220 frames, the first is multiplied by 0 and the 111th by 0.5.
            const double rise = m_played < m_riseFrames ? static_cast<double>(m_played++) / m_riseFrames : 1.0;
            for (int channel = 0; channel < kChannels; ++channel) {
                std::int16_t& out = mix[frame * kChannels + channel];
                const double sum =
                    out + m_chunk[static_cast<size_t>(frame) * kChannels + static_cast<size_t>(channel)] * m_level *
                              rise * gain;
                out = static_cast<std::int16_t>(std::clamp(ToInt(std::round(sum)), -32768, 32767));
            }
            m_level = std::max(m_level - m_fall, 0.0);
        }
        mix += decoded * kChannels;
        frames -= decoded;
    }
}

// At the end it goes on from the beginning, within the same chunk.
int TrackStream::Decode(int frames) {
    int decoded = 0;
    for (bool rewound = false; decoded < frames;) {
        // The length passed counts shorts, but the result counts frames: 1024 frames ask for 2048
        // shorts.
        const int got = stb_vorbis_get_samples_short_interleaved(
            m_file, kChannels, m_chunk.data() + decoded * kChannels, (frames - decoded) * kChannels);
        decoded += got;
        if (got > 0) {
            // Each pass that yields sound permits another rewind, so a tune shorter than the chunk
            // can repeat within it.
            rewound = false;
            continue;
        }
        // A file that gives nothing even from its beginning is damaged.
        if (rewound || !stb_vorbis_seek_start(m_file)) break;
        rewound = true;
    }
    return decoded;
}

}  // namespace marrowick
