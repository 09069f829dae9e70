// The debug log of the portal's replies, as numbered lines. It never shows the sign-in token.
#pragma once

#include <string_view>

#include "platform/GameRun.h"
#include "platform/Xml.h"

namespace marrowick::halvix {

struct Logger {
    // Does nothing until debugging has been set up.
    static void log(const XmlElement& root, std::string_view functionName);
    // Both do nothing without a debug text field.
    static void logTextField(std::string_view text);
    static void clear();

    // The number of the next line.
    static inline RunStatic<int> line{0};
};

}  // namespace marrowick::halvix
