/*
 * Forwards to the current host's services, so a GameRun must exist while this is called.
 */
#include "platform/DeviceServices.h"

#include "platform/GameRun.h"

namespace marrowick {

Extension* OpenExtension(std::string_view id) {
    DeviceServices* services = CurrentHost().services;
    return services ? services->OpenExtension(id) : nullptr;
}

}  // namespace marrowick
