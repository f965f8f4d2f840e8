#include "mainwindow/rowsort.h"

#include "mainwindow/foundemailsmodel.h"

#include <QCollator>
#include <algorithm>
#include <cstdint>
#include <future>
#include <iterator>
#include <string_view>
#include <thread>
#include <vector>

namespace quillmend {

namespace {

// Below this many rows for each thread, starting threads costs more than it saves.
constexpr size_t kRowsPerThread = 8192;
constexpr size_t kMostThreads = 8;

// What CompareRows looks at of a row: a number (the message number, the date's moment, the
// deleted mark) when it has one, else the sort key of the row's shown text, made once per sort.
// In the C locale the collator's key is the text's UTF-8 bytes (its case folded first), which is
// kept as bytes with its first eight in one number, so that most comparisons look at no other
// memory; in any other locale it is the collator's own key. 24 bytes a row: a long list's sort
// holds one for each row twice (a run and its merge).
struct TSortRow {
    static constexpr uint32_t kNumber = UINT32_MAX; // Prefix holds the number
    static constexpr uint32_t kCollated = UINT32_MAX - 1; // Key is a QCollatorSortKey

    // The key's first eight bytes, big-endian, zeros after its end; or the number with its sign
    // bit turned, so that the numbers' order is Prefix's.
    uint64_t Prefix = 0;
    const void* Key = nullptr; // the key's bytes, or its QCollatorSortKey
    uint32_t Length = 0; // the key's bytes, or kNumber, kCollated
    int Row = 0; // the row's position before the sort

    bool HasNumber() const { return Length == kNumber; }
    std::string_view Bytes() const { return { static_cast<const char*>(Key), Length }; }
    const QCollatorSortKey* Collated() const
    {
        return Length == kCollated ? static_cast<const QCollatorSortKey*>(Key) : nullptr;
    }
};
static_assert(sizeof(TSortRow) == 24);

int CompareRows(const TSortRow& Row1, const TSortRow& Row2)
{
    // Rows without a number (dates that cannot be read) come after the others in both
    // directions.
    if (Row1.HasNumber() != Row2.HasNumber())
        return Row1.HasNumber() ? -1 : 1;
    if (Row1.HasNumber())
        return (Row1.Prefix > Row2.Prefix) - (Row1.Prefix < Row2.Prefix);
    if (Row1.Collated() && Row2.Collated())
        return Row1.Collated()->compare(*Row2.Collated());
    if (Row1.Prefix != Row2.Prefix)
        return Row1.Prefix < Row2.Prefix ? -1 : 1;
    const int result = Row1.Bytes().compare(Row2.Bytes());
    return (result > 0) - (result < 0);
}

// Whether Row1 goes before Row2, in the direction asked. "After" in both directions stays
// "after" for rows without a number.
bool Before(const TSortRow& Row1, const TSortRow& Row2, bool Ascending)
{
    if (Row1.HasNumber() != Row2.HasNumber())
        return Row1.HasNumber();
    const int result = CompareRows(Row1, Row2);
    return Ascending ? result < 0 : result > 0;
}

std::optional<int64_t> NumberSortKey(const QModelIndex& Index, int Column)
{
    switch (Column) {
    case TFoundEmailsModel::ItemNum:
        return Index.data(TFoundEmailsModel::MessageNumberRole).toInt();
    case TFoundEmailsModel::Status:
        return Index.data(TFoundEmailsModel::DeletedRole).toBool() ? 1 : 0;
    case TFoundEmailsModel::Date:
        // The moment the date names, its time zone applied.
        if (const QVariant seconds = Index.data(TFoundEmailsModel::DateSecondsRole); seconds.isValid())
            return seconds.toLongLong();
        return std::nullopt;
    default:
        // The carving's columns: offsets and counts, compared as numbers.
        if (const QVariant number = Index.data(TFoundEmailsModel::SortNumberRole); number.isValid())
            return number.toLongLong();
        return std::nullopt;
    }
}

uint64_t PrefixOf(std::string_view Bytes)
{
    uint64_t prefix = 0;
    for (size_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < Bytes.size() ? static_cast<unsigned char>(Bytes[i]) : 0u);
    return prefix;
}

// The rows [First, Last) with their keys, sorted: one thread's share. The keys live here, the
// rows point into them, so they are kept in vectors: a moved vector keeps its buffer, where a
// short std::string would copy its bytes into the new object and leave the rows pointing at the
// old one.
struct TSortedChunk {
    std::vector<TSortRow> Rows;
    std::vector<char> Bytes;
    std::vector<QCollatorSortKey> Collated;
    std::vector<int> Visit; // the rows in the order their keys are made
    std::vector<std::pair<size_t, size_t>> Spans; // of each row's key in Bytes
};

// Room made ahead for a row's key bytes: a Subject's or an address's, most of them.
constexpr size_t kKeyBytesPerRow = 64;

// The vectors of one thread's share, made on the thread that starts the sort: a block a thread
// of its own allocates goes to that thread's heap, whose free top the C library never gives
// back, and every sort would leave each of its threads' heaps resident after it.
TSortedChunk ChunkFor(int First, int Last, bool ByBytes)
{
    const auto count = static_cast<size_t>(Last - First);
    TSortedChunk chunk;
    chunk.Rows.resize(count);
    chunk.Visit.resize(count);
    if (ByBytes) {
        chunk.Spans.resize(count);
        chunk.Bytes.reserve(count * kKeyBytesPerRow);
    } else {
        chunk.Collated.reserve(count);
    }
    return chunk;
}

// In the C locale the collator's keys are the text's bare UTF-8 bytes, letter case and all, so
// the case is folded first; the bytes are kept in the chunk rather than in one key object each.
bool Bytewise(const QLocale& Locale)
{
    return QCollator(Locale).locale().language() == QLocale::C;
}

// ByBytes: Bytewise(Locale), the keys ChunkFor made Chunk's room for.
void SortChunk(TSortedChunk& Chunk, const TFoundEmailsModel& Model, int Column, bool Ascending, const QLocale& Locale,
    bool ByBytes, int First, int Last)
{
    // A collator of this thread's own: one shared between threads would be set up by the first
    // that asks for a key.
    QCollator collator(Locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto count = static_cast<size_t>(Last - First);
    // Rows read back from a disk scan's temporary file are read in the order of their numbers,
    // not of the rows: a list sorted before reads the file front to back again, not at random.
    std::vector<int>& visit = Chunk.Visit;
    for (size_t i = 0; i < count; ++i)
        visit[i] = First + static_cast<int>(i);
    if (Model.ReadsBackRows())
        std::sort(visit.begin(), visit.end(), [&Model](int a, int b) { return Model.NumAt(a) < Model.NumAt(b); });
    std::vector<std::pair<size_t, size_t>>& spans = Chunk.Spans;
    for (const int row : visit) {
        const QModelIndex index = Model.index(row, Column);
        TSortRow& sortRow = Chunk.Rows[static_cast<size_t>(row - First)];
        sortRow.Row = row;
        if (const std::optional<int64_t> number = NumberSortKey(index, Column)) {
            sortRow.Prefix = static_cast<uint64_t>(*number) ^ (uint64_t { 1 } << 63);
            sortRow.Length = TSortRow::kNumber;
        } else {
            const QString text = index.data(TFoundEmailsModel::SortTextRole).toString();
            if (ByBytes) {
                const QByteArray key = text.toCaseFolded().toUtf8();
                spans[static_cast<size_t>(row - First)] = { Chunk.Bytes.size(), static_cast<size_t>(key.size()) };
                Chunk.Bytes.insert(Chunk.Bytes.end(), key.constData(), key.constData() + key.size());
            } else {
                // Reserved (ChunkFor): the pointer stays good as more keys come.
                Chunk.Collated.push_back(collator.sortKey(text));
                sortRow.Key = &Chunk.Collated.back();
                sortRow.Length = TSortRow::kCollated;
            }
        }
    }
    // The bytes have stopped moving: the rows may point into them now.
    for (size_t i = 0; i < count; ++i) {
        TSortRow& row = Chunk.Rows[i];
        if (row.HasNumber() || !ByBytes)
            continue;
        row.Key = Chunk.Bytes.data() + spans[i].first;
        row.Length = static_cast<uint32_t>(spans[i].second);
        row.Prefix = PrefixOf(row.Bytes());
    }
    // Not needed past here: their room goes before the runs are merged.
    std::vector<int>().swap(Chunk.Visit);
    std::vector<std::pair<size_t, size_t>>().swap(Chunk.Spans);
    std::stable_sort(Chunk.Rows.begin(), Chunk.Rows.end(),
        [Ascending](const TSortRow& a, const TSortRow& b) { return Before(a, b, Ascending); });
}

} // namespace

std::vector<int> SortedRowOrder(const TFoundEmailsModel& Rows, int Column, bool Ascending)
{
    // Making each row's key (its shown text decoded, then the collator's key) is the costly part:
    // it is done once per row, the rows shared out in runs of consecutive rows to a few threads,
    // each of which sorts its run. The runs are merged in their order, the earlier run's row first
    // among equals, so that rows that compare equal keep their order as one stable sort would.
    const int count = Rows.rowCount();
    const size_t threads = std::clamp<size_t>(
        std::min<size_t>(std::thread::hardware_concurrency(), static_cast<size_t>(count) / kRowsPerThread), 1,
        kMostThreads);
    const QLocale locale; // the user's
    const auto bound = [count, threads](size_t i) {
        return static_cast<int>(static_cast<int64_t>(count) * static_cast<int64_t>(i) / static_cast<int64_t>(threads));
    };
    const bool bytewise = Bytewise(locale);
    std::vector<TSortedChunk> chunks;
    for (size_t i = 0; i < threads; ++i)
        chunks.push_back(ChunkFor(bound(i), bound(i + 1), bytewise));
    std::vector<std::future<void>> running;
    for (size_t i = 1; i < threads; ++i)
        running.push_back(std::async(std::launch::async, SortChunk, std::ref(chunks[i]), std::cref(Rows), Column,
            Ascending, std::cref(locale), bytewise, bound(i), bound(i + 1)));
    SortChunk(chunks[0], Rows, Column, Ascending, locale, bytewise, 0, bound(1));
    for (std::future<void>& chunk : running)
        chunk.get();

    // Merged pairwise, neighbours with neighbours, so that the earlier run stays the first range.
    std::vector<std::vector<TSortRow>> runs;
    for (TSortedChunk& chunk : chunks)
        runs.push_back(std::move(chunk.Rows));
    const auto before = [Ascending](const TSortRow& a, const TSortRow& b) { return Before(a, b, Ascending); };
    while (runs.size() > 1) {
        std::vector<std::vector<TSortRow>> merged((runs.size() + 1) / 2);
        for (size_t i = 0; i + 1 < runs.size(); i += 2)
            merged[i / 2].reserve(runs[i].size() + runs[i + 1].size()); // on this thread, as above
        std::vector<std::future<void>> merging;
        for (size_t i = 0; i + 1 < runs.size(); i += 2)
            merging.push_back(std::async(std::launch::async, [&runs, &merged, &before, i] {
                std::vector<TSortRow>& into = merged[i / 2];
                std::merge(runs[i].begin(), runs[i].end(), runs[i + 1].begin(), runs[i + 1].end(),
                    std::back_inserter(into), before);
            }));
        if (runs.size() % 2 == 1)
            merged.back() = std::move(runs.back());
        for (std::future<void>& merge : merging)
            merge.get();
        runs = std::move(merged);
    }
    std::vector<int> order;
    order.reserve(static_cast<size_t>(count));
    for (const TSortRow& row : runs.front())
        order.push_back(row.Row);
    return order;
}

} // namespace quillmend
