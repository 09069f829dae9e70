/*
 * Turns the game's calls into status notices: a load answers after a delay, and a show puts up a
 * Cover that stays until End removes it. The timer, a button or a test may call End; the first to
 * do so settles the video, and later calls find nothing playing.
 */
#include "hosts/sandbox/SandboxAdverts.h"

#include "platform/GameRun.h"

namespace marrowick {

using com::qzr::sorvent::kHelperAdCodes;
using com::qzr::sorvent::kSuccessAdCodes;

ExtensionValue SandboxAdverts::Answer(std::string_view name, std::span<const ExtensionValue>) {
    if (name == "loadSuccessAd") Load(kSuccessAdCodes, successAvailable);
    if (name == "loadHelperAd") Load(kHelperAdCodes, helperAvailable);
    if (name == "showSuccessAd") Play(kSuccessAdCodes);
    if (name == "showHelperAd") Play(kHelperAdCodes);
    return {};
}

void SandboxAdverts::Load(const Codes& codes, bool available) {
    // Settled when the load is asked for, so a change of the flag during the delay does not alter
    // this answer.
    const StatusNotice notice{std::string(available ? codes.ready : codes.unavailable), available ? "sandbox" : ""};
    GameRun::Current().After(kLoadMilliseconds, [this, notice] { status.Emit(notice); });
}

void SandboxAdverts::Play(const Codes& codes) {
    if (IsPlaying()) return Notify(codes.failed);
    m_playing = codes;
    m_cover = &Cover::Show("Test advert", "A stand-in for a rewarded video.\nIt ends by itself in a few seconds.",
                           {{"btnCloseAdvert", "Close early", [this] { End(Ending::Dismissed); }},
                            {"btnFailAdvert", "Fail", [this] { End(Ending::Failed); }}});
    GameRun::Current().After(kPlayMilliseconds, m_cover->Guarded([this] { End(ending); }));
}

void SandboxAdverts::End(Ending how) {
    if (!IsPlaying()) return;
    m_cover->RemoveFromParent();
    // A granted reward is followed by the dismissed notice as well; a failure sends its own code
    // alone.
    if (how == Ending::Granted) Notify(m_playing.granted);
    Notify(how == Ending::Failed ? m_playing.failed : m_playing.dismissed);
}

}  // namespace marrowick
