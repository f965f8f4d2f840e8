// A folder stored one file per message, as a generated profile's Local Folders hold it: its
// messages listed as a mail file's, each from its own file.
#include "mailbox/messagefolder.h"
#include "platform/fileio.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quillmend {

namespace {

namespace fs = std::filesystem;

TEST(MessageFolder, ListsEachFileAsAMessageByName)
{
    TTempDir dir;
    const std::string folder = (dir.Path() / "profile/Mail/Local Folders/Trash").string();
    const std::string deleted
        = "X-Mozilla-Status: 0009\r\nFrom: ann@example.org\r\nSubject: =?UTF-8?Q?gel=C3=B6scht?=\r\n"
          "Date: Mon, 1 Jan 2024 10:00:00 +0000\r\n\r\nFrom the body, not a separator line\r\n"
          "From: not a header\r\n\r\n";
    const std::string saved = "From - Tue Jan 02 00:00:00 2024\nFrom: bob@example.org\nSubject: saved\n\nbody\n";
    const std::string open = "Subject: never closed\r\nTo: carol@example.org";
    dir.Write("profile/Mail/Local Folders/Trash/cur/1700000002.M1.host:2,S", deleted);
    dir.Write("profile/Mail/Local Folders/Trash/new/1700000001.M1.host", saved);
    dir.Write("profile/Mail/Local Folders/Trash/cur/1700000003.M1.host", open);
    dir.Write("profile/Mail/Local Folders/Trash/cur/.hidden", "From: x\r\n\r\n");
    dir.Write("profile/Mail/Local Folders/Trash/tmp/1700000009.M1.host", "Subject: being written\r\n");
    fs::create_symlink(folder + "/cur/1700000003.M1.host", folder + "/cur/1700000004.link");
    dir.Write("profile/Mail/Local Folders/Inbox", "From - x\r\n\r\n");

    ASSERT_TRUE(IsMessageFolder(folder));
    EXPECT_FALSE(IsMessageFolder(folder + "/cur"));
    EXPECT_FALSE(IsMessageFolder((dir.Path() / "profile/Mail/Local Folders").string()));

    const TMessageFolderIndex index = ReadMessageFolder(folder);
    EXPECT_TRUE(index.NotRead.empty());
    ASSERT_EQ(index.Files,
        (std::vector<std::string> {
            "new/1700000001.M1.host", "cur/1700000002.M1.host:2,S", "cur/1700000003.M1.host" }));
    ASSERT_EQ(index.Emails.size(), 3u);
    const TEmail& first = index.Emails[0];
    EXPECT_EQ(first.Subject, " saved");
    EXPECT_EQ(first.From, " bob@example.org");
    EXPECT_EQ(first.MessageEnd, static_cast<int64_t>(saved.size()));
    const TEmail& second = index.Emails[1];
    EXPECT_EQ(second.Subject, " =?UTF-8?Q?gel=C3=B6scht?=");
    EXPECT_EQ(second.MozillaStatus, 0x9u);
    EXPECT_EQ(second.MessageStart, 0);
    EXPECT_EQ(second.BodyStart, static_cast<int64_t>(deleted.find("\r\n\r\n") + 2));
    EXPECT_EQ(second.MessageEnd, static_cast<int64_t>(deleted.size())) << "a \"From \" line in the body ends nothing";
    const TEmail& third = index.Emails[2];
    EXPECT_EQ(third.Subject, " never closed");
    EXPECT_EQ(third.To, " carol@example.org");
    EXPECT_EQ(third.BodyStart, 0);
    EXPECT_EQ(third.MessageEnd, static_cast<int64_t>(open.size()));

    EXPECT_THROW(ReadMessageFolder((dir.Path() / "missing").string()), EFOpenError);
}

} // namespace

} // namespace quillmend
