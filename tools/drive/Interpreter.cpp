/*
 * Turns a line of text into one call on the driven game. Execute splits the line, finds the row of
 * kCommands whose usage starts with the same word, checks the number of words against that usage
 * and runs the row's function with a Call. The Call's readers convert the arguments, and they
 * throw before the game has been told to do anything. Help is made from the same table, so a new
 * row is all that a new command needs.
 */
#include "Interpreter.h"

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "hosts/desktop/common/CommandLine.h"
#include "hosts/desktop/common/Program.h"
#include "hosts/headless/driver/Driver.h"
#include "platform/Format.h"

namespace marrowick {

namespace {

constexpr double kMostSeconds = 1e12;  // well within the millisecond clock
constexpr int kLastKeyCode = 255;

// A command's arguments, and the game that it acts on.
struct Call {
    // `index` counts from the first argument, since Execute has cut off the command's name. As
    // this never returns, the readers can use their value after the check without another branch.
    [[noreturn]] void Refuse(size_t index, std::string_view expected) const {
        throw ProgramError(Format("'{}' is not {}", words[index], expected));
    }

    double Seconds(size_t index) const {
        // A word that is no number becomes -1, so that one test refuses it together with the
        // negative numbers. Zero is accepted.
        const double seconds = ParseNumber(words[index]).value_or(-1);
        if (seconds < 0 || seconds > kMostSeconds) Refuse(index, "a number of seconds");
        return seconds;
    }

    double Factor(size_t index) const {
        // Here 0 is itself out of range, and so can stand for a word that is no number.
        const double factor = ParseNumber(words[index]).value_or(0);
        if (factor <= 0) Refuse(index, "a factor above 0");
        return factor;
    }

    int KeyCode(size_t index) const {
        int code = 0;
        if (!ReadInteger(words[index], code, 0, kLastKeyCode)) Refuse(index, "a key code");
        return code;
    }

    // A word with a comma must be a point: "480,240" gives x 480 and y 240. Any other word is
    // passed on as a name, without a check that such an object exists.
    Driver::Place At(size_t index) const {
        const std::string_view word = words[index];
        const size_t comma = word.find(',');
        if (comma == std::string_view::npos) return std::string(word);
        const std::optional<double> x = ParseNumber(word.substr(0, comma));
        const std::optional<double> y = ParseNumber(word.substr(comma + 1));
        if (!x || !y) Refuse(index, "a point X,Y");
        return {*x, *y};
    }

    Interpreter& interpreter;
    Driver& game;
    // Views into the line given to Execute, so a Call must not be kept after its command has run.
    std::span<const std::string_view> words;
};

// The flush matters when the output is a pipe: a caller that waits for the answer before it sends
// its next command would otherwise wait for ever.
void Answer(std::string_view line) { std::cout << line << std::endl; }

// As a JSON string, a text with line breaks still fills just one line. Bytes that are not valid
// UTF-8 are replaced, where the default handler would throw.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The form is the one that Call::At reads, so the answer can be given back to `click` as it
// stands.
std::string PointText(std::optional<Vector2> point) {
    return point ? Format("{},{}", ToInt(std::round(point->x)), ToInt(std::round(point->y))) : "none";
}

struct Command {
    // The number of words is the number that a line must have, 3 for "drag AT AT". The argument
    // words are there for the reader of the help, except FILE.png, which Execute looks for.
    std::string_view usage;  // its name, then a word for each argument
    std::string_view help;
    // A plain function pointer keeps the table constexpr, but its lambdas can capture nothing.
    // Whatever a command needs must therefore come in the Call.
    void (*run)(const Call& call);
};

constexpr Command kCommands[] = {
    {"start", "press the play button and run until the battle screen is up", [](const Call& c) { c.game.Start(); }},
    {"wait SECONDS", "run frames", [](const Call& c) { c.game.Wait(c.Seconds(0)); }},
    {"click AT", "press and release", [](const Call& c) { c.game.Click(c.At(0)); }},
    {"hover AT", "move the pointer", [](const Call& c) { c.game.Hover(c.At(0)); }},
    {"drag AT AT", "press, move and release", [](const Call& c) { c.game.Drag(c.At(0), c.At(1)); }},
    {"pinch FACTOR AT", "zoom with two fingers", [](const Call& c) { c.game.Pinch(c.Factor(0), c.At(1)); }},
    {"key CODE", "tap the key that has this keyCode in a browser", [](const Call& c) { c.game.Key(c.KeyCode(0)); }},
    {"away SECONDS", "leave the app, move the clocks on, return", [](const Call& c) { c.game.Away(c.Seconds(0)); }},
    {"state", "print the game at a glance", [](const Call& c) { Answer(c.game.StateJson()); }},
    {"text NAME", "print a field's text", [](const Call& c) { Answer(Quoted(c.game.Text(c.words[0]))); }},
    {"visible NAME", "print true or false",
     [](const Call& c) { Answer(c.game.Visible(c.words[0]) ? "true" : "false"); }},
    {"focus", "print the tutorial arrow's target, or none", [](const Call& c) { Answer(PointText(c.game.Focus())); }},
    {"tree", "print the named objects on show, with their bounds", [](const Call& c) { Answer(c.game.TreeJson()); }},
    {"shot FILE.png", "draw the frame", [](const Call& c) { c.interpreter.Shoot(std::string(c.words[0])); }},
};

}  // namespace

void Interpreter::Execute(std::string_view line) {
    std::vector<std::string_view> words = Split(line);
    if (words.empty()) return;
    for (const Command& command : kCommands) {
        const std::vector<std::string_view> usage = Split(command.usage);
        if (usage.front() != words.front()) continue;
        // A file's name may hold spaces.
        if (usage.back() == "FILE.png" && words.size() > 2) words = {words[0], {words[1].begin(), words.back().end()}};
        // Counted after the words of a file's name are joined: "shot my film.png" splits into
        // three words and arrives here as two. Past this check the commands index their arguments
        // without testing the size.
        if (usage.size() != words.size()) throw ProgramError(Format("'{}': expected {}", line, command.usage));
        command.run({*this, m_game, std::span(words).subspan(1)});
        return;
    }
    throw ProgramError(Format("unknown command '{}'; see --help", words.front()));
}

std::string Interpreter::Help() {
    std::string help;
    for (const Command& command : kCommands) help += CommandLine::HelpLine(command.usage, command.help);
    return help;
}

// The photographer is made for the first shot and kept for the later ones.
void Interpreter::Shoot(const std::string& file) {
    if (!m_photographer) m_photographer.emplace(AssetFolder(), Driver::Assets());
    SavePng(*m_photographer->Take(m_game.GetApp().Draw()), file);
}

}  // namespace marrowick
