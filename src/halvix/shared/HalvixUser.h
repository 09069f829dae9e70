// The signed-in player and the variables that the portal keeps for them, each read from a reply's `ok` element.
#pragma once

#include "halvix/shared/HalvixResponse.h"

namespace marrowick::halvix {

struct HalvixUser : HalvixResponse {
    HalvixUser(int replyStatus, const XmlElement& ok);

    int user_id = 0;
    std::string username;
    int coins = 0;
    int xp = 0;
    int rank = 0;
};

struct HalvixUserVar : HalvixResponse {
    HalvixUserVar(int replyStatus, const XmlElement& ok);

    std::string name;
    std::string value;
};

}  // namespace marrowick::halvix
