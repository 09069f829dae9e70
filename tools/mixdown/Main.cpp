// Records what a player hears in a scripted battle. The game plays the battle headless on its virtual clock and notes
// each sound it asks for, with its frame; then the desktop's own mixer plays those sounds at their frames to SDL's disk
// driver, and the mix that it hands over is written to a file: 16-bit stereo at 44.1 kHz, as the device gets it.
//
// Some scenes call the mixer without the game: tune-stops stops the music at many points of its wave, each time from
// another track, and tune-plays lets it play on there; tune-again stops a tune after a while and asks for it again;
// pair:ASSET starts two copies of an effect in one frame, and single:ASSET one; every-effect starts each effect in turn
// after silence; pumping plays the wave's fanfare under an arrow hit every fifth of a second, the fanfare on the right
// and the arrows on the left, so that the fanfare's level can be read from its side; amid plays the full town with
// every effect heard in turn over and over from its fifth second on, each time on the right alone and the battle's on
// the left, so that its level there can be read from its side; lone:TUNE plays the tune with the loudest blows of the
// battle one at a time over it, where it peaks.
//
// usage: marrowick-mixdown SCENE SECONDS all|music|effects|calls FILE
//   calls writes the scene's calls to FILE instead, one "FRAME effect|track|stop ASSET PLAYBACK" a line, and " right"
//   after an effect heard on the right alone, for the page to play them.
//   SCENE is new-town, full-town, full-town-spells, boss, burst, tune-stops, tune-plays, tune-again, pair:ASSET,
//   single:ASSET, every-effect, pumping, amid or lone:TUNE.
// Prints the sample at which each playing track was stopped or replaced, one "cut SAMPLE" a line, and the block at
// which each effect heard on the right began, one "heard ASSET SAMPLE" a line.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "hosts/desktop/Mixer.h"
#include "hosts/desktop/TrackStream.h"
#include "hosts/headless/devices/SavedCity.h"
#include "hosts/headless/driver/Driver.h"
#include "model/Model.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBytesPerSample = 4;  // two channels of 16 bits
constexpr double kHudIn = 0.5;
constexpr int kFramesPerSecond = 30;  // for the scenes without the game, as the game's

struct Call {
    enum class Kind { Effect, Track, Stop };
    int frame;
    Kind kind;
    std::string asset;
    Audio::Playback playback;
    bool right = false;  // heard on the right only, and the other effects on the left, in the scenes that part them
};

// Notes what the game asks for once the battle is set up, and answers as a silent device would.
class Notebook : public Audio {
public:
    Playback Play(std::string_view asset, std::function<void()>) override {
        return Note(Call::Kind::Effect, std::string(asset));
    }
    Playback PlayTrack(std::string_view asset) override {
        const Playback playback = Note(Call::Kind::Track, std::string(asset));
        m_track = {0, Call::Kind::Track, std::string(asset), playback};
        return playback;
    }
    void Stop(Playback playback) override {
        if (playback == m_track.playback) m_track = {};
        if (m_origin) calls.push_back({Frame(), Call::Kind::Stop, {}, playback});
    }

    // From now on, with the track that plays by then on the first frame.
    void Begin(const VirtualClock& clock, int framesPerSecond) {
        m_clock = &clock;
        m_framesPerSecond = framesPerSecond;
        m_origin = clock.Milliseconds();
        if (!m_track.asset.empty()) calls.push_back(m_track);
    }
    int Frame() const {
        return static_cast<int>(
            std::lround(static_cast<double>(m_clock->Milliseconds() - *m_origin) * m_framesPerSecond / 1000));
    }

    std::vector<Call> calls;

private:
    Playback Note(Call::Kind kind, std::string asset) {
        if (m_origin) calls.push_back({Frame(), kind, std::move(asset), m_last + 1});
        return ++m_last;
    }

    const VirtualClock* m_clock = nullptr;
    std::optional<std::int64_t> m_origin;
    int m_framesPerSecond = 30;
    Call m_track{0, Call::Kind::Track, {}, 0};
    Playback m_last = 0;
};

constexpr int kArchers = 17;
constexpr int kTowerLevel = 220;
// So late that these towers kill nobody, and fire all the time.
constexpr int kLateLevel = 400;

// Every slot built: archers and cannons.
SavedCity FullTown() {
    SavedCity city;
    for (int slot = 0; slot < Model::towersMax; ++slot) {
        city.Tower(slot < kArchers ? "TowerArcher" : "TowerCannon", slot, kTowerLevel);
    }
    return city.Palace(Model::maxTowerLevel).Level(kLateLevel);
}

// Sets up the battle and plays its first moves.
struct Battle {
    std::string name;
    SavedCity city;
    std::function<void(Driver&)> begin = [](Driver&) {};
    // Every second of the battle after it has begun.
    std::function<void(Driver&)> each = [](Driver&) {};
};

// On the enemies' path, where the player strikes.
constexpr double kPathX = 480, kPathY = 228;

constexpr const char* kTunes[] = {"music_normal", "music_raid", "music_boss", "music_burst"};
constexpr int kFramesPlayed = 29;  // a prime, so that each stop meets another point of the wave
constexpr int kFramesSilent = 4;

// With `playOn`, each track plays until the next begins: what the stops cut off.
std::vector<Call> TuneStops(int frames, bool playOn) {
    std::vector<Call> calls;
    Audio::Playback playback = 0;
    for (int frame = 0, tune = 0; frame < frames; frame += kFramesPlayed + kFramesSilent, ++tune) {
        calls.push_back({frame, Call::Kind::Track, kTunes[tune % std::size(kTunes)], ++playback});
        calls.push_back({frame + kFramesPlayed + (playOn ? kFramesSilent : 0), Call::Kind::Stop, {}, playback});
    }
    return calls;
}

// A tune stopped once it has played a while, and asked for again: the page then plays it from what it has decoded.
std::vector<Call> TuneAgain() {
    constexpr int kPlayed = 180, kSilent = 10;
    return {{0, Call::Kind::Track, "music_raid", 1},
            {kPlayed, Call::Kind::Stop, {}, 1},
            {kPlayed + kSilent, Call::Kind::Track, "music_raid", 2}};
}

// Those that the game plays in a battle and its menus.
constexpr const char* kEffects[] = {"sfx_button_enter",    "sfx_button_press",    "sfx_grunt_01",
                                    "sfx_grunt_02",        "sfx_grunt_03",        "sfx_grunt_04",
                                    "sfx_arrow_fly",       "sfx_arrow_hit",       "sfx_canon_explosion",
                                    "sfx_canon_shot",      "sfx_construction",    "sfx_tutorial_arrow_squish",
                                    "sfx_wave_lose",       "sfx_wave_win",        "sfx_click_attack_01",
                                    "sfx_click_attack_02", "sfx_click_attack_03", "sfx_collect_coin",
                                    "sfx_ninja_stars",     "sfx_freeze",          "sfx_tower_level_up"};
constexpr int kFramesBetweenEffects = 60;  // longer than the longest and the silence after it

std::vector<Call> EveryEffect() {
    std::vector<Call> calls;
    int frame = 0;
    for (const char* effect : kEffects) {
        calls.push_back({frame, Call::Kind::Effect, effect, static_cast<Audio::Playback>(calls.size() + 1)});
        frame += kFramesBetweenEffects;
    }
    return calls;
}

constexpr int kFramesBetweenArrows = 6;
constexpr int kArrowsUnderTheFanfare = 8;

std::vector<Call> Pumping() {
    std::vector<Call> calls{{0, Call::Kind::Effect, "sfx_wave_win", 1, true}};
    for (int arrow = 0; arrow < kArrowsUnderTheFanfare; ++arrow) {
        calls.push_back({arrow * kFramesBetweenArrows, Call::Kind::Effect, "sfx_arrow_hit", arrow + 2});
    }
    return calls;
}

// Each one ends before the next begins.
constexpr const char* kBlows[] = {"sfx_arrow_hit", "sfx_click_attack_01", "sfx_click_attack_02"};
constexpr int kFramesBetweenBlows = 8;

constexpr int kSamplesPerFrame = kSampleRate / kFramesPerSecond;

// The blows fall on the frames where the tune peaks highest, since it is there that their sum comes nearest the
// ceiling: as many as fit, the loudest first.
std::vector<Call> LoneBlows(std::string_view tune, int frames) {
    const AssetFolder assets;
    std::unique_ptr<TrackStream> track = TrackStream::Open(assets.Path(Format("audio/{}.ogg", tune)), 0);
    if (!track) throw std::runtime_error("cannot read " + std::string(tune));
    std::vector<std::int16_t> played(static_cast<size_t>(frames) * kSamplesPerFrame * 2);
    track->MixInto(played.data(), frames * kSamplesPerFrame, 1);
    std::vector<std::pair<int, int>> peaks;  // and their frames
    for (int frame = 1; frame + kFramesBetweenBlows < frames; ++frame) {
        const auto from = played.begin() + static_cast<std::ptrdiff_t>(frame) * kSamplesPerFrame * 2;
        const auto [low, high] = std::minmax_element(from, from + kSamplesPerFrame * 2);
        peaks.emplace_back(std::max(-static_cast<int>(*low), static_cast<int>(*high)), frame);
    }
    std::sort(peaks.rbegin(), peaks.rend());
    std::vector<int> chosen;
    for (const auto& peak : peaks) {
        const bool apart = std::all_of(chosen.begin(), chosen.end(),
                                       [&](int frame) { return std::abs(frame - peak.second) >= kFramesBetweenBlows; });
        if (apart) chosen.push_back(peak.second);
    }
    std::sort(chosen.begin(), chosen.end());
    std::vector<Call> calls{{0, Call::Kind::Track, std::string(tune), 1}};
    for (size_t blow = 0; blow < chosen.size(); ++blow) {
        calls.push_back({chosen[blow], Call::Kind::Effect, kBlows[blow % std::size(kBlows)],
                         static_cast<Audio::Playback>(blow + 2)});
    }
    return calls;
}

std::vector<Call> Copies(std::string_view asset, int count) {
    std::vector<Call> calls;
    for (int copy = 1; copy <= count; ++copy) calls.push_back({0, Call::Kind::Effect, std::string(asset), copy});
    return calls;
}

std::vector<Battle> Battles() {
    std::vector<Battle> battles;
    // One tower shoots, and the player strikes.
    battles.push_back({"new-town", SavedCity().Archer(0), [](Driver&) {},
                       [](Driver& game) {
                           game.Click({kPathX, kPathY});
                       }});
    battles.push_back({"full-town", FullTown()});
    battles.push_back({"full-town-spells", FullTown().General(0), [](Driver& game) {
                           game.Click("btnSpells");
                           game.Click("spell1");
                           game.Click("spell2");
                       }});
    battles.push_back({"boss", FullTown().Level(9)});
    battles.push_back({"burst", FullTown().Level(37, 13), [](Driver& game) { game.Click("btnPremium"); }});
    return battles;
}

constexpr double kFirstHeard = 5;  // once the towers of the full town shoot

// The battle's calls, and among them every effect in turn, each time alone on its side.
std::vector<Call> Amid(std::vector<Call> calls, int framesPerSecond, double seconds) {
    Audio::Playback playback = 0;
    for (const Call& call : calls) playback = std::max(playback, call.playback);
    const int between = kFramesBetweenEffects * framesPerSecond / kFramesPerSecond;
    const auto frames = static_cast<int>(seconds * framesPerSecond);
    for (int frame = static_cast<int>(kFirstHeard * framesPerSecond), heard = 0; frame + between <= frames;
         frame += between, ++heard) {
        calls.push_back({frame, Call::Kind::Effect, kEffects[heard % std::size(kEffects)], ++playback, true});
    }
    std::stable_sort(calls.begin(), calls.end(), [](const Call& a, const Call& b) { return a.frame < b.frame; });
    return calls;
}

// The calls of the battle's first seconds, and its frame rate.
std::pair<std::vector<Call>, int> Play(const Battle& battle, double seconds) {
    Notebook notebook;
    DriverOptions options;
    options.audio = &notebook;
    Driver game(battle.city, options);
    const int framesPerSecond = game.GetApp().FrameRate();
    game.Wait(kHudIn);
    notebook.Begin(game.host.clock, framesPerSecond);
    battle.begin(game);
    for (double left = seconds - static_cast<double>(notebook.Frame()) / framesPerSecond; left > 0; left -= 1) {
        game.Wait(std::min(left, 1.0));
        battle.each(game);
    }
    return {std::move(notebook.calls), framesPerSecond};
}

// The music's stem plays the effects too, unheard, since the music gives way to them.
bool Wanted(const Call& call, std::string_view stem) { return stem != "effects" || call.kind == Call::Kind::Effect; }

// Plays the calls through the mixer on its own thread, between one block and the next, so that each call lands on the
// first block that begins at or after its frame however fast the device runs, and writes each block to the file.
class Replay {
public:
    // `apart`: the effects called to the right are heard there only, and the others on the left.
    Replay(Mixer& mixer, const std::vector<Call>& calls, int framesPerSecond, double seconds, std::string_view stem,
           const std::string& file, bool apart)
        : m_mixer(mixer),
          m_calls(calls),
          m_next(calls.begin()),
          m_framesPerSecond(framesPerSecond),
          m_wanted(static_cast<long long>(std::ceil(seconds * kSampleRate))),
          m_stem(stem),
          m_out(file, std::ios::binary),
          m_apart(apart) {
        if (!m_out) throw std::runtime_error("cannot write " + file);
    }

    // The mixer's last step before the device.
    static void Block(int, void* stream, int bytes, void* replay) {
        static_cast<Replay*>(replay)->Block(stream, bytes);
    }

    void WaitUntilDone() const {
        while (!m_done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    void Block(void* stream, int bytes) {
        if (m_done) return;
        // The block that was mixed before the first calls is left out.
        if (m_primed) {
            const long long samples = std::min<long long>(bytes / kBytesPerSample, m_wanted - m_mixed);
            m_out.write(static_cast<const char*>(stream), static_cast<std::streamsize>(samples * kBytesPerSample));
            m_mixed += samples;
        }
        m_primed = true;
        if (m_mixed >= m_wanted) {
            m_out.flush();
            m_done = true;
            return;
        }
        for (; m_frame * kSampleRate / m_framesPerSecond <= m_mixed; ++m_frame) PlayFrame();
    }

    void PlayFrame() {
        m_mixer.ReportEndings();
        for (; m_next != m_calls.end() && m_next->frame <= m_frame; ++m_next) {
            if (Wanted(*m_next, m_stem)) Play(*m_next);
        }
    }

    void Play(const Call& call) {
        switch (call.kind) {
            case Call::Kind::Effect: PlayEffect(call); break;
            case Call::Kind::Track:
                if (m_track) Cut();
                m_track = m_playbacks[call.playback] = m_mixer.PlayTrack(call.asset);
                break;
            case Call::Kind::Stop:
                if (const auto played = m_playbacks.find(call.playback); played != m_playbacks.end()) {
                    if (played->second == m_track) {
                        Cut();
                        m_track = 0;
                    }
                    m_mixer.Stop(played->second);
                }
                break;
        }
    }

    void PlayEffect(const Call& call) {
        const int voices = Mix_AllocateChannels(-1);
        std::vector<bool> playing(static_cast<size_t>(voices));
        for (int voice = 0; voice < voices; ++voice) playing[static_cast<size_t>(voice)] = Mix_Playing(voice);
        m_playbacks[call.playback] = m_mixer.Play(call.asset, {});
        if (call.right && m_stem != "music") std::cout << "heard " << call.asset << ' ' << m_mixed << "\n";
        for (int voice = 0; voice < voices; ++voice) {
            if (playing[static_cast<size_t>(voice)] || !Mix_Playing(voice)) continue;
            if (m_stem == "music") Mix_Volume(voice, 0);
            if (m_apart) Mix_SetPanning(voice, call.right ? 0 : 255, call.right ? 255 : 0);
        }
    }

    // Where the next block begins.
    void Cut() const { std::cout << "cut " << m_mixed << "\n"; }

    Mixer& m_mixer;
    const std::vector<Call>& m_calls;
    std::vector<Call>::const_iterator m_next;
    int m_framesPerSecond;
    long long m_frame = 0;
    long long m_mixed = 0;  // samples written
    long long m_wanted;
    std::string_view m_stem;
    std::ofstream m_out;
    std::map<Audio::Playback, Audio::Playback> m_playbacks;  // the game's, and the mixer's
    Audio::Playback m_track = 0;
    bool m_apart;
    bool m_primed = false;
    std::atomic<bool> m_done{false};
};

// The device writes nowhere and as fast as it can: the mix is taken from the mixer's last step.
void Mix(const std::vector<Call>& calls, int framesPerSecond, double seconds, std::string_view stem,
         const std::string& file, bool apart) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    const AssetFolder assets;
    Mixer mixer(assets);
    Replay replay(mixer, calls, framesPerSecond, seconds, stem, file, apart);
    if (!Mix_RegisterEffect(MIX_CHANNEL_POST, Replay::Block, nullptr, &replay)) {
        throw std::runtime_error(Mix_GetError());
    }
    replay.WaitUntilDone();
    Mix_UnregisterEffect(MIX_CHANNEL_POST, Replay::Block);
}

void Write(const std::vector<Call>& calls, const std::string& file) {
    std::ofstream out(file);
    for (const Call& call : calls) {
        constexpr const char* kKinds[] = {"effect", "track", "stop"};
        out << call.frame << ' ' << kKinds[static_cast<int>(call.kind)] << ' '
            << (call.asset.empty() ? "-" : call.asset) << ' ' << call.playback << (call.right ? " right" : "") << '\n';
    }
    if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace
}  // namespace marrowick

int main(int argc, char** argv) {
    using namespace marrowick;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::vector<std::string_view> stems{"all", "music", "effects", "calls"};
    if (arguments.size() != 4 || std::find(stems.begin(), stems.end(), arguments[2]) == stems.end()) {
        std::cerr << "usage: marrowick-mixdown SCENE SECONDS all|music|effects|calls FILE\n";
        return 2;
    }
    try {
        const std::string_view scene = arguments[0];
        const double seconds = std::stod(arguments[1]);
        const std::vector<Battle> battles = Battles();
        const auto battle =
            std::find_if(battles.begin(), battles.end(), [&](const Battle& b) { return b.name == scene; });
        std::pair<std::vector<Call>, int> played{{}, kFramesPerSecond};
        if (battle != battles.end()) {
            played = Play(*battle, seconds);
        } else if (scene == "amid") {
            played = Play(
                *std::find_if(battles.begin(), battles.end(), [](const Battle& b) { return b.name == "full-town"; }),
                seconds);
            played.first = Amid(std::move(played.first), played.second, seconds);
        } else if (scene == "tune-stops" || scene == "tune-plays") {
            played.first = TuneStops(static_cast<int>(seconds * kFramesPerSecond), scene == "tune-plays");
        } else if (scene == "tune-again") {
            played.first = TuneAgain();
        } else if (scene == "every-effect") {
            played.first = EveryEffect();
        } else if (scene == "pumping") {
            played.first = Pumping();
        } else if (scene.starts_with("lone:")) {
            played.first = LoneBlows(scene.substr(scene.find(':') + 1), static_cast<int>(seconds * kFramesPerSecond));
        } else if (scene.starts_with("pair:") || scene.starts_with("single:")) {
            const size_t colon = scene.find(':');
            played.first = Copies(scene.substr(colon + 1), scene.starts_with("pair:") ? 2 : 1);
        } else {
            throw std::runtime_error(std::string("there is no scene ") + std::string(scene));
        }
        if (arguments[2] == "calls") {
            Write(played.first, arguments[3]);
        } else {
            Mix(played.first, played.second, seconds, arguments[2], arguments[3],
                scene == "pumping" || scene == "amid");
        }
    } catch (const std::exception& error) {
        std::cerr << "marrowick-mixdown: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
