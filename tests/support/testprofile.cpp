/*
 * Writes a mail profile to disk and keeps the list that a listing of it is compared with. The
 * constructor fills FFiles, writes one mail file for each entry, then adds files and links that
 * are not in the list. PathOf turns an entry back into its full path. Only the folder's path is
 * kept, so the TTempDir must outlive the use of the files.
 */
#include "support/testprofile.h"

#include "support/mailbuilder.h"

#include <filesystem>

namespace quillmend {

namespace fs = std::filesystem;

// Comparing whole strings would put Inbox-old before Inbox/Work, as '-' sorts below '/'; by
// elements, Inbox and its subfolders come first.
TTestProfile::TTestProfile(const TTempDir& dir)
    : FFolder((dir.Path() / "profile").string())
{
    // Mail files in the order the listing gives: by account, then folder element by element.
    FFiles = {
        { "Local Folders/Inbox", "Local Folders", "Inbox", { "local inbox one", "local inbox two" } },
        { "Local Folders/Inbox.sbd/Work", "Local Folders", "Inbox/Work", { "work report" } },
        { "Local Folders/Inbox.sbd/Work.sbd/2024", "Local Folders", "Inbox/Work/2024", { "old report" } },
        { "Local Folders/Inbox-old", "Local Folders", "Inbox-old", { "older mail" } },
        { "Local Folders/Trash", "Local Folders", "Trash", {} }, // empty, with its summary file
        { "Local Folders/Unsent Messages", "Local Folders", "Unsent Messages", { "never sent" } },
        { "imap.example.com/INBOX", "imap.example.com", "INBOX", { "imap hello", "imap lunch" } },
        { "imap.example.com/INBOX.sbd/Lists", "imap.example.com", "INBOX/Lists", { "list digest" } },
    };
    // PathOf makes the same choice between the two roots; change both together.
    const auto root = [](const TTestProfileFile& file) {
        return std::string(file.Account == "imap.example.com" ? "ImapMail/" : "Mail/");
    };
    bool withSummary = true;
    for (const TTestProfileFile& file : FFiles) {
        TMailBuilder mail;
        for (const std::string& subject : file.Subjects)
            mail.Add({ { "From", "ann@example.org" }, { "Subject", subject } }, "body of " + subject + "\r\n");
        const std::string relative = "profile/" + root(file) + file.Relative;
        dir.Write(relative, mail.Text());
        if (withSummary || file.Subjects.empty()) // every other one has its summary file
            dir.Write(relative + ".msf", "// <!-- <mdb:mork:z v=\"1.4\"/> -->\n");
        withSummary = !withSummary;
    }
    dir.Write("profile/prefs.js", "user_pref(\"mail.root.none\", \"x\");\n");
    dir.Write("profile/Mail/Local Folders/filterlog.html", "<html>\n");
    dir.Write("profile/Mail/Local Folders/msgFilterRules.dat", "version=\"9\"\n");
    dir.Write("profile/Mail/Local Folders/Notes.txt", "From the desk of Ann: no separator line\n");
    // Empty like Trash, but with no summary file beside it, and not in FFiles.
    dir.Write("profile/Mail/Local Folders/Empty without summary", "");
    dir.Write("profile/ImapMail/imap.example.com/folderTree.json", "{}\n");
    dir.Write("profile/ImapMail/imap.example.com/Drafts.msf", "// <!-- <mdb:mork:z v=\"1.4\"/> -->\n");
    dir.Write("profile/ImapMail/imap.example.com.sqlite", "SQLite format 3");
    // Starts with a separator line, yet lies directly in Mail, outside the account folders.
    dir.Write("profile/Mail/stray mail beside the accounts", "From - Mon Jan 01 00:00:00 2007\r\n\r\n");
    dir.Write("elsewhere/Linked", "From - Mon Jan 01 00:00:00 2007\r\nSubject: linked\r\n\r\nx\r\n");
    fs::create_symlink(dir.Path() / "elsewhere/Linked", dir.Path() / "profile/Mail/Local Folders/Linked");
    // Following this link would reach the file Linked a second time. Creating a link that exists
    // throws, so one TTempDir takes one profile.
    fs::create_directory_symlink(dir.Path() / "elsewhere", dir.Path() / "profile/Mail/Local Folders/Linked.sbd");
}

std::string TTestProfile::PathOf(const TTestProfileFile& file) const
{
    return FFolder + (file.Account == "imap.example.com" ? "/ImapMail/" : "/Mail/") + file.Relative;
}

} // namespace quillmend
