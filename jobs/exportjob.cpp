#include "jobs/exportjob.h"

#include "mailbox/messageexport.h"

#include <ctime>
#include <filesystem>

namespace quillmend {

TBatchResult ExportListed(const TListedSource& listed, const std::vector<size_t>& nums, const std::string& folder,
    IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    if (nums.empty()) {
        TBatchResult nothing;
        return nothing;
    }
    // One handle for the whole export: a source that cannot be opened any more ends the export
    // here, before anything is written.
    const std::unique_ptr<TReadOnlyFile> source = listed.OpenPath();
    return ExportMessages(*source, *listed.Emails, nums, folder, progress, std::move(sync), listed.Identity);
}

std::string RestoreTargetFor(const std::string& to, const std::string& sourcePath)
{
    std::error_code error;
    return std::filesystem::is_directory(to, error) ? RestoreTargetIn(to, sourcePath) : to;
}

std::string RestoreTargetForScan(const std::string& to, const std::string& sourcePath)
{
    std::error_code error;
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
    const std::unique_ptr<TReadOnlyFile> source = listed.OpenPath();
    return RestoreMessages(*source, *listed.Emails, nums, targetPath, progress, std::move(sync), listed.Identity);
}

namespace {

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

std::string RecoveredFolderName(std::chrono::system_clock::time_point day)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(day);
    std::tm local {};
    ::localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "Recovered %Y-%m-%d", &local);
    return text;
}

std::string RestoreTargetForMany(const std::string& to, std::chrono::system_clock::time_point now)
{
    std::error_code error;
    if (!std::filesystem::is_directory(to, error))
        return to;
    return (to.empty() || to.back() == '/' ? to : to + "/") + RecoveredFolderName(now);
}

} // namespace quillmend
