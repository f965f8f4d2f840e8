#pragma once

#include "platform/pump.h"

#include <functional>
#include <string>
#include <vector>

namespace quillmend {

// Where the search learns which file systems are mounted and what lies beneath them. The
// defaults are the running system's; tests hand in a recorded mount table and a fake sysfs tree.
struct TDriveSources {
    std::string MountTable = "/proc/self/mountinfo";
    std::string SysfsRoot = "/sys";
};

// Finds Thunderbird mail files by their summary files: every mail folder is a mail file without
// extension ('Inbox') beside a summary file of the same name with .msf added ('Inbox.msf').
// Only names are looked at; no file is ever opened. Symbolic links are never followed and a
// search never leaves the file system it started on.
class TMsfFiles {
public:
    explicit TMsfFiles(IMessagePump* Pump = nullptr, TDriveSources Sources = {});

    // Searches every ready fixed drive; returns the mail files found, in the order found.
    const std::vector<std::string>& GetMailFiles();

    // Mount points (with a trailing '/') of the local fixed disks that can be entered, in the
    // order of the mount table. Empty when the mount table cannot be read.
    std::vector<std::string> GetFixedDrives() const;

    // GetFixedDrives before the readiness check: the mount table's local fixed disks only.
    std::vector<std::string> FixedMountPoints() const;

    // Whether the folder can be opened for listing. Leaves the current directory alone.
    static bool DriveReady(const std::string& Root);

    // Adds the mail files beside the summary files matching Mask (a name pattern with '*' and
    // '?', case ignored) in Folder and, when Recurse is set, in its subfolders, depth first:
    // a folder's own mail files before those of its subfolders. Folders that cannot be read
    // are skipped. However deep the tree, the walk holds at most kOpenFolders + 1 folders open,
    // so a deep tree is searched whole under a low limit of open files.
    void ScanFolder(const std::string& Folder, const std::string& Mask, bool Recurse);
    static constexpr size_t kOpenFolders = 32;

    // The mail files collected so far (full paths, duplicates kept).
    const std::vector<std::string>& Files() const { return FFiles; }

    // Asked between folders whether the user wants the search to stop; once it says yes, the
    // search ends with the mail files found so far.
    void SetStopCheck(std::function<bool()> StopAsked) { FStopAsked = std::move(StopAsked); }
    bool Stopped() const { return FStopped; }
    // The folder listed last (with a trailing '/'): what a progress shows as being searched.
    const std::string& Folder() const { return FFolder; }

private:
    struct TMountKey;
    class TNameMask;
    struct TFolder;

    void ListFolder(
        TFolder& Folder, const std::string& Dir, const TNameMask& Mask, bool Recurse, std::vector<char>& Buffer);
    static bool Reopen(std::vector<TFolder>& Path, const std::string& Dir, const TMountKey& Mount);
    void CollectCandidate(int Handle, const std::string& Dir, const char* SummaryName);

    bool StopAsked();

    std::vector<std::string> FFiles;
    std::string FFolder;
    std::function<bool()> FStopAsked;
    bool FStopped = false;
    TDriveSources FSources;
    TPumpThrottle FThrottle;
};

} // namespace quillmend
