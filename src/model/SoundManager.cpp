/*
 * Starts effects, loops and music on the host's audio and keeps the playbacks that must be
 * stoppable. Single effects and the first start of a loop pass through CanPlay, which counts
 * starts by id until the frame signal clears the counts. A loop is a chain of single playbacks,
 * each started by the end notice of the one before, and an empty playback marks it as stopped.
 */
#include "model/SoundManager.h"

#include <iterator>

#include "model/Model.h"

namespace marrowick {
namespace {

// Keeps a volley from stacking dozens of copies of one sound.
constexpr int kStartsPerFrame = 2;

// Assets by id.
constexpr std::string_view kEffects[] = {
    "sfx_button_enter",    "sfx_button_press", "sfx_grunt_01",        "sfx_grunt_02",
    "sfx_grunt_03",        "sfx_grunt_04",     "sfx_arrow_fly",       "sfx_arrow_hit",
    "sfx_canon_explosion", "sfx_canon_shot",   "sfx_construction",    "sfx_tutorial_arrow_squish",
    "sfx_wave_lose",       "sfx_wave_win",     "sfx_click_attack_01", "sfx_click_attack_02",
    "sfx_click_attack_03", "sfx_collect_coin", "sfx_ninja_stars",     "sfx_freeze",
    "sfx_tower_level_up",  "audio_bloops_04",  "halvixintro"};
constexpr std::string_view kTracks[] = {"music_normal", "music_raid", "music_boss", "music_burst"};
// Ids are positions in the list, so its order must match the constants; this catches a wrong
// length but not two swapped names.
static_assert(std::size(kEffects) == SoundManager::AUDIO_HALVIX_INTRO + 1);

template <class List>
bool Has(const List& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < std::size(list);
}

// Emptying the handle makes a second stop do nothing and tells a late end notice not to restart
// the loop.
void Stop(std::optional<Audio::Playback>& playback) {
    if (playback) CurrentHost().audio.Stop(*playback);
    playback.reset();
}

}  // namespace

SoundManager::SoundManager() {
    // Without this reset an effect would fall silent for good after two starts.
    GameRun::Current().frame.Connect(*this, [this] { m_playedSounds.fill(0); });
}

void SoundManager::PlaySFX(int id, bool force) {
    // CanPlay runs first, so a forced effect is also counted when it is allowed. Force overrides
    // the setting and the limit, but not the range check.
    if (CanPlay(id) || (force && Has(kEffects, id))) CurrentHost().audio.Play(kEffects[id]);
}

bool SoundManager::CanPlay(int id) {
    // The range check must come first, because the id indexes the counts.
    if (!Has(kEffects, id) || !Model::Instance().SFXEnabled() || m_playedSounds[id] == kStartsPerFrame) return false;
    ++m_playedSounds[id];
    return true;
}

int SoundManager::PlaySFXLoop(int id) {
    if (!CanPlay(id)) return -1;
    const int index = static_cast<int>(m_loops.size());
    m_loops.push_back({id});
    StartLoop(index);
    return index;
}

void SoundManager::StartLoop(size_t index) {
    // Captures the index and not the loop, since adding another loop can move the elements.
    const auto again = [this, index] {
        // The notice may have been on its way when the loop was stopped.
        if (index >= m_loops.size() || !m_loops[index].playback) return;
        m_loops[index].playback.reset();
        // A repeat skips CanPlay and so uses up none of the frame's starts. With effects off the
        // loop stays stopped.
        if (Model::Instance().SFXEnabled()) StartLoop(index);
    };
    m_loops[index].playback = CurrentHost().audio.Play(kEffects[m_loops[index].id], Guarded(again));
}

void SoundManager::StopSFXLoop(int index) {
    if (Has(m_loops, index)) Stop(m_loops[index].playback);
}

void SoundManager::StopAllSFXLoop() {
    for (Loop& loop : m_loops) Stop(loop.playback);
    // Indexes handed out earlier are void from here on; new loops count from 0 again.
    m_loops.clear();
}

void SoundManager::PlayMusic(int id) {
    // Remembered before the setting is read, so that MusicEnabled can start this track later.
    m_currentMusic = id;
    StopMusic();
    if (Model::Instance().MusicEnabled()) MusicEnabled();
}

void SoundManager::MusicEnabled() {
    StopMusic();
    if (Has(kTracks, m_currentMusic)) m_musicChannel = CurrentHost().audio.PlayTrack(kTracks[m_currentMusic]);
}

void SoundManager::StopMusic() { Stop(m_musicChannel); }

}  // namespace marrowick
