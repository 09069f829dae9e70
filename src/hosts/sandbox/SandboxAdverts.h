// A stand-in for the advertising service. Its success and helper videos load, play under a plain cover for a few
// seconds, and grant their reward.
#pragma once

#include "com/qzr/sorvent/TesselEvent.h"
#include "hosts/sandbox/Cover.h"
#include "hosts/sandbox/SandboxExtension.h"

namespace marrowick {

class SandboxAdverts : public SandboxExtension {
public:
    enum class Ending { Granted, Dismissed, Failed };

    static constexpr int kLoadMilliseconds = 500;
    static constexpr int kPlayMilliseconds = 3000;

    bool IsPlaying() const { return m_cover && m_cover->OnStage(); }
    // Ends the video that is playing, now. So do the cover's buttons "btnCloseAdvert" and "btnFailAdvert".
    void End(Ending how);

    // Whether a load finds a video. One that has been loaded stays ready.
    bool successAvailable = true;
    bool helperAvailable = true;
    Ending ending = Ending::Granted;  // of a video that is left to play

private:
    using Codes = com::qzr::sorvent::RewardedAdCodes;

    ExtensionValue Answer(std::string_view name, std::span<const ExtensionValue> arguments) override;
    void Load(const Codes& codes, bool available);
    void Play(const Codes& codes);

    Codes m_playing;
    Ref<Cover> m_cover;
};

}  // namespace marrowick
