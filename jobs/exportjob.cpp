/*
 * Routes exports and restores of listed messages to the batch functions, by the kind of list. A
 * list of several mail files becomes one source per part, a disk scan goes through the carved
 * batch, and a plain file is opened once and used directly. Lists chosen together become one
 * source each, with items naming source and message. The remaining functions work out where a
 * restore writes, from whether a folder exists and where the messages come from.
 */
#include "jobs/exportjob.h"

#include "jobs/carvedbatch.h"

#include "mailbox/messageexport.h"
#include "mailbox/restoreahead.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

namespace quillmend {

namespace {

// A list of several mail files as a batch's sources, one per part, each over the list's own
// index: the items keep the list's numbers, so RecoveredEmail<n>.eml is named as the row.
std::vector<TBatchSource> PartSources(const TListedSource& listed)
{
    // The parts all point at the same email array, held by a raw pointer, so listed must stay
    // alive and unchanged until the batch is done. A source's position here must equal the number
    // PartOf gives.
    std::vector<TBatchSource> sources;
    sources.reserve(listed.Parts.size());
    for (const TListedPart& part : listed.Parts)
        sources.push_back({ part.Path, listed.Emails.get(), part.Identity });
    return sources;
}

std::vector<TBatchItem> PartItems(const TListedSource& listed, const std::vector<size_t>& nums)
{
    std::vector<TBatchItem> items;
    items.reserve(nums.size());
    // The number serves twice, as the index into the shared array and as the number the item is
    // named by.
    for (const size_t num : nums)
        items.push_back({ listed.PartOf(num), num, num });
    return items;
}

} // namespace

TBatchResult ExportListed(const TListedSource& listed, const std::vector<size_t>& nums, const std::string& folder,
    IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    // Leaves before the source is opened, so an empty choice neither fails on a missing source nor
    // touches the folder.
    if (nums.empty()) {
        TBatchResult nothing;
        return nothing;
    }
    if (listed.Several())
        return ExportMessages(PartSources(listed), PartItems(listed, nums), folder, progress, std::move(sync));
    // One handle for the whole export: a source that cannot be opened any more ends the export
    // here, before anything is written.
    const std::unique_ptr<TReadOnlyFile> source = listed.OpenPath();
    if (listed.Scan) {
        // A disk scan's rows past its bound in memory, read back piece by piece as the command
        // line's carve reads them.
        TCarvedBatch batch(*listed.Scan, *source, TCarvedBatch::DefaultPieceRows, listed.Identity);
        return ExportMessages(batch, batch.ItemsOf(nums), folder, progress, std::move(sync));
    }
    return ExportMessages(*source, *listed.Emails, nums, folder, progress, std::move(sync), listed.Identity);
}

std::string RestoreTargetFor(const std::string& to, const std::string& sourcePath)
{
    // With an error code the test does not throw: a path that is missing or cannot be looked at
    // counts as no folder, and is then taken as the target file itself.
    std::error_code error;
    return std::filesystem::is_directory(to, error) ? RestoreTargetIn(to, sourcePath) : to;
}

std::string RestoreTargetForScan(const std::string& to, const std::string& sourcePath)
{
    std::error_code error;
    // Given "/out", a folder "/out/Mail/Local Folders" is preferred if it exists; otherwise the
    // path is handled as for any other restore.
    const std::filesystem::path localFolders = std::filesystem::path(to) / "Mail" / "Local Folders";
    if (std::filesystem::is_directory(localFolders, error))
        return RestoreTargetIn(localFolders.string(), sourcePath);
    return RestoreTargetFor(to, sourcePath);
}

TRestoreResult RestoreListed(const TListedSource& listed, const std::vector<size_t>& nums,
    const std::string& targetPath, IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    if (nums.empty())
        return {};
    if (listed.Several())
        return RestoreMessages(PartSources(listed), PartItems(listed, nums), targetPath, progress, std::move(sync));
    const std::unique_ptr<TReadOnlyFile> source = listed.OpenPath();
    if (listed.Scan) {
        TCarvedBatch batch(*listed.Scan, *source, TCarvedBatch::DefaultPieceRows, listed.Identity);
        return RestoreMessages(batch, batch.ItemsOf(nums), targetPath, progress, std::move(sync));
    }
    return RestoreMessages(*source, *listed.Emails, nums, targetPath, progress, std::move(sync), listed.Identity);
}

// The restore begun ahead is used only for a plain single file. For an empty choice, several parts
// or a scan, the call falls back to the ordinary restore with the same target path, and the ahead
// object gives nothing but that path.
TRestoreResult RestoreListed(TRestoreAhead& ahead, const TListedSource& listed, const std::vector<size_t>& nums,
    IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    if (nums.empty() || listed.Several() || listed.Scan)
        return RestoreListed(listed, nums, ahead.TargetPath(), progress, std::move(sync));
    const std::unique_ptr<TReadOnlyFile> source = listed.OpenPath();
    return RestoreMessages(ahead, *source, *listed.Emails, nums, progress, std::move(sync), listed.Identity);
}

namespace {

// One entry per list, in the same order and with none skipped, because the items name their source
// by its position. The email arrays are not copied, so the lists must outlive the batch.
std::vector<TBatchSource> SourcesOf(const std::vector<TListedSource>& listed)
{
    std::vector<TBatchSource> sources;
    sources.reserve(listed.size());
    for (const TListedSource& source : listed)
        sources.push_back({ source.Path, source.Emails.get(), source.Identity });
    return sources;
}

} // namespace

TBatchResult ExportListed(const std::vector<TListedSource>& listed, const std::vector<TBatchItem>& items,
    const std::string& folder, IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    if (items.empty())
        return {};
    return ExportMessages(SourcesOf(listed), items, folder, progress, std::move(sync));
}

TRestoreResult RestoreListed(const std::vector<TListedSource>& listed, const std::vector<TBatchItem>& items,
    const std::string& targetPath, IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    if (items.empty())
        return {};
    return RestoreMessages(SourcesOf(listed), items, targetPath, progress, std::move(sync));
}

// The day is taken in the local time zone, so the same moment can give different names on
// differently set machines. The text has 20 characters for a four-digit year, well within the
// buffer.
std::string RecoveredFolderName(std::chrono::system_clock::time_point day)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(day);
    std::tm local {};
    ::localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "Recovered %Y-%m-%d", &local);
    return text;
}

// A list of one file is named after that file, whatever nums holds. For several parts the chosen
// messages decide: one common source gives its name, mixed sources or an empty choice give the
// dated name.
std::string RestoreFolderTarget(const std::string& folder, const TListedSource& listed, const std::vector<size_t>& nums,
    std::chrono::system_clock::time_point now)
{
    if (!listed.Several())
        return RestoreTargetIn(folder, listed.Path);
    // All from one mail file or one per-message folder (whose parts are its message files): the
    // new folder is named after it.
    const auto sourceOf = [&](size_t num) -> const std::string& { return listed.Parts[listed.PartOf(num)].Source(); };
    // For an empty nums the predicate is never called, so nums[0] is not touched here; the test
    // for empty below guards the other use of it.
    const auto fromOneSource
        = std::all_of(nums.begin(), nums.end(), [&](size_t num) { return sourceOf(num) == sourceOf(nums[0]); });
    if (!nums.empty() && fromOneSource)
        return RestoreTargetIn(folder, sourceOf(nums[0]));
    // Adds a slash only where one is needed: "/out" and "/out/" give the same path, and an empty
    // folder gives the bare name, relative to the current directory.
    return (folder.empty() || folder.back() == '/' ? folder : folder + "/") + RecoveredFolderName(now);
}

// Only an existing folder gets the dated name added; any other path is returned unchanged as the
// target. The name depends on the day alone, so two calls on one day with the same folder give the
// same path.
std::string RestoreTargetForMany(const std::string& to, std::chrono::system_clock::time_point now)
{
    std::error_code error;
    if (!std::filesystem::is_directory(to, error))
        return to;
    return (to.empty() || to.back() == '/' ? to : to + "/") + RecoveredFolderName(now);
}

} // namespace quillmend
