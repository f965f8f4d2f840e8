#pragma once

#include "mailbox/messageindex.h"

#include <QDate>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillmend {

// What the instant search asks of a row: words that must all stand in its shown From, To,
// Subject (and whatever columns the list searches), and a range of days its Date must fall in,
// either end open.
struct TSearchQuery {
    // Each word folded (FoldedSearchText); a row matches when every word stands in its text.
    std::vector<std::string> Words;
    // The moments the Date must lie in: From <= date < Before, in seconds since the epoch.
    std::optional<int64_t> From;
    std::optional<int64_t> Before;

    // Words as typed, split at white space; the days From and To in local time, both included.
    static TSearchQuery Make(const QString& Typed, std::optional<QDate> FromDay, std::optional<QDate> ToDay);
    bool Empty() const { return Words.empty() && !From && !Before; }
    // Whether every row this query lets through also passes Wider: more typed after the same
    // words, the same days. The search then only looks again at the rows shown.
    bool Narrows(const TSearchQuery& Wider) const;
    bool operator==(const TSearchQuery&) const = default;
};

// Text as the search compares it: NFC, Unicode case folding (letters of any alphabet in any
// case), as UTF-8.
std::string FoldedSearchText(const QString& Text);

// A query made ready to be matched against many messages: a copy of it, which of its words are
// ASCII (only those can stand in a value kept in place), and the bytes each holds.
struct TPreparedQuery {
    TPreparedQuery() = default;
    explicit TPreparedQuery(TSearchQuery Query);
    TSearchQuery Query;
    std::vector<bool> AsciiWords;
    std::vector<uint32_t> WordBytes; // TSearchTexts::BytesSeen of each word
};

// What Add takes of one searched column of a message: the text the list shows, and the header
// value of the index it was decoded from (none for a column that shows no header value).
struct TSearchedValue {
    QString Shown;
    std::optional<THeaderValue> Header;
};

// What the instant search looks in, by message number, made once per index and kept while the
// index is listed: each searched column's text folded (FoldedSearchText), and the moment its Date
// names. Most values are plain ASCII that shows as it is written (the index's bytes without the
// blanks around them, InPlace): folded, such a value is those bytes with their letters in lower
// case, so it is not kept at all but searched where the index has it, letters in either case. Only
// the other values (encoded words, 8-bit text, controls, cut values) are kept folded. Which bytes
// a message's values hold (BytesSeen) is kept to pass over most messages at once. A message
// costs kEntryBytes plus its kept texts (each at most the list's shown length), so memory grows
// with the messages, never with a header value's length.
class TSearchTexts {
public:
    static constexpr size_t kEntryBytes = 12;
    // At most so many searched values a message.
    static constexpr size_t kMostValues = 8;

    // No texts, of the messages of Index from now on (which must live while it is searched here,
    // and not change but for messages Forget is told of).
    void Clear(const TEmailArray* Index = nullptr);
    // Room for the message numbers below Messages (the index's size), so that Add rarely grows it.
    void Size(size_t Messages);
    bool Has(size_t Num) const { return Num < FSlots.size() && FSlots[Num] != kNotMade; }
    // The searched values of message Num of the index (at most kMostValues; every message the same
    // columns) and its Date's moment.
    void Add(size_t Num, const std::vector<TSearchedValue>& Values, std::optional<int64_t> DateSeconds);
    // Message Num shows another text now: made again when next needed.
    void Forget(size_t Num);
    // Whether every word of Query stands in one of message Num's values or in Shared (a folded
    // text searched with every message's, such as its folder; may be empty), and its Date lies in
    // Query's range.
    // SharedBytes: BytesSeen(Shared).
    bool Matches(size_t Num, std::string_view Shared, uint32_t SharedBytes, const TPreparedQuery& Query) const;
    bool Matches(size_t Num, std::string_view Shared, const TSearchQuery& Query) const
    {
        return Matches(Num, Shared, BytesSeen(Shared), TPreparedQuery(Query));
    }
    // Which bytes a folded text holds, roughly: a bit for each ASCII letter (either case), the
    // other bytes sharing the rest. A word whose bits are not all among a message's stands in
    // none of its values, so most messages are passed over at the cost of one number.
    static uint32_t BytesSeen(std::string_view Text);
    // Every text is made: spare room goes.
    void Compact();
    // What the texts take in memory.
    size_t MemoryBytes() const;
    // Where a raw value that shows as it is written stands: the value without the blanks (space,
    // tab, CR, LF) around it.
    static std::string_view InPlace(std::string_view Raw);
    // Whether Text holds Word (folded, so its ASCII letters are in lower case) with Text's ASCII
    // letters read in either case: what a folded word finds in an ASCII value kept in place.
    // Readable: how many bytes from Text's start may be read (Text's own at least), so that a
    // short text is looked at sixteen places at a time too.
    static bool HoldsIgnoringAsciiCase(std::string_view Text, std::string_view Word, size_t Readable = 0);

private:
    // A message's slot: kNotMade, kAllInPlace, or where its record starts in FText, in units
    // of kUnit bytes, plus kFirstRecord. A record holds each value in turn: 0 for a value kept in
    // place, or its folded text's length + 1 (7 bits a byte, low first) and the text.
    static constexpr uint32_t kNotMade = 0;
    static constexpr uint32_t kAllInPlace = 1;
    static constexpr uint32_t kFirstRecord = 2;
    static constexpr size_t kUnit = 4;
    // A Date's moment as kept: seconds since the epoch where they fit, else in FWideDates.
    static constexpr int32_t kNoDate = INT32_MIN;
    static constexpr int32_t kWideDate = INT32_MIN + 1;

    std::optional<int64_t> DateOf(size_t Num) const;

    std::vector<uint32_t> FSlots;
    std::vector<int32_t> FDates;
    std::vector<uint32_t> FBytesSeen; // of each message's values
    std::unordered_map<size_t, int64_t> FWideDates;
    std::string FText; // the records, one after another
    const TEmailArray* FIndex = nullptr;
    // The searched values of every message, and the header value each was decoded from.
    std::vector<std::optional<THeaderValue>> FHeaders;
};

} // namespace quillmend
