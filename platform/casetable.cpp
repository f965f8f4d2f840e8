/*
 * Searches raw bytes ignoring case, with one upper-casing table that is built once and then shared
 * by all searchers. The constructor upper-cases the needle, works out its shifts and decides which
 * of two search methods fits it. Find settles the empty needle and the too short text, then passes
 * the rest to that method; both return the first occurrence. Text is mapped byte by byte while it
 * is compared, so it is not copied.
 */
#include "platform/casetable.h"

#include <cctype>
#include <mutex>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quillmend {

namespace {

TUpperTable gUpper;
std::once_flag gUpperOnce;

// The (one or two) bytes that upper-case to u; false when there are more.
bool CaseVariants(const TUpperTable& upper, unsigned char u, std::array<unsigned char, 2>& variants)
{
    // For u = 'A' in a plain ASCII table this collects 'A' and 'a'. A third byte mapping to u ends
    // the search with false, since the scan compares with two values per end.
    size_t count = 0;
    for (int c = 0; c < 256; ++c) {
        if (upper[static_cast<size_t>(c)] != u)
            continue;
        if (count == variants.size())
            return false;
        variants[count++] = static_cast<unsigned char>(c);
    }
    // A byte without a second case, such as a digit, fills both slots, so the scan can compare
    // with both without asking how many there are.
    if (count == 1)
        variants[1] = variants[0];
    return count > 0;
}

// Reads the C locale of the moment, which is why the locale has to be set before the first use of
// the table.
void BuildTable()
{
    for (int c = 0; c < 256; ++c)
        gUpper[static_cast<size_t>(c)] = static_cast<unsigned char>(std::toupper(c));
}

} // namespace

void InitLocaleUpperTable()
{
    std::call_once(gUpperOnce, BuildTable);
}

const TUpperTable& LocaleUpperTable()
{
    InitLocaleUpperTable();
    return gUpper;
}

std::string LocaleUpperCase(std::string_view text)
{
    const TUpperTable& up = LocaleUpperTable();
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(up[static_cast<unsigned char>(c)]);
    return out;
}

TCaseInsensitiveSearcher::TCaseInsensitiveSearcher(std::string_view needle)
    : FUpper(LocaleUpperTable())
    , FNeedle(LocaleUpperCase(needle))
{
    const size_t m = FNeedle.size();
    // For "ABCA" (m = 4) the loop below leaves A 3, B 2 and C 1, and 4 for bytes not in the
    // needle. The last byte gets no entry of its own there, so no shift is 0 and the search moves
    // on each time.
    FShift.fill(m == 0 ? 1 : m);
    // A text byte shifts by the distance of its upper-cased value from the needle's end; every
    // byte that upper-cases to the same value shares the entry, so both cases are covered.
    for (size_t i = 0; i + 1 < m; ++i) {
        const unsigned char u = static_cast<unsigned char>(FNeedle[i]);
        for (int c = 0; c < 256; ++c)
            if (FUpper[static_cast<size_t>(c)] == u)
                FShift[static_cast<size_t>(c)] = m - 1 - i;
    }
#ifdef __SSE2__
    // The test of m comes first because front() and back() need a needle that is not empty.
    // Without SSE2 FByEnds stays false and Find takes FindHorspool.
    FByEnds = m > 0 && CaseVariants(FUpper, static_cast<unsigned char>(FNeedle.front()), FFirst)
        && CaseVariants(FUpper, static_cast<unsigned char>(FNeedle.back()), FLast);
#endif
}

size_t TCaseInsensitiveSearcher::Find(std::string_view text) const
{
    if (FNeedle.empty())
        return 0;
    if (text.size() < FNeedle.size())
        return npos;
    // Both methods rely on the checks above: they compute m - 1, which would wrap around for an
    // empty needle.
    return FByEnds ? FindByEnds(text) : FindHorspool(text);
}

// The caller makes sure that at least FNeedle.size() bytes can be read from at.
bool TCaseInsensitiveSearcher::MatchesAt(const unsigned char* at) const
{
    const auto* ndl = reinterpret_cast<const unsigned char*>(FNeedle.data());
    for (size_t j = 0; j < FNeedle.size(); ++j)
        if (FUpper[at[j]] != ndl[j])
            return false;
    return true;
}

size_t TCaseInsensitiveSearcher::FindByEnds(std::string_view text) const
{
    const size_t m = FNeedle.size();
    const size_t n = text.size();
    const auto* hay = reinterpret_cast<const unsigned char*>(text.data());
    size_t pos = 0;
#ifdef __SSE2__
    // Bit i of the mask: the text at pos + i starts with a variant of the first byte and has a
    // variant of the last byte m - 1 further on. Only those positions are compared in full.
    const __m128i first0 = _mm_set1_epi8(static_cast<char>(FFirst[0]));
    const __m128i first1 = _mm_set1_epi8(static_cast<char>(FFirst[1]));
    const __m128i last0 = _mm_set1_epi8(static_cast<char>(FLast[0]));
    const __m128i last1 = _mm_set1_epi8(static_cast<char>(FLast[1]));
    // The second load ends at pos + m - 1 + 16, so this bound keeps both loads inside the text.
    // With m = 3 and n = 40 the blocks at 0 and 16 are taken, and the loop below tries 32 to 37.
    for (; pos + m - 1 + 16 <= n; pos += 16) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + pos));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + pos + m - 1));
        const __m128i candidates
            = _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(heads, first0), _mm_cmpeq_epi8(heads, first1)),
                _mm_or_si128(_mm_cmpeq_epi8(tails, last0), _mm_cmpeq_epi8(tails, last1)));
        // Takes the lowest set bit first, so the earliest match in the block is returned; mask &=
        // mask - 1 clears the bit just tried.
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(candidates)); mask != 0; mask &= mask - 1) {
            const size_t at = pos + static_cast<size_t>(__builtin_ctz(mask));
            if (MatchesAt(hay + at))
                return at;
        }
    }
#endif
    // Tries the positions left over when no full block fits any more, one at a time.
    for (; pos + m <= n; ++pos)
        if (MatchesAt(hay + pos))
            return pos;
    return npos;
}

size_t TCaseInsensitiveSearcher::FindHorspool(std::string_view text) const
{
    const size_t m = FNeedle.size();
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
        // The shift depends on the text byte under the needle's end, whether or not the rest was
        // compared. Searching "abc" in "abxabc", the 'x' at 2 shifts by 3, and the match at 3 is
        // found next.
        pos += FShift[tail];
    }
    return npos;
}

} // namespace quillmend
