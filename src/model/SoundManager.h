// Plays the effects and the music by id, as far as the settings allow. An id that names nothing plays nothing.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/GameRun.h"

namespace marrowick {

class SoundManager : public Mortal {
public:
    static constexpr int AUDIO_BUTTON_ENTER = 0;
    static constexpr int AUDIO_BUTTON_PRESS = 1;
    static constexpr int AUDIO_GRUNT_01 = 2;
    static constexpr int AUDIO_GRUNT_02 = 3;
    static constexpr int AUDIO_GRUNT_03 = 4;
    static constexpr int AUDIO_GRUNT_04 = 5;
    static constexpr int AUDIO_ARROW_FLY = 6;
    static constexpr int AUDIO_ARROW_HIT = 7;
    static constexpr int AUDIO_CANON_EXPLOSION = 8;
    static constexpr int AUDIO_CANON_SHOT = 9;
    static constexpr int AUDIO_CONSTRUCTION = 10;
    static constexpr int AUDIO_TUTORIAL_ARROW_SQUISH = 11;
    static constexpr int AUDIO_WAVE_LOSE = 12;
    static constexpr int AUDIO_WAVE_WIN = 13;
    static constexpr int AUDIO_CLICK_ATTACK_01 = 14;
    static constexpr int AUDIO_CLICK_ATTACK_02 = 15;
    static constexpr int AUDIO_CLICK_ATTACK_03 = 16;
    static constexpr int AUDIO_COLLECT_COIN = 17;
    static constexpr int AUDIO_NINJA_STARS = 18;
    static constexpr int AUDIO_FREEZE = 19;
    static constexpr int AUDIO_TOWER_LEVELUP = 20;
    static constexpr int AUDIO_ORVANE_INTRO = 21;
    static constexpr int AUDIO_HALVIX_INTRO = 22;

    static constexpr int MUSIC_NORMAL = 0;
    static constexpr int MUSIC_RAID = 1;
    static constexpr int MUSIC_BOSS = 2;
    static constexpr int MUSIC_BURST = 3;

    static SoundManager& Instance() { return GameRun::Singleton<SoundManager>(); }
    SoundManager();

    // A forced effect plays whatever CanPlay says.
    void PlaySFX(int id, bool force = false);
    // False while effects are off, and for an effect that has started twice in this frame. A yes counts as a start.
    bool CanPlay(int id);

    // Repeats until it is stopped or effects are switched off. Answers the index that stops it, or -1.
    int PlaySFXLoop(int id);
    void StopSFXLoop(int index);
    void StopAllSFXLoop();

    // With music off, the track is only remembered.
    void PlayMusic(int id);
    // Starts the remembered track from its beginning.
    void MusicEnabled();
    void StopMusic();
    int GetCurrentMusicId() const { return m_currentMusic; }  // -1 before the first

private:
    struct Loop {
        int id;
        std::optional<Audio::Playback> playback;
    };

    void StartLoop(size_t index);

    std::array<int, AUDIO_HALVIX_INTRO + 1> m_playedSounds{};  // starts in this frame, by id
    std::vector<Loop> m_loops;
    int m_currentMusic = -1;
    std::optional<Audio::Playback> m_musicChannel;
};

}  // namespace marrowick
