#include "mainwindow/searchtexts.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <new>
#include <stdexcept>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmend {

std::string FoldedSearchText(const QString& Text)
{
    return Text.normalized(QString::NormalizationForm_C).toCaseFolded().toStdString();
}

TSearchQuery TSearchQuery::Make(const QString& Typed, std::optional<QDate> FromDay, std::optional<QDate> ToDay)
{
    TSearchQuery query;
    for (const QString& word : Typed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        query.Words.push_back(FoldedSearchText(word));
    if (FromDay && FromDay->isValid())
        query.From = FromDay->startOfDay().toSecsSinceEpoch();
    if (ToDay && ToDay->isValid())
        query.Before = ToDay->addDays(1).startOfDay().toSecsSinceEpoch();
    return query;
}

bool TSearchQuery::Narrows(const TSearchQuery& Wider) const
{
    if (From != Wider.From || Before != Wider.Before || Words.size() < Wider.Words.size())
        return false;
    // Every word of Wider stands in the word of this query at its place, so a text holding this
    // query's words holds Wider's too.
    for (size_t i = 0; i < Wider.Words.size(); ++i)
        if (Words[i].find(Wider.Words[i]) == std::string::npos)
            return false;
    return true;
}

namespace {

void AppendLength(std::string& Out, size_t Length)
{
    for (; Length >= 0x80; Length >>= 7)
        Out += static_cast<char>((Length & 0x7F) | 0x80);
    Out += static_cast<char>(Length);
}

size_t ReadLength(const char*& At)
{
    size_t length = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*At++);
        length |= static_cast<size_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return length;
    }
}

// Whether Shown is Bytes, character for byte, all of it ASCII: then its folded text is Bytes
// with their letters in lower case (NFC and case folding change no other ASCII character).
bool ShowsAsWritten(const QString& Shown, std::string_view Bytes)
{
    if (static_cast<size_t>(Shown.size()) != Bytes.size())
        return false;
    for (size_t i = 0; i < Bytes.size(); ++i) {
        const char16_t c = Shown[static_cast<qsizetype>(i)].unicode();
        if (c >= 0x80 || c != static_cast<unsigned char>(Bytes[i]))
            return false;
    }
    return true;
}

bool IsAscii(std::string_view Text)
{
    return std::all_of(Text.begin(), Text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

unsigned char AsciiLower(unsigned char C)
{
    return C >= 'A' && C <= 'Z' ? static_cast<unsigned char>(C | 0x20) : C;
}

} // namespace

std::string_view TSearchTexts::InPlace(std::string_view Raw)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t first = 0;
    size_t end = Raw.size();
    while (first < end && blank(Raw[first]))
        ++first;
    while (end > first && blank(Raw[end - 1]))
        --end;
    return Raw.substr(first, end - first);
}

bool TSearchTexts::HoldsIgnoringAsciiCase(std::string_view Text, std::string_view Word, size_t Readable)
{
    const size_t length = Word.size();
    if (length == 0)
        return true;
    if (Text.size() < length)
        return false;
    const auto* text = reinterpret_cast<const unsigned char*>(Text.data());
    const auto* word = reinterpret_cast<const unsigned char*>(Word.data());
    // A lower-case letter is met by itself and by its upper case: the two differ in bit 0x20
    // only, and no other byte gives that letter with the bit set. Candidates are the places where
    // the word's first and last bytes stand so; the bytes between are compared there.
    const unsigned char first = word[0];
    const unsigned char last = word[length - 1];
    const unsigned char firstBit = first >= 'a' && first <= 'z' ? 0x20 : 0;
    const unsigned char lastBit = last >= 'a' && last <= 'z' ? 0x20 : 0;
    const auto matchesAt = [&](size_t At) {
        for (size_t i = 1; i + 1 < length; ++i)
            if (AsciiLower(text[At + i]) != word[i])
                return false;
        return true;
    };
    const size_t places = Text.size() - length + 1; // where the word may start
    Readable = std::max(Readable, Text.size());
#if defined(__SSE2__)
    // Sixteen places at a time, the bytes read past the text's end (up to Readable) not looked at.
    if (Readable >= 16 + length - 1) {
        const __m128i firstBits = _mm_set1_epi8(static_cast<char>(firstBit));
        const __m128i firsts = _mm_set1_epi8(static_cast<char>(first));
        const __m128i lastBits = _mm_set1_epi8(static_cast<char>(lastBit));
        const __m128i lasts = _mm_set1_epi8(static_cast<char>(last));
        for (size_t from = 0; from < places; from += 16) {
            // The last sixteen may overlap places already looked at, where the text is not
            // followed by enough bytes to read.
            const size_t at = std::min(from, Readable - (16 + length - 1));
            const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
            const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + length - 1));
            auto candidates = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(starts, firstBits), firsts),
                    _mm_cmpeq_epi8(_mm_or_si128(ends, lastBits), lasts))));
            if (places - at < 16)
                candidates &= (1u << (places - at)) - 1;
            for (; candidates != 0; candidates &= candidates - 1)
                if (matchesAt(at + static_cast<size_t>(__builtin_ctz(candidates))))
                    return true;
        }
        return false;
    }
#endif
    for (size_t at = 0; at < places; ++at)
        if ((text[at] | firstBit) == first && (text[at + length - 1] | lastBit) == last && matchesAt(at))
            return true;
    return false;
}

uint32_t TSearchTexts::BytesSeen(std::string_view Text)
{
    uint32_t seen = 0;
    for (const char c : Text) {
        const auto byte = AsciiLower(static_cast<unsigned char>(c));
        seen |= uint32_t { 1 } << (byte >= 'a' && byte <= 'z' ? byte - 'a' : 26 + byte % 6);
    }
    return seen;
}

void TSearchTexts::Clear(const TEmailArray* Index)
{
    FIndex = Index;
    FHeaders.clear();
    FSlots.clear();
    FSlots.shrink_to_fit();
    FDates.clear();
    FDates.shrink_to_fit();
    FBytesSeen.clear();
    FBytesSeen.shrink_to_fit();
    FWideDates.clear();
    FText.clear();
    FText.shrink_to_fit();
}

void TSearchTexts::Size(size_t Messages)
{
    if (Messages <= FSlots.size())
        return;
    FSlots.resize(Messages, kNotMade);
    FDates.resize(Messages, kNoDate);
    FBytesSeen.resize(Messages, 0);
}

void TSearchTexts::Add(size_t Num, const std::vector<TSearchedValue>& Values, std::optional<int64_t> DateSeconds)
{
    std::vector<std::optional<THeaderValue>> headers;
    for (const TSearchedValue& value : Values)
        headers.push_back(FIndex ? value.Header : std::nullopt);
    if (Values.size() > kMostValues || (!FHeaders.empty() && headers != FHeaders))
        throw std::invalid_argument("Every message needs the same searched values, at most kMostValues.");
    FHeaders = std::move(headers);
    Size(Num + 1);
    std::string record;
    bool allInPlace = true;
    uint32_t seen = 0;
    for (size_t i = 0; i < Values.size(); ++i) {
        const TSearchedValue& value = Values[i];
        // A disk scan's rows past its index are read back from its temporary file: their values
        // have no place in the index to be searched in, so they are kept folded.
        if (FHeaders[i] && Num < FIndex->size()) {
            const std::string_view inPlace = InPlace(FIndex->Value(Num, *FHeaders[i]));
            if (ShowsAsWritten(value.Shown, inPlace)) {
                record += '\0';
                seen |= BytesSeen(inPlace);
                continue;
            }
        }
        allInPlace = false;
        const std::string folded = FoldedSearchText(value.Shown);
        AppendLength(record, folded.size() + 1);
        record += folded;
        seen |= BytesSeen(folded);
    }
    FBytesSeen[Num] = seen;
    Forget(Num);
    if (allInPlace) {
        FSlots[Num] = kAllInPlace;
    } else {
        FText.resize((FText.size() + kUnit - 1) / kUnit * kUnit);
        const size_t unit = FText.size() / kUnit + kFirstRecord;
        if (unit > UINT32_MAX)
            throw std::bad_alloc();
        FText += record;
        FSlots[Num] = static_cast<uint32_t>(unit);
    }
    if (!DateSeconds) {
        FDates[Num] = kNoDate;
    } else if (*DateSeconds > kWideDate && *DateSeconds <= INT32_MAX) {
        FDates[Num] = static_cast<int32_t>(*DateSeconds);
    } else {
        FDates[Num] = kWideDate;
        FWideDates[Num] = *DateSeconds;
    }
}

void TSearchTexts::Forget(size_t Num)
{
    if (Num >= FSlots.size())
        return;
    FSlots[Num] = kNotMade;
    if (FDates[Num] == kWideDate)
        FWideDates.erase(Num);
    FDates[Num] = kNoDate;
}

std::optional<int64_t> TSearchTexts::DateOf(size_t Num) const
{
    const int32_t date = FDates[Num];
    if (date == kNoDate)
        return std::nullopt;
    if (date == kWideDate)
        return FWideDates.at(Num);
    return date;
}

TPreparedQuery::TPreparedQuery(TSearchQuery Query)
    : Query(std::move(Query))
{
    for (const std::string& word : this->Query.Words) {
        AsciiWords.push_back(IsAscii(word));
        WordBytes.push_back(TSearchTexts::BytesSeen(word));
    }
}

bool TSearchTexts::Matches(
    size_t Num, std::string_view Shared, uint32_t SharedBytes, const TPreparedQuery& Prepared) const
{
    const TSearchQuery& Query = Prepared.Query;
    if (!Has(Num))
        return false;
    if (Query.From || Query.Before) {
        // A message whose Date cannot be read lies in no range of days.
        const std::optional<int64_t> date = DateOf(Num);
        if (!date || (Query.From && *date < *Query.From) || (Query.Before && *date >= *Query.Before))
            return false;
    }
    if (Query.Words.empty())
        return true;
    const uint32_t seen = FBytesSeen[Num] | SharedBytes;
    for (const uint32_t bytes : Prepared.WordBytes)
        if ((seen & bytes) != bytes)
            return false;
    // Left uninitialised: only the first FHeaders.size() are set and read. A value kept in place
    // is read from the index when first searched.
    struct TText {
        std::string_view Text;
        bool InPlace;
        bool Read;
    };
    union TTexts {
        TTexts() { }
        TText At[kMostValues];
    } texts;
    const size_t count = FHeaders.size();
    const uint32_t slot = FSlots[Num];
    const char* record = slot >= kFirstRecord ? FText.data() + (slot - kFirstRecord) * kUnit : nullptr;
    for (size_t i = 0; i < count; ++i) {
        const size_t length = record ? ReadLength(record) : 0;
        if (length == 0) {
            texts.At[i] = { {}, true, false };
        } else {
            texts.At[i] = { std::string_view(record, length - 1), false, true };
            record += length - 1;
        }
    }
    for (size_t w = 0; w < Query.Words.size(); ++w) {
        const std::string& word = Query.Words[w];
        // A word with a character beyond ASCII stands in no ASCII value.
        const bool ascii = Prepared.AsciiWords[w];
        bool found = false;
        for (size_t i = 0; i < count && !found; ++i) {
            TText& text = texts.At[i];
            if (!text.InPlace) {
                found = text.Text.find(word) != std::string_view::npos;
            } else if (ascii) {
                // The blanks around the value shown are no part of any word: the raw value is
                // searched as it is.
                if (!text.Read)
                    text = { FIndex->Value(Num, *FHeaders[i]), true, true };
                // The index's bytes after the value may be read, not matched.
                found = HoldsIgnoringAsciiCase(text.Text, word,
                    static_cast<size_t>(FIndex->ByteStore().data() + FIndex->ByteStore().size() - text.Text.data()));
            }
        }
        if (!found && Shared.find(word) == std::string_view::npos)
            return false;
    }
    return true;
}

void TSearchTexts::Compact()
{
    FSlots.shrink_to_fit();
    FDates.shrink_to_fit();
    FBytesSeen.shrink_to_fit();
    FText.shrink_to_fit();
}

size_t TSearchTexts::MemoryBytes() const
{
    return FSlots.capacity() * sizeof(uint32_t) + FDates.capacity() * sizeof(int32_t)
        + FBytesSeen.capacity() * sizeof(uint32_t) + FText.capacity()
        + FWideDates.size() * (sizeof(size_t) + sizeof(int64_t) + 16);
}

} // namespace quillmend
