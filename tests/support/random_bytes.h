#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace tirvo::testing {

// Bytes of no format, the same at every run: a damaged recording, for example.
inline std::string randomBytes(std::size_t count) {
    std::mt19937 random(8);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

}  // namespace tirvo::testing
