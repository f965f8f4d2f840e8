#pragma once

#include "support/tempdir.h"

#include <string>
#include <vector>

namespace quillmend {

// A Thunderbird profile made for a test, in profile/ below a temporary folder: two accounts with
// nested folders, some mail files with a .msf summary file beside them and some without, and
// files of the profile that are no mail files (summary files, filter log, JSON, SQLite, a folder
// list, a symbolic link to a mail file elsewhere, a text file that starts with something else).
struct TTestProfileFile {
    std::string Relative; // below the profile's Mail or ImapMail folder
    std::string Account;
    std::string Folder; // as Thunderbird shows it
    std::vector<std::string> Subjects; // one message each, in order; the body holds "body of <subject>"
};

class TTestProfile {
public:
    explicit TTestProfile(const TTempDir& dir);
    const std::string& Folder() const { return FFolder; }
    // The mail files, in the order a listing of the profile gives them (account, then folder,
    // a folder before its subfolders; Mail before ImapMail).
    const std::vector<TTestProfileFile>& MailFiles() const { return FFiles; }
    // The full path of a mail file.
    std::string PathOf(const TTestProfileFile& file) const;

private:
    std::string FFolder;
    std::vector<TTestProfileFile> FFiles;
};

} // namespace quillmend
