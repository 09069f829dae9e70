// What the content tables have in common.
#pragma once

#include <string_view>

namespace marrowick {

// The name of a clip, by which the battle creates it. Empty for none.
using ClipClass = std::string_view;

// The record whose `uniqueName` is the key, or null.
template <class Records>
auto FindRecord(Records& records, std::string_view key) -> decltype(&records[0]) {
    for (auto& record : records) {
        if (record.uniqueName == key) return &record;
    }
    return nullptr;
}

}  // namespace marrowick
