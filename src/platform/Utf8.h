// The characters of UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace marrowick {

// Takes the first character off a text that is not empty. A byte that begins no character gives a question mark.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

}  // namespace marrowick
