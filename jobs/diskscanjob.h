#pragma once

#include "jobs/listedsource.h"
#include "mailbox/carver.h"
#include "platform/progress.h"

#include <string>
#include <vector>

namespace quillmend {

// What a disk scan gives: the found messages as a listed source (carved), what could not be read.
struct TDiskScanResult {
    TListedSource Listed; // Listed.Carve holds each row's extras
    std::vector<TByteRange> Unreadable; // ranges of the source skipped as unreadable (bad sectors)
    // Mail files that could not be indexed to mark the messages they hold: their errors' texts.
    std::vector<std::string> MailFilesNotRead;
    bool Cancelled = false; // the user stopped it: Listed holds what was found until then
    size_t OnlyOnDisk = 0; // rows no mail file given holds
    size_t DamagedEnd = 0; // rows whose shown copy ends at a damaged block
    // Why the temporary folder refused the copy index's tables (TCarveResults); empty when it did not.
    std::string TemporaryFolderRefused;
};

// The rows of a disk scan a front end keeps in memory; the rest are read back from the scan's
// temporary file as they are shown, exported or restored.
constexpr size_t kScanRowsInMemory = size_t { 1 } << 16;

// How a disk scan treats a mail file it cannot index.
enum class TMailFileErrors { Throw, Note };

// Carves the disk image or block device at source (TCarver) and makes the found messages a
// listed source, read later from the same source. Messages also held by one of mailFiles are
// marked InMailFile; a mail file that cannot be indexed throws its EFileError before the scan
// (Throw) or is named in MailFilesNotRead (Note). Throws EFOpenError when the source cannot be
// opened (it says how to get the right to read a device). Progress and listener as TCarver's.
// At most rowsInMemory rows are held in memory: the rest stay in the scan's temporary file,
// read through Listed.Scan.
TDiskScanResult ScanDiskOrImage(const std::string& source, const std::vector<std::string>& mailFiles,
    TMailFileErrors mailFileErrors, IProgress* progress = nullptr, ICarveListener* listener = nullptr,
    size_t rowsInMemory = static_cast<size_t>(-1));

// The same scan for a front end that reads the rows one by one (TCarveResults::EmailOf): at most
// rowsInMemory rows are held in memory, the rest in a temporary file. Mail files that cannot be
// indexed throw.
TCarveResults CarveDiskOrImage(const std::string& source, const std::vector<std::string>& mailFiles,
    size_t rowsInMemory, IProgress* progress = nullptr, ICarveListener* listener = nullptr);
// The same over a source the caller opened with TDiskOrImage, to read the found messages from it
// afterwards (TCarvedBatch).
TCarveResults CarveDiskOrImage(const TReadOnlyFile& source, const std::vector<std::string>& mailFiles,
    size_t rowsInMemory, IProgress* progress = nullptr, ICarveListener* listener = nullptr);

} // namespace quillmend
