/*
 * Answers requests with posted notices, whose kind is chosen at the time of the request from the
 * public flags and the set of owned packs. Only the notice waits: ownership and charges have
 * changed by the time it arrives.
 */
#include "hosts/sandbox/SandboxStore.h"

#include "platform/GameRun.h"

namespace marrowick {

using Kind = StoreNotice::Kind;

void SandboxStore::Initialise(std::string_view) {
    Notify(initialiseFails ? Kind::InitialiseFailed : Kind::Initialised);
}

void SandboxStore::Restore(std::span<const std::string_view>) {
    Notify(restoreFails ? Kind::RestoreFailed : Kind::Restored);
}

void SandboxStore::Purchase(std::string_view product) {
    // A held purchase is neither owned, charged nor answered until ReleasePurchases sends it
    // through here again.
    if (holdsPurchases) return m_held.push_back(std::string(product));
    // Comes before the failure test, so an owned pack gives AlreadyOwned even while purchaseFails
    // is set.
    if (Owns(product)) return Notify(Kind::AlreadyOwned, product);
    if (purchaseFails || !prices.contains(product)) return Notify(Kind::PurchaseFailed, product);
    owned.emplace(product);
    ++charges;
    Notify(Kind::Purchased, product);
}

void SandboxStore::ReleasePurchases() {
    // Must come first, or Purchase would hold them all again. Two held purchases of one pack give
    // Purchased, then AlreadyOwned, and a single charge.
    holdsPurchases = false;
    for (const std::string& product : std::exchange(m_held, {})) Purchase(product);
}

void SandboxStore::Consume(std::string_view product) {
    // With consumeFails set the erase is not reached, and the pack stays owned.
    const bool consumed = !consumeFails && owned.erase(std::string(product)) > 0;
    Notify(consumed ? Kind::Consumed : Kind::ConsumeFailed, product);
}

std::optional<ProductDetails> SandboxStore::Details(std::string_view product) const {
    const auto found = prices.find(product);
    if (found == prices.end()) return std::nullopt;
    return ProductDetails{found->second};
}

void SandboxStore::Notify(Kind kind, std::string_view product) {
    GameRun::Current().Post([this, message = StoreNotice{kind, std::string(product)}] { notice.Emit(message); });
}

}  // namespace marrowick
