/*
 * Writes a reply as numbered lines of debug text, to the debug text field when there is one and to
 * the device log otherwise. log works only with debugging enabled; it masks a copy of the reply,
 * then walks the copy's children between a start and an end message. The numbers come from one
 * shared counter, which clear resets along with the field.
 */
#include "halvix/utils/Logger.h"

#include "display/TextField.h"
#include "halvix/HalvixAPI.h"
#include "halvix/shared/ReplyValues.h"
#include "platform/Format.h"

namespace marrowick::halvix {
namespace {

constexpr size_t kFieldBytes = 16384;  // older lines have long scrolled out of sight

std::string Numbered(std::string_view text) { return Format("[{}] {}", Logger::line.Value()++, text); }

void Write(std::string_view text) {
    if (HalvixAPI::debugTextField.Value()) return Logger::logTextField(text);
    CurrentHost().device.Log(Numbered(text));
}

void MaskTokens(XmlElement& node) {
    for (XmlElement& element : node.children) {
        // Replacing the whole element also drops its attributes and children.
        if (element.name == "u") element = {.name = "u", .text = "********"};
        MaskTokens(element);
    }
}

void WriteChildren(const XmlElement& node) {
    for (const XmlElement& element : node.children) {
        if (element.name == "ok") {
            // The ok element serves as a wrapper here, so its children are written without a
            // heading.
            WriteChildren(element);
        } else if (element.children.size() + (element.text.empty() ? 0 : 1) > 1) {
            Write(element.name + ": ");
            WriteChildren(element);
        } else {
            std::string text = element.name + ": " + ContentOf(element) + (element.attributes.empty() ? "" : " ");
            for (const auto& [name, value] : element.attributes) text += Format("{}: {}, ", name, value);
            Write(text);
        }
    }
}

}  // namespace

void Logger::log(const XmlElement& root, std::string_view functionName) {
    if (!HalvixAPI::enableDebugging) return;
    // The masking is done on a copy, so the caller's reply keeps its values.
    XmlElement masked = root;
    MaskTokens(masked);
    Write(Format("**FUNCTION {} STARTED**", functionName));
    WriteChildren(masked);
    Write(Format("**FUNCTION {} COMPLETED**", functionName));
}

void Logger::logTextField(std::string_view text) {
    TextField* field = HalvixAPI::debugTextField.Value();
    if (!field) return;
    const std::string all = Format("{}{}\n", field->Text(), Numbered(text));
    // Keeps the last 16384 bytes: of 16400, the first 16 go, even if that cuts into a line.
    field->SetText(std::string_view(all).substr(all.size() - std::min(all.size(), kFieldBytes)));

    // The last line stands at the foot of the box, and the oldest leave it at the top.
    TextStyle style = field->Style();
    style.valign = TextStyle::Align::End;
    style.overflow = TextStyle::Overflow::Cut;
    field->SetStyle(style);
}

void Logger::clear() {
    TextField* field = HalvixAPI::debugTextField.Value();
    if (!field) return;
    field->SetText("");
    line = 0;
}

}  // namespace marrowick::halvix
