// The base of the records that replies are turned into. A record reads its element only when the status is above 0;
// otherwise every field keeps its initial value.
#pragma once

#include <string>
#include <vector>

#include "platform/GameRun.h"
#include "platform/Xml.h"

namespace marrowick::halvix {

struct HalvixResponse {
    explicit HalvixResponse(int replyStatus) : status(replyStatus) {}

    int status;  // above 0: success; -1: answered locally, off the portal
    std::string error;
};

template <class Record>
struct HalvixList : HalvixResponse {
    using HalvixResponse::HalvixResponse;

    std::vector<Record> list;
};

}  // namespace marrowick::halvix
