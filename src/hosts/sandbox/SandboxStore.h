// A stand-in for the in-app store, with the three coin packs on sale. No money goes anywhere.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/DeviceServices.h"

namespace marrowick {

class SandboxStore : public InAppStore {
public:
    void Initialise(std::string_view licenceKey) override;
    void Restore(std::span<const std::string_view> products) override;
    // A pack is owned from this call on, as one is that has been paid for before the game hears of it.
    void Purchase(std::string_view product) override;
    void Consume(std::string_view product) override;
    std::optional<ProductDetails> Details(std::string_view product) const override;
    bool Owns(std::string_view product) const override { return owned.contains(product); }

    // Answers the purchases that have been held, and holds no more.
    void ReleasePurchases();

    std::map<std::string, std::string, std::less<>> prices = {
        {"coinpack1", "$0.99"}, {"coinpack2", "$4.99"}, {"coinpack3", "$9.99"}};
    std::set<std::string, std::less<>> owned;  // buying one of these is answered with "already owned"
    int charges = 0;                           // how often the player would have paid

    bool initialiseFails = false;
    bool restoreFails = false;
    bool purchaseFails = false;
    bool consumeFails = false;
    bool holdsPurchases = false;  // as a store does that takes its time

private:
    void Notify(StoreNotice::Kind kind, std::string_view product = {});

    std::vector<std::string> m_held;
};

}  // namespace marrowick
