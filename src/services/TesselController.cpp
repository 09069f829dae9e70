/*
 * Two loops run side by side on the mobile edition. A poll for each kind asks the service for a
 * video whenever that kind's slot in m_videos is idle, and the service's events fill or empty the
 * slot. A request stores its callback, then either plays a ready video under a pop-up or shows a
 * notice. Either way the game stands still until Answer runs, called by the button of the message
 * or by the video's dismissal. Off the mobile edition the slots stay empty, so a request ends at
 * the notice.
 */
#include "services/TesselController.h"

#include "com/qzr/sorvent/Tessel.h"
#include "model/Utils.h"
#include "platform/Format.h"
#include "services/GoogleAPI.h"
#include "shell/Game.h"
#include "ui/kit/Messages.h"

namespace marrowick {
namespace {

using com::qzr::sorvent::RewardedAdCodes;
using com::qzr::sorvent::Tessel;
using com::qzr::sorvent::TesselEvent;

// This is also the delay before the first load, because StartPoll waits before it looks.
constexpr int kPollMilliseconds = 1000;

// What tells one kind of video from the other: how the service is asked, and the names of the game events.
struct VideoKind {
    // Used only in the event that Complete reports.
    std::string_view name;
    RewardedAdCodes codes;
    void (*load)(Tessel&);
    void (Tessel::*show)(std::optional<std::string_view>, std::string_view);
    // `requested` goes out when a load is asked of the service, not when the player asks to watch.
    // A call of Play reports either `notReady` or `played`.
    std::string_view requested, ready, unavailable, notReady, played, skipped;
};

// Indexed by VIDEO_HELPER (0) and VIDEO_SUCCESS (1), as m_videos is, so the order here must match
// those constants.
constexpr std::array<VideoKind, 2> kKinds = {{
    {
        .name = "helper",
        .codes = com::qzr::sorvent::kHelperAdCodes,
        .load = [](Tessel& service) { service.loadHelperAd("", "", "", "", true); },
        .show = &Tessel::showHelperAd,
        .requested = "ShowHelperVideo",
        .ready = "ShowHelperReady",
        .unavailable = "HelperUnavailable",
        .notReady = "HelperAdNotReady",
        .played = "playVideoHelper",
        .skipped = "HelperAdSkipped",
    },
    {
        .name = "success",
        .codes = com::qzr::sorvent::kSuccessAdCodes,
        .load = [](Tessel& service) { service.loadSuccessAd("", "", true); },
        .show = &Tessel::showSuccessAd,
        .requested = "ShowSuccessVideo",
        .ready = "ShowSuccessVideoReady",
        .unavailable = "ShowSuccessVideoUnavailable",
        .notReady = "SuccessAdNotReady",
        .played = "playVideoSuccess",
        .skipped = "SuccessAdSkipped",
    },
}};

}  // namespace

TesselController& TesselController::Instance() {
    return GameRun::Singleton<TesselController>(&TesselController::SetUp);
}

void TesselController::SetUp() {
    if (!Utils::IsMobile()) return;
    Tessel& service = Tessel::getInstance();
    service.setHelperAdsVars("mediabrix", R"({ "useMBbutton":false } )");
    service.setEventDispatcher(&m_eventTarget);
    // The listeners of a kind are in place before its poll starts, so they can hear the outcome of
    // the very first load.
    for (const int kind : {VIDEO_SUCCESS, VIDEO_HELPER}) {
        Listen(kind);
        StartPoll(kind);
    }
}

void TesselController::Listen(int kind) {
    const RewardedAdCodes& codes = kKinds[kind].codes;
    // `loading` stays true here. The slot then counts as taken until the video is over, and the
    // filter is what makes Play accept it.
    m_eventTarget.addEventListener(codes.ready, [this, kind](const TesselEvent& event) {
        ReportGameEvent(kKinds[kind].ready);
        m_videos[kind].filter = event.param;
    });
    // With `loading` false and no filter the slot is idle again, so the next poll retries, about a
    // second later at most.
    m_eventTarget.addEventListener(codes.unavailable, [this, kind](const TesselEvent&) {
        ReportGameEvent(kKinds[kind].unavailable);
        m_videos[kind].loading = false;
    });
    m_eventTarget.addEventListener(codes.dismissed, [this, kind](const TesselEvent&) { Dismissed(kind); });
    m_eventTarget.addEventListener(codes.failed, [this, kind](const TesselEvent&) { Complete(kind, false); });
    m_eventTarget.addEventListener(codes.granted, [this, kind](const TesselEvent&) { Complete(kind, true); });
}

// The timer fires once and is set again from its own callback, which makes one endless chain for
// each kind. A second call for the same kind would start a second chain beside it.
void TesselController::StartPoll(int kind) {
    GameRun::Current().After(kPollMilliseconds, [this, kind] {
        if (!m_videos[kind].loading && m_videos[kind].filter.empty()) Load(kind);
        StartPoll(kind);
    });
}

void TesselController::Load(int kind) {
    ReportGameEvent(kKinds[kind].requested);
    // Set before the service is called, so that an answer given during the call is not
    // overwritten.
    m_videos[kind].loading = true;
    kKinds[kind].load(Tessel::getInstance());
}

void TesselController::PlayHelperAd(Callback callback) {
    m_callbackFunction = std::move(callback);
    if (!Play(VIDEO_HELPER)) ShowGenericMessage();
}

void TesselController::PlaySuccessAd(Callback callback) {
    m_callbackFunction = std::move(callback);
    // The helper video is tried only if the success video is not ready, and the notice comes only
    // if both fail. In that case two not-ready events are reported.
    if (!Play(VIDEO_SUCCESS) && !Play(VIDEO_HELPER)) ShowGenericMessage();
}

bool TesselController::Play(int kind) {
    const std::string& filter = m_videos[kind].filter;
    if (filter.empty()) {
        ReportGameEvent(kKinds[kind].notReady);
        return false;
    }
    ReportGameEvent(kKinds[kind].played);
    // The pop-up goes up and the game stops before the video starts, so a dismissal finds
    // m_continueMessage set and can give the answer.
    ShowContinueMessage();
    (Tessel::getInstance().*kKinds[kind].show)(std::nullopt, filter);
    return true;
}

// A video that was watched to its end is dismissed too, after its reward.
void TesselController::Dismissed(int kind) {
    if (m_callbackFunction) {
        ReportGameEvent(kKinds[kind].skipped);
        Complete(kind, false);
    }
    // An empty slot is what lets the poll fetch the next video.
    m_videos[kind] = {};
    // The pop-up's button may have answered already, and then nothing is left to hide or to
    // resume.
    if (!m_continueMessage) return;
    std::exchange(m_continueMessage, nullptr)->GotoAndPlay("hide");
    Answer();
}

// Frees the slot but does not answer the request. After a reward, that is left to the dismissal or
// to the button of the pop-up.
void TesselController::Complete(int kind, bool granted) {
    ReportGameEvent(Format("videoComplete - {} - {}", kKinds[kind].name, granted));
    m_videos[kind] = {};
}

void TesselController::ShowGenericMessage() {
    ShowMessage(Stage::Current(), "We were unable to find an Ad, but you still keep your reward!", Showing::Notice)
        .ButtonPressed = [this] { Answer(); };
    // This has to follow ShowMessage, whose call of PlayingAd(true) sets the very flag that is
    // cleared here.
    Game::ExpectNoAdvertFocus();
}

void TesselController::ShowContinueMessage() {
    m_continueMessage = &ShowMessage(*State::m_game, "Continue?", Showing::Video);
    m_continueMessage->ButtonPressed = [this] {
        // Cleared before the answer, since the callback may put up a new pop-up, whose pointer
        // would otherwise be wiped.
        m_continueMessage = nullptr;
        Answer();
    };
}

GenericMessageAnimation& TesselController::ShowMessage(Container& parent, std::string_view text, Showing what) {
    Game::PlayingAd(true);
    auto& message = parent.AddChild(Construct<GenericMessageAnimation>("GenericMessageAnimation", text));
    message.MoveTo(Game::kStageCentre);
    message.GotoAndPlay("show");
    // Sent last, so listeners find the game stopped and the message in place.
    showing.Emit(what);
    return message;
}

// The slot is emptied first, since the callback may ask for the next video.
void TesselController::Answer() {
    // The game is released before the callback runs. If the callback asks for another video, its
    // new pause then stands.
    Game::PlayingAd(false);
    showing.Emit(Showing::Nothing);
    if (const Callback callback = std::exchange(m_callbackFunction, nullptr)) callback(true);
}

void TesselController::ReportGameEvent(std::string_view name) { GoogleAPI::Instance().ReportGameEvent(name); }

void TesselController::ReportGameEventWithValue(std::string_view name, std::string_view valueName, int value) {
    ReportGameEvent(Format("{}-{}-{}", name, valueName, value));
}

}  // namespace marrowick
