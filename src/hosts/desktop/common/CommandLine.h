// The options of the native programs. Each is declared once, with its help; a value follows as `--name VALUE` or
// `--name=VALUE`.
#pragma once

#include <charconv>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marrowick {

class CommandLine {
public:
    struct Option {
        std::string_view name;
        std::string_view value;  // what the help calls it; empty when the option takes none
        std::string_view help;
        std::function<bool(std::string_view value)> accept;  // false for a bad value
    };

    // `about` opens the help. Every program has --help and --version.
    CommandLine(std::string_view program, std::string_view about);

    void Add(Option option) { m_options.push_back(std::move(option)); }
    // Lets through the arguments that are no options, which are otherwise an error.
    void CollectOperands(std::vector<std::string>& operands) { m_operands = &operands; }

    // False when it has answered --help or --version, and nothing is left to do. Throws UsageError.
    bool Parse(int argc, char** argv) const;

    static std::string HelpLine(std::string_view term, std::string_view help);

private:
    void PrintHelp() const;

    std::string_view m_program;
    std::string_view m_about;
    std::vector<Option> m_options;
    std::vector<std::string>* m_operands = nullptr;
};

// What kind of device the game is played on.
struct DeviceOptions {
    void AddTo(CommandLine& commandLine);

    bool mobile = false;
    int screenWidth = 1024;
    int screenHeight = 768;
    bool screenChosen = false;
    std::optional<std::filesystem::path> dataDir;
    bool sandbox = false;
};

// Sets `number` when the whole text spells an integer from `least` to `most`.
template <class Integer>
bool ReadInteger(std::string_view text, Integer& number, std::type_identity_t<Integer> least,
                 std::type_identity_t<Integer> most) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) return false;
    number = value;
    return true;
}

}  // namespace marrowick
