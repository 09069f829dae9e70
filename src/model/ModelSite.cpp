// Which site the program was loaded from.
#include <algorithm>

#include "model/Model.h"
#include "platform/Format.h"
#include "platform/Settings.h"

namespace marrowick {
namespace {

bool IsServedFrom(std::string_view domain) {
    constexpr std::string_view kWebLabel = "www.";
    const std::string_view host = Model::GetRealDomain();
    return host == domain || (host.starts_with(kWebLabel) && host.substr(kWebLabel.size()) == domain);
}

bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

}  // namespace

std::string_view Model::GetRealDomain() {
    constexpr std::string_view kSeparator = "://";
    const std::string_view address = CurrentHost().device.PackageAddress();
    const size_t separator = address.find(kSeparator);
    if (separator == std::string_view::npos) return {};
    const std::string_view rest = address.substr(separator + kSeparator.size());
    return rest.substr(0, rest.find('/'));
}

bool Model::IsHalvix() { return IsServedFrom(settings::PORTAL_DOMAIN) || IsServedFrom(settings::PORTAL_FILE_DOMAIN); }
bool Model::IsOrvaneWebsite() { return IsServedFrom(settings::DEVELOPER_DOMAIN); }

bool Model::IsFennick() {
    const std::string_view address = CurrentHost().device.PackageAddress();
    if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
    const std::string_view host = GetRealDomain();
    const std::string ending = Format(".{}.com", settings::OTHER_PORTAL_NAME);
    // Something must precede the ending's dot. The character test matters because GetRealDomain
    // cuts only at a slash, so a '?', '#', '@' or port colon can still be in the host.
    return host.size() > ending.size() && host.ends_with(ending) &&
           std::all_of(host.begin(), host.end(), IsHostCharacter);
}

}  // namespace marrowick
