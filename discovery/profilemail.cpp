/*
 * Walks a profile's two mail roots, turns each accepted entry into a row and sorts the rows at the
 * end. An entry's kind is checked before its content, without following links, so only regular
 * files reach the first-line test. Folder names are built in two ways: the walk cuts up the path
 * below a known root, while the lookup for a lone path climbs from the file upwards. The functions
 * share no state.
 */
#include "discovery/profilemail.h"

#include "platform/fileio.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <tuple>
#include <unordered_set>

namespace quillmend {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSubfolders = ".sbd";

// The path's elements, each ".sbd" folder named as its mail folder.
std::vector<std::string> FolderElements(const fs::path& relative)
{
    std::vector<std::string> elements;
    for (const fs::path& element : relative)
        elements.push_back(element.string());
    // The last element is the entry's own name and stays whole, even with this ending. A folder
    // called just ".sbd" is kept too, as cutting it would leave an empty name.
    for (size_t i = 0; i + 1 < elements.size(); ++i)
        if (elements[i].size() > kSubfolders.size() && elements[i].ends_with(kSubfolders))
            elements[i].resize(elements[i].size() - kSubfolders.size());
    return elements;
}

std::vector<std::string_view> Split(std::string_view folder)
{
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t slash = folder.find('/', start);
        // After the last slash the count runs past the end and substr clamps it, so an empty
        // folder gives one empty part. The parts point into the caller's text, which must outlive
        // them.
        parts.push_back(folder.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return parts;
        start = slash + 1;
    }
}

std::string Joined(const std::vector<std::string>& elements, size_t from)
{
    std::string text;
    for (size_t i = from; i < elements.size(); ++i)
        text += (i > from ? "/" : "") + elements[i];
    return text;
}

// A missing summary or a failed lookup gives a status that is no regular file, so the answer is
// no.
bool SummaryBeside(const fs::path& file)
{
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(fs::path(file.string() + ".msf"), error));
}

// Whether the regular file at path reads as a mail file: its first line only.
bool ReadsAsMailFile(const fs::path& path, uintmax_t size, const TFirstLineTest& isMailFile)
{
    // A failed size lookup arrives as the largest value, not 0, so that file is still tried by
    // opening it.
    if (size == 0)
        return SummaryBeside(path);
    try {
        const TReadOnlyFile file(path.string());
        std::string head(FirstLineBytes, '\0');
        // Cut to the bytes read, or a short file's test would see the NUL filler.
        head.resize(file.ReadAt(0, head.data(), head.size()));
        const size_t lf = head.find('\n');
        if (lf != std::string::npos)
            head.resize(lf + 1);
        return isMailFile(head);
    } catch (const EFileError&) {
        return SummaryBeside(path);
    }
}

} // namespace

TMailFolderName MailFolderNameOf(const std::string& mailFile)
{
    TMailFolderName name;
    fs::path path(mailFile);
    name.Folder = path.filename().string();
    fs::path folder = path.parent_path();
    // For ".../Local Folders/Inbox.sbd/Work" the name starts as "Work", becomes "Inbox/Work" after
    // one step, and the climb stops at "Local Folders", which is the account.
    for (std::string element = folder.filename().string(); element.size() > kSubfolders.size()
         && element.ends_with(kSubfolders) && folder.has_parent_path() && folder.parent_path() != folder;
         element = folder.filename().string()) {
        name.Folder = element.substr(0, element.size() - kSubfolders.size()) + "/" + name.Folder;
        folder = folder.parent_path();
    }
    name.Account = folder.filename().string();
    return name;
}

std::vector<TProfileMailFile> FindProfileMailFiles(
    const std::string& profileFolder, const TFirstLineTest& isMailFile, const TFolderTest& isMessageFolder)
{
    std::vector<TProfileMailFile> found;
    std::string profile = profileFolder;
    while (profile.size() > 1 && profile.back() == '/')
        profile.pop_back();
    static constexpr std::array<std::string_view, 2> kRoots = { "Mail", "ImapMail" };
    for (const std::string_view rootName : kRoots) {
        const fs::path root = fs::path(profile) / rootName;
        std::error_code error;
        if (!fs::is_directory(fs::symlink_status(root, error)))
            continue;
        // Symbolic links are neither followed into nor read: recursive_directory_iterator enters
        // only real folders without follow_directory_symlink.
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error);
        // An error while stepping ends this root's walk only: rows already found stay, and the
        // next root is still searched.
        for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
            const fs::directory_entry& entry = *it;
            std::error_code statError;
            const fs::file_status status = entry.symlink_status(statError);
            const bool folder = !statError && fs::is_directory(status);
            if (statError || (!fs::is_regular_file(status) && !folder))
                continue;
            const fs::path relative = entry.path().lexically_relative(root);
            const std::vector<std::string> elements = FolderElements(relative);
            if (folder) {
                // A folder of message files is one mail folder; its cur/ new/ tmp/ hold messages,
                // never mail files of their own.
                if (!isMessageFolder || elements.size() < 2 || !isMessageFolder(entry.path().string()))
                    continue;
                // Without this the walk would descend and test each stored message as a mail file
                // of its own.
                it.disable_recursion_pending();
            } else if (elements.size() < 2) { // a file beside the accounts is no account's folder
                continue;
            } else if (!ReadsAsMailFile(entry.path(), entry.file_size(statError), isMailFile)) {
                continue;
            }
            TProfileMailFile file;
            file.Path = entry.path().string();
            file.Profile = profile;
            file.Root = std::string(rootName);
            file.Account = elements.front();
            file.Folder = Joined(elements, 1);
            file.Relative = relative.string();
            found.push_back(std::move(file));
        }
    }
    // Element by element, so that a folder comes right before its subfolders ("Inbox",
    // "Inbox/Work", then "Inbox-old").
    const auto key = [](const TProfileMailFile& file) {
        // False sorts before true, so "Mail" comes first, where text order would put "ImapMail".
        // Whole folder strings would not do: '-' sorts below '/', which would put "Inbox-old"
        // between "Inbox" and "Inbox/Work".
        return std::tuple(file.Root != "Mail", std::string_view(file.Account), Split(file.Folder));
    };
    std::sort(found.begin(), found.end(),
        [&](const TProfileMailFile& a, const TProfileMailFile& b) { return key(a) < key(b); });
    return found;
}

std::vector<std::string> WithoutRepeats(const std::vector<std::string>& paths)
{
    std::vector<std::string> kept;
    std::unordered_set<std::string> seen;
    for (const std::string& path : paths) {
        std::error_code error;
        const fs::path resolved = fs::canonical(path, error);
        // The resolved path only detects repeats; the caller gets the path as it was given.
        if (seen.insert(error ? path : resolved.string()).second)
            kept.push_back(path);
    }
    return kept;
}

} // namespace quillmend
