#pragma once

#include "jobs/filterjob.h"
#include "mailbox/carver.h"
#include "mailbox/messageexport.h"
#include "mailbox/selection.h"
#include "platform/fileio.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillmend {

// A disk scan's rows as the sources of an export or a restore, read through TCarveResults so
// that the rows past its bound in memory are never all held at once: the rows in memory are
// source 0, the spilled rows follow in pieces of pieceRows, each piece a source of its own read
// back from the scan's temporary file when an item of it comes. The last two pieces asked are
// kept: a restore keeps a source's messages until an item of another source comes. Every
// message is read from file, the disk or image the rows were carved from. Items are named by the
// row's number in the whole list (RecoveredEmail<row>.eml). With listed, a file that is not the
// one the rows were found on (another image at the path since) fails every message.
class TCarvedBatch : public IBatchSources {
public:
    static constexpr size_t DefaultPieceRows = size_t { 1 } << 14;

    TCarvedBatch(const TCarveResults& results, const TReadOnlyFile& file, size_t pieceRows = DefaultPieceRows,
        const std::optional<TFileIdentity>& listed = std::nullopt);

    // The items of the selected rows: the listed numbers in their order (each once), or every row
    // in the list's order, then those the other conditions drop left out (as SelectMessages).
    // Throws ESelectionError when a listed number is not a row.
    std::vector<TBatchItem> Select(const TMessageSelection& selection);
    // The items of rows, in their order (a number past the rows: an item no source holds).
    std::vector<TBatchItem> ItemsOf(const std::vector<size_t>& rows) const;

    const TEmailArray& Emails(size_t source) const override;
    const std::string& Path(size_t) const override { return FFile.FileName(); }
    const TReadOnlyFile& File(size_t) override;

private:
    struct TPiece {
        size_t Source = static_cast<size_t>(-1);
        TEmailArray Emails;
    };
    size_t SourceOf(size_t row) const;
    size_t FirstRow(size_t source) const;

    const TCarveResults& FResults;
    const TReadOnlyFile& FFile;
    size_t FPieceRows;
    bool FSameFile;
    mutable TPiece FPieces[2];
    mutable size_t FLastAsked = 0; // which of FPieces was asked last
};

// FilterMessages over rows of a disk scan (positions in the whole list, in any order): the rows
// past its bound in memory are read back piece by piece, as TCarvedBatch does. Bodies are read
// from file, needed only for a keyword (else it may be null). Progress, when given, is opened once
// for all of nums; found hears of each match, by its row, in the order of nums.
TFilterResult FilterCarved(const TCarveResults& results, const TReadOnlyFile* file, const std::vector<size_t>& nums,
    const TMessageFilter& filter, IProgress* progress = nullptr, const std::function<void(size_t)>& found = {},
    size_t pieceRows = TCarvedBatch::DefaultPieceRows);

} // namespace quillmend
