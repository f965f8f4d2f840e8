/*
 * Builds fake home folders holding Thunderbird profiles and checks three lookups on them: which
 * profiles are found and in what order, whether a profile is in use, and which profile surrounds a
 * path. The fixture's helpers take paths relative to the fake home, and At gives the absolute form
 * the lookups return, so set-up and expectation share one spelling. A lock must be made after its
 * profile, because the link goes into a folder that MakeProfile creates.
 */
#include "discovery/profiles.h"

#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmend {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {

// A process id that names no process now: a child that has ended and been reaped.
pid_t EndedProcess()
{
    // The child leaves through _exit, so it neither runs the test program's exit handlers nor
    // flushes output buffers copied by the fork. Until waitpid has reaped it, its id still belongs
    // to a zombie and would count as existing.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A fake home with profiles in the three places Thunderbird keeps them.
class Profiles : public ::testing::Test {
protected:
    TTempDir FHome;
    std::string Home() const { return FHome.Path().string(); }
    std::string At(const std::string& relative) const { return (FHome.Path() / relative).string(); }
    void MakeProfile(const std::string& relative) const
    {
        FHome.Write(relative + "/prefs.js", "");
        fs::create_directories(At(relative + "/Mail/Local Folders"));
    }
    // The target is the lock's text, not a path to a file, so the link dangles; create_symlink
    // allows that.
    void Lock(const std::string& relative, const std::string& target) const
    {
        fs::create_symlink(target, At(relative + "/lock"));
    }
};

std::vector<std::string> Folders(const std::vector<TThunderbirdProfile>& profiles)
{
    std::vector<std::string> folders;
    for (const TThunderbirdProfile& profile : profiles)
        folders.push_back(profile.Folder);
    return folders;
}

} // namespace

TEST_F(Profiles, FindsTheProfilesOfEveryPlaceAndProfilesIni)
{
    MakeProfile(".thunderbird/abcd.default-release");
    MakeProfile(".thunderbird/zz.other");
    MakeProfile("elsewhere/absolute.profile");
    fs::create_directories(At(".thunderbird/Crash Reports")); // not a profile
    FHome.Write(".thunderbird/profiles.ini",
        "[Install4F96D1932A9F858E]\r\nDefault=abcd.default-release\r\n\r\n"
        "[Profile1]\r\nName=other\r\nIsRelative=0\r\nPath="
            + At("elsewhere/absolute.profile")
            + "\r\n\r\n[Profile0]\r\nName=default\r\nIsRelative=1\r\n"
              "Path=zz.other\r\nDefault=1\r\n\r\n[General]\r\nVersion=2\r\n");
    MakeProfile("snap/thunderbird/common/.thunderbird/snap.default");
    MakeProfile(".var/app/org.mozilla.Thunderbird/.thunderbird/flat.default");
    // A second name for a profile already found.
    fs::create_directory_symlink(At(".thunderbird/zz.other"), At(".thunderbird/link.to.other"));

    const std::vector<TThunderbirdProfile> profiles = FindThunderbirdProfiles(Home());
    // The order matters here. Profiles with a section of their own come first, as they stand in
    // the file: Profile1 before Profile0, although Profile0 has Default=1. Then comes
    // abcd.default-release, which only the Install section names, and then the two other places.
    EXPECT_THAT(Folders(profiles),
        ElementsAre(At("elsewhere/absolute.profile"), At(".thunderbird/zz.other"),
            At(".thunderbird/abcd.default-release"), At("snap/thunderbird/common/.thunderbird/snap.default"),
            At(".var/app/org.mozilla.Thunderbird/.thunderbird/flat.default")));
    ASSERT_FALSE(profiles.empty());
    EXPECT_EQ(profiles[1].LocalFolders, At(".thunderbird/zz.other/Mail/Local Folders"));
    EXPECT_TRUE(profiles[1].LocalFoldersExist);
    EXPECT_FALSE(profiles[1].InUse);
}

TEST_F(Profiles, AProfileIsInUseWhileTheProcessItsLockNamesIsAlive)
{
    // The test's own process is sure to be alive for as long as the checks run.
    const std::string self = std::to_string(::getpid());
    const std::string ended = std::to_string(EndedProcess());
    const struct {
        const char* Name;
        std::string Lock; // empty: no lock link
        bool InUse;
    } cases[] = {
        { "no-lock", "", false },
        { "live", "127.0.1.1:+" + self, true },
        { "live-old-form", ":" + self, true },
        { "stale", "127.0.1.1:+" + ended, false },
        { "another-computer", "203.0.113.7:+" + ended, true }, // cannot be checked from here
        { "not-a-lock", "garbage", false },
    };
    for (const auto& c : cases) {
        const std::string profile = std::string(".thunderbird/") + c.Name;
        MakeProfile(profile);
        if (!c.Lock.empty())
            Lock(profile, c.Lock);
        EXPECT_EQ(ProfileInUse(At(profile)), c.InUse) << c.Name;
    }
    // This lock is a plain empty file that names no process, so its presence alone marks the
    // profile as in use.
    MakeProfile("windows");
    EXPECT_FALSE(ProfileInUse(At("windows")));
    FHome.Write("windows/parent.lock", "");
    EXPECT_TRUE(ProfileInUse(At("windows")));
}

TEST_F(Profiles, TheProfileAroundAPathIsTheNearestFolderHoldingOne)
{
    MakeProfile("disk/profile");
    Lock("disk/profile", "127.0.0.1:+" + std::to_string(::getpid()));
    // The last part of this path does not exist. Going up from it passes Local Folders and Mail
    // before reaching disk/profile, which holds prefs.js.
    const std::optional<TThunderbirdProfile> around
        = ProfileAround(At("disk/profile/Mail/Local Folders/Inbox (recovered)"));
    ASSERT_TRUE(around);
    EXPECT_EQ(around->Folder, At("disk/profile"));
    EXPECT_TRUE(around->InUse);
    // The search goes upwards only: a profile below the given folder does not count.
    EXPECT_FALSE(ProfileAround(At("disk")));
}

} // namespace quillmend
