/*
 * Ignores case in raw bytes by mapping each one through a 256-entry table that is built on first
 * use and shared from then on. Upper-casing, searching and replacing all go through that table, so
 * they agree on which bytes count as the same letter. The searcher prepares the needle and its
 * shifts once, and ReplaceAllIgnoreCase reuses one searcher for all its hits.
 */
#include "platform/ansi.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace {

TUpperTable gUpper;
std::once_flag gUpperOnce;

// toupper follows the C locale in force at this moment; since call_once completes this a single
// time, a locale set later leaves the table as it is.
void BuildTable()
{
    for (int c = 0; c < 256; ++c)
        gUpper[static_cast<size_t>(c)] = static_cast<unsigned char>(std::toupper(c));
}

} // namespace

void InitAnsiUpperTable() { std::call_once(gUpperOnce, BuildTable); }

const TUpperTable& AnsiUpperTable()
{
    InitAnsiUpperTable();
    return gUpper;
}

std::string AnsiUpperCase(std::string_view text)
{
    const TUpperTable& up = AnsiUpperTable();
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(up[static_cast<unsigned char>(c)]);
    return out;
}

TCaseInsensitiveSearcher::TCaseInsensitiveSearcher(std::string_view needle)
    : FUpper(AnsiUpperTable()), FNeedle(AnsiUpperCase(needle))
{
    const size_t m = FNeedle.size();
    // A byte not found in the needle before its last place lets the search jump the whole needle.
    // For "ABCA" (m = 4) the loop gives A 3, B 2 and C 1, and later places overwrite earlier ones.
    // The last byte is left out, as its shift would be 0 and Find would stand still.
    FShift.fill(m == 0 ? 1 : m);
    // A text byte shifts by the distance of its upper-cased value from the needle's end; every
    // byte that upper-cases to the same value shares the entry, so both cases are covered.
    for (size_t i = 0; i + 1 < m; ++i) {
        const unsigned char u = static_cast<unsigned char>(FNeedle[i]);
        for (int c = 0; c < 256; ++c)
            if (FUpper[static_cast<size_t>(c)] == u)
                FShift[static_cast<size_t>(c)] = m - 1 - i;
    }
}

size_t TCaseInsensitiveSearcher::Find(std::string_view text) const
{
    const size_t m = FNeedle.size();
    if (m == 0)
        return 0;
    if (text.size() < m)
        return npos;
    const auto* hay = reinterpret_cast<const unsigned char*>(text.data());
    const auto* ndl = reinterpret_cast<const unsigned char*>(FNeedle.data());
    const unsigned char last = ndl[m - 1];
    for (size_t pos = 0; pos + m <= text.size();) {
        const unsigned char tail = hay[pos + m - 1];
        if (FUpper[tail] == last) {
            size_t j = 0;
            while (j + 1 < m && FUpper[hay[pos + j]] == ndl[j])
                ++j;
            if (j + 1 >= m)
                return pos;
        }
        pos += FShift[tail];
    }
    return npos;
}

std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return std::string(text);
    const TCaseInsensitiveSearcher searcher(from);
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t hit = searcher.Find(text.substr(pos));
        if (hit == TCaseInsensitiveSearcher::npos)
            break;
        out.append(text, pos, hit);
        out.append(to);
        // Goes on behind the replaced bytes, so what was inserted is not searched again: "a" to
        // "aa" in "ba" gives "baa" and ends.
        pos += hit + from.size();
    }
    out.append(text.substr(std::min(pos, text.size())));
    return out;
}
