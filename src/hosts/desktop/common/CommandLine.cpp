/*
 * Parses arguments against a table of declared options, each of which checks and stores its own
 * value through a callback. Options must be added, and operands enabled, before Parse runs. Parse
 * works from left to right and throws at the first error, so the options before it have already
 * taken effect. DeviceOptions fills the table with callbacks that write to its own fields.
 */
#include "hosts/desktop/common/CommandLine.h"

#include <algorithm>
#include <iostream>

#include "hosts/desktop/common/Program.h"
#include "platform/Format.h"
#include "platform/Settings.h"

namespace marrowick {

namespace {

constexpr int kLargestScreen = 8192;

}  // namespace

CommandLine::CommandLine(std::string_view program, std::string_view about) : m_program(program), m_about(about) {}

bool CommandLine::Parse(int argc, char** argv) const {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            PrintHelp();
            return false;
        }
        if (argument == "--version") {
            std::cout << m_program << ' ' << settings::VERSION << '\n';
            return false;
        }
        // Only arguments without a leading dash count as operands; a mistyped option still ends in
        // an error.
        if (m_operands && !argument.starts_with('-')) {
            m_operands->emplace_back(argument);
            continue;
        }

        // Without an equals sign the position is npos, and substr then takes the whole argument as
        // the name.
        const size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const auto option = std::find_if(m_options.begin(), m_options.end(), [&](auto& o) { return o.name == name; });
        if (option == m_options.end()) throw UsageError(Format("unknown option '{}'; see --help", argument));

        std::string_view value;
        if (equals != std::string_view::npos) {
            // An empty value name marks a plain switch, so even `--sandbox=` is refused.
            if (option->value.empty()) throw UsageError(Format("{} takes no value", name));
            value = argument.substr(equals + 1);
        } else if (!option->value.empty()) {
            // The next argument is taken as the value whatever it looks like, even with a leading
            // dash, and the loop then passes over it.
            if (++i == argc) throw UsageError(Format("{} needs a value: {}", name, option->value));
            value = argv[i];
        }
        if (!option->accept(value)) {
            throw UsageError(Format("bad value '{}' for {}; expected {}", value, name, option->value));
        }
    }
    return true;
}

std::string CommandLine::HelpLine(std::string_view term, std::string_view help) {
    return Format("  {:<24}{}\n", term, help);
}

void CommandLine::PrintHelp() const {
    std::cout << m_about << "\noptions:\n";
    for (const Option& option : m_options)
        std::cout << HelpLine(Format("{} {}", option.name, option.value), option.help);
    std::cout << HelpLine("--help", "print this help") << HelpLine("--version", "print the version");
}

// The callbacks hold `this`, so this object must stay in place and outlive every Parse of the
// command line.
void DeviceOptions::AddTo(CommandLine& commandLine) {
    // Of two `--edition` options the later wins, since each call assigns `mobile` afresh.
    commandLine.Add({"--edition", "web|mobile", "the edition to play (default: web)", [this](std::string_view value) {
                         mobile = value == "mobile";
                         return mobile || value == "web";
                     }});
    commandLine.Add({"--screen", "WxH", "the size of the screen (default: 1024x768)", [this](std::string_view value) {
                         // The text is split at the first x, and each side must be wholly a number
                         // from 1 to kLargestScreen. So 1024x768 gives 1024 and 768, while
                         // 1024x768x2 fails on its second part, "768x2".
                         const size_t cross = value.find('x');
                         screenChosen = true;
                         return cross != std::string_view::npos &&
                                ReadInteger(value.substr(0, cross), screenWidth, 1, kLargestScreen) &&
                                ReadInteger(value.substr(cross + 1), screenHeight, 1, kLargestScreen);
                     }});
    commandLine.Add({"--data-dir", "DIR", "the folder of the saves", [this](std::string_view value) {
                         dataDir = value;
                         return !value.empty();
                     }});
    // The assignment yields true, which also tells Parse that the option is accepted.
    commandLine.Add({"--sandbox", "", "stand in for the device's advert, games and store services",
                     [this](std::string_view) { return sandbox = true; }});
}

}  // namespace marrowick
