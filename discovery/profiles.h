#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillmend {

// A Thunderbird profile found on this computer.
struct TThunderbirdProfile {
    std::string Folder; // the profile folder, no '/' at the end
    std::string LocalFolders; // Folder/Mail/Local Folders: where a restored mail folder goes
    bool LocalFoldersExist = false;
    bool InUse = false; // a Thunderbird holds the profile now (ProfileInUse)
    bool operator==(const TThunderbirdProfile&) const = default;
};

// The folders Thunderbird keeps its profiles in below home: ~/.thunderbird, the Snap
// package's (~/snap/thunderbird/common/.thunderbird) and the Flatpak's
// (~/.var/app/org.mozilla.Thunderbird/.thunderbird).
std::vector<std::string> ProfileRoots(const std::string& home);

// The profiles below home (empty: the user's home folder, $HOME): in each profile root the
// profiles profiles.ini names (Path=, relative to the root or absolute), then every other
// subfolder that holds a profile (prefs.js or a Mail folder), by name. Each profile once, even
// when named twice or through a symbolic link. Only names and the lock are looked at.
std::vector<TThunderbirdProfile> FindThunderbirdProfiles(const std::string& home = {});

// The profile Thunderbird starts with, below home (empty: $HOME): the first profile root's
// profiles.ini names it -- its [Install...] section's Default= (what Thunderbird itself goes by),
// else the [Profile...] section marked Default=1 --; else the only profile found, else the first
// of FindThunderbirdProfiles. nullopt when there is none.
std::optional<TThunderbirdProfile> DefaultThunderbirdProfile(const std::string& home = {});

// Whether a Thunderbird runs with the profile, as Thunderbird itself decides at start:
// - its "lock" symbolic link names "<address>:+<pid>" (or "<address>:<pid>"); the profile is in
//   use when the address is this computer's (empty, a loopback address or one of its network
//   addresses) and process pid is alive here, and also whenever the address is another
//   computer's (whose processes cannot be checked);
// - a profile of the Windows kind is in use while its "parent.lock" file exists.
bool ProfileInUse(const std::string& profileFolder);

// The profile that holds path: the nearest folder at or above it that holds a profile
// (prefs.js or a Mail folder), wherever it lies (a disk of another computer too); nullopt when
// none does.
std::optional<TThunderbirdProfile> ProfileAround(const std::string& path);

// The user's home folder: $HOME, or the password database's entry where it is unset.
std::string HomeFolder();

} // namespace quillmend
