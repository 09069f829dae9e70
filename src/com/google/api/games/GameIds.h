// The ids of leaderboards and achievements, looked up by name in an XML document of `string` elements.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/GameRun.h"
#include "platform/Xml.h"

namespace com::google::api::games {

class GameIds {
public:
    GameIds() = delete;

    static void initialize(marrowick::XmlElement xml) { sm_xml = std::move(xml); }
    // The text of the first `string` element whose `name` attribute is that name. Nothing when there is none.
    static std::optional<std::string> getIdByName(std::string_view name);

private:
    static inline marrowick::RunStatic<marrowick::XmlElement> sm_xml;
};

}  // namespace com::google::api::games
