// Walking folders for summary files and the mail files beside them.

#include "discovery/msffiles.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <linux/capability.h>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quillmend {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Scan(const fs::path& folder, const std::string& mask = "*.msf", bool recurse = true)
{
    TMsfFiles files;
    files.ScanFolder(folder.string(), mask, recurse);
    return files.Files();
}

// Creates each relative path as an empty file; a trailing '/' makes a folder.
void MakeTree(const TTempDir& dir, const std::vector<std::string>& paths)
{
    for (const std::string& p : paths) {
        if (p.back() == '/')
            fs::create_directories(dir.Path() / p);
        else
            dir.Write(p, "");
    }
}

std::vector<std::string> Under(const TTempDir& dir, const std::vector<std::string>& relative)
{
    std::vector<std::string> out;
    for (const std::string& r : relative)
        out.push_back((dir.Path() / r).string());
    return out;
}

// Runs body in a child process, so it may change the child's mounts or privileges, and hands
// back the paths it returns. The child exits with 77 when the system does not allow the set-up.
constexpr int SkipExit = 77;

struct TChildResult {
    bool Skipped = false;
    std::vector<std::string> Paths;
};

TChildResult RunInChild(const std::function<std::vector<std::string>()>& body)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe");
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        std::string out;
        try {
            for (const std::string& p : body())
                out += p + '\n';
        } catch (int code) {
            ::_exit(code);
        }
        const ssize_t written = ::write(pipeEnds[1], out.data(), out.size());
        ::_exit(written == static_cast<ssize_t>(out.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    TChildResult result;
    if (WIFEXITED(status) && WEXITSTATUS(status) == SkipExit) {
        result.Skipped = true;
        return result;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child failed, status " << status;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        result.Paths.push_back(line);
    return result;
}

// Takes away the privilege to read folders regardless of their permissions, so a folder with
// mode 000 is unreadable even to root.
void DropReadOverride()
{
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] {};
    if (::syscall(SYS_capget, &header, data) != 0)
        throw SkipExit;
    const unsigned drop = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    data[0].effective &= ~drop;
    if (::syscall(SYS_capset, &header, data) != 0)
        throw SkipExit;
}

// A private mount namespace, so test mounts vanish with the child.
void EnterOwnMountNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        throw SkipExit;
}

// Runs call on a handle and fails the test when it gives -1.
int Checked(int result, const std::string& what)
{
    if (result < 0)
        throw std::runtime_error(what + ": " + std::strerror(errno));
    return result;
}

void MakeEmptyFileAt(int folder, const std::string& name)
{
    ::close(Checked(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644), name));
}

// The names a folder lists, in listing order.
std::vector<std::string> ListingAt(int folder)
{
    DIR* listing = ::fdopendir(Checked(::dup(folder), "dup"));
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(listing);
    return names;
}

// Removes everything below the folder, one handle per level (no path is used whole).
void RemoveBelow(int folder)
{
    for (const std::string& name : ListingAt(folder)) {
        struct stat st;
        Checked(::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW), name);
        if (S_ISDIR(st.st_mode)) {
            const int sub = Checked(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), name);
            RemoveBelow(sub);
            ::close(sub);
        }
        Checked(::unlinkat(folder, name.c_str(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0), name);
    }
}

class TCountingPump : public IMessagePump {
public:
    void ProcessMessages() override { ++Count; }
    int Count = 0;
};

} // namespace

// Each case: the files in one folder, and which mail files the search must report.
struct TBesideCase {
    const char* Name;
    std::vector<std::string> Tree;
    std::vector<std::string> Found;
};

class BesideRule : public ::testing::TestWithParam<TBesideCase> { };

TEST_P(BesideRule, CollectsMailFileBesideSummary)
{
    TTempDir dir;
    MakeTree(dir, GetParam().Tree);
    EXPECT_THAT(Scan(dir.Path()), UnorderedElementsAreArray(Under(dir, GetParam().Found)));
}

INSTANTIATE_TEST_SUITE_P(Cases, BesideRule,
    ::testing::Values(TBesideCase { "MailFileBeside", { "Inbox", "Inbox.msf" }, { "Inbox" } },
        TBesideCase { "NoMailFile", { "Inbox.msf" }, {} },
        TBesideCase { "FolderOfThatName", { "Trash.msf", "Trash/" }, {} },
        // Thunderbird's store of one file per message: the folder is the mail folder.
        TBesideCase { "PerMessageFolder", { "Inbox.msf", "Inbox/cur/", "Inbox/new/", "Inbox/tmp/" }, { "Inbox" } },
        TBesideCase { "FolderWithCurOnly", { "Sent.msf", "Sent/cur/", "Sent/new" }, {} },
        TBesideCase {
            "OnlyLastExtensionStripped", { "Archive.2009", "Archive.2009.msf", "Archive" }, { "Archive.2009" } },
        TBesideCase { "FolderNamedLikeSummary", { "Local.msf/", "Local" }, {} },
        TBesideCase { "NothingButExtension", { ".msf" }, {} },
        TBesideCase { "MaskIgnoresCase", { "SENT.MSF", "SENT", "Junk.Msf", "Junk" }, { "SENT", "Junk" } },
        TBesideCase { "OtherExtensionsIgnored", { "Inbox", "Inbox.dat", "Drafts", "Drafts.msf.bak" }, {} },
        TBesideCase { "SpacesAndBytesKept",
            { "Local Folders.msf", "Local Folders", "Entw\xfc rfe.msf", "Entw\xfc rfe" },
            { "Local Folders", "Entw\xfc rfe" } }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ScanFolder, HiddenFoldersAreSearched)
{
    TTempDir dir;
    MakeTree(dir,
        { ".thunderbird/abcd.default/Mail/Local Folders/Inbox",
            ".thunderbird/abcd.default/Mail/Local Folders/Inbox.msf" });
    EXPECT_THAT(
        Scan(dir.Path()), ElementsAre((dir.Path() / ".thunderbird/abcd.default/Mail/Local Folders/Inbox").string()));
}

// A link to a mail file, a link posing as summary file, a link to a folder full of mail files
// and a link back up the tree: none is followed, and the walk ends.
TEST(ScanFolder, SymbolicLinksAreNeverFollowed)
{
    TTempDir dir;
    MakeTree(dir,
        { "outside/Inbox", "outside/Inbox.msf", "drive/Real", "drive/Real.msf", "drive/Sent.msf", "drive/Drafts" });
    const fs::path drive = dir.Path() / "drive";
    fs::create_symlink(dir.Path() / "outside/Inbox", drive / "Sent");
    fs::create_symlink(dir.Path() / "outside/Inbox.msf", drive / "Drafts.msf");
    fs::create_directory_symlink(dir.Path() / "outside", drive / "Linked");
    fs::create_directory_symlink(drive, drive / "Loop");
    EXPECT_THAT(Scan(drive), ElementsAre((drive / "Real").string()));
}

TEST(ScanFolder, WithoutRecurseOnlyTheFolderItself)
{
    TTempDir dir;
    MakeTree(dir, { "Inbox", "Inbox.msf", "Inbox.sbd/Sub", "Inbox.sbd/Sub.msf" });
    EXPECT_THAT(Scan(dir.Path(), "*.msf", false), ElementsAre((dir.Path() / "Inbox").string()));
}

TEST(ScanFolder, MaskWildcards)
{
    TTempDir dir;
    MakeTree(dir, { "Inbox", "Inbox.msf", "Sent", "Sent.msf", "Archive.2009", "Archive.2009.msf" });
    EXPECT_THAT(Scan(dir.Path(), "i?BOX.msf"), ElementsAre((dir.Path() / "Inbox").string()));
    EXPECT_THAT(Scan(dir.Path(), "*.2009.*"), ElementsAre((dir.Path() / "Archive.2009").string()));
    EXPECT_THAT(Scan(dir.Path(), "S*t.m*"), ElementsAre((dir.Path() / "Sent").string()));
    EXPECT_THAT(Scan(dir.Path(), "*.eml"), IsEmpty());
}

TEST(ScanFolder, MissingFolderAndFileGiveNothing)
{
    TTempDir dir;
    MakeTree(dir, { "Inbox", "Inbox.msf" });
    EXPECT_THAT(Scan(dir.Path() / "missing"), IsEmpty());
    EXPECT_THAT(Scan(dir.Path() / "Inbox"), IsEmpty());
    EXPECT_THAT(Scan(""), IsEmpty());
}

// Listing order within a folder is the file system's, so the order is checked as a property:
// a folder's own mail files come before any found below it, and everything found below one
// folder comes in one run (depth first).
TEST(ScanFolder, DepthFirstOwnMailFilesBeforeSubfolders)
{
    TTempDir dir;
    std::vector<std::string> tree;
    for (const char* folder : { "", "a/", "a/x/", "a/x/deep/", "a/y/", "b/", "b/z/", "c/" }) {
        for (const char* name : { "Inbox", "Sent", "Trash" }) {
            tree.push_back(std::string(folder) + name);
            tree.push_back(std::string(folder) + name + ".msf");
        }
    }
    MakeTree(dir, tree);
    const std::vector<std::string> found = Scan(dir.Path());
    ASSERT_EQ(found.size(), tree.size() / 2);

    const auto folderOf = [](const std::string& p) { return p.substr(0, p.rfind('/') + 1); };
    for (size_t i = 0; i < found.size(); ++i) {
        for (size_t j = 0; j < found.size(); ++j) {
            const std::string fi = folderOf(found[i]), fj = folderOf(found[j]);
            if (fj.size() > fi.size() && fj.compare(0, fi.size(), fi) == 0) {
                EXPECT_LT(i, j) << found[i] << " must come before " << found[j];
            }
        }
    }
    for (const char* folder : { "a/", "a/x/", "b/" }) {
        const std::string prefix = (dir.Path() / folder).string();
        std::vector<size_t> at;
        for (size_t i = 0; i < found.size(); ++i) {
            if (found[i].rfind(prefix, 0) == 0)
                at.push_back(i);
        }
        ASSERT_FALSE(at.empty());
        EXPECT_EQ(at.back() - at.front() + 1, at.size()) << "mail files below " << folder << " are not in one run";
    }
}

TEST(ScanFolder, UnreadableFolderIsSkippedAndSearchGoesOn)
{
    TTempDir dir;
    MakeTree(dir,
        { "Inbox", "Inbox.msf", "locked/Secret", "locked/Secret.msf", "open/Sent", "open/Sent.msf", "zz/Trash",
            "zz/Trash.msf" });
    fs::permissions(dir.Path() / "locked", fs::perms::none);
    const TChildResult result = RunInChild([&] {
        DropReadOverride();
        return Scan(dir.Path());
    });
    fs::permissions(dir.Path() / "locked", fs::perms::owner_all);
    if (result.Skipped) {
        GTEST_SKIP() << "cannot drop the privilege to read any folder";
    }
    EXPECT_THAT(result.Paths, UnorderedElementsAreArray(Under(dir, { "Inbox", "open/Sent", "zz/Trash" })));
}

// A file system mounted inside the folder and a bind mount of a folder of the same file system
// are other mounts: the search does not go into either.
TEST(ScanFolder, StaysWithinItsOwnMount)
{
    TTempDir dir;
    MakeTree(dir, { "Inbox", "Inbox.msf", "a/Sent", "a/Sent.msf", "bound/", "mnt/" });
    const std::string base = dir.Path().string();
    const TChildResult result = RunInChild([&] {
        EnterOwnMountNamespace();
        if (::mount((base + "/a").c_str(), (base + "/bound").c_str(), nullptr, MS_BIND, nullptr) != 0
            || ::mount("tmpfs", (base + "/mnt").c_str(), "tmpfs", 0, "size=1m") != 0)
            throw SkipExit;
        MakeTree(dir, { "mnt/Trash", "mnt/Trash.msf" });
        return Scan(dir.Path());
    });
    if (result.Skipped) {
        GTEST_SKIP() << "cannot mount in a private mount namespace";
    }
    EXPECT_THAT(result.Paths, UnorderedElementsAreArray(Under(dir, { "Inbox", "a/Sent" })));
}

// The search lets the application process its messages while it walks, at a bounded rate.
TEST(ScanFolder, PumpsMessagesWhileWalking)
{
    TTempDir dir;
    // Appended rather than "f" + ...: at -O3 g++ 12 warns falsely of overlapping copies there.
    for (int i = 0; i < 300; ++i)
        dir.Write(std::string("f").append(std::to_string(i)), "");
    TCountingPump pump;
    TMsfFiles files(&pump);
    std::this_thread::sleep_for(TPumpThrottle::DefaultInterval + std::chrono::milliseconds(10));
    files.ScanFolder(dir.Path().string(), "*.msf", true);
    EXPECT_GE(pump.Count, 1);
    EXPECT_LE(pump.Count, 5);
}

// A mail file deeper than there are handles to open, on a path longer than any call takes whole
// (PATH_MAX): the walk holds a bounded number of folders open and opens each by its name
// relative to an open one. At one level deep down the chain goes on in the first folder listed
// and a mail file waits in the second, so the walk comes back to a folder whose handle it closed.
TEST(ScanFolder, FindsAMailFileDeeperThanTheLimitOfOpenFiles)
{
    constexpr int kDepth = 150, kBranchLevel = 60;
    constexpr rlim_t kLowLimit = 64;
    static_assert(kDepth > kLowLimit && kBranchLevel > static_cast<int>(TMsfFiles::kOpenFolders)
        && TMsfFiles::kOpenFolders + 10 < kLowLimit);
    TTempDir dir;
    dir.Write("Inbox", "");
    dir.Write("Inbox.msf", "");
    std::string path = dir.Path().string(), branch;
    int folder = Checked(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), path);
    for (int level = 1; level <= kDepth; ++level) {
        std::string next = "level-" + std::to_string(level) + "-";
        next.resize(40, 'x');
        if (level == kBranchLevel + 1) {
            Checked(::mkdirat(folder, "side-a", 0755), "side-a");
            Checked(::mkdirat(folder, "side-b", 0755), "side-b");
            const std::vector<std::string> listed = ListingAt(folder);
            ASSERT_EQ(listed.size(), 2u);
            next = listed[0];
            branch = path + "/" + listed[1];
            const int side = Checked(::openat(folder, listed[1].c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), branch);
            MakeEmptyFileAt(side, "Sent");
            MakeEmptyFileAt(side, "Sent.msf");
            ::close(side);
        } else {
            Checked(::mkdirat(folder, next.c_str(), 0755), next);
        }
        const int sub = Checked(::openat(folder, next.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), next);
        ::close(folder);
        folder = sub;
        path += "/" + next;
    }
    MakeEmptyFileAt(folder, "Inbox");
    MakeEmptyFileAt(folder, "Inbox.msf");
    ::close(folder);
    ASSERT_GT(path.size(), static_cast<size_t>(PATH_MAX));

    const TChildResult result = RunInChild([&] {
        rlimit limit;
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
            throw SkipExit;
        limit.rlim_cur = std::min(limit.rlim_cur, kLowLimit);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            throw SkipExit;
        return Scan(dir.Path());
    });
    // The chain's path is too long for TTempDir's own removal.
    const int top = Checked(::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), "top");
    RemoveBelow(top);
    ::close(top);
    if (result.Skipped) {
        GTEST_SKIP() << "cannot lower the limit of open files";
    }
    EXPECT_THAT(result.Paths, ElementsAre((dir.Path() / "Inbox").string(), path + "/Inbox", branch + "/Sent"));
}

} // namespace quillmend

namespace quillmend {

TEST(ScanFolder, AStopAskedForEndsTheSearchWithWhatWasFound)
{
    TTempDir dir;
    std::vector<std::string> tree;
    for (const char* folder : { "", "a/", "b/", "c/" })
        for (const char* name : { "Inbox", "Inbox.msf" })
            tree.push_back(std::string(folder) + name);
    MakeTree(dir, tree);
    // The stop is asked between folders: asked for once the start folder is listed, no subfolder
    // is searched.
    TMsfFiles files;
    int asked = 0;
    files.SetStopCheck([&] {
        ++asked;
        return true;
    });
    files.ScanFolder(dir.Path().string(), "*.msf", true);
    EXPECT_TRUE(files.Stopped());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(files.Files(), std::vector<std::string> { (dir.Path() / "Inbox").string() });
    // Never stopped: all four; at each ask the folder last listed is told, for a progress to
    // show: every folder in turn.
    TMsfFiles whole;
    std::vector<std::string> folders;
    whole.SetStopCheck([&] {
        folders.push_back(whole.Folder());
        return false;
    });
    whole.ScanFolder(dir.Path().string(), "*.msf", true);
    EXPECT_FALSE(whole.Stopped());
    EXPECT_EQ(whole.Files().size(), 4u);
    const std::string top = dir.Path().string() + "/";
    std::vector<std::string> entered;
    for (const std::string& folder : folders)
        if (folder != top)
            entered.push_back(folder.substr(top.size()));
    std::sort(entered.begin(), entered.end());
    entered.erase(std::unique(entered.begin(), entered.end()), entered.end());
    EXPECT_EQ(entered, (std::vector<std::string> { "a/", "b/", "c/" }));
}

} // namespace quillmend
