// The commands of marrowick-drive. A query is answered with one flushed line on standard output, and an action with
// nothing. A command that cannot be carried out throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hosts/desktop/common/Photographer.h"

namespace marrowick {

class Driver;

class Interpreter {
public:
    explicit Interpreter(Driver& game) : m_game(game) {}

    // An empty line does nothing.
    void Execute(std::string_view line);
    // One line for each command.
    static std::string Help();

    void Shoot(const std::string& file);

private:
    Driver& m_game;
    std::optional<Photographer> m_photographer;  // most runs never need OpenGL
};

}  // namespace marrowick
