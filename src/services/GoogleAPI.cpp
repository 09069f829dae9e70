/*
 * Connects the game to sign-in, leaderboards, tracking and purchases on a mobile device. Purchases
 * advance by store notices: a bought pack starts a restore and answers the waiting callback, the
 * restore's notice reads the details and starts the consuming, and each consume notice moves on to
 * the next pack. A pack is consumed only once its callback has flushed a store and every snapshot
 * is on the disk, so it is not used up before its reward is saved.
 */
#include "services/GoogleAPI.h"

#include "com/google/api/games/Games.h"
#include "model/Model.h"
#include "model/Utils.h"

namespace marrowick {
namespace {

using com::google::api::games::Games;

constexpr int kTrackingNumber = 30;
constexpr std::string_view kNoPrice = "NULL";

}  // namespace

GoogleAPI& GoogleAPI::Instance() { return GameRun::Singleton<GoogleAPI>(&GoogleAPI::SetUp); }

// Without a bridge, which only this opens, every call of Games is quiet.
void GoogleAPI::SetUp() {
    if (!Utils::IsMobile()) return;
    Games::initialize();
    Games::addStatusEventListener(*this, [this](const StatusNotice& notice) {
        if (notice.code != Games::kWindowClosed) return;
        // The callback is taken out before it runs, so it can show the leaderboard again with a
        // new one, and a second notice calls nothing.
        if (const auto closed = std::exchange(leaderboardCloseCallback, nullptr)) closed();
    });
    Games::promptUserToSignInOnStartup(true);
    Games::start();

    DeviceServices* services = CurrentHost().services;
    SocialNetwork* social = services ? services->OpenSocialNetwork() : nullptr;
    // Without a social network, tracking and the store are not set up either.
    if (!social) return;
    if (social->SupportsFacebook()) social->InitialiseFacebook(settings::SOCIAL_APP_ID, "");
    Games::InitialiseTracking(settings::TRACKING_ID, kTrackingNumber);

    m_store = services->OpenStore();
    if (!m_store) return;
    // Connected before Initialise, so that its notice finds a listener.
    m_store->notice.Connect(*this, [this](const StoreNotice& notice) { HandleStoreNotice(notice); });
    m_store->Initialise(settings::STORE_LICENCE_KEY);
}

void GoogleAPI::BeginLogon() { Games::beginUserInitiatedSignIn(); }

bool GoogleAPI::IsConnected() const { return Games::isSignedIn(); }

void GoogleAPI::ShowLeaderboard(std::function<void()> closed) {
    // When nobody is signed in, this only starts the sign-in; the callback is dropped and never
    // called.
    if (!IsConnected()) return BeginLogon();
    leaderboardCloseCallback = std::move(closed);
    Games::Leaderboards.show(Utils::leaderbordId);
}

void GoogleAPI::SubmitScore(double score) {
    if (IsConnected()) Games::Leaderboards.submitScore(Utils::leaderbordId, score);
}

void GoogleAPI::ReportGameEvent(std::string_view name) { Games::ReportGameEvent(name); }

void GoogleAPI::SendFacebookEvent() { Games::LogFacebookEvent(); }

std::optional<size_t> GoogleAPI::PlaceOf(int index) {
    if (index < IAP_ITEM_COIN_PACK_1 || index > IAP_ITEM_COIN_PACK_3) return std::nullopt;
    return index - IAP_ITEM_COIN_PACK_1;
}

std::string GoogleAPI::GetPriceForItem(int index) const {
    const auto place = PlaceOf(index);
    return place && m_itemDetails[*place] ? m_itemDetails[*place]->price : std::string(kNoPrice);
}

void GoogleAPI::BuyItem(int index, std::function<void(int)> callback) {
    // Stored before the checks, so that a refusal reaches the new callback through AnswerPurchase.
    // A callback still waiting from an earlier purchase is replaced without an answer.
    m_currentItem = index;
    m_callback = std::move(callback);
    const auto place = PlaceOf(index);
    if (!place || !m_storeInitialised) return AnswerPurchase(TRANSACTION_FAILED);
    m_store->Purchase(m_items[*place]);
}

void GoogleAPI::HandleStoreNotice(const StoreNotice& notice) {
    using Kind = StoreNotice::Kind;
    switch (notice.kind) {
        case Kind::Initialised:
            m_storeInitialised = true;
            m_store->Restore(m_items);
            break;
        case Kind::Restored: ReadRestoredProducts(); break;
        case Kind::Purchased:
        case Kind::AlreadyOwned:
            // The restore's notice starts the consuming, and comes after this event's save has been written.
            m_store->Restore(m_items);
            if (IsBeingBought(notice.product)) PayPurchase();
            break;
        case Kind::PurchaseFailed:
            if (IsBeingBought(notice.product)) AnswerPurchase(TRANSACTION_FAILED);
            break;
        case Kind::Consumed:
            for (size_t place = 0; place < m_items.size(); ++place) {
                // The next purchase of this pack has to be paid again before it may be consumed.
                if (m_items[place] == notice.product) m_paid[place] = false;
            }
            AdvanceConsumeQueue();
            break;
        case Kind::ConsumeFailed: AdvanceConsumeQueue(); break;
        case Kind::InitialiseFailed:
        case Kind::RestoreFailed: break;
    }
}

// The answer to a purchase that was replaced must not pay the pack that replaced it.
bool GoogleAPI::IsBeingBought(std::string_view product) const {
    const auto place = PlaceOf(m_currentItem);
    return place && m_items[*place] == product;
}

void GoogleAPI::PayPurchase() {
    // Taken before the answer, which resets m_currentItem.
    const size_t place = *PlaceOf(m_currentItem);
    const Stores& stores = Model::Instance().GetStores();
    const int flushes = stores.FlushCount();
    AnswerPurchase(TRANSACTION_SUCCESS);
    // A callback whose window has been closed in the meantime pays nothing and saves nothing.
    if (stores.FlushCount() != flushes) m_paid[place] = true;
}

void GoogleAPI::AnswerPurchase(int result) {
    // Both fields are cleared before the callback runs, so it can begin another purchase without
    // losing it.
    m_currentItem = kNoItem;
    if (const auto callback = std::exchange(m_callback, nullptr)) callback(result);
}

void GoogleAPI::ReadRestoredProducts() {
    for (size_t place = 0; place < m_items.size(); ++place) m_itemDetails[place] = m_store->Details(m_items[place]);
    m_consumeQueueIndex = 0;
    AdvanceConsumeQueue();
}

// Starts at most one consume and leaves the rest to its notice. The index moves on first, so a
// pack that fails is not tried twice in a round. A pack passed over because a snapshot still waits
// keeps its paid mark, and the next restore starts again from the first pack.
void GoogleAPI::AdvanceConsumeQueue() {
    while (m_consumeQueueIndex < m_items.size()) {
        const size_t place = m_consumeQueueIndex++;
        if (m_paid[place] && m_store->Owns(m_items[place]) && Model::Instance().GetStores().AllWritten()) {
            return m_store->Consume(m_items[place]);
        }
    }
}

}  // namespace marrowick
