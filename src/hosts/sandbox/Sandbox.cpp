/*
 * Picks the sandbox's own adverts or games by extension id, and gives null for any other id.
 */
#include "hosts/sandbox/Sandbox.h"

#include "com/google/api/games/Games.h"
#include "com/qzr/sorvent/Tessel.h"

namespace marrowick {

Extension* Sandbox::OpenExtension(std::string_view id) {
    if (id == com::qzr::sorvent::Tessel::kExtensionId) return &adverts;
    if (id == com::google::api::games::Games::kExtensionId) return &games;
    return nullptr;
}

}  // namespace marrowick
