#pragma once
// Text from outside (a script, an option, the environment) as messages show it.
#include <string>
#include <string_view>

namespace platform {

// Printable ASCII as it stands, a backslash doubled, and every other byte (controls, escape
// sequences, anything not ASCII) as \xNN, so nothing the text holds reaches a terminal raw.
[[nodiscard]] inline std::string printable(std::string_view word) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (char ch : word) {
        auto b = static_cast<unsigned char>(ch);
        if (b == '\\') out += "\\\\";
        else if (b >= 0x20 && b < 0x7f) out += ch;
        else out += {'\\', 'x', hex[b >> 4], hex[b & 15]};
    }
    return out;
}

}  // namespace platform
