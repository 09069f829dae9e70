// What the stand-ins for native extensions share: a record of the calls, and notices that wait for the next frame.
#pragma once

#include <string>
#include <vector>

#include "platform/DeviceServices.h"

namespace marrowick {

class SandboxExtension : public Extension {
public:
    ExtensionValue Call(std::string_view name, std::span<const ExtensionValue> arguments) final;
    void Notify(std::string_view code, std::string_view level = {});

    std::vector<std::string> calls;  // each as `name("text", 1, true, none)`

protected:
    virtual ExtensionValue Answer(std::string_view name, std::span<const ExtensionValue> arguments) = 0;
};

}  // namespace marrowick
