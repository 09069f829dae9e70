// A status notice of the advertising service, and what receives such notices.
#pragma once

#include <string>
#include <string_view>

#include "platform/Signal.h"

namespace com::qzr::sorvent {

// An aggregate that is filled by position: Tessel::handleStatusEvent writes {code, level}, so type
// has to stay the first field and param the second. Both are strings of the event's own, so it may
// outlive the notice that it was made from.
struct TesselEvent {
    using Code = std::string_view;

    // These texts are compared character by character with the code that the extension sends. A
    // change in a single letter's case ends the match without any error.
    static constexpr Code TESSEL_INTERSTITIAL_ADS_AVAILABLE = "onInterstitialAdsAvailable";
    static constexpr Code TESSEL_INTERSTITIAL_AD_DISMISSED = "onInterstitialAdDismissed";
    static constexpr Code TESSEL_INTERSTITIAL_AD_FAILED = "onInterstitialAdFailed";
    // The codes of rewarded adverts come in groups of five, one group for each kind, and
    // RewardedAdCodes gathers such a group.
    static constexpr Code TESSEL_SUCCESS_REWARDED_AD_READY = "onSuccessRewardedAdReady";
    static constexpr Code TESSEL_SUCCESS_REWARDED_AD_UNAVAILABLE = "onSuccessRewardedAdUnavailable";
    static constexpr Code TESSEL_SUCCESS_REWARDED_AD_DISMISSED = "onSuccessRewardedAdDismissed";
    static constexpr Code TESSEL_SUCCESS_REWARDED_AD_FAILED = "onSuccessRewardedAdFailed";
    static constexpr Code TESSEL_SUCCESS_REWARD_GRANTED = "onSuccessRewardGranted";
    static constexpr Code TESSEL_HELPER_REWARDED_AD_READY = "onHelperRewardedAdReady";
    static constexpr Code TESSEL_HELPER_REWARDED_AD_UNAVAILABLE = "onHelperRewardedAdUnavailable";
    static constexpr Code TESSEL_HELPER_REWARDED_AD_DISMISSED = "onHelperRewardedAdDismissed";
    static constexpr Code TESSEL_HELPER_REWARDED_AD_FAILED = "onHelperRewardedAdFailed";
    static constexpr Code TESSEL_HELPER_REWARD_GRANTED = "onHelperRewardGranted";
    static constexpr Code TESSEL_NEUTRAL_REWARDED_AD_READY = "onNeutralRewardedAdReady";
    static constexpr Code TESSEL_NEUTRAL_REWARDED_AD_UNAVAILABLE = "onNeutralRewardedAdUnavailable";
    static constexpr Code TESSEL_NEUTRAL_REWARDED_AD_DISMISSED = "onNeutralRewardedAdDismissed";
    static constexpr Code TESSEL_NEUTRAL_REWARDED_AD_FAILED = "onNeutralRewardedAdFailed";
    static constexpr Code TESSEL_NEUTRAL_REWARD_GRANTED = "onNeutralRewardGranted";
    static constexpr Code TESSEL_VIRTUAL_CURRENCY_GRANTED = "onVirtualCurrencyGranted";
    static constexpr Code TESSEL_MULTIPLAYER_GAME_STARTED = "onMultiplayerGameStarted";
    static constexpr Code TESSEL_MULTIPLAYER_GAME_ENDED = "onMultiplayerGameEnded";
    static constexpr Code TESSEL_COMMAND_RESULT_RECEIVED = "onCommandResultReceived";
    static constexpr Code TESSEL_SHOWMOREGAMES_DISMISSED = "onShowMoreGamesDismissed";

    std::string type;   // one of the codes
    std::string param;  // of a "ready" notice: the filter name under which the advert is shown
    bool bubbles = false;
    bool cancelable = false;
};

// The notices of one kind of rewarded advert.
struct RewardedAdCodes {
    // The tables below fill these by position, and all five have the same type, so a swapped pair
    // would still compile and would report, say, a failure as a dismissal.
    TesselEvent::Code ready, unavailable, dismissed, failed, granted;
};

inline constexpr RewardedAdCodes kSuccessAdCodes = {
    TesselEvent::TESSEL_SUCCESS_REWARDED_AD_READY,     TesselEvent::TESSEL_SUCCESS_REWARDED_AD_UNAVAILABLE,
    TesselEvent::TESSEL_SUCCESS_REWARDED_AD_DISMISSED, TesselEvent::TESSEL_SUCCESS_REWARDED_AD_FAILED,
    TesselEvent::TESSEL_SUCCESS_REWARD_GRANTED,
};
inline constexpr RewardedAdCodes kHelperAdCodes = {
    TesselEvent::TESSEL_HELPER_REWARDED_AD_READY,     TesselEvent::TESSEL_HELPER_REWARDED_AD_UNAVAILABLE,
    TesselEvent::TESSEL_HELPER_REWARDED_AD_DISMISSED, TesselEvent::TESSEL_HELPER_REWARDED_AD_FAILED,
    TesselEvent::TESSEL_HELPER_REWARD_GRANTED,
};

class TesselEventTarget : public marrowick::Mortal {
public:
    // Listens to one code for as long as this target lives.
    void addEventListener(TesselEvent::Code type, std::function<void(const TesselEvent&)> listener) {
        // Every listener is connected to the one signal and filters by type itself. The type is
        // copied into a string because the view passed in may refer to text that is gone by the
        // time an event comes.
        m_events.Connect(*this, [type = std::string(type), listener = std::move(listener)](const TesselEvent& event) {
            if (event.type == type) listener(event);
        });
    }
    // The event goes to the listeners of all codes, and those of another type ignore it, so a code
    // that nobody listens to passes without effect.
    void dispatchEvent(const TesselEvent& event) { m_events.Emit(event); }

private:
    marrowick::Signal<const TesselEvent&> m_events;
};

}  // namespace com::qzr::sorvent
