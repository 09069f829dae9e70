// A looping tune, decoded as it plays: 16-bit stereo at the file's rate, the end joined to the beginning without a gap.
// It rises from silence over its first samples, and its level can glide to silence. It lives on the audio thread once
// started; only the owner's lock guards it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

struct stb_vorbis;

namespace marrowick {

class TrackStream {
public:
    // Empty when the file is missing or is not Ogg Vorbis in stereo.
    // Its first `riseFrames` frames rise linearly from silence; the loop's seam is untouched.
    static std::unique_ptr<TrackStream> Open(const std::filesystem::path& file, int riseFrames);
    ~TrackStream();
    TrackStream(const TrackStream&) = delete;
    TrackStream& operator=(const TrackStream&) = delete;

    // Adds the next `frames` frames of the tune at `gain` times its level into `mix`, which holds as many, clipped.
    void MixInto(std::int16_t* mix, int frames, double gain);
    // Falls linearly to silence over that many frames, and then stays silent.
    void FadeOut(int frames);
    bool Silent() const { return m_level <= 0; }

private:
    TrackStream(stb_vorbis* file, int riseFrames) : m_file(file), m_riseFrames(riseFrames) {}
    int Decode(int frames);

    static constexpr int kChunkFrames = 1024;
    stb_vorbis* m_file;
    std::array<std::int16_t, 2 * kChunkFrames> m_chunk{};
    int m_riseFrames;
    long long m_played = 0;  // frames, while it rises
    double m_level = 1;
    double m_fall = 0;  // per frame
};

}  // namespace marrowick
