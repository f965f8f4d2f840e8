#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmend {

// A mail file of a Thunderbird profile, found by what it holds rather than by a summary file.
struct TProfileMailFile {
    std::string Path; // the mail file, full path
    std::string Profile; // the profile folder
    std::string Root; // "Mail" (local and POP accounts) or "ImapMail"
    std::string Account; // the folder under Root: "Local Folders", "imap.example.com"
    // The folder as Thunderbird shows it: the path below the account with each ".sbd" subfolder
    // folder taken as its folder's name ("Inbox.sbd/Work" is "Inbox/Work").
    std::string Folder;
    // The path below Root as it stands on disk: "Local Folders/Inbox.sbd/Work".
    std::string Relative;
    bool operator==(const TProfileMailFile&) const = default;
};

// A mail file's folder as Thunderbird shows it, from its path alone: the file's name with the
// mail folders of the ".sbd" subfolder folders around it ("Inbox/Work" for
// .../Local Folders/Inbox.sbd/Work), and the account: the folder above those ("Local Folders").
struct TMailFolderName {
    std::string Folder;
    std::string Account;
};
TMailFolderName MailFolderNameOf(const std::string& mailFile);

// Decides from a file's first line (its line end included when it was read; at most
// FirstLineBytes bytes) whether the file is a mail file.
using TFirstLineTest = std::function<bool(std::string_view firstLine)>;
constexpr size_t FirstLineBytes = 4098;

// Decides whether a folder is a mail folder stored one file per message (cur/ and new/ in it).
using TFolderTest = std::function<bool(const std::string& folder)>;

// Every mail file of the profile: each regular file below its Mail/ and ImapMail/ folders, at
// any depth, whose first line passes isMailFile, whether or not a summary file (.msf) stands
// beside it; and, when isMessageFolder is given, each folder there that passes it, as one mail
// file whose Path is the folder (its cur/ new/ tmp/ are not looked into). Only that first line is read of each file; an
// empty file, or one that cannot be opened, counts when a summary file of its name stands beside it (a folder
// Thunderbird keeps, empty or unreadable now). Symbolic links are never followed. Sorted by Root's order above, then
// account, then folder, a folder before its subfolders.
std::vector<TProfileMailFile> FindProfileMailFiles(
    const std::string& profileFolder, const TFirstLineTest& isMailFile, const TFolderTest& isMessageFolder = {});

// The paths with each file once, at its first place: two paths reach the same file when one
// goes through a symbolic link (a profile folder linked from another disk) or names it with
// "." or "..". A path that cannot be resolved (the file is gone) stands for itself.
std::vector<std::string> WithoutRepeats(const std::vector<std::string>& paths);

} // namespace quillmend
