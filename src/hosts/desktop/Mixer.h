// The game's sound through SDL_mixer: 32 effects at once, and one track, decoded as it plays. Without an audio device,
// without a free voice or without its file, a sound is silent and ends at once. A track that is stopped or replaced
// fades out while the next one starts, and every sound starts with a short fade in.
//
// The two buses, the effects' share of the bus and how it follows them, how the music gives way to them, the stagger of
// copies started together and the ceiling of the output are those of the page's Web Audio graph, so that both hosts
// sound alike.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "hosts/desktop/Peaking.h"
#include "hosts/desktop/TrackStream.h"
#include "hosts/desktop/common/AssetFolder.h"
#include "hosts/desktop/common/GlWindow.h"
#include "platform/Host.h"

namespace marrowick {

class Mixer : public Audio {
public:
    explicit Mixer(const AssetFolder& assets);
    ~Mixer() override;

    Playback Play(std::string_view asset, std::function<void()> ended) override;
    Playback PlayTrack(std::string_view asset) override;
    void Stop(Playback playback) override;

    // Posts the notices of the effects that have ended, and lets go of tracks that have faded. Call it before every
    // frame.
    void ReportEndings();

    static constexpr size_t kCarvedBands = 4;

private:
    static constexpr int kVoices = 32;

    std::string FileOf(std::string_view asset) const;
    // A copy of the effect that starts later, for each copy already started in this frame.
    Mix_Chunk* Effect(std::string_view asset, int startedBefore);
    std::optional<int> VoiceOf(Playback playback) const;
    Playback NextPlayback();
    void FadeOutTrack();
    // On the audio thread: the share of each sample of the next block, after the voices that sound at its start.
    void FollowEffects(int frames);
    // On the audio thread: the music of the block, as it gives way to the effects that sound at its start.
    void CarveMusic(Sint16* samples, int frames);
    static void MixTracks(void* self, Uint8* stream, int bytes);
    static void ShareOut(int voice, void* stream, int bytes, void* self);
    static void LimitOutput(int, void* stream, int bytes, void*);

    const AssetFolder& m_assets;
    bool m_open = false;
    std::map<std::string, SdlPointer<Mix_Chunk, Mix_FreeChunk>, std::less<>> m_effects;
    std::map<std::string, SdlPointer<Mix_Chunk, Mix_FreeChunk>, std::less<>> m_staggered;
    std::map<std::string, int, std::less<>> m_startedThisFrame;
    std::vector<std::unique_ptr<TrackStream>> m_tracks;  // the one that plays last, after those that fade out
    Playback m_trackPlayback = 0;
    std::array<Playback, kVoices> m_voices{};  // what each voice played last
    std::map<Playback, std::function<void()>> m_listeners;
    Playback m_last = 0;
    double m_share = 1;           // on the audio thread
    std::vector<float> m_shares;  // for each sample of the block being mixed
    // On the audio thread: the music's filters, how deep they cut in decibels for each of a band's, and its level.
    std::array<Peaking, kCarvedBands> m_carve;
    double m_depth = 0;
    double m_rise = 1;
};

}  // namespace marrowick
