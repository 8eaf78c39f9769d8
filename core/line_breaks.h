#pragma once

// Lines of a text split as the file reader splits them (at CR LF, LF or CR; a final line
// break ends the last line), their breaks found 64 bytes at a time: for the loops over every
// line of many code files.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tirvo {

// The CR and LF among the 64 bytes from data on, of which count lie in the text, as the bits
// of a word, the first byte in the lowest bit: sixteen bytes at a time where the processor
// can.
inline std::uint64_t lineBreaksIn(const char* data, size_t count) {
    if (count < 64) {
        char tail[64] = {};
        std::memcpy(tail, data, count);
        return lineBreaksIn(tail, 64);
    }
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    std::uint64_t mask = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * part));
        const auto found = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
        mask |= std::uint64_t{found} << (16 * part);
    }
    return mask;
#else
    std::uint64_t mask = 0;
    for (size_t i = 0; i < 64; ++i) {
        mask |= std::uint64_t{data[i] == '\r' || data[i] == '\n'} << i;
    }
    return mask;
#endif
}

// Calls line(begin, end) for every line of the size bytes at data, in order, with the
// offsets of its first byte and of the byte after its last.
template <typename Line>
inline void forEachLine(const char* data, size_t size, Line line) {
    size_t begin = 0;
    for (size_t block = 0; block < size; block += 64) {
        for (std::uint64_t breaks = lineBreaksIn(data + block, std::min<size_t>(64, size - block));
             breaks != 0; breaks &= breaks - 1) {
            const size_t stop = block + static_cast<size_t>(std::countr_zero(breaks));
            // The LF of a CR LF, taken with its CR.
            if (stop < begin) {
                continue;
            }
            line(begin, stop);
            begin = stop + 1;
            if (data[stop] == '\r' && begin < size && data[begin] == '\n') {
                ++begin;
            }
        }
    }
    if (begin < size) {
        line(begin, size);
    }
}

}  // namespace tirvo
