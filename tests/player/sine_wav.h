/*
 * Builds a WAV file in memory for the player's tests: a 44-byte RIFF header followed by the
 * samples of a sine tone, all little-endian, lasting the asked milliseconds.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace tirvo::testing {

// A recording for the player's tests: 16-bit PCM, mono, 8000 Hz, a 440 Hz tone.
inline std::string sineWav(int milliseconds) {
    constexpr std::uint32_t kRate = 8000;
    // put writes value's low bytes first, little-endian as WAV requires; with 2 bytes only the low
    // 16 bits go out.
    auto put = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    // For 3000 ms: 8000 × 3000 / 1000 = 24000 samples and 48000 data bytes.
    const std::uint32_t samples = kRate * static_cast<std::uint32_t>(milliseconds) / 1000;
    const std::uint32_t dataBytes = samples * 2;
    std::string wav = "RIFF";
    // The RIFF size counts everything after this field: 36 header bytes plus the data.
    put(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(wav, 16, 4);
    put(wav, 1, 2);  // PCM
    put(wav, 1, 2);  // mono
    put(wav, kRate, 4);
    // Byte rate 16000 and block align 2 follow from one channel of 2-byte samples at 8000 Hz.
    put(wav, kRate * 2, 4);
    put(wav, 2, 2);
    put(wav, 16, 2);
    wav += "data";
    put(wav, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const auto sample =
            static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * t));
        // The cast to uint16_t keeps the two's-complement bits of negative samples for put.
        put(wav, static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}

}  // namespace tirvo::testing
