/*
 * Posts signed forms to the portal and hands the parsed XML reply to the caller. The send method
 * signs the field list in place, encodes it and posts it; one lambda then takes the reply through
 * the size check, parsing, page echo, token update and log before it runs the callback. The token
 * kept from a reply is signed into the next request.
 */
#include "halvix/network/HalvixServerBridge.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "halvix/HalvixAPI.h"
#include "halvix/shared/ReplyValues.h"
#include "halvix/utils/Logger.h"
#include "halvix/utils/MD5.h"
#include "halvix/utils/Texts.h"
#include "platform/Format.h"

namespace marrowick::halvix {
namespace {

// The signed text is the game key, then each key and value in sorted order without separators: a=1
// and b=2 give a1b2. The hash goes in after the sort, so it stands last and does not cover itself.
// The caller's list keeps these additions, so each request needs a fresh list.
void Sign(KeyValues& pairs) {
    const auto seconds = static_cast<std::int32_t>(CurrentHost().clock.Now().milliseconds / 1000);
    pairs.insert(pairs.end(), {{"ts", seconds},
                               {"u", HalvixServerBridge::u.Value()},
                               {"g", HalvixAPI::game_id.Value()},
                               {"ver", HalvixAPI::version},
                               {"x", "xml"}});
    std::sort(pairs.begin(), pairs.end(),
              [](const KeyValue& a, const KeyValue& b) { return std::tie(a.key, a.value) < std::tie(b.key, b.value); });
    std::string signedText = HalvixAPI::game_key;
    // Values are signed raw; Form escapes them only afterwards.
    for (const KeyValue& pair : pairs) signedText += pair.key + pair.value;
    pairs.emplace_back("h", MD5::hash(signedText));
}

std::string Form(const KeyValues& pairs) {
    std::string form;
    for (const KeyValue& pair : pairs) {
        if (!form.empty()) form += '&';
        form += pair.key + '=' + EscapeForForm(pair.value);
    }
    return form;
}

void ReportFailure(const std::string& description) { CurrentHost().device.Log("error: " + description); }

void EchoToPage(std::string_view markup, std::string_view functionName) {
    const auto& table = HalvixAPI::PageEchoEnabled.Value();
    const auto row = table.find(functionName);
    Page& page = CurrentHost().page;
    if (row == table.end() || !row->second || !page.Available()) return;
    page.Call(Format("handleHalvix_{}", functionName), EscapeForPage(markup));
}

}  // namespace

KeyValue::KeyValue(std::string_view name, double number) : key(name), value(NumberText(number)) {}

void HalvixServerBridge::send(KeyValues& keyValues, std::function<void(const XmlElement&)> callback,
                              std::string_view functionName) {
    Sign(keyValues);
    // The name is copied because the view may have ended when the reply arrives.
    const auto receive = [callback = std::move(callback), name = std::string(functionName)](const std::string& body) {
        if (body.size() > kMaxReplyBytes) return ReportFailure("the reply is too long");
        const std::string_view markup = Trimmed(body);
        const std::optional<XmlElement> root = markup.empty() ? blankXML : XmlElement::Parse(markup);
        if (!root) return;
        EchoToPage(markup, name);
        // Stored before the callback, so that a request sent from there is signed with the new
        // token.
        if (const XmlElement* token = root->Child("u")) u = token->text;
        Logger::log(*root, name);
        callback(*root);
    };
    CurrentHost().http.Post({std::string(HalvixAPI::api_url.Value()), Form(keyValues), "X-Halvix-Flash",
                             EscapeForHeader(HalvixAPI::host_url.Value())},
                            receive, ReportFailure);
}

}  // namespace marrowick::halvix
