// How the native programs give up: with one line on standard error, and an exit status that tells whose fault it was.
#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace marrowick {

// The program cannot go on here. The message says what to do about it.
struct ProgramError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The command line is wrong. The message names the argument.
struct UsageError : ProgramError {
    using ProgramError::ProgramError;
};

// The exit status of `body`: 0 when it returns, 2 for a UsageError, 1 for any other failure.
int RunProgram(std::string_view name, const std::function<void()>& body);

// Discards standard error while it lives. Drivers complain there at length of every device that they probe in vain.
class HushedDrivers {
public:
    HushedDrivers();
    ~HushedDrivers();
    HushedDrivers(const HushedDrivers&) = delete;
    HushedDrivers& operator=(const HushedDrivers&) = delete;

private:
    int m_standardError;
};

}  // namespace marrowick
