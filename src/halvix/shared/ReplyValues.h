// How the values of a reply are read. What is missing reads as empty, as 0 or as the start of 1970.
#pragma once

#include <string>
#include <string_view>

#include "platform/Numbers.h"
#include "platform/Xml.h"

namespace marrowick::halvix {

inline const XmlElement blankXML;

// The first child of that name, or a blank element.
const XmlElement& ChildOf(const XmlElement& element, std::string_view name);
std::string_view AttributeOf(const XmlElement& element, std::string_view name);
// The element's text, or its markup when it holds other elements.
std::string ContentOf(const XmlElement& element);

// NaN for a text that is no number.
double ReadNumber(std::string_view text);
// 0 for a text that is no number.
inline int ReadInteger(std::string_view text) { return ToInt(ReadNumber(text)); }
// From seconds since 1970.
inline Date ReadDate(std::string_view text) { return {ToInt<std::int64_t>(ReadNumber(text) * 1000)}; }

inline const std::string& TextIn(const XmlElement& element, std::string_view child) {
    return ChildOf(element, child).text;
}
inline int IntegerIn(const XmlElement& element, std::string_view child) { return ReadInteger(TextIn(element, child)); }
inline Date DateIn(const XmlElement& element, std::string_view child) { return ReadDate(TextIn(element, child)); }

// Like Split, but with the empty pieces: there is always at least one. What lies beyond `limit` pieces is left out.
std::vector<std::string_view> Pieces(std::string_view text, char separator, size_t limit = std::string_view::npos);

}  // namespace marrowick::halvix
