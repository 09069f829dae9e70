// Records what a player hears in a scripted battle. The game plays the battle headless on its virtual clock and notes
// each sound it asks for, with its frame; then the desktop's own mixer plays those sounds at their frames through
// SDL's disk driver, which writes the mix to a file: 16-bit stereo at 44.1 kHz, as the device would get it.
//
// Some scenes call the mixer without the game: tune-stops stops the music at many points of its wave, each time from
// another track, and tune-plays lets it play on there; pair:ASSET starts two copies of an effect in one frame, and
// single:ASSET one.
//
// usage: marrowick-mixdown SCENE SECONDS all|music|effects FILE
//   SCENE is new-town, full-town, full-town-spells, boss, burst, tune-stops, tune-plays, pair:ASSET or single:ASSET.
// Prints the sample at which each playing track was stopped or replaced, one "cut SAMPLE" a line.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "hosts/desktop/Mixer.h"
#include "hosts/headless/devices/SavedCity.h"
#include "hosts/headless/driver/Driver.h"
#include "model/Model.h"

namespace marrowick {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBytesPerSample = 4;  // two channels of 16 bits
// Milliseconds that the disk driver waits after each block: ten times as fast as a device plays.
constexpr const char* kDiskDelay = "2";
constexpr double kHudIn = 0.5;
constexpr int kFramesPerSecond = 30;  // for the scenes without the game, as the game's

struct Call {
    enum class Kind { Effect, Track, Stop };
    int frame;
    Kind kind;
    std::string asset;
    Audio::Playback playback;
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
};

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

std::vector<Call> Copies(std::string_view asset, int count) {
    std::vector<Call> calls;
    for (int copy = 1; copy <= count; ++copy) calls.push_back({0, Call::Kind::Effect, std::string(asset), copy});
    return calls;
}

std::vector<Battle> Battles() {
    std::vector<Battle> battles;
    battles.push_back({"new-town", SavedCity()});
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

std::atomic<long long> g_mixed{0};  // samples the mixer has handed to the device

void CountMixed(int, void*, int bytes, void*) { g_mixed += bytes / kBytesPerSample; }

void WaitForMixer(long long samples) {
    while (g_mixed < samples) std::this_thread::sleep_for(std::chrono::microseconds(100));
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
    game.Wait(seconds - static_cast<double>(notebook.Frame()) / framesPerSecond);
    return {std::move(notebook.calls), framesPerSecond};
}

bool Wanted(const Call& call, std::string_view stem) {
    if (stem == "music") return call.kind != Call::Kind::Effect;
    if (stem == "effects") return call.kind == Call::Kind::Effect;
    return true;
}

// Plays the calls into the file, each on the first block that begins at or after its frame.
void Mix(const std::vector<Call>& calls, int framesPerSecond, double seconds, std::string_view stem, const char* file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file, 1);
    setenv("SDL_DISKAUDIODELAY", kDiskDelay, 1);
    const AssetFolder assets;
    Mixer mixer(assets);
    if (!Mix_RegisterEffect(MIX_CHANNEL_POST, CountMixed, nullptr, nullptr)) throw std::runtime_error(Mix_GetError());
    std::map<Audio::Playback, Audio::Playback> playbacks;  // the game's, and the mixer's
    Audio::Playback track = 0;
    const auto frames = static_cast<int>(std::ceil(seconds * framesPerSecond));
    auto call = calls.begin();
    for (int frame = 0; frame <= frames; ++frame) {
        WaitForMixer(static_cast<long long>(frame) * kSampleRate / framesPerSecond);
        SDL_LockAudio();
        const long long now = g_mixed;  // where the next block begins
        mixer.ReportEndings();
        for (; call != calls.end() && call->frame <= frame; ++call) {
            if (!Wanted(*call, stem)) continue;
            switch (call->kind) {
                case Call::Kind::Effect: playbacks[call->playback] = mixer.Play(call->asset, {}); break;
                case Call::Kind::Track:
                    if (track) std::cout << "cut " << now << "\n";
                    track = playbacks[call->playback] = mixer.PlayTrack(call->asset);
                    break;
                case Call::Kind::Stop:
                    if (const auto played = playbacks.find(call->playback); played != playbacks.end()) {
                        if (std::exchange(track, played->second == track ? 0 : track) != track) {
                            std::cout << "cut " << now << "\n";
                        }
                        mixer.Stop(played->second);
                    }
                    break;
            }
        }
        SDL_UnlockAudio();
    }
    WaitForMixer(static_cast<long long>(std::ceil(seconds * kSampleRate)));
}

}  // namespace
}  // namespace marrowick

int main(int argc, char** argv) {
    using namespace marrowick;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 4 || (arguments[2] != "all" && arguments[2] != "music" && arguments[2] != "effects")) {
        std::cerr << "usage: marrowick-mixdown SCENE SECONDS all|music|effects FILE\n";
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
        } else if (scene == "tune-stops" || scene == "tune-plays") {
            played.first = TuneStops(static_cast<int>(seconds * kFramesPerSecond), scene == "tune-plays");
        } else if (scene.starts_with("pair:") || scene.starts_with("single:")) {
            const size_t colon = scene.find(':');
            played.first = Copies(scene.substr(colon + 1), scene.starts_with("pair:") ? 2 : 1);
        } else {
            throw std::runtime_error(std::string("there is no scene ") + std::string(scene));
        }
        Mix(played.first, played.second, seconds, arguments[2], arguments[3].c_str());
    } catch (const std::exception& error) {
        std::cerr << "marrowick-mixdown: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
