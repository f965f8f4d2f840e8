#include "mailbox/restore.h"

#include "mailbox/batchresult.h"
#include "mailbox/emailparser.h"
#include "mailbox/emailrange.h"
#include "mailbox/messagecheck.h"
#include "mailbox/selection.h"
#include "support/exportsupport.h"
#include "support/mailbuilder.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quillmend {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Deleted in both ways, the expunged flag in a header, a status header in the body.
const std::string DeletedCrLf = "From - Mon Jan 01 10:00:00 2024\r\n"
                                "X-Mozilla-Status: 0009\r\n"
                                "X-Mozilla-Status2: 10200000\r\n"
                                "X-Note: msg_flag_expunged\r\n"
                                "Subject: deleted\r\n"
                                "\r\n"
                                "X-Mozilla-Status: 0009 in the body stays\r\n";
const std::string DeletedCrLfRestored = "From - Mon Jan 01 10:00:00 2024\r\n"
                                        "X-Mozilla-Status: 0001\r\n"
                                        "X-Mozilla-Status2: 10000000\r\n"
                                        "X-Note: MSG_FLAG_MARKED\r\n"
                                        "Subject: deleted\r\n"
                                        "\r\n"
                                        "X-Mozilla-Status: 0009 in the body stays\r\n";
const std::string Kept = "From - Tue Jan 02 10:00:00 2024\r\n"
                         "X-Mozilla-Status: 0001\r\n"
                         "Subject: kept\r\n"
                         "\r\n"
                         "body\r\n";
// LF line ends, lower-case digits, only the second flag, folded and padded values, the first
// header of each name counts.
const std::string DeletedLf = "From - Wed Jan 03 10:00:00 2024\n"
                              "x-mozilla-status:  \n"
                              "  000b \n"
                              "X-Mozilla-Status2: 00e00000\n"
                              "X-Mozilla-Status2: 00200000\n"
                              "\n"
                              "body\n";
const std::string DeletedLfRestored = "From - Wed Jan 03 10:00:00 2024\n"
                                      "x-mozilla-status:  \n"
                                      "  0003 \n"
                                      "X-Mozilla-Status2: 00c00000\n"
                                      "X-Mozilla-Status2: 00200000\n"
                                      "\n"
                                      "body\n";

struct TSource {
    std::string Path;
    TEmailArray Emails;
};

TSource MakeSource(const TTempDir& dir, const std::string& text, const std::string& name = "Inbox")
{
    const std::string path = dir.Write("profile/Mail/Local Folders/" + name, text);
    return { path, TEmailParser().ParseFile(path) };
}

class Restore : public ::testing::Test {
protected:
    TTempDir FDir;
    std::string FOut = (FDir.Path() / "out").string();
    void SetUp() override { fs::create_directory(FOut); }
};

} // namespace

TEST_F(Restore, WritesTheMessagesInTheGivenOrderWithTheDeletedFlagsClearedInPlace)
{
    const TSource source = MakeSource(FDir, DeletedCrLf + Kept + DeletedLf);
    const TReadOnlyFile file(source.Path);
    int syncs = 0;
    const TRestoreResult result = RestoreMessages(
        file, source.Emails, { 2, 0, 1 }, RestoreTargetIn(FOut, source.Path), nullptr, [&](int) { return ++syncs, 0; });

    EXPECT_TRUE(result.AllDone());
    EXPECT_EQ(result.Written, 3u);
    EXPECT_EQ(result.File.Path, FOut + "/Inbox (recovered)");
    EXPECT_EQ(syncs, 1);
    const std::string restored = ReadWholeFile(result.File.Path);
    EXPECT_EQ(restored, DeletedLfRestored + DeletedCrLfRestored + Kept);
    EXPECT_THAT(FolderEntries(FOut), ElementsAre("Inbox (recovered)")); // no .msf, nothing else

    // Read back through our own reader: the same messages, none marked deleted any more.
    const TEmailArray back = TEmailParser().ParseFile(result.File.Path);
    ASSERT_EQ(back.size(), 3u);
    const size_t order[] = { 2, 0, 1 };
    for (size_t i = 0; i < back.size(); ++i) {
        const TEmail& was = source.Emails[order[i]];
        EXPECT_EQ(back[i].Subject, was.Subject);
        EXPECT_FALSE(MarkedDeleted(back[i])) << i;
        EXPECT_EQ(*back[i].MozillaStatus & ~MozillaStatusDeleted, *was.MozillaStatus & ~MozillaStatusDeleted);
    }
}

TEST_F(Restore, UndeleteEditsTouchOneDigitEachAndNothingOfAMessageNotDeleted)
{
    const TSource source = MakeSource(FDir, DeletedCrLf + Kept);
    const TReadOnlyFile file(source.Path);
    const std::vector<TByteEdit> edits = UndeleteEdits(file, source.Emails[0]);
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_EQ(DeletedCrLf.substr(static_cast<size_t>(edits[0].Offset) - 3, 4), "0009");
    EXPECT_EQ(edits[0].Byte, '1');
    EXPECT_EQ(DeletedCrLf.substr(static_cast<size_t>(edits[1].Offset) - 2, 3), "102");
    EXPECT_EQ(edits[1].Byte, '0');
    EXPECT_TRUE(UndeleteEdits(file, source.Emails[1]).empty());
}

// Our reader ends every message at a line end; an index record may still end a message within
// its last line (a record of another reader, a tail cut off): the next separator line must
// still start a line, with the line end of the message's own separator line.
TEST_F(Restore, AMessageEndingWithinALineGetsTheLineEndOfItsSeparatorLine)
{
    const struct {
        std::string Message, Restored;
    } cases[] = {
        { "From - a\r\nSubject: crlf\r\n\r\nno line end", "From - a\r\nSubject: crlf\r\n\r\nno line end\r\n" },
        { "From - b\nSubject: lf\n\nno line end", "From - b\nSubject: lf\n\nno line end\n" },
        { "From - c\nSubject: lf\n\nCR last\r", "From - c\nSubject: lf\n\nCR last\r\n" },
        { "From - d\r\nSubject: ends\r\n\r\nLF only\n", "From - d\r\nSubject: ends\r\n\r\nLF only\n" },
    };
    for (const auto& c : cases) {
        TMailBuilder mail;
        mail.AddRaw(c.Message).AddRaw(Kept);
        const std::string path = FDir.Write("Inbox", mail.Text());
        const TReadOnlyFile file(path);
        const TRestoreResult result = RestoreMessages(file, mail.Emails(), { 0, 1 }, FOut + "/Inbox");
        EXPECT_EQ(ReadWholeFile(result.File.Path), c.Restored + Kept) << c.Message;
        fs::remove(result.File.Path);
    }
}

TEST_F(Restore, NeverReplacesAFileAndNamesTheCopyWithoutTakingADotForAnExtension)
{
    const TSource source = MakeSource(FDir, Kept + DeletedLf, "Archives.2019");
    const TReadOnlyFile file(source.Path);
    const std::string target = RestoreTargetIn(FOut, source.Path);
    FDir.Write("out/Archives.2019 (recovered)", "theirs");

    const TRestoreResult first = RestoreMessages(file, source.Emails, { 0, 1 }, target);
    EXPECT_EQ(first.File.Path, FOut + "/Archives.2019 (recovered) (2)");
    EXPECT_TRUE(first.File.Renamed);
    const TRestoreResult again = RestoreMessages(file, source.Emails, { 0, 1 }, target);
    EXPECT_TRUE(again.File.AlreadyThere);
    const TRestoreResult other = RestoreMessages(file, source.Emails, { 1 }, target);
    EXPECT_EQ(other.File.Path, FOut + "/Archives.2019 (recovered) (3)");

    EXPECT_EQ(ReadWholeFile(target), "theirs");
    EXPECT_EQ(ReadWholeFile(FOut + "/Archives.2019 (recovered) (2)"), Kept + DeletedLfRestored);
    EXPECT_THAT(FolderEntries(FOut),
        ElementsAre("Archives.2019 (recovered)", "Archives.2019 (recovered) (2)", "Archives.2019 (recovered) (3)"));
}

// The mail file shrank after it was indexed (Thunderbird compacted it): the messages no longer
// there as listed are refused, the rest restored, and nothing of a cut message gets in.
TEST_F(Restore, AMessageNoLongerInTheFileIsReportedAndTheRestWritten)
{
    // Cut within the second block of a message larger than a block: its first block is written
    // before the cut shows, and must be taken back.
    std::string big = "From - Thu\r\nSubject: big\r\n\r\n";
    big.resize(ExportBlockSize + 1000, 'b');
    big += "\r\n";
    const TSource source = MakeSource(FDir, Kept + big + DeletedCrLf + Kept);
    ASSERT_EQ(source.Emails.size(), 4u);
    fs::resize_file(source.Path, Kept.size() + ExportBlockSize + 10);
    const TReadOnlyFile file(source.Path);
    const TRestoreResult result
        = RestoreMessages(file, source.Emails, { 0, 1, 2, 3 }, RestoreTargetIn(FOut, source.Path));

    EXPECT_EQ(result.Written, 1u);
    ASSERT_EQ(result.Failures.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(result.Failures[i].Num, i + 1);
        EXPECT_EQ(result.Failures[i].Reason, MailFileChangedText);
    }
    EXPECT_EQ(ReadWholeFile(result.File.Path), Kept);
}

TEST_F(Restore, NothingIsWrittenWhenNoMessageCouldBeOrTheDiskIsFull)
{
    const TSource source = MakeSource(FDir, Kept + Kept);
    const TReadOnlyFile file(source.Path);
    const std::string target = RestoreTargetIn(FOut, source.Path);
    const TRestoreResult none = RestoreMessages(file, source.Emails, { 7 }, target);
    EXPECT_TRUE(none.File.Path.empty());
    ASSERT_EQ(none.Failures.size(), 1u);
    {
        const TFileSizeLimit limit(Kept.size() + 10);
        EXPECT_THROW(RestoreMessages(file, source.Emails, { 0, 1 }, target), EWriteError);
    }
    EXPECT_THAT(FolderEntries(FOut), ElementsAre());
}

// A body line "From MSG_FLAG_EXPUNGED ..." one byte over the separator line's limit is body
// text in the source. The flag's rewrite would shorten it by two bytes into a separator line:
// it applies to the header block only, so the restored folder holds one message, as restored.
TEST_F(Restore, AnOverlongFromLineWithTheExpungedFlagInTheBodyStaysBodyText)
{
    const std::string tail = " Mon Jan 01 10:00:00 2024\r\n";
    std::string line = "From MSG_FLAG_EXPUNGED ";
    line += std::string(4097 - line.size() - tail.size(), 'x') + tail;
    ASSERT_EQ(line.size(), 4097u);
    const std::string message = "From - Mon Jan 01 10:00:00 2024\r\n"
                                "X-Note: MSG_FLAG_EXPUNGED\r\n"
                                "Subject: one\r\n"
                                "\r\n"
        + line + "X-Mozilla-Status: 0001\r\n\r\nrest of the body\r\n";
    const TSource source = MakeSource(FDir, message + Kept);
    ASSERT_EQ(source.Emails.size(), 2u);
    const TReadOnlyFile file(source.Path);
    const TRestoreResult result = RestoreMessages(file, source.Emails, { 0 }, RestoreTargetIn(FOut, source.Path));

    EXPECT_TRUE(result.AllDone()) << result.CheckFailure;
    std::string expected = message;
    expected.replace(expected.find("MSG_FLAG_EXPUNGED"), 17, "MSG_FLAG_MARKED");
    EXPECT_EQ(ReadWholeFile(result.File.Path), expected);
    EXPECT_EQ(TEmailParser().ParseFile(result.File.Path).size(), 1u);
}

// A record the new file does not read back as (here one that spans two messages, as a stale or
// hand-made index could hold): the restore says so and keeps the file for inspection.
TEST_F(Restore, ANewFileThatDoesNotReadBackAsWrittenIsAFailureAndIsKept)
{
    const TSource source = MakeSource(FDir, Kept + DeletedLf);
    TEmailArray spanning = { source.Emails[0] };
    spanning.SetMessageEnd(0, source.Emails[1].MessageEnd);
    const TReadOnlyFile file(source.Path);
    const TRestoreResult result = RestoreMessages(file, spanning, { 0 }, RestoreTargetIn(FOut, source.Path));

    EXPECT_EQ(result.CheckFailure, "it reads as 2 messages, not the 1 written");
    EXPECT_FALSE(result.AllDone());
    EXPECT_TRUE(fs::exists(result.File.Path));
    const TBatchReport report
        = RenderBatchResult(result, TBatchJob::Restore, FOut, result.File.Path, TReportStyle::CommandLine);
    EXPECT_TRUE(report.Problem);
    EXPECT_THAT(report.Problems, ElementsAre(HasSubstr("does not read back as the messages restored: it reads as 2")));
}

// Thunderbird would take a summary file or subfolder folder left beside a name as the new
// folder's own: such a name is taken even though no file stands at it.
TEST_F(Restore, ANameWithASummaryFileOrSubfolderFolderBesideItIsTaken)
{
    const TSource source = MakeSource(FDir, Kept);
    const TReadOnlyFile file(source.Path);
    const std::string target = RestoreTargetIn(FOut, source.Path);
    FDir.Write("out/Inbox (recovered).msf", "// stale summary");
    fs::create_directory(FOut + "/Inbox (recovered) (2).sbd");

    const TRestoreResult result = RestoreMessages(file, source.Emails, { 0 }, target);
    EXPECT_EQ(result.File.Path, FOut + "/Inbox (recovered) (3)");
    EXPECT_TRUE(result.AllDone());
}

// A name that with " (recovered)" and a summary file's ".msf" would pass a file name's 255 bytes
// is shortened, never inside a UTF-8 character, instead of failing.
TEST_F(Restore, ATooLongNameIsShortenedAtACharacterBoundary)
{
    const std::string ascii(250, 'a');
    std::string wide = "a"; // then é, two bytes each, so that the cut falls within one
    while (wide.size() < 249)
        wide += "\xc3\xa9";
    for (const std::string& name : { ascii, wide }) {
        const TSource source = MakeSource(FDir, Kept, name);
        const TReadOnlyFile file(source.Path);
        const TRestoreResult result = RestoreMessages(file, source.Emails, { 0 }, RestoreTargetIn(FOut, source.Path));
        ASSERT_TRUE(result.AllDone());
        const std::string written = fs::path(result.File.Path).filename().string();
        EXPECT_LE(written.size() + 4, 255u);
        EXPECT_TRUE(written.ends_with(" (recovered)")) << written;
        EXPECT_EQ(written.substr(0, written.size() - 12), name.substr(0, written.size() - 12));
        EXPECT_EQ(ReadWholeFile(result.File.Path), Kept);
    }
    EXPECT_EQ(ShortenedName("ab\xc3\xa9", 3), "ab");
    EXPECT_EQ(ShortenedName("ab\xc3\xa9", 4), "ab\xc3\xa9");
    EXPECT_EQ(ShortenedName("a\xe2\x82\xac", 3), "a");
}

TEST(RestoredFolderName, IsTheMailFilesNameMarkedRecovered)
{
    EXPECT_EQ(RestoredFolderName("/p/Mail/Local Folders/Inbox"), "Inbox (recovered)");
    EXPECT_EQ(RestoredFolderName("Sent"), "Sent (recovered)");
    EXPECT_EQ(RestoreTargetIn("/p/Local Folders/", "/x/Inbox.sbd/Old"), "/p/Local Folders/Old (recovered)");
}

TEST(MessageNumbers, ReadsNumbersAndRangesAndRefusesTheRest)
{
    EXPECT_THAT(ParseMessageNumbers("3,7,12-20"),
        ElementsAre(TNumberRange { 3, 3 }, TNumberRange { 7, 7 }, TNumberRange { 12, 20 }));
    EXPECT_THAT(ParseMessageNumbers(" 0 , 5 - 6"), ElementsAre(TNumberRange { 0, 0 }, TNumberRange { 5, 6 }));
    for (const char* bad : { "", "3,", ",3", "a", "-3", "3-", "7-5", "1.5", "3,,4", "99999999999999999999999" })
        EXPECT_THROW(ParseMessageNumbers(bad), ESelectionError) << bad;
}

} // namespace quillmend

namespace quillmend {

// Messages that follow one another are restored as one stretch, copied within the kernel, the
// deleted flags' digits written over the copy; where the kernel does not copy (across file systems,
// an old kernel) the bytes are read and written. Both ways give the same bytes, the messages the
// copier writes on their own (a flag to rewrite) and the failures (a changed message, a file cut
// short since it was listed) included.
TEST_F(Restore, AStretchCopiedWithinTheKernelOrReadAndWrittenGivesTheSameBytes)
{
    const std::string deletedPlain = "From - Thu Jan 04 10:00:00 2024\r\n"
                                     "X-Mozilla-Status: 0009\r\n"
                                     "Subject: plain deleted\r\n"
                                     "\r\n"
                                     "text\r\n";
    const std::string deletedPlainRestored = "From - Thu Jan 04 10:00:00 2024\r\n"
                                             "X-Mozilla-Status: 0001\r\n"
                                             "Subject: plain deleted\r\n"
                                             "\r\n"
                                             "text\r\n";
    const std::string changed = "From - Fri Jan 05 10:00:00 2024\r\n"
                                "Subject: before\r\n"
                                "\r\n"
                                "text\r\n";
    const std::string tail = "From - Sat Jan 06 10:00:00 2024\n"
                             "X-Mozilla-Status2: 00200000\n"
                             "\n"
                             "the last line has no line end";
    const std::string tailRestored = "From - Sat Jan 06 10:00:00 2024\n"
                                     "X-Mozilla-Status2: 00000000\n"
                                     "\n"
                                     "the last line has no line end\n";
    const std::string text = deletedPlain + Kept + DeletedCrLf + Kept + deletedPlain + changed + DeletedLf + tail;
    for (const int refused : { 0, EXDEV, ENOSYS }) {
        const TSource source = MakeSource(FDir, text);
        ASSERT_EQ(source.Emails.size(), 8u);
        // Changed since it was listed: the Subject rewritten in place, same length.
        std::string now = text;
        now.replace(now.find("Subject: before"), 15, "Subject: BEFORE");
        FDir.Write("profile/Mail/Local Folders/Inbox", now);
        TReadOnlyFile file(source.Path);
        if (refused != 0)
            file.RefuseKernelCopy(refused);
        const std::string target = RestoreTargetIn(FOut, source.Path) + std::to_string(refused);
        const TRestoreResult result
            = RestoreMessages(file, source.Emails, { 0, 1, 2, 3, 4, 5, 6, 7 }, target, nullptr, [](int) { return 0; });
        EXPECT_EQ(result.Written, 7u) << "refused " << refused;
        ASSERT_EQ(result.Failures.size(), 1u);
        EXPECT_EQ(result.Failures[0].Num, 5u);
        EXPECT_THAT(result.Failures[0].Reason, HasSubstr("changed since it was listed"));
        EXPECT_EQ(ReadWholeFile(result.File.Path),
            deletedPlainRestored + Kept + DeletedCrLfRestored + Kept + deletedPlainRestored + DeletedLfRestored
                + tailRestored)
            << "refused " << refused;
        EXPECT_EQ(result.CheckFailure, "");

        // Cut short since it was listed: the stretch is taken back, the messages before the cut
        // are written and the one cut reports it.
        FDir.Write("profile/Mail/Local Folders/Inbox", text.substr(0, text.size() - 10));
        TReadOnlyFile cut(source.Path);
        if (refused != 0)
            cut.RefuseKernelCopy(refused);
        const TRestoreResult shorter
            = RestoreMessages(cut, source.Emails, { 6, 7 }, target + "cut", nullptr, [](int) { return 0; });
        EXPECT_EQ(shorter.Written, 1u);
        ASSERT_EQ(shorter.Failures.size(), 1u);
        EXPECT_EQ(shorter.Failures[0].Num, 7u);
        EXPECT_EQ(ReadWholeFile(shorter.File.Path), DeletedLfRestored);
    }
}

} // namespace quillmend
