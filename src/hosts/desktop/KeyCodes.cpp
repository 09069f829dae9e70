#include "hosts/desktop/KeyCodes.h"

namespace marrowick {

namespace {

// Keys whose numbers in SDL and whose codes both run on without a gap.
struct KeyRun {
    int first;
    int firstCode;
    int count = 1;
};

// clang-format off
constexpr KeyRun kBySymbol[] = {
    {SDLK_a, 'A', 26},       {SDLK_0, '0', 10},        {SDLK_F1, 112, 12},     {SDLK_KP_1, 97, 9},
    {SDLK_KP_0, 96},         {SDLK_KP_MULTIPLY, 106},  {SDLK_KP_PLUS, 107},    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},   {SDLK_KP_DIVIDE, 111},    {SDLK_KP_ENTER, 13},    {SDLK_RETURN, 13},
    {SDLK_BACKSPACE, 8},     {SDLK_TAB, 9},            {SDLK_ESCAPE, 27},      {SDLK_SPACE, 32},
    {SDLK_LSHIFT, 16},       {SDLK_RSHIFT, 16},        {SDLK_LCTRL, 17},       {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},         {SDLK_RALT, 18},          {SDLK_PAUSE, 19},       {SDLK_CAPSLOCK, 20},
    {SDLK_PAGEUP, 33},       {SDLK_PAGEDOWN, 34},      {SDLK_END, 35},         {SDLK_HOME, 36},
    {SDLK_LEFT, 37},         {SDLK_UP, 38},            {SDLK_RIGHT, 39},       {SDLK_DOWN, 40},
    {SDLK_INSERT, 45},       {SDLK_DELETE, 46},        {SDLK_SEMICOLON, 186},  {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188, 4},    {SDLK_BACKQUOTE, 192},    {SDLK_LEFTBRACKET, 219, 3},  {SDLK_QUOTE, 222},
};
// clang-format on

// Where a layout has other letters, or signs on its row of digits, the key's place decides.
constexpr KeyRun kByPlace[] = {{SDL_SCANCODE_A, 'A', 26}, {SDL_SCANCODE_1, '1', 9}, {SDL_SCANCODE_0, '0'}};

template <size_t Size>
std::optional<int> Find(const KeyRun (&runs)[Size], int key) {
    for (const KeyRun& run : runs) {
        if (key >= run.first && key < run.first + run.count) return run.firstCode + key - run.first;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> KeyCodeOf(const SDL_Keysym& key) {
    const std::optional<int> code = Find(kBySymbol, key.sym);
    return code ? code : Find(kByPlace, key.scancode);
}

}  // namespace marrowick
