/*
 * Decodes one music file through two TrackStreams, one with a rise and one without, and compares
 * their samples. Each Play moves its stream onward, so the calls in the test form one continuous
 * passage: the rise, the stretch up to the last frame, the wrap to the beginning and the fade.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "hosts/desktop/TrackStream.h"
#include "hosts/desktop/common/AssetFolder.h"

#define STB_VORBIS_HEADER_ONLY
#include "hosts/desktop/VorbisOptions.h"

namespace marrowick {
namespace {

constexpr int kChannels = 2;

// Its length in frames, as the file declares it.
int LengthOf(const std::filesystem::path& file) {
    // stb_vorbis counts one sample for all channels together, so this is a number of frames and
    // not of interleaved values.
    stb_vorbis* opened = stb_vorbis_open_filename(file.c_str(), nullptr, nullptr);
    const auto length = static_cast<int>(stb_vorbis_stream_length_in_samples(opened));
    stb_vorbis_close(opened);
    return length;
}

// The buffer starts at zero, so what comes back is the track's own share of the mix.
std::vector<std::int16_t> Play(TrackStream& track, int frames) {
    std::vector<std::int16_t> mix(static_cast<size_t>(frames * kChannels));
    track.MixInto(mix.data(), frames, 1);
    return mix;
}

TEST(TrackStream, RisesFromSilenceOnceAndGoesOnFromItsBeginningWithoutAGapAndFadesToSilence) {
    const AssetFolder assets;
    const std::filesystem::path file = assets.Path("audio/music_raid.ogg");
    const int length = LengthOf(file);
    ASSERT_GT(length, 0);
    constexpr int kRise = 220;
    std::unique_ptr<TrackStream> track = TrackStream::Open(file, kRise);
    std::unique_ptr<TrackStream> plain = TrackStream::Open(file, 0);
    ASSERT_TRUE(track && plain);

    constexpr int kStretch = 3000;  // crosses the blocks that the decoder gives
    const std::vector<std::int16_t> beginning = Play(*plain, kStretch);
    const std::vector<std::int16_t> risen = Play(*track, kStretch);
    EXPECT_EQ(risen[0], 0);
    EXPECT_NE(beginning[0], 0);
    for (int frame = 1; frame < kRise; ++frame) {
        const auto at = static_cast<size_t>(frame * kChannels);
        EXPECT_LE(std::abs(risen[at]), std::abs(beginning[at])) << frame;
    }
    // From frame 220 on the volume is full, and the samples must equal the plain ones exactly.
    EXPECT_EQ(std::vector(risen.begin() + kRise * kChannels, risen.end()),
              std::vector(beginning.begin() + kRise * kChannels, beginning.end()));
    // After 3000 frames this leaves one frame of the track. The next stretch thus opens with the
    // last frame, which the comparison skips, and goes on with the 3000 of the beginning. They are
    // compared with the plain stream, so a second rise would show.
    Play(*track, length - kStretch - 1);
    const std::vector<std::int16_t> across = Play(*track, kStretch + 1);
    EXPECT_EQ(std::vector(across.begin() + kChannels, across.end()), beginning);

    track->FadeOut(100);
    // Half of these frames fade and the other half must be silent. The first 20 values, ten
    // frames, show that the sound does not stop at once.
    const std::vector<std::int16_t> fading = Play(*track, 200);
    EXPECT_TRUE(track->Silent());
    EXPECT_TRUE(std::any_of(fading.begin(), fading.begin() + 20, [](std::int16_t sample) { return sample != 0; }));
    for (int frame = 100; frame < 200; ++frame) EXPECT_EQ(fading[static_cast<size_t>(frame * kChannels)], 0) << frame;
}

}  // namespace
}  // namespace marrowick
