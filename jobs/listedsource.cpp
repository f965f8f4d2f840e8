#include "jobs/listedsource.h"

#include "mailbox/emailrange.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace quillmend {

std::string MailFileFor(const std::string& chosen)
{
    constexpr std::string_view kSummary = ".msf";
    if (chosen.size() <= kSummary.size())
        return chosen;
    const std::string_view tail = std::string_view(chosen).substr(chosen.size() - kSummary.size());
    const bool isSummary = std::equal(tail.begin(), tail.end(), kSummary.begin(), kSummary.end(),
        [](char a, char b) { return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b; });
    std::error_code error;
    const std::string mailFile = chosen.substr(0, chosen.size() - kSummary.size());
    return isSummary && std::filesystem::is_regular_file(mailFile, error) ? mailFile : chosen;
}

std::unique_ptr<TReadOnlyFile> TListedSource::OpenPath() const
{
    return Carved() ? std::make_unique<TReadOnlyFile>(Path, TDiskOrImage {}) : std::make_unique<TReadOnlyFile>(Path);
}

std::unique_ptr<TReadOnlyFile> TListedSource::Open() const
{
    auto file = OpenPath();
    if (file->Identity() != Identity)
        throw EFileReplacedError(Path);
    return file;
}

std::vector<size_t> TListedSource::Nums(bool OnlyOnDisk) const
{
    std::vector<size_t> nums;
    nums.reserve(Emails->size());
    for (size_t num = 0; num < Emails->size(); ++num)
        if (!OnlyOnDisk || !Carved() || num >= Carve->size() || !(*Carve)[num].InMailFile)
            nums.push_back(num);
    return nums;
}

TListedSource ListedFrom(const TReadOnlyFile& file, TEmailArray emails)
{
    TListedSource listed;
    listed.Path = file.FileName();
    listed.Identity = file.Identity();
    listed.DeletedCount = static_cast<size_t>(std::count_if(emails.begin(), emails.end(), MarkedDeleted));
    listed.Emails = std::make_shared<const TEmailArray>(std::move(emails));
    return listed;
}

} // namespace quillmend
