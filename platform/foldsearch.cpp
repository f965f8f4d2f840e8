#include "platform/foldsearch.h"

#include "platform/casefold.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quillmend {

namespace {

// Every character that simple case folding maps elsewhere, listed under what it folds to: the
// inverse of FoldCase, made once (a pass over all code points) and read-only afterwards.
using TFoldInverse = std::unordered_map<UChar32, std::vector<UChar32>>;

const TFoldInverse& FoldInverse()
{
    static TFoldInverse inverse;
    static std::once_flag once;
    std::call_once(once, [] {
        for (UChar32 c = 0; c <= 0x10FFFF; ++c) {
            const UChar32 folded = FoldCase(c);
            if (folded != c)
                inverse[folded].push_back(c);
        }
    });
    return inverse;
}

std::string Utf8(UChar32 c)
{
    char bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(bytes, length, U8_MAX_LENGTH, c, error);
    return error ? std::string() : std::string(bytes, static_cast<size_t>(length));
}

// The forms of text a character of the keyword matches: every character of its case folding.
std::vector<std::string> CharacterForms(UChar32 c)
{
    const UChar32 folded = FoldCase(c);
    std::vector<std::string> forms { Utf8(folded) };
    const auto others = FoldInverse().find(folded);
    if (others != FoldInverse().end())
        for (UChar32 other : others->second)
            forms.push_back(Utf8(other));
    return forms;
}

// The forms a byte of the keyword that is not part of a UTF-8 character matches: the bytes of
// the same upper case.
std::vector<std::string> ByteForms(unsigned char b)
{
    const TUpperTable& upper = LocaleUpperTable();
    std::vector<std::string> forms;
    for (int c = 0; c < 256; ++c)
        if (upper[static_cast<size_t>(c)] == upper[b])
            forms.emplace_back(1, static_cast<char>(c));
    return forms;
}

// The length most of the forms have; on a tie the length of the keyword's own bytes.
size_t UsualLength(const std::vector<std::string>& forms, size_t own)
{
    std::map<size_t, int> count;
    for (const std::string& form : forms)
        ++count[form.size()];
    size_t usual = own;
    for (const auto& [length, n] : count)
        if (n > count[usual])
            usual = length;
    return usual;
}

// Adds b to the set unless it is there; false when the set is full.
bool AddByte(std::array<unsigned char, 4>& set, int& size, unsigned char b)
{
    if (std::find(set.begin(), set.begin() + size, b) != set.begin() + size)
        return true;
    if (size == static_cast<int>(set.size()))
        return false;
    set[static_cast<size_t>(size++)] = b;
    return true;
}

#ifdef __SSE2__
// The first Width bytes of a set, each in every byte of a vector: made once per search, so the
// loop compares without reloading them.
template <int Width> struct TSplat {
    explicit TSplat(const std::array<unsigned char, 4>& set)
    {
        for (int i = 0; i < Width; ++i)
            Bytes[i] = _mm_set1_epi8(static_cast<char>(set[static_cast<size_t>(i)]));
    }
    // Bytes of v equal to any of them.
    __m128i AnyOf(__m128i v) const
    {
        __m128i hits = _mm_cmpeq_epi8(v, Bytes[0]);
        for (int i = 1; i < Width; ++i)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(v, Bytes[i]));
        return hits;
    }
    __m128i Bytes[Width];
};
#endif

} // namespace

TCaseFoldSearcher::TCaseFoldSearcher(std::string_view keyword)
    : FPrintableAscii(std::all_of(keyword.begin(), keyword.end(), [](char c) { return c >= ' ' && c <= '~'; }))
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(keyword.data());
    const auto length = static_cast<int32_t>(keyword.size());
    std::vector<size_t> usual;
    FUpper = LocaleUpperTable();
    bool characters = false, strayBytes = false;
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            i = start + 1; // not UTF-8: this byte on its own
        (c < 0 ? strayBytes : characters) = true;
        FKeys.push_back(c < 0 ? FUpper[bytes[start]] : FoldCase(c));
        TUnit unit { c < 0 ? ByteForms(bytes[start]) : CharacterForms(c) };
        usual.push_back(UsualLength(unit.Forms, static_cast<size_t>(i - start)));
        FUnits.push_back(std::move(unit));
    }
    if (FUnits.empty())
        return;
    if (characters != strayBytes)
        FLinear = characters ? TLinear::Characters : TLinear::Bytes;
    FFailure.assign(FKeys.size(), 0);
    for (size_t i = 1, k = 0; i < FKeys.size(); ++i) {
        while (k > 0 && FKeys[i] != FKeys[k])
            k = FFailure[k - 1];
        if (FKeys[i] == FKeys[k])
            ++k;
        FFailure[i] = k;
    }

    int first = 0, last = 0, leads = 0;
    bool fits = true;
    for (size_t u = 0; u < FUnits.size(); ++u) {
        size_t longest = 0;
        for (const std::string& form : FUnits[u].Forms) {
            longest = std::max(longest, form.size());
            const auto lead = static_cast<unsigned char>(form.front());
            if (u == 0)
                FCanStart[lead] = true;
            if (form.size() != usual[u]) {
                FOddForms.push_back(form);
                fits = AddByte(FOddLeads, leads, lead) && fits;
                continue;
            }
            if (u == 0)
                fits = AddByte(FFirst, first, lead) && fits;
            if (u + 1 == FUnits.size())
                fits = AddByte(FLast, last, static_cast<unsigned char>(form.back())) && fits;
        }
        FMaxMatch += longest;
        FSpan += usual[u];
    }
    FHasOdd = !FOddForms.empty();
    // Unused places repeat a member, so comparing with all of them changes nothing.
    for (int i = first; i < 4; ++i)
        FFirst[static_cast<size_t>(i)] = FFirst[0];
    for (int i = last; i < 4; ++i)
        FLast[static_cast<size_t>(i)] = FLast[0];
    for (int i = leads; i < 4; ++i)
        FOddLeads[static_cast<size_t>(i)] = FOddLeads[0];
    // The vector scan finds odd forms by their lead bytes' top bit.
    fits = fits && std::all_of(FOddForms.begin(), FOddForms.end(), [](const std::string& form) {
        return static_cast<unsigned char>(form.front()) >= 0x80;
    });
#ifdef __SSE2__
    if (fits)
        FEndsWidth = first <= 2 && last <= 2 && leads <= 2 ? 2 : 4;
#endif
}

bool TCaseFoldSearcher::MatchesAt(const unsigned char* at, const unsigned char* end, size_t* Compared) const
{
    for (const TUnit& unit : FUnits) {
        if (Compared)
            ++*Compared;
        bool matched = false;
        for (const std::string& form : unit.Forms) {
            if (static_cast<size_t>(end - at) >= form.size() && std::memcmp(at, form.data(), form.size()) == 0) {
                at += form.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            return false;
    }
    return true;
}

bool TCaseFoldSearcher::OddFormAt(const unsigned char* at, const unsigned char* end) const
{
    return std::any_of(FOddForms.begin(), FOddForms.end(), [&](const std::string& form) {
        return static_cast<size_t>(end - at) >= form.size() && std::memcmp(at, form.data(), form.size()) == 0;
    });
}

// True once comparing the keyword has cost more than a few times the Passed bytes of text,
// for a keyword the linear search takes.
bool TCaseFoldSearcher::OverBudget(size_t& Work, size_t Compared, size_t Passed) const
{
    Work += Compared;
    return FLinear != TLinear::None && Work > 4 * Passed + 4096;
}

size_t TCaseFoldSearcher::FindScalar(const unsigned char* hay, size_t from, size_t n) const
{
    size_t work = 0;
    for (size_t pos = from; pos < n; ++pos) {
        if (!FCanStart[hay[pos]])
            continue;
        size_t compared = 0;
        if (MatchesAt(hay + pos, hay + n, &compared))
            return pos;
        if (OverBudget(work, compared, pos - from))
            return FindLinear(hay, pos, n);
    }
    return npos;
}

size_t TCaseFoldSearcher::FindLinear(const unsigned char* hay, size_t from, size_t n) const
{
    // Every place a match can start is the start of a character (or, for a keyword of stray
    // bytes, any byte), so the text is read as a sequence of keys: a character's case folding,
    // -1 for a byte that is no UTF-8 (it matches no character of the keyword).
    static const std::array<int32_t, 128> kAsciiFolded = [] {
        std::array<int32_t, 128> folded {};
        for (int32_t c = 0; c < 128; ++c)
            folded[static_cast<size_t>(c)] = FoldCase(c);
        return folded;
    }();
    const size_t m = FKeys.size();
    std::vector<size_t> starts(m); // where the last m keys began, by key number modulo m
    size_t k = 0; // keys of the keyword matched so far
    size_t count = 0;
    for (size_t pos = from; pos < n; ++count) {
        const size_t start = pos;
        int32_t key;
        if (FLinear == TLinear::Bytes) {
            key = FUpper[hay[pos++]];
        } else if (hay[pos] < 0x80) {
            key = kAsciiFolded[hay[pos++]];
        } else {
            int32_t i = 0;
            const auto left = static_cast<int32_t>(std::min<size_t>(n - pos, U8_MAX_LENGTH));
            UChar32 c = 0;
            U8_NEXT(hay + pos, i, left, c);
            pos += static_cast<size_t>(i);
            key = c < 0 ? -1 : FoldCase(c);
        }
        starts[count % m] = start;
        while (k > 0 && FKeys[k] != key)
            k = FFailure[k - 1];
        if (FKeys[k] == key && ++k == m)
            return starts[(count + 1) % m];
    }
    return npos;
}

size_t TCaseFoldSearcher::Find(std::string_view text) const
{
    if (FUnits.empty())
        return 0;
    const auto* hay = reinterpret_cast<const unsigned char*>(text.data());
#ifdef __SSE2__
    if (FEndsWidth == 2)
        return FHasOdd ? FindByEnds<2, true>(hay, text.size()) : FindByEnds<2, false>(hay, text.size());
    if (FEndsWidth == 4)
        return FHasOdd ? FindByEnds<4, true>(hay, text.size()) : FindByEnds<4, false>(hay, text.size());
#endif
    return FindScalar(hay, 0, text.size());
}

template <int Width, bool Odd> size_t TCaseFoldSearcher::FindByEnds(const unsigned char* hay, size_t n) const
{
    size_t pos = 0;
#ifdef __SSE2__
    // Bit i of candidates: the text at pos + i starts with a usual form of the first unit and a
    // usual form of the last unit ends FSpan - 1 further on, as in every match made of usual
    // forms. A match holding an odd form is looked for around each odd form that stands in
    // the text: all starts from FMaxMatch - 1 before it to the end of the 16 are tried in order,
    // so the first match is still the one returned.
    const size_t back = FMaxMatch - 1;
    const TSplat<Width> first(FFirst), last(FLast), oddLeads(FOddLeads);
    size_t work = 0; // units compared at candidates
    const size_t tail = FSpan - 1; // a local: the loop's calls could change a member for all the compiler knows
    // Candidates at pos..pos + 15: starts of a usual-form match by both ends, or odd leads.
    const auto candidatesAt = [&](size_t at) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + at));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + at + tail));
        return _mm_and_si128(first.AnyOf(heads), last.AnyOf(tails));
    };
    const auto anyAt = [&](size_t at) {
        if constexpr (Odd)
            return _mm_or_si128(
                candidatesAt(at), oddLeads.AnyOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + at))));
        return candidatesAt(at);
    };
    for (; pos + tail + 16 <= n; pos += 16) {
        // Most stretches hold nothing: 32 bytes per test while they do not.
        while (pos + tail + 32 <= n && _mm_movemask_epi8(_mm_or_si128(anyAt(pos), anyAt(pos + 16))) == 0)
            pos += 32;
        if (pos + tail + 16 > n)
            break;
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + pos));
        const __m128i candidates = candidatesAt(pos);
        if (_mm_movemask_epi8(anyAt(pos)) == 0)
            continue;
        bool triedAll = false; // every start of these 16 tried already
        if constexpr (Odd) {
            for (auto odd = static_cast<unsigned>(_mm_movemask_epi8(oddLeads.AnyOf(heads))); odd != 0 && !triedAll;
                 odd &= odd - 1) {
                const size_t at = pos + static_cast<size_t>(__builtin_ctz(odd));
                if (!OddFormAt(hay + at, hay + n))
                    continue;
                const size_t from = std::min(at - std::min(at, back), pos);
                for (size_t start = from; start < pos + 16; ++start) {
                    size_t compared = 0;
                    if (FCanStart[hay[start]] && MatchesAt(hay + start, hay + n, &compared))
                        return start;
                    if (OverBudget(work, compared, start))
                        return FindLinear(hay, start, n);
                }
                triedAll = true;
            }
        }
        if (triedAll)
            continue;
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(candidates)); mask != 0; mask &= mask - 1) {
            const size_t at = pos + static_cast<size_t>(__builtin_ctz(mask));
            size_t compared = 0;
            if (MatchesAt(hay + at, hay + n, &compared)) {
                // This match may hold an odd form after at, and so may one that starts up to
                // back bytes before it, which was no candidate.
                if constexpr (Odd)
                    for (size_t start = at - std::min(at, back); start < at; ++start)
                        if (FCanStart[hay[start]] && MatchesAt(hay + start, hay + n))
                            return start;
                return at;
            }
            // A match holding an odd form starts at most back bytes before this block; every
            // earlier start has been ruled out.
            if (OverBudget(work, compared, at))
                return FindLinear(hay, pos - std::min(pos, back), n);
        }
    }
    // A match that starts before pos may hold an odd form after it.
    if constexpr (Odd)
        pos -= std::min(pos, back);
#endif
    return FindScalar(hay, pos, n);
}

} // namespace quillmend
