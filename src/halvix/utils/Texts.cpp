/*
 * Converts numbers and UTF-8 text for display and for sending. The two escapes for forms and
 * headers go byte by byte and differ only in what they leave alone, while upper-casing, display
 * and the page's escape take whole characters off the front of the text until it is empty.
 */
#include "halvix/utils/Texts.h"

#include <cmath>

#include "platform/Format.h"
#include "platform/Utf8.h"

namespace marrowick::halvix {
namespace {

constexpr size_t kMaxDisplayBytes = 160;

bool IsControl(char32_t character) { return character < ' ' || (character >= 0x7F && character < 0xA0); }

bool IsAlphanumericOr(std::string_view marks, char32_t c) {
    // The test for ASCII must come before the cast, which would otherwise cut U+012A down to an
    // asterisk.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c < 0x80 && marks.find(static_cast<char>(c)) != std::string_view::npos);
}

// The test sees single bytes, so é, which is two bytes in UTF-8, becomes %C3%A9.
std::string EscapeBytes(std::string_view text, bool (*stays)(char32_t)) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        escaped += stays(byte) ? std::string(1, c) : Format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace

std::string NumberText(double number) {
    if (std::isnan(number)) return "NaN";
    // Adding 0 takes the sign off a negative zero.
    return number == std::trunc(number) ? Format("{:.0f}", number + 0.0) : Format("{}", number);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    // Once a first character is found, the search for the last cannot fail. The result is a view
    // into the given text and lives no longer than it.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::string UpperCased(std::string_view text) {
    std::string upper;
    while (!text.empty()) {
        const char32_t c = TakeCharacter(text);
        // These capitals lie 32 below their small letters. The division sign sits among them but
        // is no letter, and ß and ÿ stay as they are, since their capitals are not 32 below.
        const bool lower = (c >= 'a' && c <= 'z') || (c >= U'à' && c <= U'þ' && c != U'÷');
        AppendCharacter(upper, lower ? c - ('a' - 'A') : c);
    }
    return upper;
}

std::string ForDisplay(std::string_view text) {
    std::string shown;
    // The length is checked before a whole character is added, so the cut never splits one, and
    // the result may run a few bytes over the limit.
    while (!text.empty() && shown.size() < kMaxDisplayBytes) {
        const char32_t character = TakeCharacter(text);
        AppendCharacter(shown, IsControl(character) ? ' ' : character);
    }
    return shown;
}

std::string EscapeForForm(std::string_view text) {
    return EscapeBytes(text, [](char32_t c) { return IsAlphanumericOr("*-._", c); });
}

std::string EscapeForHeader(std::string_view text) {
    // A line break becomes %0A, so the text stays on one line of the header.
    return EscapeBytes(text, [](char32_t c) { return c >= ' ' && c <= '~'; });
}

std::string EscapeForPage(std::string_view text) {
    std::string escaped;
    while (!text.empty()) {
        const auto c = static_cast<unsigned>(TakeCharacter(text));
        if (IsAlphanumericOr("@*_+-./", c)) {
            escaped += static_cast<char>(c);
        } else if (c <= 0xFF) {
            // By character and not by byte: é is %E9 here, and € is %u20AC below.
            escaped += Format("%{:02X}", c);
        } else if (c <= 0xFFFF) {
            escaped += Format("%u{:04X}", c);
        } else {  // the page's texts are UTF-16, where this is a pair
            // U+1F600 gives %uD83D%uDE00. Subtracting 0x10000 does not touch the low ten bits, so
            // the second half can take them directly.
            escaped += Format("%u{:04X}%u{:04X}", 0xD800 + ((c - 0x10000) >> 10), 0xDC00 + (c & 0x3FF));
        }
    }
    return escaped;
}

}  // namespace marrowick::halvix
