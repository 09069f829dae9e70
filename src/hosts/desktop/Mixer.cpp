#include "hosts/desktop/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "hosts/desktop/common/Program.h"
#include "platform/Format.h"
#include "platform/GameRun.h"
#include "platform/Numbers.h"

namespace marrowick {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyVoice = -1;
constexpr int kEveryVoice = -1;

// The mix, as the page has it too. The files carry the balance of one sound to another; the buses set music against
// effects, and the effects' bus shares its level out among the effects that sound: n of them at 1/sqrt(n) each add up
// to the power of one, so that a full battle stands about as loud as a quiet one.
constexpr double kMusicGain = 1.0;
constexpr double kEffectsGain = 1.0;
constexpr int kEffectsAtFullLevel = 1;
// A tune that stops mid-wave would click.
constexpr int kTrackFadeMilliseconds = 40;
// Two copies of one effect in one frame would start on the same sample and sound as one, twice as loud.
constexpr int kStaggerSamples = kSampleRate * 15 / 1000;

int Volume(double gain) { return std::clamp(ToInt(std::round(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME); }

// The share of each sounding effect.
double EffectsGain(int sounding) {
    return kEffectsGain * std::min(1.0, std::sqrt(static_cast<double>(kEffectsAtFullLevel) / std::max(sounding, 1)));
}

// The same sound after some silence, in the device's format. SDL_mixer frees it as its own.
Mix_Chunk* Delayed(const Mix_Chunk& chunk, int samples) {
    const auto lead = static_cast<Uint32>(samples * kChannels * static_cast<int>(sizeof(Sint16)));
    auto* bytes = static_cast<Uint8*>(SDL_malloc(lead + chunk.alen));
    if (!bytes) return nullptr;
    std::memset(bytes, 0, lead);
    std::memcpy(bytes + lead, chunk.abuf, chunk.alen);
    Mix_Chunk* delayed = Mix_QuickLoad_RAW(bytes, lead + chunk.alen);
    if (!delayed) {
        SDL_free(bytes);
        return nullptr;
    }
    delayed->allocated = 1;
    return delayed;
}

}  // namespace

Mixer::Mixer(const AssetFolder& assets) : m_assets(assets) {
    const HushedDrivers hushed;
    m_open = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, kBufferSamples) == 0;
    if (!m_open) return;
    Mix_AllocateChannels(kVoices);
    Mix_Volume(kEveryVoice, Volume(EffectsGain(0)));
    Mix_HookMusic(MixTracks, this);
}

Mixer::~Mixer() {
    if (m_open) Mix_HookMusic(nullptr, nullptr);
    m_tracks.clear();
    m_effects.clear();
    m_staggered.clear();
    if (m_open) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::Playback Mixer::Play(std::string_view asset, std::function<void()> ended) {
    const Playback playback = NextPlayback();
    if (m_open) {
        auto counted = m_startedThisFrame.find(asset);
        if (counted == m_startedThisFrame.end()) counted = m_startedThisFrame.emplace(asset, 0).first;
        int& started = counted->second;
        if (Mix_Chunk* effect = Effect(asset, started)) {
            const int voice = Mix_PlayChannel(kAnyVoice, effect, 0);
            if (voice >= 0) m_voices[static_cast<size_t>(voice)] = playback;
            ++started;
            BalanceEffects();
        }
    }
    if (ended) m_listeners.emplace(playback, std::move(ended));
    return playback;
}

Audio::Playback Mixer::PlayTrack(std::string_view asset) {
    std::unique_ptr<TrackStream> track = m_open ? TrackStream::Open(FileOf(asset)) : nullptr;
    SDL_LockAudio();
    FadeOutTrack();
    if (track) m_tracks.push_back(std::move(track));
    SDL_UnlockAudio();
    return m_trackPlayback = NextPlayback();
}

void Mixer::Stop(Playback playback) {
    m_listeners.erase(playback);
    if (playback == m_trackPlayback) {
        SDL_LockAudio();
        FadeOutTrack();
        SDL_UnlockAudio();
    }
    if (const std::optional<int> voice = VoiceOf(playback)) Mix_HaltChannel(*voice);
}

void Mixer::ReportEndings() {
    // Kept from frame to frame, so that a steady frame allocates nothing.
    for (auto& started : m_startedThisFrame) started.second = 0;
    if (m_open) {
        BalanceEffects();
        SDL_LockAudio();
        std::erase_if(m_tracks, [](const std::unique_ptr<TrackStream>& track) { return track->Silent(); });
        SDL_UnlockAudio();
    }
    for (const auto& listener : m_listeners) {
        if (VoiceOf(listener.first)) continue;
        // Looked up again on delivery, because an earlier callback may stop it.
        GameRun::Current().Post([this, playback = listener.first] {
            if (const auto entry = m_listeners.extract(playback)) entry.mapped()();
        });
    }
}

std::string Mixer::FileOf(std::string_view asset) const { return m_assets.Path(Format("audio/{}.ogg", asset)); }

Mix_Chunk* Mixer::Effect(std::string_view asset, int startedBefore) {
    auto effect = m_effects.find(asset);
    if (effect == m_effects.end()) effect = m_effects.emplace(asset, Mix_LoadWAV(FileOf(asset).c_str())).first;
    if (startedBefore == 0 || !effect->second) return effect->second.get();
    // The game starts one effect at most twice a frame, so one later copy serves.
    auto staggered = m_staggered.find(asset);
    if (staggered == m_staggered.end()) {
        staggered = m_staggered.emplace(asset, Delayed(*effect->second, kStaggerSamples)).first;
    }
    return staggered->second ? staggered->second.get() : effect->second.get();
}

std::optional<int> Mixer::VoiceOf(Playback playback) const {
    const auto voice = static_cast<int>(std::find(m_voices.begin(), m_voices.end(), playback) - m_voices.begin());
    return m_open && voice < kVoices && Mix_Playing(voice) ? std::optional(voice) : std::nullopt;
}

Audio::Playback Mixer::NextPlayback() { return m_last = m_last % std::numeric_limits<Playback>::max() + 1; }

// Under the audio lock.
void Mixer::FadeOutTrack() {
    m_trackPlayback = 0;
    if (!m_tracks.empty()) m_tracks.back()->FadeOut(kSampleRate * kTrackFadeMilliseconds / 1000);
}

void Mixer::BalanceEffects() { Mix_Volume(kEveryVoice, Volume(EffectsGain(Mix_Playing(kEveryVoice)))); }

void Mixer::MixTracks(void* mixer, Uint8* stream, int bytes) {
    const int frames = bytes / (kChannels * static_cast<int>(sizeof(std::int16_t)));
    for (const auto& track : static_cast<Mixer*>(mixer)->m_tracks) {
        track->MixInto(reinterpret_cast<std::int16_t*>(stream), frames, kMusicGain);
    }
}

}  // namespace marrowick
