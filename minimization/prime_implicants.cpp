#include "minimization/prime_implicants.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <unordered_set>

#include "minimization/truth_table.h"

namespace tirvo {

namespace {

constexpr size_t kMaxTermLength = 11;

// A term as a number in base 3, one digit a place: 0 a letter of the other sense, 1 a sense
// letter, 2 "*". Its partners and its merged terms are then sums, looked up in flat tables
// of 3^11 entries instead of comparing every pair of neighbouring levels.
enum Digit : uint8_t { kOther = 0, kSense = 1, kStar = 2 };

std::array<uint8_t, 256> digitsOf(Criterion criterion) {
    std::array<uint8_t, 256> digits{};
    for (const char letter : SenseLetters(criterion)) {
        digits[static_cast<unsigned char>(letter)] = kSense;
    }
    digits[static_cast<unsigned char>('*')] = kStar;
    return digits;
}

constexpr std::array<uint32_t, kMaxTermLength + 1> kPowersOf3 = [] {
    std::array<uint32_t, kMaxTermLength + 1> powers{};
    uint32_t power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 3;
    }
    return powers;
}();

}  // namespace

std::string_view SenseLetters(Criterion criterion) {
    return criterion == Criterion::True ? ConditionLetters : SmallLetters;
}

int termLevel(std::string_view term, Criterion criterion) {
    const std::string_view sense = SenseLetters(criterion);
    int level = 0;
    for (const char c : term) {
        if (sense.find(c) != std::string_view::npos) {
            ++level;
        }
    }
    return level;
}

std::vector<SplitConfiguration> Wandel(const std::vector<std::string>& configurations,
                                       int CriterionCol) {
    std::vector<SplitConfiguration> split;
    split.reserve(configurations.size());
    const auto at = static_cast<size_t>(CriterionCol - 1);
    for (const auto& configuration : configurations) {
        SplitConfiguration entry;
        entry.reduced = configuration;
        if (CriterionCol >= 1 && at < configuration.size()) {
            entry.criterionLetter = configuration[at];
            entry.reduced.erase(at, 1);
        }
        split.push_back(std::move(entry));
    }
    return split;
}

std::vector<std::string> criterionConfigurations(const std::vector<std::string>& configurations,
                                                 int CriterionCol, Criterion criterion) {
    const std::string_view sense = SenseLetters(criterion);
    std::vector<std::string> chosen;
    for (auto& entry : Wandel(configurations, CriterionCol)) {
        if (entry.criterionLetter != 0 && sense.find(entry.criterionLetter) != std::string::npos) {
            chosen.push_back(std::move(entry.reduced));
        }
    }
    return chosen;
}

LevelBounds mimax(const std::vector<int>& LetterCount) {
    LevelBounds bounds;
    bounds.MaxLevel = -1;
    for (const int level : LetterCount) {
        bounds.MaxLevel = std::max(bounds.MaxLevel, level);
    }
    if (bounds.MaxLevel > 0) {
        bounds.MinLevel = 100;
        for (const int level : LetterCount) {
            bounds.MinLevel = std::min(bounds.MinLevel, level);
        }
    } else {
        bounds.MaxLevel = kNoSenseLetter;
    }
    return bounds;
}

MergePass mergePass(const std::vector<std::string>& terms, Criterion criterion) {
    MergePass pass;
    const size_t count = terms.size();
    const size_t length = count == 0 ? 0 : terms[0].size();
    if (length > kMaxTermLength) {
        throw std::invalid_argument("mergePass: a term of more than 11 places");
    }
    const auto digits = digitsOf(criterion);
    std::vector<uint32_t> code(count);
    std::vector<int> level(count);
    for (size_t i = 0; i < count; ++i) {
        if (terms[i].size() != length) {
            throw std::invalid_argument("mergePass: terms of different lengths");
        }
        uint32_t value = 0;
        int letters = 0;
        for (size_t p = 0; p < length; ++p) {
            const uint8_t digit = digits[static_cast<unsigned char>(terms[i][p])];
            value += digit * kPowersOf3[p];
            letters += digit == kSense ? 1 : 0;
        }
        code[i] = value;
        level[i] = letters;
    }
    pass.bounds = mimax(level);
    if (pass.bounds.MaxLevel == kNoSenseLetter) {
        // One level only: nothing can merge.
        pass.unmerged = terms;
        return pass;
    }

    // The terms level by level, each level in term-list order.
    const int levels = pass.bounds.MaxLevel - pass.bounds.MinLevel + 1;
    std::vector<size_t> start(static_cast<size_t>(levels) + 1, 0);
    for (size_t i = 0; i < count; ++i) {
        ++start[static_cast<size_t>(level[i] - pass.bounds.MinLevel) + 1];
    }
    for (size_t l = 1; l < start.size(); ++l) {
        start[l] += start[l - 1];
    }
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i) {
        order[start[static_cast<size_t>(level[i] - pass.bounds.MinLevel)]++] = i;
    }

    const size_t codes = kPowersOf3[length];
    std::vector<int> place(codes, -1);
    for (size_t i = 0; i < count; ++i) {
        if (place[code[i]] < 0) {
            place[code[i]] = static_cast<int>(i);
        }
    }
    std::vector<uint8_t> isMerged(codes, 0);
    std::vector<uint8_t> isFormed(codes, 0);

    struct Partner {
        int index;
        size_t position;
    };
    std::array<Partner, kMaxTermLength> partners{};
    for (const size_t i : order) {
        if (level[i] >= pass.bounds.MaxLevel) {
            continue;
        }
        const std::string& term = terms[i];
        size_t found = 0;
        for (size_t p = 0; p < length; ++p) {
            if (digits[static_cast<unsigned char>(term[p])] != kOther) {
                continue;
            }
            const int j = place[code[i] + kPowersOf3[p]];
            if (j >= 0) {
                // Partners in the order of the higher level's terms.
                size_t at = found++;
                while (at > 0 && partners[at - 1].index > j) {
                    partners[at] = partners[at - 1];
                    --at;
                }
                partners[at] = Partner{j, p};
            }
        }
        for (size_t k = 0; k < found; ++k) {
            const Partner& partner = partners[k];
            isMerged[code[i]] = 1;
            isMerged[code[static_cast<size_t>(partner.index)]] = 1;
            ++pass.formed;
            const uint32_t mergedCode = code[i] + 2 * kPowersOf3[partner.position];
            if (!isFormed[mergedCode]) {
                isFormed[mergedCode] = 1;
                std::string merged = term;
                merged[partner.position] = '*';
                pass.merged.push_back(std::move(merged));
            }
        }
    }
    for (const size_t i : order) {
        if (!isMerged[code[i]]) {
            pass.unmerged.push_back(terms[i]);
        }
    }
    return pass;
}

std::string implicantOf(std::string_view term) {
    std::string implicant;
    implicant.reserve(term.size());
    for (const char c : term) {
        if (c != '*') {
            implicant += c;
        }
    }
    return implicant;
}

PrimeImplicantSearch findPrimeImplicants(const std::vector<std::string>& criterionConfigurations,
                                         Criterion criterion) {
    PrimeImplicantSearch search;
    std::vector<std::string> dlist;
    for (;;) {
        const std::vector<std::string>& terms =
            search.passes.empty() ? criterionConfigurations : search.passes.back().merged;
        if (terms.empty()) {
            break;
        }
        if (terms.size() == 1 && terms[0].find_first_not_of('*') == std::string::npos) {
            search.reductionImpossible = true;
            return search;
        }
        MergePass pass = mergePass(terms, criterion);
        for (const auto& term : pass.unmerged) {
            dlist.push_back(implicantOf(term));
        }
        const bool last = pass.merged.empty();
        search.passes.push_back(std::move(pass));
        if (last) {
            break;
        }
    }
    search.ImplicantLine = "M = ";
    std::unordered_set<std::string_view> written;
    for (const auto& implicant : dlist) {
        if (written.insert(implicant).second) {
            search.implicants.push_back(implicant);
            search.ImplicantLine += implicant + " + ";
        }
    }
    return search;
}

}  // namespace tirvo
