#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quillmend {

// Message text is raw bytes. Case is ignored by mapping every byte through one 256-entry
// upper-casing table made from the user's locale (toupper per byte).
using TUpperTable = std::array<unsigned char, 256>;

// Builds the table from the current C locale. The program calls it once at start, after the
// locale is set; later calls of LocaleUpperTable() reuse that table.
void InitLocaleUpperTable();
const TUpperTable& LocaleUpperTable();

std::string LocaleUpperCase(std::string_view text);

// Forward search ignoring case, over upper-cased bytes: Horspool, or where SSE2 is at hand and
// the needle's first and last bytes have at most two case variants each, a scan for both ends
// 16 positions at a time. Built once per keyword and reused for every text it is searched in.
class TCaseInsensitiveSearcher {
public:
    explicit TCaseInsensitiveSearcher(std::string_view needle);

    // Offset of the first occurrence in text, or npos. An empty needle is found at 0.
    size_t Find(std::string_view text) const;
    size_t NeedleSize() const { return FNeedle.size(); }

    static constexpr size_t npos = std::string_view::npos;

private:
    size_t FindHorspool(std::string_view text) const;
    size_t FindByEnds(std::string_view text) const;
    bool MatchesAt(const unsigned char* at) const;

    const TUpperTable& FUpper;
    std::string FNeedle; // upper-cased
    std::array<size_t, 256> FShift {};
    // The bytes that upper-case to the needle's first and to its last byte. When each has at
    // most two, candidates are found 16 positions at a time by comparing both ends at once.
    bool FByEnds = false;
    std::array<unsigned char, 2> FFirst {};
    std::array<unsigned char, 2> FLast {};
};

} // namespace quillmend
