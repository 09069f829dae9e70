// The game's sound through SDL_mixer: 32 effects at once, and one streamed track. Without an audio device, without a
// free voice or without its file, a sound is silent and ends at once.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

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

    // Posts the notices of the effects that have ended. Call it before every frame.
    void ReportEndings();

private:
    static constexpr int kVoices = 32;

    std::string FileOf(std::string_view asset) const;
    Mix_Chunk* Effect(std::string_view asset);
    std::optional<int> VoiceOf(Playback playback) const;
    Playback NextPlayback();

    const AssetFolder& m_assets;
    bool m_open = false;
    std::map<std::string, SdlPointer<Mix_Chunk, Mix_FreeChunk>, std::less<>> m_effects;
    SdlPointer<Mix_Music, Mix_FreeMusic> m_track;
    Playback m_trackPlayback = 0;
    std::array<Playback, kVoices> m_voices{};  // what each voice played last
    std::map<Playback, std::function<void()>> m_listeners;
    Playback m_last = 0;
};

}  // namespace marrowick
