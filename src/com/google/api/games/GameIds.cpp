/*
 * Searches the direct children of the stored document in order and copies out the first match,
 * without looking into deeper elements.
 */
#include "com/google/api/games/GameIds.h"

namespace com::google::api::games {

std::optional<std::string> GameIds::getIdByName(std::string_view name) {
    for (const marrowick::XmlElement& element : sm_xml.Value().children) {
        const std::string* elementName = element.Attribute("name");
        if (element.name == "string" && elementName && *elementName == name) return element.text;
    }
    return std::nullopt;
}

}  // namespace com::google::api::games
