/*
 * Finds Thunderbird profiles below a home folder, picks the default one and tells whether a
 * profile is in use. Profile roots are read in a fixed order; in each, profiles.ini is parsed line
 * by line and the root's subfolders are then looked through for profiles it does not name.
 * MakeProfile turns a folder into the record callers get, asking ProfileInUse for the lock's state
 * at that moment. File system queries take an error_code, so an unreadable path counts as absent
 * instead of throwing.
 */
#include "discovery/profiles.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ifaddrs.h>
#include <netdb.h>
#include <pwd.h>
#include <set>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quillmend {

namespace fs = std::filesystem;

namespace {

// Follows symbolic links, so a link to a folder counts as one.
bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// Looks at the entry itself, so a link whose target is gone still exists here.
bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// The Path= entries of profiles.ini's [Profile...] sections, made absolute.
std::vector<fs::path> IniProfiles(const fs::path& root)
{
    // A file that cannot be opened yields no lines, and so an empty list.
    std::ifstream ini(root / "profiles.ini");
    std::vector<fs::path> found;
    std::string line;
    bool inProfile = false;
    std::string path;
    bool relative = true;
    // Closes the section read so far. Path= and IsRelative= may come in either order, so they are
    // combined only here: at the next section header, and once more after the loop for the last
    // section.
    const auto take = [&] {
        if (inProfile && !path.empty())
            found.push_back(relative ? root / path : fs::path(path));
        path.clear();
        relative = true;
    };
    while (std::getline(ini, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('[')) {
            take();
            inProfile = line.starts_with("[Profile");
        } else if (line.starts_with("Path=")) {
            path = line.substr(5);
        } else if (line.starts_with("IsRelative=")) {
            relative = line.substr(11) != "0";
        }
    }
    take();
    return found;
}

// The profile profiles.ini marks as the default: an [Install...] section's Default= first,
// else the [Profile...] section with Default=1; empty when it marks none.
fs::path IniDefault(const fs::path& root)
{
    std::ifstream ini(root / "profiles.ini");
    std::string line;
    // Default= means a path in an [Install...] section but a flag in a [Profile...] one, so the
    // section's kind has to be remembered.
    enum { Other, Install, Profile } section = Other;
    fs::path installed, marked, path;
    bool relative = true, isDefault = false;
    const auto take = [&] {
        // The first marked profile wins; later ones are ignored.
        if (section == Profile && isDefault && !path.empty() && marked.empty())
            marked = relative ? root / path : path;
        path.clear();
        relative = true;
        isDefault = false;
    };
    while (std::getline(ini, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('[')) {
            take();
            section = line.starts_with("[Install") ? Install : line.starts_with("[Profile") ? Profile : Other;
        } else if (section == Install && line.starts_with("Default=") && installed.empty()) {
            const fs::path named(line.substr(8));
            // A relative value is taken from the root: "Profiles/a.default" becomes
            // root/Profiles/a.default.
            installed = named.is_absolute() ? named : root / named;
        } else if (line.starts_with("Path=")) {
            path = line.substr(5);
        } else if (line.starts_with("IsRelative=")) {
            relative = line.substr(11) != "0";
        } else if (line.starts_with("Default=")) {
            isDefault = line.substr(8) == "1";
        }
    }
    take();
    return installed.empty() ? marked : installed;
}

bool LooksLikeProfile(const fs::path& folder)
{
    return Exists(folder / "prefs.js") || IsFolder(folder / "Mail");
}

// The addresses of this computer, as text: a lock written here names one of them.
std::set<std::string> LocalAddresses()
{
    // When the interfaces cannot be listed the set stays empty, and a lock with a non-loopback
    // address then counts as another computer's, which reports the profile as in use.
    std::set<std::string> addresses;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return addresses;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before the family is
        // read.
        if (!a->ifa_addr || (a->ifa_addr->sa_family != AF_INET && a->ifa_addr->sa_family != AF_INET6))
            continue;
        char text[NI_MAXHOST];
        const socklen_t size = a->ifa_addr->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        if (::getnameinfo(a->ifa_addr, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.insert(text);
    }
    ::freeifaddrs(list);
    return addresses;
}

bool IsThisComputer(const std::string& address)
{
    // Thunderbird writes the address its host name resolves to; Debian resolves it to 127.0.1.1.
    return address.empty() || address.starts_with("127.") || address == "::1" || LocalAddresses().contains(address);
}

bool ProcessAlive(long pid)
{
    // Signal 0 delivers nothing and only checks that the process exists; EPERM means it does,
    // under another user. Zero and negative pids are ruled out first because kill takes them as
    // process groups.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// The lock link's target: "<address>:+<pid>" (or without the '+'); false when it is not one.
bool ReadLock(const std::string& target, std::string& address, long& pid)
{
    // The last colon is the separator, since an IPv6 address has colons of its own: "::1:+4242"
    // gives address "::1" and pid 4242.
    const size_t colon = target.rfind(':');
    if (colon == std::string::npos)
        return false;
    address = target.substr(0, colon);
    std::string_view digits = std::string_view(target).substr(colon + 1);
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    // from_chars does not accept a leading '+', which is why it was removed above. The end check
    // refuses a target with anything after the number, such as "4242x".
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
}

// One spelling for each folder, with links resolved, so that two paths to the same place compare
// equal. If resolving fails, the path is only tidied as text.
std::string Normal(const fs::path& path)
{
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(path, error);
    std::string text = (error ? path.lexically_normal() : canonical).string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

TThunderbirdProfile MakeProfile(const fs::path& folder)
{
    TThunderbirdProfile profile;
    // The folder keeps the path it was found by, without resolving links; only the key in
    // FindThunderbirdProfiles does that.
    profile.Folder = folder.lexically_normal().string();
    while (profile.Folder.size() > 1 && profile.Folder.back() == '/')
        profile.Folder.pop_back();
    profile.LocalFolders = profile.Folder + "/Mail/Local Folders";
    profile.LocalFoldersExist = IsFolder(profile.LocalFolders);
    profile.InUse = ProfileInUse(profile.Folder);
    return profile;
}

} // namespace

std::vector<std::string> ProfileRoots(const std::string& home)
{
    const fs::path base(home);
    return { (base / ".thunderbird").string(), (base / "snap/thunderbird/common/.thunderbird").string(),
        (base / ".var/app/org.mozilla.Thunderbird/.thunderbird").string() };
}

std::vector<TThunderbirdProfile> FindThunderbirdProfiles(const std::string& home)
{
    std::vector<TThunderbirdProfile> profiles;
    std::set<std::string> seen;
    const auto add = [&](const fs::path& folder) {
        const std::string key = Normal(folder);
        // The folder test comes first, so a stale profiles.ini entry is dropped without entering
        // the set.
        if (!IsFolder(folder) || !seen.insert(key).second)
            return;
        profiles.push_back(MakeProfile(folder));
    };
    for (const std::string& rootName : ProfileRoots(home.empty() ? HomeFolder() : home)) {
        const fs::path root(rootName);
        if (!IsFolder(root))
            continue;
        for (const fs::path& folder : IniProfiles(root))
            add(folder);
        std::vector<fs::path> others;
        std::error_code error;
        for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error))
            if (IsFolder(it->path()) && LooksLikeProfile(it->path()))
                others.push_back(it->path());
        // directory_iterator gives entries in no particular order; sorting makes the result
        // repeatable.
        std::sort(others.begin(), others.end());
        for (const fs::path& folder : others)
            add(folder);
    }
    return profiles;
}

std::optional<TThunderbirdProfile> DefaultThunderbirdProfile(const std::string& home)
{
    for (const std::string& rootName : ProfileRoots(home.empty() ? HomeFolder() : home)) {
        const fs::path root(rootName);
        if (!IsFolder(root))
            continue;
        // A default whose folder is gone is passed over, and the next root gets its turn.
        if (const fs::path marked = IniDefault(root); !marked.empty() && IsFolder(marked))
            return MakeProfile(marked);
    }
    const std::vector<TThunderbirdProfile> profiles = FindThunderbirdProfiles(home);
    if (profiles.empty())
        return std::nullopt;
    return profiles.front();
}

bool ProfileInUse(const std::string& profileFolder)
{
    const fs::path folder(profileFolder);
    std::error_code error;
    // The target is read as text and need not exist as a file. When there is no such link, or its
    // text is not a lock, parent.lock decides.
    const fs::path target = fs::read_symlink(folder / "lock", error);
    std::string address;
    long pid = 0;
    if (!error && ReadLock(target.string(), address, pid))
        return !IsThisComputer(address) || ProcessAlive(pid);
    return Exists(folder / "parent.lock");
}

std::optional<TThunderbirdProfile> ProfileAround(const std::string& path)
{
    // Starts from the resolved path, so the climb goes through the real parents of a linked
    // folder. A path to a file works too: it fails the folder test and its parent is next.
    for (fs::path folder = fs::path(Normal(path));; folder = folder.parent_path()) {
        if (IsFolder(folder) && LooksLikeProfile(folder))
            return MakeProfile(folder);
        // The root folder is its own parent, which ends the climb.
        if (folder == folder.parent_path() || folder.empty())
            return std::nullopt;
    }
}

std::string HomeFolder()
{
    // An empty HOME counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

} // namespace quillmend
