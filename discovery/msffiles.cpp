#include "discovery/msffiles.h"

#include "platform/casetable.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

namespace quillmend {

namespace fs = std::filesystem;

namespace {

// One line of /proc/self/mountinfo:
//   36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw,errors=continue
// mount id, parent id, major:minor, root within the file system, mount point, options,
// optional fields up to "-", file system type, source, super options.
struct TMountEntry {
    unsigned Major = 0;
    unsigned Minor = 0;
    std::string Root;
    std::string MountPoint;
    std::string FsType;
    std::string Source;
};

// The kernel writes space, tab, newline and backslash in paths as \ooo.
std::string Unescape(std::string_view field)
{
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && field.size() - i >= 4) {
            const std::string_view oct = field.substr(i + 1, 3);
            if (std::all_of(oct.begin(), oct.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                out += static_cast<char>(((oct[0] - '0') << 6) | ((oct[1] - '0') << 3) | (oct[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool ParseMountLine(const std::string& line, TMountEntry& entry)
{
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string f; in >> f;)
        fields.push_back(f);
    if (fields.size() < 9)
        return false;
    const auto dash = std::find(fields.begin() + 6, fields.end(), "-");
    if (fields.end() - dash < 3)
        return false;
    const std::string& dev = fields[2];
    const size_t colon = dev.find(':');
    if (colon == std::string::npos)
        return false;
    try {
        entry.Major = static_cast<unsigned>(std::stoul(dev.substr(0, colon)));
        entry.Minor = static_cast<unsigned>(std::stoul(dev.substr(colon + 1)));
    } catch (const std::exception&) {
        return false;
    }
    entry.Root = Unescape(fields[3]);
    entry.MountPoint = Unescape(fields[4]);
    entry.FsType = dash[1];
    entry.Source = Unescape(dash[2]);
    return true;
}

std::vector<TMountEntry> ReadMountTable(const std::string& path)
{
    std::vector<TMountEntry> entries;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        TMountEntry entry;
        if (ParseMountLine(line, entry))
            entries.push_back(std::move(entry));
    }
    return entries;
}

// File systems that are never a fixed drive even when a block device carries them: optical
// media, and read-only packaged images (snaps and the like) that hold programs, not mail.
// RAM, network and pseudo file systems have no block device and drop out on that alone.
bool IsExcludedFsType(const std::string& type)
{
    static const char* const excluded[] = { "iso9660", "udf", "squashfs", "erofs", "cramfs" };
    return std::find(std::begin(excluded), std::end(excluded), type) != std::end(excluded);
}

std::string ReadFirstLine(const fs::path& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The sysfs folder of a block device, links resolved, or empty.
fs::path Canonical(const fs::path& path)
{
    std::error_code ec;
    fs::path resolved = fs::canonical(path, ec);
    return ec ? fs::path() : resolved;
}

// Reads block device facts below one sysfs root.
class TBlockDevices {
public:
    explicit TBlockDevices(fs::path sysfs)
        : FSysfs(std::move(sysfs))
    {
    }

    // Whether the file system lives on a local, non-removable disk. sysfs is read with
    // errors tolerated; whatever cannot be made out is no fixed disk.
    bool IsFixedDisk(const TMountEntry& entry) const
    {
        try {
            const fs::path device = DeviceOf(entry);
            return !device.empty() && !IsRemovable(device);
        } catch (const fs::filesystem_error&) {
            return false;
        }
    }

private:
    // The device folder of the file system's block device, or empty when it has none.
    fs::path DeviceOf(const TMountEntry& entry) const
    {
        if (entry.Major != 0)
            return ByNumber(entry.Major, entry.Minor);
        // Some disk file systems (btrfs) report an anonymous device number; their source names
        // the block device instead.
        const std::string_view source = entry.Source;
        if (source.rfind("/dev/", 0) != 0)
            return {};
        fs::path device = source.rfind("/dev/mapper/", 0) == 0
            ? MapperDevice(std::string(source.substr(12)))
            : Canonical(FSysfs / "class" / "block" / fs::path(source).filename());
        // Other names (/dev/disk/by-uuid/..., /dev/<vg>/<lv>) are links to the device node.
        struct stat st;
        if (device.empty() && ::stat(entry.Source.c_str(), &st) == 0 && S_ISBLK(st.st_mode))
            device = ByNumber(major(st.st_rdev), minor(st.st_rdev));
        return device;
    }

    // True when the device, or any disk beneath a partition or device-mapper volume, is
    // removable media or lives in RAM. SD cards in a built-in reader show up as fixed mmc
    // disks; only their card type tells them from soldered eMMC storage.
    bool IsRemovable(fs::path device, int depth = 0) const
    {
        if (depth > 8)
            return true;
        std::error_code ec;
        if (fs::exists(device / "partition", ec))
            device = device.parent_path();
        bool hasSlaves = false;
        for (const auto& slave : fs::directory_iterator(device / "slaves", ec)) {
            hasSlaves = true;
            const fs::path under = Canonical(FSysfs / "class" / "block" / slave.path().filename());
            if (under.empty() || IsRemovable(under, depth + 1))
                return true;
        }
        if (hasSlaves)
            return false;
        const std::string name = device.filename().string();
        if (name.rfind("zram", 0) == 0 || name.rfind("ram", 0) == 0)
            return true;
        return ReadFirstLine(device / "removable") == "1" || ReadFirstLine(device / "device" / "type") == "SD";
    }

    fs::path ByNumber(unsigned devMajor, unsigned devMinor) const
    {
        return Canonical(FSysfs / "dev" / "block" / (std::to_string(devMajor) + ":" + std::to_string(devMinor)));
    }

    // /dev/mapper/<name>: the dm-N device whose dm/name is that name.
    fs::path MapperDevice(const std::string& name) const
    {
        std::error_code ec;
        for (const auto& dev : fs::directory_iterator(FSysfs / "class" / "block", ec)) {
            if (dev.path().filename().string().rfind("dm-", 0) == 0
                && ReadFirstLine(dev.path() / "dm" / "name") == name)
                return Canonical(dev.path());
        }
        return {};
    }

    fs::path FSysfs;
};

// A path below (or equal to) another, both absolute within one file system.
bool IsWithin(const std::string& path, const std::string& folder)
{
    if (folder == "/" || path == folder)
        return true;
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

std::string WithTrailingSlash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

} // namespace

// The file system and mount a folder belongs to. A search stays where both stay the same:
// another device number is another file system (also a btrfs subvolume), another mount id is
// another mount of the same file system (a bind mount).
struct TMsfFiles::TMountKey {
    dev_t Device = 0;
    uint64_t MountId = 0;
    bool HasMountId = false;

    // Also gives the entry's type and inode number (which with Device tells a folder again).
    static bool Read(int dirHandle, const char* name, int flags, TMountKey& key, mode_t& mode, uint64_t& inode)
    {
        struct statx sx;
        if (::statx(dirHandle, name, flags | AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                STATX_TYPE | STATX_INO | STATX_MNT_ID, &sx)
            != 0)
            return false;
        key.Device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
        key.HasMountId = (sx.stx_mask & STATX_MNT_ID) != 0;
        key.MountId = sx.stx_mnt_id;
        mode = sx.stx_mode;
        inode = sx.stx_ino;
        return true;
    }

    bool SameAs(const TMountKey& other) const
    {
        return Device == other.Device && (!HasMountId || !other.HasMountId || MountId == other.MountId);
    }
};

// A file name pattern with '*' (any run) and '?' (any one byte), matched ignoring case
// through the locale's upper-casing table, as the mail client's own platform matches names.
class TMsfFiles::TNameMask {
public:
    explicit TNameMask(const std::string& mask)
        : FUpper(LocaleUpperTable())
        , FMask(LocaleUpperCase(mask))
    {
        // "*.msf" and the like: one leading star, then literal bytes; compared as a suffix.
        FSuffixOnly = !FMask.empty() && FMask[0] == '*' && FMask.find_first_of("*?", 1) == std::string::npos;
    }

    bool Matches(std::string_view name) const
    {
        if (FSuffixOnly) {
            const size_t n = FMask.size() - 1;
            if (name.size() < n)
                return false;
            const char* tail = name.data() + name.size() - n;
            for (size_t i = 0; i < n; ++i) {
                if (FUpper[static_cast<unsigned char>(tail[i])] != static_cast<unsigned char>(FMask[i + 1]))
                    return false;
            }
            return true;
        }
        return MatchesWildcards(name);
    }

private:
    // Greedy match remembering the last star; linear backtracking over the name.
    bool MatchesWildcards(std::string_view name) const
    {
        size_t n = 0, m = 0, starM = std::string::npos, starN = 0;
        while (n < name.size()) {
            if (m < FMask.size()
                && (FMask[m] == '?'
                    || (FMask[m] != '*'
                        && static_cast<unsigned char>(FMask[m]) == FUpper[static_cast<unsigned char>(name[n])]))) {
                ++n;
                ++m;
            } else if (m < FMask.size() && FMask[m] == '*') {
                starM = m++;
                starN = n;
            } else if (starM != std::string::npos) {
                m = starM + 1;
                n = ++starN;
            } else {
                return false;
            }
        }
        while (m < FMask.size() && FMask[m] == '*')
            ++m;
        return m == FMask.size();
    }

    const TUpperTable& FUpper;
    std::string FMask; // upper-cased
    bool FSuffixOnly = false;
};

TMsfFiles::TMsfFiles(IMessagePump* Pump, TDriveSources Sources)
    : FSources(std::move(Sources))
    , FThrottle(Pump)
{
}

const std::vector<std::string>& TMsfFiles::GetMailFiles()
{
    for (const std::string& root : GetFixedDrives()) {
        if (StopAsked())
            break;
        ScanFolder(root, "*.msf", true);
    }
    return FFiles;
}

bool TMsfFiles::StopAsked()
{
    if (!FStopped && FStopAsked && FStopAsked())
        FStopped = true;
    return FStopped;
}

std::vector<std::string> TMsfFiles::GetFixedDrives() const
{
    std::vector<std::string> drives = FixedMountPoints();
    std::erase_if(drives, [](const std::string& root) { return !DriveReady(root); });
    return drives;
}

std::vector<std::string> TMsfFiles::FixedMountPoints() const
{
    const std::vector<TMountEntry> table = ReadMountTable(FSources.MountTable);
    const TBlockDevices devices(FSources.SysfsRoot);
    std::vector<const TMountEntry*> kept;
    std::vector<std::string> roots;
    for (size_t i = 0; i < table.size(); ++i) {
        const TMountEntry& entry = table[i];
        // A later mount on the same mount point hides this one.
        const bool hidden = std::any_of(table.begin() + static_cast<std::ptrdiff_t>(i) + 1, table.end(),
            [&](const TMountEntry& later) { return later.MountPoint == entry.MountPoint; });
        if (hidden || IsExcludedFsType(entry.FsType))
            continue;
        if (!devices.IsFixedDisk(entry))
            continue;
        // The same file system again at a root already searched: a bind mount.
        const bool bind = std::any_of(kept.begin(), kept.end(), [&](const TMountEntry* k) {
            return k->Major == entry.Major && k->Minor == entry.Minor && IsWithin(entry.Root, k->Root);
        });
        if (bind)
            continue;
        kept.push_back(&entry);
        roots.push_back(WithTrailingSlash(entry.MountPoint));
    }
    return roots;
}

bool TMsfFiles::DriveReady(const std::string& Root)
{
    const int handle = ::open(Root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    ::close(handle);
    return true;
}

namespace {

// An open folder handle, closed when it goes.
class TFolderHandle {
public:
    TFolderHandle() = default;
    explicit TFolderHandle(int fd)
        : FFd(fd)
    {
    }
    ~TFolderHandle() { Close(); }
    TFolderHandle(TFolderHandle&& other) noexcept
        : FFd(std::exchange(other.FFd, -1))
    {
    }
    TFolderHandle& operator=(TFolderHandle&& other) noexcept
    {
        if (this != &other) {
            Close();
            FFd = std::exchange(other.FFd, -1);
        }
        return *this;
    }

    int Fd() const { return FFd; }
    explicit operator bool() const { return FFd >= 0; }
    void Close()
    {
        if (FFd >= 0)
            ::close(FFd);
        FFd = -1;
    }

private:
    int FFd = -1;
};

// Opens a subfolder, never through a symbolic link.
TFolderHandle OpenSubfolder(int parent, const char* name)
{
    return TFolderHandle(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The names a folder lists are read into one buffer of this size at a time.
constexpr size_t kListingBuffer = 32 * 1024;

} // namespace

// One folder on the way from the search's start down to the folder being searched. Its listing
// is read whole when it is entered; what stays is the subfolders still to search. The handle is
// closed once kOpenFolders folders lie open below it, and opened again when the walk comes back
// to a folder with subfolders left.
struct TMsfFiles::TFolder {
    TFolderHandle Handle;
    size_t PathLength; // of the walk's path up to and with this folder's trailing '/'
    dev_t Device;
    uint64_t Inode;
    std::vector<std::string> Subfolders;
    size_t Next = 0; // the subfolder to search next
};

void TMsfFiles::ScanFolder(const std::string& Folder, const std::string& Mask, bool Recurse)
{
    if (Folder.empty())
        return;
    std::string dir = WithTrailingSlash(Folder);
    TFolderHandle start(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!start)
        return;
    TMountKey mount;
    mode_t mode;
    uint64_t inode;
    if (!TMountKey::Read(start.Fd(), "", AT_EMPTY_PATH, mount, mode, inode))
        return;
    const TNameMask mask(Mask);
    std::vector<char> buffer(kListingBuffer);
    // path.front() is the start folder, open throughout; path.back() the folder being searched.
    std::vector<TFolder> path;
    path.push_back({ std::move(start), dir.size(), mount.Device, inode, {}, 0 });
    ListFolder(path.back(), dir, mask, Recurse, buffer);
    // Depth first: a folder's mail files are collected as it is listed, before any of its
    // subfolders is entered; then its subfolders in listing order, each searched whole before
    // the next. dir is path.back()'s path. Open are the start folder and at most the
    // kOpenFolders deepest folders of path.
    while (!path.empty() && !StopAsked()) {
        TFolder& folder = path.back();
        if (folder.Next == folder.Subfolders.size() || (!folder.Handle && !Reopen(path, dir, mount))) {
            path.pop_back();
            if (!path.empty())
                dir.resize(path.back().PathLength);
            continue;
        }
        const std::string& name = folder.Subfolders[folder.Next++];
        // Stat before opening, without triggering an automount: a folder that is another mount
        // (or an automount point for a network share) is never entered.
        TMountKey key;
        if (!TMountKey::Read(folder.Handle.Fd(), name.c_str(), 0, key, mode, inode) || !S_ISDIR(mode)
            || !key.SameAs(mount))
            continue;
        TFolderHandle sub = OpenSubfolder(folder.Handle.Fd(), name.c_str());
        if (!sub)
            continue;
        dir.append(name).push_back('/');
        path.push_back({ std::move(sub), dir.size(), key.Device, inode, {}, 0 });
        if (path.size() > kOpenFolders + 1)
            path[path.size() - 1 - kOpenFolders].Handle.Close();
        ListFolder(path.back(), dir, mask, true, buffer);
    }
}

// Reads Folder's listing whole: collects its mail files in listing order and, with Recurse,
// notes its subfolders. Dir is the folder's path with a trailing '/'.
void TMsfFiles::ListFolder(
    TFolder& Folder, const std::string& Dir, const TNameMask& Mask, bool Recurse, std::vector<char>& Buffer)
{
    FFolder = Dir;
    const int handle = Folder.Handle.Fd();
    // A read error ends the listing; what was read so far is searched.
    for (ssize_t size; (size = ::getdents64(handle, Buffer.data(), Buffer.size())) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(Buffer.data() + at);
            at += entry->d_reclen;
            FThrottle.Tick();
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            unsigned char type = entry->d_type;
            if (type == DT_UNKNOWN) {
                struct stat st;
                if (::fstatat(handle, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
            }
            if (type == DT_DIR) {
                if (Recurse)
                    Folder.Subfolders.emplace_back(name);
            } else if (type != DT_LNK && Mask.Matches(name)) {
                CollectCandidate(handle, Dir, name);
            }
        }
    }
}

// Opens Path.back() again, by its names relative to the nearest folder above it that is still
// open (the start folder at the farthest), one name at a time: no path grows too long to open,
// no symbolic link is followed and no other mount entered on the way. False when the folder is
// gone or another one stands at its place now.
bool TMsfFiles::Reopen(std::vector<TFolder>& Path, const std::string& Dir, const TMountKey& Mount)
{
    size_t from = Path.size() - 1;
    while (!Path[from].Handle)
        --from;
    TMountKey key;
    mode_t mode;
    uint64_t inode;
    TFolderHandle current;
    int at = Path[from].Handle.Fd();
    for (size_t start = Path[from].PathLength; start < Dir.size();) {
        const size_t slash = Dir.find('/', start);
        const std::string name = Dir.substr(start, slash - start);
        start = slash + 1;
        if (!TMountKey::Read(at, name.c_str(), 0, key, mode, inode) || !S_ISDIR(mode) || !key.SameAs(Mount))
            return false;
        current = OpenSubfolder(at, name.c_str());
        if (!current)
            return false;
        at = current.Fd();
    }
    TFolder& folder = Path.back();
    if (!TMountKey::Read(at, "", AT_EMPTY_PATH, key, mode, inode) || key.Device != folder.Device
        || inode != folder.Inode)
        return false;
    folder.Handle = std::move(current);
    return true;
}

// 'Inbox.msf' -> 'Inbox': kept when a regular file (not a link) of that name sits beside the
// summary file, or a folder stored one file per message (one with the folders cur and new).
void TMsfFiles::CollectCandidate(int Handle, const std::string& Dir, const char* SummaryName)
{
    const std::string_view summary(SummaryName);
    const size_t dot = summary.rfind('.');
    const std::string mailName(dot == std::string_view::npos ? summary : summary.substr(0, dot));
    if (mailName.empty())
        return;
    struct stat st;
    if (::fstatat(Handle, mailName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    const auto isFolder = [&](const std::string& Name) {
        struct stat sub;
        return ::fstatat(Handle, Name.c_str(), &sub, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(sub.st_mode);
    };
    if (S_ISREG(st.st_mode) || (S_ISDIR(st.st_mode) && isFolder(mailName + "/cur") && isFolder(mailName + "/new")))
        FFiles.push_back(Dir + mailName);
}

} // namespace quillmend
