#pragma once

#include <QDate>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// The folded search text and the Date's moment of each message, by message number, made once
// per index and kept while the index is listed. A message costs kEntryBytes plus its folded
// text: its shown From, To and Subject (each at most the list's shown length), so memory grows
// with the messages, never with a header value's length.
class TSearchTexts {
public:
    static constexpr size_t kEntryBytes = 24;

    void Clear();
    bool Has(size_t Num) const { return Num < FEntries.size() && FEntries[Num].Start != kNone; }
    // The shown texts of message Num (its searched columns, each followed by a line end) and its
    // Date's moment.
    void Add(size_t Num, const QString& Shown, std::optional<int64_t> DateSeconds);
    // Message Num shows another text now: made again when next needed.
    void Forget(size_t Num)
    {
        if (Num < FEntries.size())
            FEntries[Num] = TEntry();
    }
    bool Matches(size_t Num, const TSearchQuery& Query) const;
    // What the texts take in memory.
    size_t MemoryBytes() const { return FEntries.capacity() * sizeof(TEntry) + FText.capacity(); }

private:
    static constexpr uint64_t kNone = ~uint64_t { 0 };
    static constexpr int64_t kNoDate = INT64_MIN;
    struct TEntry {
        uint64_t Start = kNone; // in FText
        uint32_t Length = 0;
        int64_t DateSeconds = kNoDate;
    };
    static_assert(sizeof(TEntry) == kEntryBytes);

    std::vector<TEntry> FEntries;
    std::string FText; // every message's folded text, one after another
};

} // namespace quillmend
