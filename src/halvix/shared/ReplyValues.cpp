/*
 * Turns the elements and texts of an XML reply into plain values, so that callers can chain
 * lookups without testing for null. A lookup that finds nothing yields a shared blank element or
 * an empty view. An element that holds others is written back out as markup by a recursive helper.
 */
#include "halvix/shared/ReplyValues.h"

#include <limits>

#include "halvix/utils/Texts.h"
#include "platform/Format.h"

namespace marrowick::halvix {
namespace {

std::string EscapeForXml(std::string_view text, bool inAttribute) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            // Only attribute values are written between double quotes, so a quote in plain text
            // can stand as it is.
            case '"': escaped += inAttribute ? "&quot;" : "\""; break;
            default: escaped += c;
        }
    }
    return escaped;
}

void AppendMarkup(std::string& markup, const XmlElement& element) {
    markup += '<' + element.name;
    for (const auto& [name, value] : element.attributes)
        markup += Format(" {}=\"{}\"", name, EscapeForXml(value, true));
    if (element.text.empty() && element.children.empty()) {
        markup += "/>";
        return;
    }
    markup += '>' + EscapeForXml(element.text, false);
    for (const XmlElement& child : element.children) AppendMarkup(markup, child);
    markup += "</" + element.name + '>';
}

}  // namespace

const XmlElement& ChildOf(const XmlElement& element, std::string_view name) {
    const XmlElement* child = element.Child(name);
    return child ? *child : blankXML;
}

std::string_view AttributeOf(const XmlElement& element, std::string_view name) {
    const std::string* value = element.Attribute(name);
    return value ? *value : std::string_view();
}

std::string ContentOf(const XmlElement& element) {
    if (element.children.empty()) return element.text;
    std::string markup;
    AppendMarkup(markup, element);
    return markup;
}

double ReadNumber(std::string_view text) {
    text = Trimmed(text);
    return text.empty() ? 0 : ParseNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

std::vector<std::string_view> Pieces(std::string_view text, char separator, size_t limit) {
    std::vector<std::string_view> pieces;
    // Running up to and including the size gives a trailing separator its empty piece. With "a,,b"
    // the starts are 0, 2 and 3, giving "a", an empty piece and "b"; the next start, 5, is past
    // the size of 4.
    for (size_t start = 0; start <= text.size() && pieces.size() < limit; start += pieces.back().size() + 1) {
        pieces.push_back(text.substr(start, text.find(separator, start) - start));
    }
    return pieces;
}

}  // namespace marrowick::halvix
