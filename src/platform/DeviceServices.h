// What a phone offers beyond the Host: native extensions, the in-app store and the social network.
//
// The host owns all of them, for at least as long as the run. Their notices arrive between frames, never inside the
// call that caused them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Host.h"
#include "platform/Signal.h"

namespace marrowick {

// An argument or the result of an extension call.
struct ExtensionValue {
    ExtensionValue() = default;
    ExtensionValue(bool flag) : value(flag) {}
    ExtensionValue(int number) : value(number) {}
    ExtensionValue(double number) : value(number) {}
    ExtensionValue(std::string_view text) : value(std::string(text)) {}
    ExtensionValue(std::optional<std::string_view> text) {
        if (text) value = std::string(*text);
    }
    ExtensionValue(const char* text) = delete;  // it would become a flag

    // Nothing when the value is of another type.
    template <class T>
    std::optional<T> As() const {
        const T* held = std::get_if<T>(&value);
        return held ? std::optional<T>(*held) : std::nullopt;
    }
    bool IsTrue() const { return As<bool>().value_or(false); }

    std::variant<std::monostate, bool, int, double, std::string> value;
};

struct StatusNotice {
    std::string code;
    std::string level;  // what it means depends on the code
};

// The bridge to one native extension.
class Extension : public Interface {
public:
    // Empty for a call that has no result or has gone wrong.
    virtual ExtensionValue Call(std::string_view name, std::span<const ExtensionValue> arguments) = 0;

    Signal<const StatusNotice&> status;
};

// The current host's extension of that id. Null when the device lacks it.
Extension* OpenExtension(std::string_view id);

// Does nothing, and gives an empty value, when there is no bridge.
template <class... Arguments>
ExtensionValue CallExtension(Extension* bridge, std::string_view name, const Arguments&... arguments) {
    if (!bridge) return {};
    return bridge->Call(name, std::array<ExtensionValue, sizeof...(arguments)>{ExtensionValue(arguments)...});
}

struct ProductDetails {
    std::string price;  // as it is written in the player's country
};

struct StoreNotice {
    enum class Kind {
        Initialised,
        InitialiseFailed,
        Restored,
        RestoreFailed,
        Purchased,
        AlreadyOwned,
        PurchaseFailed,
        Consumed,
        ConsumeFailed,
    };

    Kind kind;
    std::string product;  // of a purchase or a consume
};

// Sells one-time products. One that was bought stays owned, also over a restart, until it is consumed.
class InAppStore : public Interface {
public:
    // Each of these is answered by one notice.
    virtual void Initialise(std::string_view licenceKey) = 0;
    virtual void Restore(std::span<const std::string_view> products) = 0;
    virtual void Purchase(std::string_view product) = 0;
    virtual void Consume(std::string_view product) = 0;

    // These are known once the product has been restored.
    virtual std::optional<ProductDetails> Details(std::string_view product) const = 0;
    virtual bool Owns(std::string_view product) const = 0;

    Signal<const StoreNotice&> notice;
};

class SocialNetwork : public Interface {
public:
    virtual bool SupportsFacebook() const = 0;
    virtual void InitialiseFacebook(std::string_view applicationId, std::string_view addressSuffix) = 0;
};

// Each gives null for what the device lacks.
class DeviceServices : public Interface {
public:
    virtual Extension* OpenExtension(std::string_view id) = 0;
    virtual SocialNetwork* OpenSocialNetwork() = 0;
    virtual InAppStore* OpenStore() = 0;
};

}  // namespace marrowick
