/*
 * Writes each call down before the derived class's Answer sees it, so the record also holds names
 * that Answer ignores.
 */
#include "hosts/sandbox/SandboxExtension.h"

#include "platform/Format.h"
#include "platform/GameRun.h"

namespace marrowick {
namespace {

// The overloads for an empty value and a text win over the template, which leaves the other kinds
// to Format.
struct Describe {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(auto value) const { return Format("{}", value); }
};

}  // namespace

ExtensionValue SandboxExtension::Call(std::string_view name, std::span<const ExtensionValue> arguments) {
    std::string list;
    for (const ExtensionValue& argument : arguments) {
        if (!list.empty()) list += ", ";
        list += std::visit(Describe(), argument.value);
    }
    calls.push_back(Format("{}({})", name, list));
    return Answer(name, arguments);
}

void SandboxExtension::Notify(std::string_view code, std::string_view level) {
    // Copies both texts, as the views may no longer be valid when the notice goes out.
    GameRun::Current().Post(
        [this, notice = StatusNotice{std::string(code), std::string(level)}] { status.Emit(notice); });
}

}  // namespace marrowick
