// The transport of the portal's calls: a signed form goes out, XML comes back.
//
// The portal checks the signature, so the common fields, their order and the signed text are a contract with it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameRun.h"
#include "platform/Xml.h"

namespace marrowick::halvix {

// A field of a request, its value written as it is sent and signed.
struct KeyValue {
    KeyValue(std::string_view name, std::string_view text) : key(name), value(text) {}
    KeyValue(std::string_view name, int number) : key(name), value(std::to_string(number)) {}
    KeyValue(std::string_view name, double number);

    std::string key;
    std::string value;
};
using KeyValues = std::vector<KeyValue>;

class HalvixServerBridge {
public:
    // A longer reply counts as a failure. A full scoreboard is about a hundredth of this.
    static constexpr size_t kMaxReplyBytes = 1 << 20;

    HalvixServerBridge() = delete;

    // Adds the common fields and the signature to the list, and posts it. The callback is given the root of the reply,
    // which is blank for an empty reply. It never runs after a failure, or for a reply that is not XML.
    static void send(KeyValues& keyValues, std::function<void(const XmlElement& root)> callback,
                     std::string_view functionName);

    // The portal's sign-in token: the last one that a reply carried.
    static inline RunStatic<std::string> u;
};

}  // namespace marrowick::halvix
