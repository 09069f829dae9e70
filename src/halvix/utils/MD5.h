// The digest of RFC 1321, with which the portal's requests are signed.
#pragma once

#include <string>
#include <string_view>

namespace marrowick::halvix {

struct MD5 {
    // 32 lower-case hexadecimal digits.
    static std::string hash(std::string_view text);
};

}  // namespace marrowick::halvix
