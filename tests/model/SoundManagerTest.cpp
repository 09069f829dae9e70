/*
 * Drives the sound manager and the model's sound switches, then checks what reached the fixture's
 * audio: how often a sound was started, and which track is on. The switches are flipped on the
 * model alone, and the manager has to follow. Counts add up over a test, so each includes the
 * starts before it.
 */
#include "model/SoundManager.h"

#include "model/ModelFixture.h"

namespace marrowick {
namespace {

using Sound = ModelFixture;

SoundManager& Player() { return SoundManager::Instance(); }

TEST_F(Sound, AnEffectStartsTwiceAFrameAtMostUnlessForced) {
    for (int i = 0; i < 3; ++i) Player().PlaySFX(SoundManager::AUDIO_ARROW_FLY);
    Player().PlaySFX(SoundManager::AUDIO_TOWER_LEVELUP);
    // The cap is kept per effect: the third arrow is dropped, yet the level-up still plays.
    EXPECT_EQ(host.audio.Count("sfx_arrow_fly"), 2);
    EXPECT_EQ(host.audio.Count("sfx_tower_level_up"), 1);
    Player().PlaySFX(SoundManager::AUDIO_ARROW_FLY, true);
    run->frame.Emit();
    Player().PlaySFX(SoundManager::AUDIO_ARROW_FLY);
    // Two under the cap, one forced past it, and one after the frame signal made room again.
    EXPECT_EQ(host.audio.Count("sfx_arrow_fly"), 4);

    model().ToggleSFX();
    Player().PlaySFX(SoundManager::AUDIO_HALVIX_INTRO);
    // Forcing gets past the switch too, so only this one of the pair counts.
    Player().PlaySFX(SoundManager::AUDIO_HALVIX_INTRO, true);
    EXPECT_EQ(host.audio.Count("halvixintro"), 1);
}

TEST_F(Sound, ALoopRepeatsUntilItIsStoppedOrEffectsAreOff) {
    const int freeze = Player().PlaySFXLoop(SoundManager::AUDIO_FREEZE);
    Player().PlaySFXLoop(SoundManager::AUDIO_CONSTRUCTION);
    host.audio.FinishEffects();
    Player().StopSFXLoop(freeze);
    host.audio.FinishEffects();
    model().SetSFXEnabled(false);
    host.audio.FinishEffects();
    // Its start and one repeat before the stop; construction gets a second repeat before the
    // switch goes off.
    EXPECT_EQ(host.audio.Count("sfx_freeze"), 2);
    EXPECT_EQ(host.audio.Count("sfx_construction"), 3);
    EXPECT_EQ(Player().PlaySFXLoop(SoundManager::AUDIO_FREEZE), -1);
}

TEST_F(Sound, ATrackChosenWithMusicOffPlaysWhenItIsSwitchedOn) {
    Player().PlayMusic(SoundManager::MUSIC_NORMAL);
    model().ToggleMusic();
    EXPECT_EQ(host.audio.track, "");
    Player().PlayMusic(SoundManager::MUSIC_RAID);
    EXPECT_EQ(host.audio.track, "");
    model().ToggleMusic();
    EXPECT_EQ(host.audio.track, "music_raid");
}

TEST_F(Sound, MutingNeverReachesTheDiskAndUnmutingRestoresWhatWasOn) {
    model().ToggleSFX();
    Player().PlayMusic(SoundManager::MUSIC_BOSS);
    model().SetMuted(true);
    // A second mute must not take the muted state for the one to restore.
    model().SetMuted(true);
    model().Save();
    EXPECT_EQ(host.audio.track, "");
    EXPECT_NE(Stored(kGlobal).Get("music").AsFlag(), false);

    model().SetMuted(false);
    model().SetMuted(false);
    EXPECT_EQ(host.audio.track, "music_boss");
    EXPECT_EQ(host.audio.Count("music_boss"), 2);
    EXPECT_FALSE(model().SFXEnabled());
}

}  // namespace
}  // namespace marrowick
