#pragma once

#include "platform/casetable.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillmend {

// Forward search ignoring case in text that is mostly UTF-8 and sometimes not. The keyword is
// read as a sequence of units: each valid UTF-8 sequence is a character, every other byte is a
// byte on its own. A character matches any character of the same Unicode simple case folding
// ("MÜLLER" finds "müller", "ΣΟΦΊΑ" finds "σοφία", "s" finds "ſ"); a byte on its own matches the
// bytes the locale's upper-casing table (LocaleUpperTable) gives the same upper case, as the
// single-byte search always did. Built once per keyword and reused for every text.
//
// A match need not be as long as the keyword: "k" is one byte, KELVIN SIGN three. Callers that
// search in overlapping blocks overlap them by MaxMatchSize() - 1.
//
// The search first looks at candidates (a byte that can start the keyword and one that can end
// it) and compares the keyword there, which is fast on text but costs text x keyword when every
// place is a candidate ("aaa...b" in "aaaa..."). Once comparing has cost more than a few times
// the text passed, the rest is searched in linear time: Knuth-Morris-Pratt over the text's
// characters, each case folded (or, for a keyword of bytes that are not UTF-8, its bytes
// upper-cased). A keyword that mixes UTF-8 characters with such bytes keeps the candidate search.
class TCaseFoldSearcher {
public:
    explicit TCaseFoldSearcher(std::string_view keyword);

    // Offset of the first occurrence in text, or npos. An empty keyword is found at 0.
    size_t Find(std::string_view text) const;
    bool Empty() const { return FUnits.empty(); }
    // The longest byte sequence a match can be.
    size_t MaxMatchSize() const { return FMaxMatch; }
    // Whether the keyword is printable ASCII (space to tilde), so no match holds a line end or NUL.
    bool PrintableAscii() const { return FPrintableAscii; }

    static constexpr size_t npos = std::string_view::npos;

private:
    // One unit of the keyword: the byte sequences of text it matches, none a prefix of another.
    struct TUnit {
        std::vector<std::string> Forms;
    };

    bool MatchesAt(const unsigned char* at, const unsigned char* end, size_t* Compared = nullptr) const;
    bool OverBudget(size_t& Work, size_t Compared, size_t Passed) const;
    size_t FindLinear(const unsigned char* hay, size_t from, size_t n) const;
    bool OddFormAt(const unsigned char* at, const unsigned char* end) const;
    size_t FindScalar(const unsigned char* hay, size_t from, size_t n) const;
    template <int Width, bool Odd> size_t FindByEnds(const unsigned char* hay, size_t n) const;

    std::vector<TUnit> FUnits;
    size_t FMaxMatch = 0;
    bool FPrintableAscii = true;
    // Candidates: a byte that can start the first unit, and (for a match made of each unit's
    // usual form, FSpan bytes long) a byte that can end the last unit FSpan - 1 bytes further.
    std::array<bool, 256> FCanStart {};
    size_t FSpan = 0;
    std::array<unsigned char, 4> FFirst {};
    std::array<unsigned char, 4> FLast {};
    int FEndsWidth = 0; // 2 or 4 variants compared per end; 0: no vector scan
    // Forms of another length than their unit's usual one (ſ for s, KELVIN SIGN for k): rare in
    // text, so a match holding one is looked for only where such a form stands.
    std::vector<std::string> FOddForms;
    std::array<unsigned char, 4> FOddLeads {};
    bool FHasOdd = false;
    // The linear search: one key per unit (its case folding, or its byte's upper case) and
    // the Knuth-Morris-Pratt failure table over them.
    enum class TLinear { None, Characters, Bytes };
    TLinear FLinear = TLinear::None;
    std::vector<int32_t> FKeys;
    std::vector<size_t> FFailure;
    std::array<unsigned char, 256> FUpper {};
};

} // namespace quillmend
