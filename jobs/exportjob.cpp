#include "jobs/exportjob.h"

#include "mailbox/messageexport.h"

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

TRestoreResult RestoreListed(const TListedSource& listed, const std::vector<size_t>& nums,
    const std::string& targetPath, IProgress* progress, TFolderFlush::TSyncFileSystem sync)
{
    if (nums.empty())
        return {};
    const std::unique_ptr<TReadOnlyFile> source = listed.OpenPath();
    return RestoreMessages(*source, *listed.Emails, nums, targetPath, progress, std::move(sync), listed.Identity);
}

} // namespace quillmend
