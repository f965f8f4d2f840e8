// An unreadable stretch of a mail file (a bad sector) is an error wherever the file is read: the
// index stops there and says so, a search and a write name the message they could not read. The
// handle's FailReadsAt stands in for the sector.
#include "jobs/filterjob.h"
#include "mailbox/emailparser.h"
#include "mailbox/messageexport.h"
#include "mailbox/restore.h"
#include "platform/fileio.h"
#include "support/exportsupport.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace quillmend {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

const std::string kFirst = "From - a\r\nSubject: one\r\n\r\nfirst body\r\n";
const std::string kSecond = "From - b\r\nSubject: two\r\n\r\nsecond body holds the word\r\n";
const std::string kThird = "From - c\r\nSubject: three\r\n\r\nthird body holds the word\r\n";

struct TThreeMessages {
    TTempDir Dir;
    std::string Path = Dir.Write("Inbox", kFirst + kSecond + kThird);
    // A byte in the second message's body.
    int64_t BadByte = static_cast<int64_t>(kFirst.size() + kSecond.size() - 6);
    TEmailArray Emails = TEmailParser().ParseFile(Path);
};

} // namespace

TEST(ReadError, IndexStopsAtTheUnreadableStretchAndSaysWhere)
{
    TThreeMessages mail;
    for (const size_t block : { size_t { 7 }, TEmailParser::DefaultBlockSize }) {
        TReadOnlyFile file(mail.Path);
        file.FailReadsAt(mail.BadByte, EIO);
        TEmailParser parser;
        parser.SetBlockSize(block);

        const TEmailArray emails = parser.ParseFile(file);

        // The first message is whole; the second is cut by the error and left out.
        ASSERT_EQ(emails.size(), 1u) << block;
        EXPECT_EQ(emails[0], mail.Emails[0]);
        EXPECT_EQ(parser.Problem(),
            "Read error at byte " + std::to_string(mail.BadByte) + " of " + mail.Path
                + ": Input/output error. The messages after it were not read.");
    }
    EXPECT_THAT(TEmailParser().Problem(), IsEmpty());
}

TEST(ReadError, SearchNamesTheMessageItCouldNotRead)
{
    TThreeMessages mail;
    TReadOnlyFile file(mail.Path);
    file.FailReadsAt(mail.BadByte, EIO);
    TMessageFilter filter;
    filter.Keyword = "word";

    const TFilterResult found = FilterMessages(file, mail.Emails, { 0, 1, 2 }, filter);

    EXPECT_THAT(found.Nums, ElementsAre(2u));
    ASSERT_EQ(found.NotRead.size(), 1u);
    EXPECT_EQ(found.NotRead[0].Num, 1u);
    EXPECT_THAT(found.NotRead[0].Reason, HasSubstr("Read error at byte " + std::to_string(mail.BadByte)));
}

TEST(ReadError, DecodedSearchNamesTheMessageItCouldNotReadInsteadOfTakingTheErrorForItsEnd)
{
    // The bad byte before the word in the second body, read through GMime's stream: it must not
    // end the message there as if it were whole.
    TThreeMessages mail;
    for (const int64_t bad : { static_cast<int64_t>(kFirst.size() + kSecond.find("second body")), mail.BadByte }) {
        TReadOnlyFile file(mail.Path);
        file.FailReadsAt(bad, EIO);
        TMessageFilter filter;
        filter.Keyword = "word";
        filter.Decoded = true;

        const TFilterResult found = FilterMessages(file, mail.Emails, { 0, 1, 2 }, filter);

        EXPECT_THAT(found.Nums, ElementsAre(2u)) << bad;
        ASSERT_EQ(found.NotRead.size(), 1u) << bad;
        EXPECT_EQ(found.NotRead[0].Num, 1u);
        EXPECT_THAT(found.NotRead[0].Reason, HasSubstr("Read error at byte " + std::to_string(bad)));
    }
}

TEST(ReadError, ExportAndRestoreWriteNothingOfTheMessageAndGoOn)
{
    TThreeMessages mail;
    TReadOnlyFile file(mail.Path);
    file.FailReadsAt(mail.BadByte, EIO);
    const std::filesystem::path out = mail.Dir.Path() / "out";
    std::filesystem::create_directory(out);

    const TBatchResult exported = ExportMessages(file, mail.Emails, { 0, 1, 2 }, out.string());
    EXPECT_EQ(exported.Written, 2u);
    ASSERT_EQ(exported.Failures.size(), 1u);
    EXPECT_EQ(exported.Failures[0].Num, 1u);
    EXPECT_THAT(exported.Failures[0].Reason, HasSubstr("Read error at byte " + std::to_string(mail.BadByte)));
    EXPECT_THAT(FolderEntries(out), ElementsAre("RecoveredEmail0.eml", "RecoveredEmail2.eml"));

    const TRestoreResult restored = RestoreMessages(file, mail.Emails, { 0, 1, 2 }, (out / "Inbox").string());
    EXPECT_EQ(restored.Written, 2u);
    ASSERT_EQ(restored.Failures.size(), 1u);
    EXPECT_EQ(restored.Failures[0].Num, 1u);
    EXPECT_EQ(ReadWholeFile((out / "Inbox").string()), kFirst + kThird);
}

} // namespace quillmend
