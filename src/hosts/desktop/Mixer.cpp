#include "hosts/desktop/Mixer.h"

#include <algorithm>
#include <limits>

#include "hosts/desktop/common/Program.h"
#include "platform/Format.h"
#include "platform/GameRun.h"

namespace marrowick {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kAnyVoice = -1;
constexpr int kForEver = -1;

}  // namespace

Mixer::Mixer(const AssetFolder& assets) : m_assets(assets) {
    const HushedDrivers hushed;
    m_open = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (m_open) Mix_AllocateChannels(kVoices);
}

Mixer::~Mixer() {
    m_track.reset();
    m_effects.clear();
    if (m_open) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Playback Mixer::Play(std::string_view asset, std::function<void()> ended) {
    const Playback playback = NextPlayback();
    if (Mix_Chunk* effect = m_open ? Effect(asset) : nullptr) {
        const int voice = Mix_PlayChannel(kAnyVoice, effect, 0);
        if (voice >= 0) m_voices[static_cast<size_t>(voice)] = playback;
    }
    if (ended) m_listeners.emplace(playback, std::move(ended));
    return playback;
}

Audio::Playback Mixer::PlayTrack(std::string_view asset) {
    m_track.reset(m_open ? Mix_LoadMUS(FileOf(asset).c_str()) : nullptr);
    if (m_track) Mix_PlayMusic(m_track.get(), kForEver);
    return m_trackPlayback = NextPlayback();
}

void Mixer::Stop(Playback playback) {
    m_listeners.erase(playback);
    if (playback == m_trackPlayback) m_track.reset();
    if (const std::optional<int> voice = VoiceOf(playback)) Mix_HaltChannel(*voice);
}

void Mixer::ReportEndings() {
    for (const auto& listener : m_listeners) {
        if (VoiceOf(listener.first)) continue;
        // Looked up again on delivery, because an earlier callback may stop it.
        GameRun::Current().Post([this, playback = listener.first] {
            if (const auto entry = m_listeners.extract(playback)) entry.mapped()();
        });
    }
}

std::string Mixer::FileOf(std::string_view asset) const { return m_assets.Path(Format("audio/{}.ogg", asset)); }

Mix_Chunk* Mixer::Effect(std::string_view asset) {
    auto effect = m_effects.find(asset);
    if (effect == m_effects.end()) effect = m_effects.emplace(asset, Mix_LoadWAV(FileOf(asset).c_str())).first;
    return effect->second.get();
}

std::optional<int> Mixer::VoiceOf(Playback playback) const {
    const auto voice = static_cast<int>(std::find(m_voices.begin(), m_voices.end(), playback) - m_voices.begin());
    return m_open && voice < kVoices && Mix_Playing(voice) ? std::optional(voice) : std::nullopt;
}

Audio::Playback Mixer::NextPlayback() { return m_last = m_last % std::numeric_limits<Playback>::max() + 1; }

}  // namespace marrowick
