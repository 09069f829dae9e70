// marrowick-drive plays the whole game without a window, on a virtual clock, by commands on standard input.
#include <iostream>
#include <limits>

#include "Interpreter.h"
#include "hosts/desktop/common/CommandLine.h"
#include "hosts/desktop/common/Program.h"
#include "hosts/desktop/common/SaveFolder.h"
#include "hosts/headless/driver/Driver.h"

namespace marrowick {
namespace {

constexpr std::string_view kProgram = "marrowick-drive";
constexpr std::string_view kAbout = R"(usage: marrowick-drive [options] < commands

Plays the game on a virtual clock; the same options and commands give the same run. Without --data-dir, nothing is
kept. NAME is an instance name, optionally led by names of ancestors (panelPalace/btnUpgrade). AT is a NAME, or X,Y on
the stage.

commands, one a line:
)";
// In seconds. Prepare multiplies by 1000, and the product still fits easily in 64 bits.
constexpr std::int64_t kLatestClock = 253'402'300'799;  // the end of the year 9999

struct Options {
    // The handlers keep `this`, so the object must stay where it is until the command line has
    // been parsed.
    void AddTo(CommandLine& commandLine) {
        device.AddTo(commandLine);
        commandLine.Add({"--seed", "N", "the seed of the random numbers (default: 1)", [this](std::string_view value) {
                             return ReadInteger(value, seed, 0, std::numeric_limits<std::uint64_t>::max());
                         }});
        commandLine.Add({"--clock", "UNIX_SECONDS", "the wall clock at the start", [this](std::string_view value) {
                             // emplace() puts a 0 in place for ReadInteger to overwrite, so
                             // `clock` is set only when the option is given.
                             return ReadInteger(value, clock.emplace(), 0, kLatestClock);
                         }});
    }

    // Runs while the Driver is being set up. Without --clock the host keeps the time that it has;
    // otherwise the seconds become milliseconds.
    void Prepare(HeadlessHost& host) const {
        host.device.mobile = device.mobile;
        host.seed = seed;
        if (clock) host.clock.SetNow({*clock * 1000});
    }

    DeviceOptions device;
    std::uint64_t seed = 1;
    std::optional<std::int64_t> clock;
};

// Taking the log out leaves it empty, so that each line is passed on once. It goes to standard
// error because standard output carries the answers.
void PassOnLog(HeadlessHost& host) {
    for (const std::string& line : std::exchange(host.device.log, {})) std::cerr << line << '\n';
}

void Run(int argc, char** argv) {
    const std::string about = std::string(kAbout) + Interpreter::Help();
    CommandLine commandLine(kProgram, about);
    Options options;
    options.AddTo(commandLine);
    if (!commandLine.Parse(argc, argv)) return;

    const DeviceOptions& device = options.device;
    // Null without --data-dir. The game gets a bare pointer, so this owner is declared first and
    // destroyed after it.
    const std::unique_ptr<Storage> files = device.dataDir ? OpenSaveFolder(*device.dataDir) : nullptr;
    // With `start` off, pressing the play button is left to the `start` command.
    Driver game([&](HeadlessHost& host) { options.Prepare(host); }, {.width = device.screenWidth,
                                                                     .height = device.screenHeight,
                                                                     .start = false,
                                                                     .storage = files.get(),
                                                                     .sandbox = device.sandbox});
    Interpreter interpreter(game);
    PassOnLog(game.host);
    // The log is passed on after each command, next to what caused it. A command that throws ends
    // the loop, and the lines after it are not read.
    for (std::string line; std::getline(std::cin, line); PassOnLog(game.host)) interpreter.Execute(line);
    game.Quit();
    // Once more, for whatever quitting has logged.
    PassOnLog(game.host);
}

}  // namespace
}  // namespace marrowick

int main(int argc, char** argv) {
    // Run reports failure by throwing, so the exit status is whatever RunProgram returns.
    return marrowick::RunProgram(marrowick::kProgram, [&] { marrowick::Run(argc, argv); });
}
