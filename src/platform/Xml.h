// XML as a tree of plain values. Safe for text from outside: any input gives a tree or an error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marrowick {

struct XmlElement {
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    // The root element. Nothing, and the reason in `error`, for text that is empty, not well-formed or nested more
    // than 64 deep.
    static std::optional<XmlElement> Parse(std::string_view text, std::string* error = nullptr);

    // Null when there is none.
    const std::string* Attribute(std::string_view attribute) const;
    const XmlElement* Child(std::string_view child) const;

    std::string name;
    Attributes attributes;
    std::string text;  // the character data that stands directly in the element
    std::vector<XmlElement> children;
};

}  // namespace marrowick
