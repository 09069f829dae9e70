/*
 * Reads and writes single UTF-8 characters at the ends of a text.
 */
#include "platform/Utf8.h"

namespace marrowick {

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return '?';
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead byte's payload: for E2 82 AC the mask is 0x0F, and 2, 2 and 0x2C join to
    // 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks a sequence stays in the text and begins the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>((following == 0 ? 0 : 0xFF80 >> following) | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

}  // namespace marrowick
