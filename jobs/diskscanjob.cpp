/*
 * Runs a carve over a disk or image and hands its rows on, either as a listed source with counts
 * or as the raw results. The mail files are added to the carver before the carve starts, so that
 * found messages can be matched against them. When all rows fit in memory the arrays are moved
 * into the listed source; when some were spilled, the listed source shares ownership of the scan's
 * results instead.
 */
#include "jobs/diskscanjob.h"

#include "mailbox/emailrange.h"

#include <algorithm>
#include <memory>

namespace quillmend {

TDiskScanResult ScanDiskOrImage(const std::string& source, const std::vector<std::string>& mailFiles,
    TMailFileErrors mailFileErrors, IProgress* progress, ICarveListener* listener, size_t rowsInMemory)
{
    // The one open that takes a block device; without the right to read it, the error says how.
    const TReadOnlyFile file(source, TDiskOrImage {});
    TDiskScanResult result;
    TCarver carver(progress, listener);
    carver.SetRowsInMemory(rowsInMemory);
    for (const std::string& mailFile : mailFiles) {
        try {
            carver.AddMailFile(mailFile);
        } catch (const EFileError& e) {
            if (mailFileErrors == TMailFileErrors::Throw)
                throw;
            result.MailFilesNotRead.push_back(e.what());
        }
    }
    auto found = std::make_shared<TCarveResults>(carver.Carve(TFileCarveSource(file)));
    result.Cancelled = found->Cancelled;
    // Moved out before the results are shared, so read these two from the scan result and not
    // through Listed.Scan.
    result.Unreadable = std::move(found->Unreadable);
    result.TemporaryFolderRefused = std::move(found->TemporaryFolderRefused);
    const auto count = [&](const TCarveInfo& info) {
        result.OnlyOnDisk += info.InMailFile ? 0 : 1;
        result.DamagedEnd += info.DamagedEnd ? 1 : 0;
    };
    if (!found->Spilled) {
        // Counted first, because the rows' extras are moved away just below.
        for (const TCarveInfo& info : found->Info)
            count(info);
        result.Listed = ListedFrom(file, std::move(found->Emails));
        result.Listed.Carve = std::make_shared<const std::vector<TCarveInfo>>(std::move(found->Info));
        return result;
    }
    // The rows in memory stay in the scan's results, beside the spilled ones: the listed arrays
    // point into them and keep them. The counts read every row once, in order.
    result.Listed = ListedFrom(file, TEmailArray());
    // These pointers aim at members but share ownership of the whole results object, so the arrays
    // live as long as either pointer does. Copying the arrays would double the rows held in
    // memory.
    result.Listed.Emails = std::shared_ptr<const TEmailArray>(found, &found->Emails);
    result.Listed.Carve = std::shared_ptr<const std::vector<TCarveInfo>>(found, &found->Info);
    size_t deleted = 0;
    TEmail email;
    TCarveInfo info;
    // Rows() takes in the spilled rows too, whereas Listed.Emails has only those in memory; a
    // count taken from that array would fall short. One email and one info are reused for all
    // rows.
    for (size_t row = 0; row < found->Rows(); ++row) {
        found->Read(row, email, info);
        deleted += MarkedDeleted(email) ? 1 : 0;
        count(info);
    }
    result.Listed.DeletedCount = deleted;
    result.Listed.Scan = std::move(found);
    return result;
}

TCarveResults CarveDiskOrImage(const std::string& source, const std::vector<std::string>& mailFiles,
    size_t rowsInMemory, IProgress* progress, ICarveListener* listener)
{
    const TReadOnlyFile file(source, TDiskOrImage {});
    return CarveDiskOrImage(file, mailFiles, rowsInMemory, progress, listener);
}

// Nothing is caught here, so a mail file that cannot be indexed ends the call before the carve.
// The source stays the caller's and remains open afterwards.
TCarveResults CarveDiskOrImage(const TReadOnlyFile& source, const std::vector<std::string>& mailFiles,
    size_t rowsInMemory, IProgress* progress, ICarveListener* listener)
{
    TCarver carver(progress, listener);
    carver.SetRowsInMemory(rowsInMemory);
    for (const std::string& mailFile : mailFiles)
        carver.AddMailFile(mailFile);
    return carver.Carve(TFileCarveSource(source));
}

} // namespace quillmend
