// The windows that hand out coins: the daily ladder, a palace unlock, the links that pay once, and the rate prompt.
#include "battle/Level.h"
#include "model/Model.h"
#include "model/UnlockManager.h"
#include "model/Utils.h"
#include "platform/Settings.h"
#include "services/TesselController.h"
#include "ui/windows/Window.h"

namespace marrowick {
namespace {

class DailyRewardWindow : public Window {
public:
    explicit DailyRewardWindow(const Blueprint& blueprint) : Window(blueprint) {
        const std::optional<Model::DailyOffer> offer = Model::Instance().GetDailyOffer();
        // Without an offer the day comes from the model, and a value below 0 becomes 0, so that
        // the first card is selected.
        const int today = offer ? offer->day : std::max(Model::Instance().GetDailyReward(), 0);
        for (int day = 0; day < Model::maxDailyReward; ++day) {
            // Today's is the amount offered, whatever level the city has reached since.
            const double coins =
                offer && day == today ? offer->coins : Model::Instance().ScaledToLevel(Model::dailyLadder[day]);
            // Cards count from 0 in the layout and from 1 on screen, so reward0 reads "DAY 1".
            Clip& card = Child(Format("rewards/reward{}", day));
            card.GotoAndPlay(day == today ? "selected" : "unselected");
            card.SetAlpha(day == today ? 1 : 0.5);
            card.Child<TextField>("txtValue").SetText(Utils::StringFormatNumber(coins));
            card.Child<TextField>("txtDay").SetText(Format("DAY {}", day + 1));
        }
        OfferDoubleOnMobile("btnClaim");
        OnPress("btnClaim", [this] { Claim(false); });
        OnPress("btnDouble", [this] {
            // Claim is called whatever the answer: an advert that wasn't watched still claims the
            // plain reward.
            TesselController::Instance().PlayHelperAd(Guarded([this](bool watched) { Claim(watched); }));
        });
    }

private:
    void Claim(bool doubled) {
        // The exchange lets only the first claim through. If btnClaim is pressed while an advert
        // is pending, a later answer returns here without claiming again.
        if (std::exchange(m_claimed, true)) return;
        Model::Instance().ClaimDailyReward(doubled);
        Close();
    }

    bool m_claimed = false;
};

class UnlockRewardWindow : public Window {
public:
    explicit UnlockRewardWindow(const Blueprint& blueprint) : Window(blueprint) {
        // The window needs a current unlock when it is built, since the pointer is dereferenced at
        // once.
        const Unlock& unlock = *UnlockManager::Instance().GetCurrentUnlock();
        Child<TextField>("featureType").SetText(unlock.unlockType);
        ShowBold("txtTitle", unlock.unlockTitle);
        ShowBold("txtReward", Utils::StringFormatNumber(unlock.reward.m_coins));
        Child("reward").GotoAndStop(unlock.unlockLabel);
        OfferDoubleOnMobile("btnClaim");
        // The level is copied into the action, so the press doesn't depend on the unlock object or
        // on which unlock is current by then.
        OnPress("btnClaim", [this, level = unlock.palaceLevel] {
            Close();
            Model::Instance().ClaimUnlockReward(level, false);
        });
        OnPress("btnDouble", [this, level = unlock.palaceLevel] {
            Close();
            // The window has gone by the time the advert answers, and a script may have started.
            TesselController::Instance().PlayHelperAd([level](bool watched) {
                // Unlike the daily reward, an advert that wasn't watched makes no claim here, not
                // even for the plain amount.
                if (watched) Model::Instance().ClaimUnlockReward(level, true);
            });
        });
    }
};

// One link that pays once. Its mark gives way to a thank-you.
class FreeCoinsPanel : public Clip {
public:
    // With its children out of reach of the mouse, the panel itself takes the clicks, wherever on
    // it they fall.
    explicit FreeCoinsPanel(const Blueprint& blueprint) : Clip(blueprint) { SetMouseChildren(false); }

    // The click handler keeps url as a view, so the text behind it must outlive the panel. The
    // addresses passed by FreeCoinsWindow come from settings constants.
    void Init(std::string_view owner, std::string_view linkKind, std::string_view url, double reward, bool taken,
              Action callback) {
        Child("icon").GotoAndStop(owner);
        Child<TextField>("coins").SetText(Utils::StringFormatNumber(reward, 4));
        // Any kind other than "facebook" gets the twitter mark.
        Clip& mark = linkKind == "facebook" ? m_facebook : m_twitter;
        Show(taken ? m_thanks : mark);
        On(Pointer::Click, [this, url, reward, callback = std::move(callback)] {
            // The visible thank-you doubles as the record that this panel has paid. It is shown
            // from the start for a reward already taken and after the first click otherwise, so
            // later clicks end here.
            if (m_thanks.Visible()) return;
            CurrentHost().device.OpenAddress(url);
            Model::Instance().EarnCoin(reward);
            Show(m_thanks);
            PlayPressSound();
            // Comes last, when the coins have been earned. In FreeCoinsWindow it calls the model's
            // claim for this offer and reports the event.
            callback();
        });
        if (Utils::IsMobile()) return;
        // The mark is a member of the panel, so the captured reference still holds after Init has
        // returned.
        On(Pointer::Enter, [&mark] { mark.GotoAndStop("hover"); });
        On(Pointer::Leave, [&mark] { mark.GotoAndStop("idle"); });
    }

private:
    void Show(const Clip& shown) {
        // Marks are compared by address, so the argument must be one of these three members; any
        // other clip would hide them all.
        for (Clip* mark : {&m_facebook, &m_twitter, &m_thanks}) mark->SetVisible(mark == &shown);
        Child("amount").SetVisible(&shown != &m_thanks);
    }

    Clip& m_facebook = Child("facebook");
    Clip& m_twitter = Child("twitter");
    Clip& m_thanks = Child("thanks");
};

class FreeCoinsWindow : public Window {
public:
    explicit FreeCoinsWindow(const Blueprint& blueprint) : Window(blueprint) {
        Model& model = Model::Instance();
        // The callbacks run long after this constructor, but their references lead to the model
        // and to the static table. The reward is scaled once here, so each panel pays the amount
        // it shows.
        for (const Offer& offer : kOffers) {
            Child<FreeCoinsPanel>(offer.panel)
                .Init(offer.owner, offer.linkKind, offer.url, model.ScaledToLevel(kBaseCoins), (model.*offer.taken)(),
                      [&] {
                          (model.*offer.take)();
                          TesselController::Instance().ReportGameEvent(offer.event);
                      });
        }
    }

private:
    // One row for each panel. The getter "taken" decides how the panel starts, and "take" is
    // called after its payment, so the two must speak of the same reward.
    struct Offer {
        std::string_view panel, owner, linkKind, url;
        bool (Model::*taken)() const;
        void (Model::*take)();
        std::string_view event;
    };

    static constexpr double kBaseCoins = 1000;
    static constexpr Offer kOffers[] = {
        {"facebook", "orvane", "facebook", settings::DEVELOPER_FACEBOOK, &Model::HasOrvaneFacebookRewardClaimed,
         &Model::ClaimOrvaneFacebookReward, "FreeCoinsOrvaneFacebookClaimed"},
        {"twitter", "orvane", "twitter", settings::DEVELOPER_TWITTER, &Model::HasOrvaneTwitterRewardClaimed,
         &Model::ClaimOrvaneTwitterReward, "FreeCoinsOrvaneTwitterClaimed"},
        {"sponsor", "halvix", "facebook", settings::SPONSOR_FACEBOOK, &Model::HasSponsorRewardClaimed,
         &Model::ClaimSponsorReward, "FreeCoinsSponsorClaimed"},
    };
};

class RateGameWindow : public Window {
public:
    explicit RateGameWindow(const Blueprint& blueprint) : Window(blueprint) {
        OnPress("btnNoThanks", [this] { Close(); });
        OnPress("btnRate", [this] {
            CurrentHost().device.OpenAddress(settings::STORE_PAGE);
            // The grant follows the press itself, without waiting for any answer from the store
            // page. It is saved before the window closes.
            Model::Instance().EarnCoin(kGrant);
            Model::Instance().Save();
            Close();
        });
    }

private:
    // A flat amount, not scaled to the level as the daily ladder and the links are.
    static constexpr double kGrant = 1'000'000'000;
};

const Behaviour<DailyRewardWindow> kDaily("DailyRewardWindow");
const Behaviour<UnlockRewardWindow> kUnlock("UnlockRewardWindow");
const Behaviour<FreeCoinsPanel> kFreeCoinsPanel("FreeCoinsPanel");
const Behaviour<FreeCoinsWindow> kFreeCoins("FreeCoinsWindow");
const Behaviour<RateGameWindow> kRate("RateGameWindow");

}  // namespace
}  // namespace marrowick
