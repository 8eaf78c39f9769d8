#include "retrieval/parsed_code_file.h"

#include <algorithm>
#include <charconv>

#include "projectfiles/code_file.h"

namespace tirvo {

namespace {

bool isTrimmed(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view trimmedView(std::string_view text) {
    while (!text.empty() && isTrimmed(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isTrimmed(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Characters index (1-based) on, at most count of them, clamped as the text helpers clamp.
std::string_view part(std::string_view text, size_t index, size_t count) {
    if (index > text.size()) {
        return {};
    }
    return text.substr(index - 1, count);
}

}  // namespace

int positionValue(std::string_view field) {
    while (!field.empty() && field.front() == ' ') {
        field.remove_prefix(1);
    }
    bool negative = false;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    if (field.empty() || field.front() < '0' || field.front() > '9') {
        return 0;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) {
        return 0;
    }
    return negative ? -value : value;
}

ParsedCodeFile::ParsedCodeFile(std::vector<std::string> lines) : lines_(std::move(lines)) {
    const size_t width = kPositionWidth;
    parsed_.resize(lines_.size());
    std::vector<std::string_view> fields;
    fields.reserve(2 * lines_.size());
    for (size_t i = 0; i < lines_.size(); ++i) {
        ParsedLine& line = parsed_[i];
        line.text = lines_[i];
        line.startField = part(line.text, 1, width);
        line.endField = part(line.text, width + 1, width);
        line.codeText = part(line.text, 2 * width + 1, std::string_view::npos);
        line.code = trimmedView(line.codeText);
        line.start = positionValue(line.startField);
        line.end = positionValue(line.endField);
        fields.push_back(line.startField);
        fields.push_back(line.endField);
        byCode_[line.code].push_back(static_cast<int>(i));
    }
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    const auto rank = [&fields](std::string_view field) {
        return static_cast<int>(std::lower_bound(fields.begin(), fields.end(), field) -
                                fields.begin());
    };
    for (ParsedLine& line : parsed_) {
        line.startRank = rank(line.startField);
        line.endRank = rank(line.endField);
    }
}

const std::vector<int>& ParsedCodeFile::linesOf(std::string_view code) const {
    static const std::vector<int> kNone;
    const auto found = byCode_.find(code);
    return found == byCode_.end() ? kNone : found->second;
}

}  // namespace tirvo
