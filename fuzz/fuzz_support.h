#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tirvo::fuzz {

std::string_view asText(const uint8_t* data, size_t size);

// A folder of this process's own, made on first use and removed at exit, so that parallel
// runs never read each other's inputs.
const std::string& scratchFolder();

// Writes bytes as the file name in the scratch folder and returns its path.
std::string writeInput(std::string_view bytes, const std::string& name);

// Runs read; a FileError or ConversionError is a clear refusal of bad input and ends it
// quietly. Anything else escapes to libFuzzer as a finding.
void readOrRefuse(const std::function<void()>& read);

// Aborts with what does not hold, so that libFuzzer keeps the input.
void check(bool holds, const char* what);

}  // namespace tirvo::fuzz
