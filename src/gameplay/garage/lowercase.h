#pragma once

#include <cctype>
#include <string>

namespace gm {

// Analytics labels and widget names are the configuration's names in lower case.
inline std::string Lowercase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace gm
