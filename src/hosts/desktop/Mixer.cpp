#include "hosts/desktop/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "hosts/desktop/common/Program.h"
#include "platform/Format.h"
#include "platform/GameRun.h"
#include "platform/Numbers.h"

namespace marrowick {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferSamples = 1024;
constexpr int kFrameBytes = kChannels * static_cast<int>(sizeof(Sint16));
constexpr int kAnyVoice = -1;
constexpr int kEveryVoice = -1;

// The mix, as the page has it too. The files carry the balance of one sound to another; the buses set music against
// effects, and the effects' bus shares its level out among the effects that sound: n of them at n^-0.4 each add up to
// a little more than the power of one (1.7 dB more for seven), so that a full battle stands about as loud as a quiet
// one while each effect keeps more of its own level.
constexpr double kMusicGain = 1.0;
constexpr double kEffectsGain = 1.0;
constexpr int kEffectsAtFullLevel = 1;
constexpr double kShareExponent = 0.4;
// The share follows the effects that sound as a bus compressor would: it gives way within tens of milliseconds when
// more begin, and comes back over a second when they end, so that a long sound under a run of short ones holds its
// level instead of pumping with them.
constexpr double kShareAttackSeconds = 0.01;
constexpr double kShareReleaseSeconds = 0.5;
// A tune that stops mid-wave would click, and so would one that starts mid-wave, as most do, or an effect that starts
// loud: each starts from silence, in a straight line.
constexpr int kTrackFadeMilliseconds = 40;
constexpr int kFadeInSamples = kSampleRate * 5 / 1000;
// The ceiling of the output: the mix passes unchanged up to the knee and is rounded off above it, so that an effect
// over a loud stretch of a tune stays under -1 dBTP, the peaks between samples included.
constexpr double kKnee = 0.5;
constexpr double kCeiling = 0.794;  // -2 dBFS
// Two copies of one effect in one frame would start on the same sample and sound as one, twice as loud.
constexpr int kStaggerSamples = kSampleRate * 15 / 1000;
// A band of a peaking filter, and by how many decibels it moves.
struct Band {
    double hertz, q, decibels;
};
// The effects' bus gives them more body where the music is strongest.
constexpr Band kBody{420, 1.8, 4.1};
// The music gives way to the effects where they are heard. While many sound, it is lowered in the bands that carry
// them and lifted a little above them, by so many decibels for each decibel that the share takes from an effect, down
// to a floor; and its level rises by a tenth of that over all, which gives back some of what the cut takes. It follows
// the share more slowly, so that it moves with how busy the battle is rather than with each blow.
constexpr std::array<Band, Mixer::kCarvedBands> kCarve{
    {{355, 0.8, -1.4}, {1050, 0.84, -1.1}, {4000, 1, 0.7}, {61, 0.45, -0.4}}};
constexpr double kCarveMostDecibels = 7.3;
constexpr double kCarveRise = 0.1;
constexpr double kCarveAttackSeconds = 0.25;
constexpr double kCarveReleaseSeconds = 1;
constexpr int kCarveStep = 32;  // samples between two settings of the filters

// The share of each sounding effect, once it has settled.
double EffectsGain(int sounding) {
    return kEffectsGain *
           std::min(1.0, std::pow(static_cast<double>(kEffectsAtFullLevel) / std::max(sounding, 1), kShareExponent));
}

// What the share keeps of the way left to its target from one sample to the next.
double ShareStay(double seconds) { return std::exp(-1.0 / (seconds * kSampleRate)); }

// How deep the music gives way once the share has settled, in decibels for each decibel of a band's move.
double CarveDepth(int sounding) {
    return std::min(kCarveMostDecibels, -20 * std::log10(EffectsGain(sounding) / kEffectsGain));
}

double Ceiling(double sample) {
    const double size = std::abs(sample);
    if (size <= kKnee) return sample;
    return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh((size - kKnee) / (kCeiling - kKnee)), sample);
}

Sint16 ToSample(double value) { return static_cast<Sint16>(std::clamp(ToInt(std::round(value)), -32768, 32767)); }

template <size_t... Band>
std::array<Peaking, sizeof...(Band)> CarveFilters(std::index_sequence<Band...>) {
    return {Peaking(kCarve[Band].hertz, kCarve[Band].q, kSampleRate)...};
}

// The effect as the effects' bus gives it out. The filter is linear, so that filtering each effect once, as it is
// loaded, makes the same sum as filtering the bus as it plays, as the page does.
Mix_Chunk* Voiced(Mix_Chunk* chunk) {
    if (!chunk) return nullptr;
    Peaking body(kBody.hertz, kBody.q, kSampleRate);
    body.Set(kBody.decibels);
    auto* samples = reinterpret_cast<Sint16*>(chunk->abuf);
    const int frames = ToInt(chunk->alen) / kFrameBytes;
    for (int frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < kChannels; ++channel) {
            Sint16& sample = samples[frame * kChannels + channel];
            sample = ToSample(body(static_cast<size_t>(channel), sample));
        }
    }
    return chunk;
}

// The effect as the mixer plays it: rising from silence over its first samples.
Mix_Chunk* FadedIn(Mix_Chunk* chunk) {
    if (!chunk) return nullptr;
    auto* samples = reinterpret_cast<Sint16*>(chunk->abuf);
    const int frames = std::min(ToInt(chunk->alen) / kFrameBytes, kFadeInSamples);
    for (int frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < kChannels; ++channel) {
            Sint16& sample = samples[frame * kChannels + channel];
            sample = ToSample(sample * static_cast<double>(frame) / kFadeInSamples);
        }
    }
    return chunk;
}

// The same sound after some silence, in the device's format. SDL_mixer frees it as its own.
Mix_Chunk* Delayed(const Mix_Chunk& chunk, int samples) {
    const auto lead = static_cast<Uint32>(samples * kFrameBytes);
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

Mixer::Mixer(const AssetFolder& assets)
    : m_assets(assets), m_carve(CarveFilters(std::make_index_sequence<kCarvedBands>())) {
    const HushedDrivers hushed;
    m_open = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, kBufferSamples) == 0;
    if (!m_open) return;
    Mix_AllocateChannels(kVoices);
    Mix_Volume(kEveryVoice, MIX_MAX_VOLUME);
    m_shares.resize(kBufferSamples);
    Mix_HookMusic(MixTracks, this);
    Mix_RegisterEffect(MIX_CHANNEL_POST, LimitOutput, nullptr, this);
}

Mixer::~Mixer() {
    if (m_open) {
        Mix_UnregisterEffect(MIX_CHANNEL_POST, LimitOutput);
        Mix_HookMusic(nullptr, nullptr);
    }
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
            SDL_LockAudio();
            const int voice = Mix_PlayChannel(kAnyVoice, effect, 0);
            if (voice >= 0) {
                m_voices[static_cast<size_t>(voice)] = playback;
                Mix_RegisterEffect(voice, ShareOut, nullptr, this);
            }
            SDL_UnlockAudio();
            ++started;
        }
    }
    if (ended) m_listeners.emplace(playback, std::move(ended));
    return playback;
}

Audio::Playback Mixer::PlayTrack(std::string_view asset) {
    std::unique_ptr<TrackStream> track = m_open ? TrackStream::Open(FileOf(asset), kFadeInSamples) : nullptr;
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
    if (effect == m_effects.end()) {
        effect = m_effects.emplace(asset, Voiced(FadedIn(Mix_LoadWAV(FileOf(asset).c_str())))).first;
    }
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

void Mixer::FollowEffects(int frames) {
    if (ToInt(m_shares.size()) < frames) m_shares.resize(static_cast<size_t>(frames));
    const double target = EffectsGain(Mix_Playing(kEveryVoice));
    const double stay = ShareStay(target < m_share ? kShareAttackSeconds : kShareReleaseSeconds);
    for (int frame = 0; frame < frames; ++frame) {
        m_share = target + (m_share - target) * stay;
        m_shares[static_cast<size_t>(frame)] = static_cast<float>(m_share);
    }
}

void Mixer::CarveMusic(Sint16* samples, int frames) {
    const double depth = CarveDepth(Mix_Playing(kEveryVoice));
    const double rise = std::pow(10.0, kCarveRise * depth / 20);
    const double stay = ShareStay(depth > m_depth ? kCarveAttackSeconds : kCarveReleaseSeconds);
    for (int from = 0; from < frames; from += kCarveStep) {
        const int to = std::min(frames, from + kCarveStep);
        const double kept = std::pow(stay, to - from);
        m_depth = depth + (m_depth - depth) * kept;
        m_rise = rise + (m_rise - rise) * kept;
        for (size_t band = 0; band < kCarve.size(); ++band) m_carve[band].Set(kCarve[band].decibels * m_depth);
        for (int frame = from; frame < to; ++frame) {
            for (int channel = 0; channel < kChannels; ++channel) {
                Sint16& sample = samples[frame * kChannels + channel];
                double carved = sample;
                for (Peaking& band : m_carve) carved = band(static_cast<size_t>(channel), carved);
                sample = ToSample(carved * m_rise);
            }
        }
    }
}

// Called first for every block, before the voices are mixed.
void Mixer::MixTracks(void* self, Uint8* stream, int bytes) {
    auto& mixer = *static_cast<Mixer*>(self);
    const int frames = bytes / kFrameBytes;
    mixer.FollowEffects(frames);
    for (const auto& track : mixer.m_tracks) {
        track->MixInto(reinterpret_cast<std::int16_t*>(stream), frames, kMusicGain);
    }
    mixer.CarveMusic(reinterpret_cast<Sint16*>(stream), frames);
}

// Each voice's samples of the block, which start with the block's first sample: the game never loops an effect.
void Mixer::ShareOut(int, void* stream, int bytes, void* self) {
    const std::vector<float>& shares = static_cast<Mixer*>(self)->m_shares;
    auto* samples = static_cast<Sint16*>(stream);
    const int frames = std::min(bytes / kFrameBytes, ToInt(shares.size()));
    for (int frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < kChannels; ++channel) {
            Sint16& sample = samples[frame * kChannels + channel];
            sample = ToSample(sample * static_cast<double>(shares[static_cast<size_t>(frame)]));
        }
    }
}

void Mixer::LimitOutput(int, void* stream, int bytes, void*) {
    auto* samples = static_cast<Sint16*>(stream);
    for (int i = 0; i < bytes / static_cast<int>(sizeof(Sint16)); ++i) {
        samples[i] = ToSample(Ceiling(samples[i] / 32768.0) * 32768.0);
    }
}

}  // namespace marrowick
