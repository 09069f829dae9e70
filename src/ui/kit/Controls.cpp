/*
 * Sends the hover and press sounds to SoundManager, one fixed effect for each function.
 */
#include "ui/kit/Controls.h"

#include "model/SoundManager.h"

namespace marrowick {

void PlayEnterSound() { SoundManager::Instance().PlaySFX(SoundManager::AUDIO_BUTTON_ENTER); }

void PlayPressSound() { SoundManager::Instance().PlaySFX(SoundManager::AUDIO_BUTTON_PRESS); }

}  // namespace marrowick
