#include "jobs/carvedbatch.h"

#include "jobs/filterjob.h"

#include <algorithm>

namespace quillmend {

TCarvedBatch::TCarvedBatch(const TCarveResults& results, const TReadOnlyFile& file, size_t pieceRows)
    : FResults(results)
    , FFile(file)
    , FPieceRows(std::max<size_t>(pieceRows, 1))
{
}

size_t TCarvedBatch::SourceOf(size_t row) const
{
    const size_t inMemory = FResults.Emails.size();
    return row < inMemory ? 0 : 1 + (row - inMemory) / FPieceRows;
}

size_t TCarvedBatch::FirstRow(size_t source) const
{
    return source == 0 ? 0 : FResults.Emails.size() + (source - 1) * FPieceRows;
}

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
    piece.Source = static_cast<size_t>(-1);
    piece.Emails = TEmailArray();
    const size_t first = FirstRow(source);
    const size_t end = std::min(first + FPieceRows, FResults.Rows());
    for (size_t row = first; row < end; ++row)
        piece.Emails.push_back(FResults.EmailOf(row));
    piece.Source = source;
    return piece.Emails;
}

std::vector<TBatchItem> TCarvedBatch::Select(const TMessageSelection& selection)
{
    TMessageFilter filter;
    filter.DeletedOnly = selection.DeletedOnly;
    filter.Keyword = selection.Keyword;
    filter.Decoded = selection.Decoded;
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

} // namespace quillmend
