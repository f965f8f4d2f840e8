/*
 * Presents a disk scan's rows as numbered sources, so that exports, restores and filters can work
 * on lists too long for memory. A row number is split into a source and a position within it;
 * source 0 is the array in memory, and later sources are pieces read back on demand. The batch
 * class keeps two such pieces for its callers, while the free filter function walks its numbers in
 * runs and keeps one. Both turn positions back into whole-list row numbers before handing them
 * out.
 */
#include "jobs/carvedbatch.h"

#include "jobs/filterjob.h"
#include "mailbox/messagecheck.h"

#include <algorithm>
#include <optional>

namespace quillmend {

// The results and the file are held by reference and must outlive the batch. A piece size of 0 is
// raised to 1, since it serves as a divisor. The file's identity is compared once, here, and the
// answer holds for the batch's whole life.
TCarvedBatch::TCarvedBatch(const TCarveResults& results, const TReadOnlyFile& file, size_t pieceRows,
    const std::optional<TFileIdentity>& listed)
    : FResults(results)
    , FFile(file)
    , FPieceRows(std::max<size_t>(pieceRows, 1))
    , FSameFile(!listed || file.Identity() == *listed)
{
}

// Throwing here, rather than in the constructor, makes a changed file surface wherever a message's
// source is asked for.
const TReadOnlyFile& TCarvedBatch::File(size_t)
{
    if (!FSameFile)
        throw EMailFileChangedError(FFile.FileName());
    return FFile;
}

std::vector<TBatchItem> TCarvedBatch::ItemsOf(const std::vector<size_t>& rows) const
{
    std::vector<TBatchItem> items;
    items.reserve(rows.size());
    for (const size_t row : rows) {
        const size_t source = SourceOf(row);
        items.push_back({ source, row - FirstRow(source), row });
    }
    return items;
}

// With 100 rows in memory and pieces of 10, row 99 is in source 0, row 100 in source 1 and row 125
// in source 1 + 25 / 10 = 3. FirstRow(3) is 100 + 2 * 10 = 120, so row 125 is position 5 of its
// source. The two methods must stay in step.
size_t TCarvedBatch::SourceOf(size_t row) const
{
    const size_t inMemory = FResults.Emails.size();
    return row < inMemory ? 0 : 1 + (row - inMemory) / FPieceRows;
}

size_t TCarvedBatch::FirstRow(size_t source) const
{
    return source == 0 ? 0 : FResults.Emails.size() + (source - 1) * FPieceRows;
}

// The returned reference to a piece lasts until that piece is replaced: asking for one other piece
// leaves it intact, asking for a second other one may refill it. Source 0 is never replaced and
// does not count as asked.
const TEmailArray& TCarvedBatch::Emails(size_t source) const
{
    if (source == 0)
        return FResults.Emails;
    for (size_t k = 0; k < 2; ++k)
        if (FPieces[k].Source == source) {
            FLastAsked = k;
            return FPieces[k].Emails;
        }
    // The piece not asked last goes: the one asked last may still be in a restore's hands.
    FLastAsked = 1 - FLastAsked;
    TPiece& piece = FPieces[FLastAsked];
    // The slot names no source while it is being filled, so a read that throws halfway cannot
    // leave a partial piece to be found later as complete.
    piece.Source = static_cast<size_t>(-1);
    piece.Emails = TEmailArray();
    const size_t first = FirstRow(source);
    // The last piece may be short; for a source that starts past the rows the loop does not run
    // and the piece stays empty.
    const size_t end = std::min(first + FPieceRows, FResults.Rows());
    for (size_t row = first; row < end; ++row)
        piece.Emails.push_back(FResults.EmailOf(row));
    piece.Source = source;
    return piece.Emails;
}

std::vector<TBatchItem> TCarvedBatch::Select(const TMessageSelection& selection)
{
    const TMessageFilter filter = FilterOf(selection);
    std::vector<TBatchItem> items;
    // Each run of numbers within one source is filtered over that source's rows, in their order.
    const auto filterRun = [&](size_t source, const std::vector<size_t>& nums) {
        const size_t first = FirstRow(source);
        for (const size_t num : FilterMessages(FFile, Emails(source), nums, filter).Nums)
            items.push_back({ source, num, first + num });
    };
    const size_t rows = FResults.Rows();
    std::vector<size_t> nums;
    if (!selection.Numbers) {
        // With 100 rows in memory, pieces of 10 and 125 rows in all, sources 0 to 3 are visited
        // and the last holds 5. An empty scan still passes once through source 0, with no numbers.
        for (size_t source = 0; FirstRow(source) < rows || source == 0; ++source) {
            const size_t first = FirstRow(source);
            const size_t count = (source == 0 ? FResults.Emails.size() : std::min(FPieceRows, rows - first));
            nums.resize(count);
            for (size_t i = 0; i < count; ++i)
                nums[i] = i;
            filterRun(source, nums);
        }
        return items;
    }
    const std::vector<size_t> listed = NumbersOf(FFile.FileName(), rows, selection.Numbers);
    // The inner loop takes at least the number that named the source, so each round moves on. Only
    // neighbours are joined: numbers from sources 0, 2 and 0 again make three runs, which keeps
    // the listed order.
    for (size_t i = 0; i < listed.size();) {
        const size_t source = SourceOf(listed[i]);
        const size_t first = FirstRow(source);
        nums.clear();
        for (; i < listed.size() && SourceOf(listed[i]) == source; ++i)
            nums.push_back(listed[i] - first);
        filterRun(source, nums);
    }
    return items;
}

namespace {

// One progress over the filters of several pieces: opened by the first for the whole count, each
// piece's steps counted on from the pieces before it, closed by the caller.
class TPiecedProgress : public IProgress {
public:
    TPiecedProgress(IProgress& whole, int64_t total)
        : FWhole(whole)
        , FTotal(total)
    {
    }
    TPiecedProgress(const TPiecedProgress&) = delete;
    TPiecedProgress& operator=(const TPiecedProgress&) = delete;
    // Closes the window only if a piece opened it, including when a filter throws.
    ~TPiecedProgress() override
    {
        if (FOpened)
            FWhole.Close();
    }
    // Must be called before each piece with the count of numbers already handled: after
    // NextPiece(300), a step of 20 is shown as 320.
    void NextPiece(int64_t first) { FFirst = first; }
    void Open(const std::string& label, int64_t) override
    {
        if (!FOpened)
            FWhole.Open(label, FTotal);
        FOpened = true;
    }
    void Step(int64_t done) override { FWhole.Step(FFirst + done); }
    void Label(const std::string& text) override { FWhole.Label(text); }
    bool Cancelled() override { return FWhole.Cancelled(); }
    // Does nothing on purpose: a piece's filter that closes its progress must not take the window
    // away from the pieces still to come.
    void Close() noexcept override { }
    void ProcessMessages() override { FWhole.ProcessMessages(); }

private:
    IProgress& FWhole;
    int64_t FTotal;
    int64_t FFirst = 0;
    bool FOpened = false;
};

} // namespace

TFilterResult FilterCarved(const TCarveResults& results, const TReadOnlyFile* file, const std::vector<size_t>& nums,
    const TMessageFilter& filter, IProgress* progress, const std::function<void(size_t)>& found, size_t pieceRows)
{
    if (!filter.Keyword && !filter.DeletedOnly) {
        // Every row passes: none is read.
        TFilterResult all;
        all.Nums = nums;
        all.Searched = nums.size();
        if (found)
            for (const size_t num : nums)
                found(num);
        return all;
    }
    pieceRows = std::max<size_t>(pieceRows, 1);
    const size_t inMemory = results.Emails.size();
    const size_t rows = results.Rows();
    const auto pieceOf = [&](size_t row) { return row < inMemory ? 0 : 1 + (row - inMemory) / pieceRows; };
    std::optional<TPiecedProgress> pieced;
    if (progress)
        pieced.emplace(*progress, static_cast<int64_t>(nums.size()));
    TFilterResult result;
    TEmailArray piece;
    // A value no piece has, so the first spilled run always loads. A run over source 0 leaves the
    // held piece in place for the next run.
    size_t pieceHeld = static_cast<size_t>(-1);
    std::vector<size_t> local;
    for (size_t i = 0; i < nums.size() && !result.Cancelled;) {
        // A run of numbers within one piece, filtered over that piece's rows.
        const size_t source = pieceOf(nums[i]);
        const size_t first = source == 0 ? 0 : inMemory + (source - 1) * pieceRows;
        const size_t runStart = i;
        local.clear();
        for (; i < nums.size() && pieceOf(nums[i]) == source; ++i)
            local.push_back(nums[i] - first);
        if (source != 0 && pieceHeld != source) {
            piece = TEmailArray();
            for (size_t row = first; row < std::min(first + pieceRows, rows); ++row)
                piece.push_back(results.EmailOf(row));
            pieceHeld = source;
        }
        const TEmailArray& emails = source == 0 ? results.Emails : piece;
        const auto foundRow = [&](size_t num) {
            if (found)
                found(first + num);
        };
        if (pieced)
            pieced->NextPiece(static_cast<int64_t>(runStart));
        // Only the form given the file gets the progress; the other works from the index rows
        // alone. Both take positions within the piece, so all numbers they report are shifted by
        // first below.
        TFilterResult part = filter.Keyword && file
            ? FilterMessages(*file, emails, local, filter, pieced ? &*pieced : nullptr, foundRow)
            : FilterMessages(emails, local, filter, foundRow);
        for (const size_t num : part.Nums)
            result.Nums.push_back(first + num);
        for (const size_t num : part.NotSearchedWhole)
            result.NotSearchedWhole.push_back(first + num);
        for (TMessageFailure& failure : part.NotRead) {
            failure.Num += first;
            result.NotRead.push_back(std::move(failure));
        }
        result.Searched += part.Searched;
        // Set after the partial result was merged, so a stopped filter keeps the matches found
        // until then.
        result.Cancelled = part.Cancelled;
    }
    return result;
}

} // namespace quillmend
