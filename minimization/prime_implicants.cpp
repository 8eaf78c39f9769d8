/*
 * Finds the prime implicants of the criterion configurations by repeated merge passes in the
 * Quine–McCluskey manner. Each term is coded as two bit masks over at most 11 places: the
 * eliminated places, and the places holding a sense letter. A Merger pairs terms that differ in
 * one sense letter, level by level, by computing each partner's number instead of searching. The
 * terms left unmerged in a pass are prime, and their texts without "*", each written once, form
 * the "M = " line. Places keeps each place's two letters so that coded terms can be turned back
 * into text.
 */
#include "minimization/prime_implicants.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <unordered_set>

#include "minimization/truth_table.h"

namespace tirvo {

namespace {

// The cap keeps every place inside the uint16_t masks; the Merger's number space has 3 to the
// length entries, 177147 at 11.
constexpr size_t kMaxTermLength = 11;

// A term as two sets of places: the eliminated ones ("*") and those holding a sense letter.
struct Term {
    uint16_t stars = 0;
    uint16_t sense = 0;
};

// The letters of each place, so that terms can be told as texts again.
struct Places {
    size_t length = 0;
    std::array<char, kMaxTermLength> sense{};
    std::array<char, kMaxTermLength> other{};
};

// Only a to l and A to L are converted; any other character comes back unchanged.
char capitalOf(char c) {
    return c >= 'a' && c <= 'l' ? static_cast<char>(c - 'a' + 'A') : c;
}
char smallOf(char c) {
    return c >= 'A' && c <= 'L' ? static_cast<char>(c - 'A' + 'a') : c;
}

Places placesOf(const std::vector<std::string>& terms, Criterion criterion) {
    Places places;
    places.length = terms.empty() ? 0 : terms[0].size();
    if (places.length > kMaxTermLength) {
        throw std::invalid_argument("mergePass: a term of more than 11 places");
    }
    for (const auto& term : terms) {
        if (term.size() != places.length) {
            throw std::invalid_argument("mergePass: terms of different lengths");
        }
    }
    // Each place takes its letters from the first term without "*" there. A place that is "*" in
    // every term keeps zero characters, which textOf never reads, because merging only adds stars.
    for (size_t p = 0; p < places.length; ++p) {
        for (const auto& term : terms) {
            if (term[p] != '*') {
                const char capital = capitalOf(term[p]);
                const char small = smallOf(term[p]);
                places.sense[p] = criterion == Criterion::True ? capital : small;
                places.other[p] = criterion == Criterion::True ? small : capital;
                break;
            }
        }
    }
    return places;
}

// Bit p stands for place p; any character other than "*" that is not one of the criterion's sense
// letters counts as the other sense.
std::vector<Term> encode(const std::vector<std::string>& terms, Criterion criterion) {
    std::array<bool, 256> isSense{};
    for (const char letter : SenseLetters(criterion)) {
        isSense[static_cast<unsigned char>(letter)] = true;
    }
    std::vector<Term> coded;
    coded.reserve(terms.size());
    for (const auto& text : terms) {
        Term term;
        for (size_t p = 0; p < text.size(); ++p) {
            if (text[p] == '*') {
                term.stars |= static_cast<uint16_t>(1u << p);
            } else if (isSense[static_cast<unsigned char>(text[p])]) {
                term.sense |= static_cast<uint16_t>(1u << p);
            }
        }
        coded.push_back(term);
    }
    return coded;
}

std::string textOf(const Term& term, const Places& places) {
    std::string text(places.length, '*');
    for (size_t p = 0; p < places.length; ++p) {
        if (!(term.stars & (1u << p))) {
            text[p] = (term.sense & (1u << p)) ? places.sense[p] : places.other[p];
        }
    }
    return text;
}

struct CodedPass {
    LevelBounds bounds;
    int formed = 0;
    std::vector<size_t> unmerged;  // places in the pass's term list
};

// The merge passes of one term length. A term is found by its number among the terms of as
// many stars (its stars' rank among such sets, then its sense letters packed over the other
// places), so that a pass touches only the small table of its own terms; a partner is that
// number plus a power of two, and the merged term's number follows from it without a search.
class Merger {
public:
    explicit Merger(size_t length)
        : length_(static_cast<uint32_t>(length)),
          bits_(size_t{1} << length),
          rank_(size_t{1} << length) {
        // bits_[set] is the count of set without its lowest bit plus one; rank_ numbers the sets
        // of one count in increasing order. Region s holds, for each set of s stars, 2 to the
        // (length - s) sense patterns, so the regions add up to 3 to the length: for length 3 they
        // start at 0, 8, 20 and 26 and end at 27.
        std::vector<uint32_t> ranked(length + 1, 0);
        for (uint32_t set = 0; set < rank_.size(); ++set) {
            bits_[set] = static_cast<uint8_t>(set == 0 ? 0 : bits_[set & (set - 1)] + 1);
            rank_[set] = ranked[bits_[set]]++;
        }
        offset_.assign(length + 2, 0);
        for (size_t s = 0; s <= length; ++s) {
            offset_[s + 1] = offset_[s] + (ranked[s] << (length - s));
        }
        // The buffers start uninitialized; run fills each region it reads before reading it.
        place_ = std::make_unique_for_overwrite<int32_t[]>(offset_.back());
        formed_ = std::make_unique_for_overwrite<uint8_t[]>(offset_.back());
    }

    // Leaves the merged terms in merged; the buffers of one pass serve the next.
    CodedPass run(const std::vector<Term>& terms, std::vector<Term>& merged) {
        CodedPass pass;
        merged.clear();
        const size_t count = terms.size();
        level_.resize(count);
        for (size_t i = 0; i < count; ++i) {
            // A term's level is the count of its sense letters; partners always sit one level
            // apart.
            level_[i] = bits_[terms[i].sense];
        }
        pass.bounds = mimax(level_);
        if (pass.bounds.MaxLevel == kNoSenseLetter) {
            // One level only: nothing can merge.
            for (size_t i = 0; i < count; ++i) {
                pass.unmerged.push_back(i);
            }
            return pass;
        }

        // The terms level by level, each level in term-list order.
        const auto levels = static_cast<size_t>(pass.bounds.MaxLevel - pass.bounds.MinLevel + 1);
        // A counting sort: start_ gives each level's first slot, so order_ lists the terms by
        // level and keeps term-list order inside a level.
        start_.assign(levels + 1, 0);
        for (size_t i = 0; i < count; ++i) {
            ++start_[static_cast<size_t>(level_[i] - pass.bounds.MinLevel) + 1];
        }
        for (size_t l = 1; l < start_.size(); ++l) {
            start_[l] += start_[l - 1];
        }
        order_.resize(count);
        for (size_t i = 0; i < count; ++i) {
            order_[start_[static_cast<size_t>(level_[i] - pass.bounds.MinLevel)]++] =
                static_cast<uint32_t>(i);
        }

        std::vector<bool> starCounts(length_ + 1, false);
        for (const Term& term : terms) {
            starCounts[bits_[term.stars]] = true;
        }
        // place_ is reset only for the star counts present, and formed_ only for one more star,
        // the count every merged term has; with all places starred no merge can happen, so no
        // region follows.
        for (size_t s = 0; s <= length_; ++s) {
            if (starCounts[s]) {
                std::fill(place_.get() + offset_[s], place_.get() + offset_[s + 1], -1);
                if (s < length_) {
                    std::fill(formed_.get() + offset_[s + 1], formed_.get() + offset_[s + 2], 0);
                }
            }
        }
        packed_.resize(count);
        number_.resize(count);
        for (size_t i = 0; i < count; ++i) {
            packed_[i] = packedSense(terms[i]);
            number_[i] = base(terms[i].stars) + packed_[i];
            // Only the first copy of a repeated term is entered, so all copies share one place and
            // one merged mark.
            if (place_[number_[i]] < 0) {
                place_[number_[i]] = static_cast<int32_t>(i);
            }
        }
        // A repeated term is marked through its first copy.
        isMerged_.assign(count, 0);

        struct Partner {
            int32_t index;
            uint32_t position;
            uint32_t rank;
        };
        std::array<Partner, kMaxTermLength> partners{};
        const uint32_t all = (1u << length_) - 1;
        for (const uint32_t i : order_) {
            // The top level has no higher partner.
            if (level_[i] >= pass.bounds.MaxLevel) {
                continue;
            }
            const Term& term = terms[i];
            const uint32_t letters = all & ~term.stars;
            size_t found = 0;
            for (uint32_t other = letters & ~term.sense; other != 0; other &= other - 1) {
                const auto position = static_cast<uint32_t>(std::countr_zero(other));
                const uint32_t rank = bits_[letters & ((1u << position) - 1)];
                // A partner has the same stars and one more sense letter at position, which sets
                // bit rank of the packed sense. With length 3, a star at place 2 and a sense
                // letter at place 0 only, base is 8 + (2 << 2) = 16 and packed is 1, giving 17;
                // for place 1 the rank is 1, so the partner is number 19, the term with sense
                // letters at places 0 and 1.
                const int32_t j = place_[number_[i] + (uint32_t{1} << rank)];
                if (j >= 0) {
                    // Partners in the order of the higher level's terms.
                    size_t at = found++;
                    while (at > 0 && partners[at - 1].index > j) {
                        partners[at] = partners[at - 1];
                        --at;
                    }
                    partners[at] = Partner{j, position, rank};
                }
            }
            for (size_t k = 0; k < found; ++k) {
                const Partner& partner = partners[k];
                // Both sides are marked through their first copies, so a term that merges with any
                // partner is never reported as unmerged.
                isMerged_[static_cast<size_t>(place_[number_[i]])] = 1;
                isMerged_[static_cast<size_t>(partner.index)] = 1;
                // formed counts every pairing, even one that yields a term already formed in this
                // pass.
                ++pass.formed;
                const auto stars = static_cast<uint16_t>(term.stars | (1u << partner.position));
                // The merged term drops bit rank from the packed sense: bits below it stay and
                // bits above move down one. In the example, packed 1 stays 1, and base for stars
                // at places 1 and 2 is 20 + (2 << 1) = 24, so the merged term is number 25.
                const uint32_t below = packed_[i] & ((1u << partner.rank) - 1);
                const uint32_t above = (packed_[i] >> (partner.rank + 1)) << partner.rank;
                const uint32_t mergedNumber = base(stars) + (below | above);
                // formed_ keeps a term reached through two pairings from being listed twice; the
                // merged term keeps the lower term's sense, since the new star covers both
                // letters.
                if (!formed_[mergedNumber]) {
                    formed_[mergedNumber] = 1;
                    merged.push_back(Term{stars, term.sense});
                }
            }
        }
        // Unmerged terms come out in level order, and each copy of an unmerged repeated term is
        // listed.
        for (const uint32_t i : order_) {
            if (!isMerged_[static_cast<size_t>(place_[number_[i]])]) {
                pass.unmerged.push_back(i);
            }
        }
        return pass;
    }

private:
    uint32_t base(uint32_t stars) const {
        const uint32_t count = bits_[stars];
        return offset_[count] + (rank_[stars] << (length_ - count));
    }
    // The sense letters over the places without "*", packed together.
    uint32_t packedSense(const Term& term) const {
        // rank advances only past places without "*", so the sense bits close up: with length 3, a
        // sense letter at place 0 and a star at place 2, packed is 1.
        uint32_t packed = 0;
        uint32_t rank = 0;
        for (uint32_t p = 0; p < length_; ++p) {
            packed |= ((term.sense >> p) & 1u) << rank;
            rank += (~term.stars >> p) & 1u;
        }
        return packed;
    }

    uint32_t length_;
    std::vector<uint8_t> bits_;
    std::vector<uint32_t> rank_;
    std::vector<uint32_t> offset_;
    // Filled a region at a time, for the star counts a pass meets.
    std::unique_ptr<int32_t[]> place_;
    std::unique_ptr<uint8_t[]> formed_;
    std::vector<int> level_;
    std::vector<size_t> start_;
    std::vector<uint32_t> order_;
    std::vector<uint32_t> packed_;
    std::vector<uint32_t> number_;
    std::vector<uint8_t> isMerged_;
};

// The term without its "*".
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

}  // namespace

std::string_view SenseLetters(Criterion criterion) {
    return criterion == Criterion::True ? ConditionLetters : SmallLetters;
}

std::vector<SplitConfiguration> Wandel(const std::vector<std::string>& configurations,
                                       int CriterionCol) {
    std::vector<SplitConfiguration> split;
    split.reserve(configurations.size());
    const auto at = static_cast<size_t>(CriterionCol - 1);
    for (const auto& configuration : configurations) {
        SplitConfiguration entry;
        entry.reduced = configuration;
        // A column outside 1 to the configuration's length leaves the criterion letter 0 and the
        // configuration whole.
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
        // Letter 0 marks a configuration without the column, and such a configuration is never
        // chosen.
        if (entry.criterionLetter != 0 && sense.find(entry.criterionLetter) != std::string::npos) {
            chosen.push_back(std::move(entry.reduced));
        }
    }
    return chosen;
}

LevelBounds mimax(const std::vector<int>& LetterCount) {
    LevelBounds bounds;
    // Starting below 0 makes an empty list give kNoSenseLetter; any list whose largest level is 0
    // gives it too, and MinLevel is then not computed. 100 exceeds every level of at most 11
    // places.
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

// One pass over text terms, with the same coding as a pass of findPrimeImplicants; a repeated
// unmerged term comes back once per copy.
MergePass mergePass(const std::vector<std::string>& terms, Criterion criterion) {
    const Places places = placesOf(terms, criterion);
    Merger merger(places.length);
    std::vector<Term> merged;
    const CodedPass coded = merger.run(encode(terms, criterion), merged);
    MergePass pass;
    pass.bounds = coded.bounds;
    pass.formed = coded.formed;
    pass.merged.reserve(merged.size());
    for (const Term& term : merged) {
        pass.merged.push_back(textOf(term, places));
    }
    for (const size_t i : coded.unmerged) {
        pass.unmerged.push_back(terms[i]);
    }
    return pass;
}

PrimeImplicantSearch findPrimeImplicants(const std::vector<std::string>& criterionConfigurations,
                                         Criterion criterion) {
    PrimeImplicantSearch search;
    const Places places = placesOf(criterionConfigurations, criterion);
    const auto allStars = static_cast<uint16_t>((1u << places.length) - 1);
    Merger merger(places.length);
    std::vector<Term> terms = encode(criterionConfigurations, criterion);
    std::vector<Term> merged;
    std::vector<std::string> dlist;
    // Each pass feeds its merged terms to the next, until a pass forms none.
    while (!terms.empty()) {
        if (terms.size() == 1 && terms[0].stars == allStars) {
            // Every configuration has the criterion: no condition is left to name.
            search.reductionImpossible = true;
            return search;
        }
        const CodedPass pass = merger.run(terms, merged);
        PassSummary summary;
        summary.termCount = static_cast<int>(terms.size());
        summary.bounds = pass.bounds;
        summary.mergedCount = static_cast<int>(merged.size());
        summary.formed = pass.formed;
        for (const size_t i : pass.unmerged) {
            // The terms a pass leaves unmerged are prime implicants, gathered pass by pass in
            // level order.
            summary.unmerged.push_back(textOf(terms[i], places));
            dlist.push_back(implicantOf(summary.unmerged.back()));
        }
        search.passes.push_back(std::move(summary));
        // The swap reuses the old term list as the next pass's output buffer, which run clears.
        terms.swap(merged);
    }
    search.ImplicantLine = "M = ";
    // The views point into dlist, which no longer changes. They keep the first of any repeated
    // implicant text, and every implicant written is followed by " + ", the last one included.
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
