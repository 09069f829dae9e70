/*
 * Turns exceptions into an exit status, and mutes standard error by swapping its file descriptor.
 */
#include "hosts/desktop/common/Program.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

namespace marrowick {

int RunProgram(std::string_view name, const std::function<void()>& body) {
    try {
        body();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}

// Works on the descriptor, so what C libraries write is discarded too. Nested objects must end in
// reverse order, or the wrong target is restored.
HushedDrivers::HushedDrivers() : m_standardError(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

HushedDrivers::~HushedDrivers() {
    dup2(m_standardError, STDERR_FILENO);
    close(m_standardError);
}

}  // namespace marrowick
