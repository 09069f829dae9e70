// The game's one entry to the device's services: sign-in and the leaderboard, analytics, the social network and the
// store that sells the coin packs. Off the mobile edition it is inert, so callers need not test the edition.
//
// A pack is consumed only once its coins have been paid and have reached the disk. Until then the store keeps it as
// owned, also over a restart, and buying it again pays it out without charge.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DeviceServices.h"

namespace marrowick {

class GoogleAPI : public Mortal {
public:
    static constexpr int TRANSACTION_FAILED = 0;
    static constexpr int TRANSACTION_SUCCESS = 1;
    static constexpr int IAP_ITEM_COIN_PACK_1 = 1;
    static constexpr int IAP_ITEM_COIN_PACK_2 = 2;
    static constexpr int IAP_ITEM_COIN_PACK_3 = 3;

    static GoogleAPI& Instance();
    // Asking for the instance is what sets the services up.
    void Load() {}

    void BeginLogon();
    bool IsConnected() const;
    // For a player who is not signed in this starts a sign-in instead, and `closed` is dropped.
    void ShowLeaderboard(std::function<void()> closed = {});
    // Dropped while the player is not signed in.
    void SubmitScore(double score);

    void ReportGameEvent(std::string_view name);
    void SendFacebookEvent();
    // The set-up has already done this where the device can.
    void InitiailiseFacebook() {}

    // As it is written in the player's country; "NULL" while the store has not told.
    std::string GetPriceForItem(int index) const;
    // The callback gets a TRANSACTION_ result, at once when no purchase can start. On success it pays the coins and
    // calls Model::Save(true); if it saves nothing, the pack stays owned. A second purchase replaces the first.
    void BuyItem(int index, std::function<void(int)> callback);

    std::function<void()> leaderboardCloseCallback;

private:
    static constexpr int kNoItem = -1;
    static constexpr std::array<std::string_view, 3> m_items = {"coinpack1", "coinpack2", "coinpack3"};

    // The item's place in the lists, if the index names one.
    static std::optional<size_t> PlaceOf(int index);

    void SetUp();
    void HandleStoreNotice(const StoreNotice& notice);
    bool IsBeingBought(std::string_view product) const;
    void PayPurchase();
    void AnswerPurchase(int result);
    void ReadRestoredProducts();
    void AdvanceConsumeQueue();

    InAppStore* m_store = nullptr;
    bool m_storeInitialised = false;
    std::function<void(int)> m_callback;
    int m_currentItem = kNoItem;
    std::array<std::optional<ProductDetails>, m_items.size()> m_itemDetails;
    std::array<bool, m_items.size()> m_paid{};  // in this run, and not yet consumed
    size_t m_consumeQueueIndex = 0;
};

}  // namespace marrowick
