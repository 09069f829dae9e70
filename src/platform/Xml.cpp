/*
 * Turns XML text into a tree of elements that own their strings. Parse first scans the markup for
 * depth, then has RapidXML parse a private copy, and Convert copies the nodes into the tree, so
 * the result outlives both the copy and the parser's document.
 */
#include "platform/Xml.h"

#include <algorithm>
#include <memory>
#include <rapidxml/rapidxml.hpp>

namespace marrowick {
namespace {

constexpr int kMaxDepth = 64;

// RapidXML recurses once for each level, so the depth is bounded before it sees the text. This walks the markup the
// way it does, so that no comment or attribute value can hide a level or close one.
bool ShallowEnough(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> kSections[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    int depth = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        const auto* section = std::find_if(std::begin(kSections), std::end(kSections),
                                           [rest](const auto& marks) { return rest.starts_with(marks.first); });
        if (section != std::end(kSections)) {
            // The search starts behind the opening mark, so that the dashes of "<!-->" do not
            // close the comment they open. A section without an end gives npos, which ends the
            // walk.
            at = text.find(section->second, at + section->first.size());
        } else if (rest.starts_with("<!")) {
            // Nothing that we read has an internal subset, and one could hide anything.
            at = text.find_first_of("[>", at);
            if (at != std::string_view::npos && text[at] == '[') return false;
        } else if (rest.starts_with("</")) {
            // Stray closing tags stop at 0; a negative depth would let as many extra levels
            // through later.
            depth = std::max(depth - 1, 0);
            at = text.find('>', at);
        } else {
            // A quote opens a value only after an equals sign, with or without white space
            // between, and a '>' inside the value does not end the tag. An unclosed quote jumps to
            // the last character, so the loop ends there.
            for (bool afterEquals = false; at < text.size() && text[at] != '>'; ++at) {
                const char c = text[at];
                if (afterEquals && (c == '"' || c == '\'')) at = std::min(text.find(c, at + 1), text.size() - 1);
                afterEquals = c == '=' || (afterEquals && (c == ' ' || c == '\t' || c == '\r' || c == '\n'));
            }
            // A tag that ends in "/>" opens no level. The 64th open level passes and the 65th is
            // refused.
            if (text[at - 1] != '/' && ++depth > kMaxDepth) return false;
        }
    }
    return true;
}

XmlElement Convert(const rapidxml::xml_node<>& node) {
    XmlElement element{.name = {node.name(), node.name_size()}};
    for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute()) {
        element.attributes.emplace_back(std::string(attribute->name(), attribute->name_size()),
                                        std::string(attribute->value(), attribute->value_size()));
    }
    for (const auto* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element) {
            element.children.push_back(Convert(*child));
        } else {
            // Text around a child is joined: "<a>x<b/>y</a>" gives a the text "xy".
            element.text.append(child->value(), child->value_size());
        }
    }
    return element;
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view text, std::string* error) {
    const auto refuse = [error](const char* reason) {
        if (error) *error = reason;
        return std::nullopt;
    };
    if (!ShallowEnough(text)) return refuse("nested too deeply");

    // RapidXML writes into the text it parses, and its nodes point into it, so this copy has to
    // live until Convert is done.
    std::string buffer(text);
    const auto document = std::make_unique<rapidxml::xml_document<>>();  // 64 KB: too much for the browser's stack
    try {
        // Without this flag RapidXML would accept "<a></b>". Comments and the XML declaration make
        // no nodes here, so they do not count as a first or second root below.
        document->parse<rapidxml::parse_validate_closing_tags>(buffer.data());
    } catch (const rapidxml::parse_error& failure) {
        return refuse(failure.what());
    }
    const auto* root = document->first_node();
    if (!root || root->type() != rapidxml::node_element) return refuse("no root element");
    if (root->next_sibling()) return refuse("more than one root element");
    return Convert(*root);
}

const std::string* XmlElement::Attribute(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

const XmlElement* XmlElement::Child(std::string_view child) const {
    const auto found =
        std::find_if(children.begin(), children.end(), [child](const auto& e) { return e.name == child; });
    return found == children.end() ? nullptr : &*found;
}

}  // namespace marrowick
