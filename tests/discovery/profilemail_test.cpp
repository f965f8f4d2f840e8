#include "discovery/profilemail.h"
#include "discovery/profiles.h"
#include "jobs/profileindexjob.h"

#include "support/tempdir.h"
#include "support/testprofile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace quillmend {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;

// Exactly the mail files, by what they hold: with or without a summary file, an empty one only
// with its summary file; never a summary file, a filter log, JSON, SQLite, a text file, a file
// beside the accounts or anything reached through a symbolic link.
TEST(ProfileMailFiles, ListsExactlyTheMailFilesWithAccountAndFolder)
{
    const TTempDir dir;
    const TTestProfile profile(dir);
    std::vector<TProfileMailFile> expected;
    for (const TTestProfileFile& file : profile.MailFiles()) {
        const bool imap = file.Account == "imap.example.com";
        expected.push_back({ profile.PathOf(file), profile.Folder(), imap ? "ImapMail" : "Mail", file.Account,
            file.Folder, file.Relative });
    }
    EXPECT_THAT(ProfileMailFiles(profile.Folder()), ElementsAreArray(expected));
    EXPECT_THAT(ProfileMailFiles(profile.Folder() + "/"), ElementsAreArray(expected));
}

// A per-message folder (cur/ and new/ in it) is one mail file of the profile, named as
// Thunderbird names the folder, in its place among the others; its message files are never
// listed as mail files, not even one that starts with a separator line.
TEST(ProfileMailFiles, APerMessageFolderIsOneMailFileAndItsMessagesAreNone)
{
    const TTempDir dir;
    const TTestProfile profile(dir);
    const std::string local = profile.Folder().substr(dir.Path().string().size() + 1) + "/Mail/Local Folders/";
    dir.Write(local + "Inbox.sbd/Saved/cur/1.eml", "From - Mon Jan  1 00:00:00 2024\nSubject: a\n\nbody\n");
    dir.Write(local + "Inbox.sbd/Saved/new/2.eml", "Subject: b\n\nbody\n");
    fs::create_directories(dir.Path() / local / "Inbox.sbd/Saved/tmp");
    fs::create_directories(dir.Path() / local / "Unsent/cur"); // no new/: a plain folder
    std::vector<TProfileMailFile> expected;
    for (const TTestProfileFile& file : profile.MailFiles()) {
        const bool imap = file.Account == "imap.example.com";
        expected.push_back({ profile.PathOf(file), profile.Folder(), imap ? "ImapMail" : "Mail", file.Account,
            file.Folder, file.Relative });
    }
    const TProfileMailFile saved { (dir.Path() / local / "Inbox.sbd/Saved").string(), profile.Folder(), "Mail",
        "Local Folders", "Inbox/Saved", "Local Folders/Inbox.sbd/Saved" };
    // After its parent Inbox, before Inbox/Work: by name within the parent.
    ASSERT_EQ(expected.at(0).Folder, "Inbox");
    ASSERT_EQ(expected.at(1).Folder, "Inbox/Work");
    expected.insert(expected.begin() + 1, saved);
    EXPECT_THAT(ProfileMailFiles(profile.Folder()), ElementsAreArray(expected));
}

TEST(ProfileMailFiles, ReadsOnlyTheFirstLine)
{
    const TTempDir dir;
    // A separator line further down does not make a mail file; a long first separator line does.
    dir.Write("p/Mail/a/Later", "Subject: x\r\n\r\nFrom - Mon Jan 01 00:00:00 2007\r\n");
    dir.Write("p/Mail/a/Long", "From - " + std::string(FirstLineBytes * 2, 'x') + "\r\n\r\n");
    std::vector<std::string> seen;
    const auto test = [&](std::string_view line) {
        seen.emplace_back(line);
        return line.starts_with("From - ");
    };
    const std::vector<TProfileMailFile> found = FindProfileMailFiles((dir.Path() / "p").string(), test);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Folder, "Long");
    for (const std::string& line : seen)
        EXPECT_LE(line.size(), FirstLineBytes);
    EXPECT_TRUE(FindProfileMailFiles((dir.Path() / "missing").string(), test).empty());
}

// The profile Thunderbird starts with: the install's default, else Default=1, else the only or
// the first profile.
TEST(DefaultProfile, FollowsProfilesIniThenTheOnlyOrFirstProfile)
{
    const struct {
        std::string Ini; // empty: no profiles.ini
        std::vector<std::string> Profiles; // below .thunderbird
        std::string Expected; // below .thunderbird; empty: none
    } cases[] = {
        { "", {}, "" }, { "", { "only.default" }, "only.default" }, { "", { "b.second", "a.first" }, "a.first" },
        { "[Profile0]\nName=x\nIsRelative=1\nPath=a.first\n\n[Profile1]\nName=y\nIsRelative=1\nPath=b.second\n"
          "Default=1\n",
            { "a.first", "b.second" }, "b.second" },
        { "[Install4F96D1932A9F858E]\nDefault=c.third\nLocked=1\n\n[Profile1]\nIsRelative=1\nPath=b.second\n"
          "Default=1\n\n[Profile0]\nIsRelative=1\nPath=c.third\n",
            { "b.second", "c.third" }, "c.third" },
        { "[Profile0]\nIsRelative=1\nPath=gone\nDefault=1\n", { "z.only" }, "z.only" }, // marked one is missing
    };
    for (const auto& c : cases) {
        const TTempDir home;
        for (const std::string& profile : c.Profiles)
            home.Write(".thunderbird/" + profile + "/prefs.js", "");
        if (!c.Ini.empty())
            home.Write(".thunderbird/profiles.ini", c.Ini);
        const std::optional<TThunderbirdProfile> found = DefaultThunderbirdProfile(home.Path().string());
        if (c.Expected.empty()) {
            EXPECT_FALSE(found) << c.Ini;
            continue;
        }
        ASSERT_TRUE(found) << c.Ini;
        EXPECT_EQ(found->Folder, (home.Path() / ".thunderbird" / c.Expected).string()) << c.Ini;
    }
}

} // namespace quillmend
