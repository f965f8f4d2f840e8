/*
 * Finds the file behind each message of a list and opens it for reading. A message number is first
 * mapped to its part, whose path and identity then decide what is opened; a list without parts
 * uses its own Path and Identity. Records are looked up first in memory and then in the disk scan,
 * under one running number.
 */
#include "jobs/listedsource.h"

#include "mailbox/emailrange.h"
#include "mailbox/messagefolder.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace quillmend {

std::string MailFileFor(const std::string& chosen)
{
    constexpr std::string_view kSummary = ".msf";
    // A name that is nothing but the suffix is returned as it is, since cutting it would leave an
    // empty path.
    if (chosen.size() <= kSummary.size())
        return chosen;
    const std::string_view tail = std::string_view(chosen).substr(chosen.size() - kSummary.size());
    // Folds ASCII letters only, so "Inbox.MSF" matches whatever the locale.
    const bool isSummary = std::equal(tail.begin(), tail.end(), kSummary.begin(), kSummary.end(),
        [](char a, char b) { return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b; });
    std::error_code error;
    const std::string mailFile = chosen.substr(0, chosen.size() - kSummary.size());
    // The suffix is tested first, so other names cause no disk access here. With the error code, a
    // path that cannot be examined counts as no regular file instead of throwing.
    return isSummary && (std::filesystem::is_regular_file(mailFile, error) || IsMessageFolder(mailFile)) ? mailFile
                                                                                                         : chosen;
}

std::unique_ptr<TReadOnlyFile> TListedSource::OpenPath() const
{
    return Carved() ? std::make_unique<TReadOnlyFile>(Path, TDiskOrImage {}) : std::make_unique<TReadOnlyFile>(Path);
}

std::unique_ptr<TReadOnlyFile> TListedSource::Open() const
{
    auto file = OpenPath();
    // Compared after opening, so the check is on the very file object handed to the caller.
    if (file->Identity() != Identity)
        throw EFileReplacedError(Path);
    return file;
}

size_t TListedSource::PartOf(size_t num) const
{
    if (Parts.empty())
        return 0;
    // The last part that starts at or before num: parts without messages share their First
    // with the part after them.
    const auto after = std::upper_bound(
        Parts.begin(), Parts.end(), num, [](size_t n, const TListedPart& part) { return n < part.First; });
    // With parts starting at 0, 5 and 5, message 5 gives part 2: the empty part 1 is passed over.
    // Numbers past the end fall to the last part.
    return after == Parts.begin() ? 0 : static_cast<size_t>(after - Parts.begin()) - 1;
}

const std::string& TListedSource::PathOf(size_t num) const
{
    return Parts.empty() ? Path : Parts[PartOf(num)].Path;
}

std::unique_ptr<TReadOnlyFile> TListedSource::OpenOf(size_t num) const
{
    if (Parts.empty())
        return Open();
    const TListedPart& part = Parts[PartOf(num)];
    auto file = std::make_unique<TReadOnlyFile>(part.Path);
    if (file->Identity() != part.Identity)
        throw EFileReplacedError(part.Path);
    return file;
}

std::vector<std::string> TListedSource::Paths() const
{
    if (Parts.empty())
        return Path.empty() ? std::vector<std::string> {} : std::vector<std::string> { Path };
    std::vector<std::string> paths;
    paths.reserve(Parts.size());
    // Only neighbours are compared, so the parts of one folder must stand together to be named
    // once: parts of folders A, A, B give A, B.
    for (size_t i = 0; i < Parts.size(); ++i)
        if (i == 0 || Parts[i].Folder.empty() || Parts[i].Folder != Parts[i - 1].Folder)
            paths.push_back(Parts[i].Source());
    return paths;
}

size_t TListedSource::SourceCount() const
{
    if (Parts.empty())
        return Path.empty() ? 0 : 1;
    return Paths().size();
}

TEmail TListedSource::EmailAt(size_t num) const
{
    // With 100 records in Emails and 250 scan rows, 99 comes from memory, 100 to 249 from the
    // scan, and 250 throws.
    if (num < Emails->size())
        return (*Emails)[num];
    if (!Scan || num >= Scan->Rows())
        throw std::out_of_range("No message has this number in the list.");
    return Scan->EmailOf(num);
}

TCarveInfo TListedSource::InfoAt(size_t num) const
{
    if (Carve && num < Carve->size())
        return (*Carve)[num];
    // Unlike EmailAt, a number out of range gives a default value here and does not throw.
    return Scan && num < Scan->Rows() ? Scan->InfoOf(num) : TCarveInfo {};
}

std::vector<size_t> TListedSource::Nums(bool OnlyOnDisk) const
{
    const size_t count = Count();
    std::vector<size_t> nums;
    nums.reserve(count);
    // The order of the tests matters for cost: InfoAt is asked only for a carved source with
    // OnlyOnDisk set.
    for (size_t num = 0; num < count; ++num)
        if (!OnlyOnDisk || !Carved() || !InfoAt(num).InMailFile)
            nums.push_back(num);
    return nums;
}

TListedSource ListedFrom(const TReadOnlyFile& file, TEmailArray emails)
{
    TListedSource listed;
    listed.Path = file.FileName();
    listed.Identity = file.Identity();
    // Must come before the move below, which takes the records out of emails.
    listed.DeletedCount = static_cast<size_t>(std::count_if(emails.begin(), emails.end(), MarkedDeleted));
    // Not made const: the only owner of a fresh index may move its records on into a list of
    // several mail files (ListMailFiles) instead of copying them.
    listed.Emails = std::make_shared<TEmailArray>(std::move(emails));
    return listed;
}

} // namespace quillmend
