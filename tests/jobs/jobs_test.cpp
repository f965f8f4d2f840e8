#include "jobs/attachmentjob.h"
#include "jobs/countedprogress.h"
#include "jobs/exportjob.h"
#include "jobs/filterjob.h"
#include "jobs/indexjob.h"
#include "mailbox/batchresult.h"
#include "mailbox/bodysearch.h"
#include "mailbox/emailrange.h"
#include "mailbox/messagecheck.h"
#include "mailbox/messageexport.h"
#include "mime/messageparts.h"
#include "support/exportsupport.h"
#include "support/mailbuilder.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>
#include <stdio.h>
#include <unistd.h>

namespace quillmend {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A progress whose user asks to stop once the job has shown CancelAt steps done.
class TCancellingProgress : public IProgress {
public:
    // The job may ask cancelAt times and is told to stop from the next ask on. With 2, asks one
    // and two answer no and the third yes, so a job that asks once before each message finishes
    // exactly two; with 0 it stops before the first.
    explicit TCancellingProgress(int64_t cancelAt)
        : CancelAt(cancelAt)
    {
    }
    void Open(const std::string& label, int64_t total) override
    {
        OpenedWith = label;
        Total = total;
    }
    void Step(int64_t done) override { Done = done; }
    void Label(const std::string&) override { }
    // Counts the ask before comparing, so the answer changes state: an extra ask in a job moves
    // the point where it stops. Once past CancelAt it stays true however often it is asked.
    bool Cancelled() override { return ++Asked > CancelAt; }
    void Close() noexcept override { Closed = true; }
    void ProcessMessages() override { }

    int64_t CancelAt;
    // A plain integer without a lock, so a job that works on several threads has to ask from one
    // of them at a time for the count to hold.
    int64_t Asked = 0;
    std::string OpenedWith;
    int64_t Total = 0;
    int64_t Done = 0;
    // Lets a test see that the job closed its progress on the cancelled path too, not just after a
    // full run.
    bool Closed = false;
};

// Counts the flushes of the folder a job wrote to.
struct TSyncCounter {
    int Calls = 0;
    TFolderFlush::TSyncFileSystem Sync()
    {
        // The function holds a pointer to this counter, so the counter must outlive the job it is
        // given to. It ignores its argument, flushes nothing and returns 0, which the job takes as
        // success.
        return [this](int) {
            ++Calls;
            return 0;
        };
    }
};

// Gives each test a fresh mail file of six messages and an empty output folder. The temporary
// folder is a member, so all paths stay valid until the test ends.
class JobsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TMailBuilder mail;
        // Messages 0, 2 and 4 get status 0009 and count as deleted, 1, 3 and 5 get 0001. The word
        // "apple" stands in the bodies and "message" in the subjects only, so a search can show
        // which of the two it looked at.
        for (int i = 0; i < 6; ++i)
            mail.Add(
                { { "Subject", "message " + std::to_string(i) }, { "X-Mozilla-Status", i % 2 == 0 ? "0009" : "0001" } },
                "apple " + std::to_string(i) + "\r\n");
        MailPath = Dir.Write("Inbox", mail.Text());
        Dir.Write("Inbox.msf", "// summary");
        Out = (Dir.Path() / "out").string();
        std::filesystem::create_directory(Out);
    }
    // Indexes the file again on each call. A test that replaces or swaps something must therefore
    // call it first and keep the result, or it would index the new state.
    TListedSource Listed() const { return IndexMailFile(MailPath).Listed; }

    TTempDir Dir;
    std::string MailPath;
    std::string Out;
};

} // namespace

TEST_F(JobsTest, IndexingTheSummaryFileListsTheMailFileBesideIt)
{
    const TIndexResult byMailFile = IndexMailFile(MailPath);
    // The upper-case ending differs from the Inbox.msf on disk, so the ending has to be recognised
    // in either case and the mail file found from the name alone.
    const TIndexResult bySummary = IndexMailFile(MailPath + ".MSF");
    EXPECT_FALSE(bySummary.Cancelled);
    EXPECT_EQ(bySummary.Listed.Path, MailPath);
    EXPECT_EQ(*bySummary.Listed.Emails, *byMailFile.Listed.Emails);
    EXPECT_EQ(bySummary.Listed.Emails->size(), 6u);
    EXPECT_EQ(bySummary.Listed.DeletedCount, 3u);
    EXPECT_FALSE(bySummary.Listed.Carved());
    // A summary file without its mail file is read as it is.
    EXPECT_EQ(MailFileFor(Dir.Write("Lonely.msf", "x")), (Dir.Path() / "Lonely.msf").string());
}

TEST_F(JobsTest, CancelledIndexingListsNothing)
{
    // Zero makes the very first ask a stop, so the result must carry no path, not a partly filled
    // list.
    TCancellingProgress progress(0);
    const TIndexResult result = IndexMailFile(MailPath, &progress);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_TRUE(result.Listed.Path.empty());
    EXPECT_TRUE(progress.Closed);
}

TEST_F(JobsTest, ListedSourceRefusesAFileReplacedSinceItWasIndexed)
{
    // Indexed before the rename below, so the listing describes the old file while its path now
    // leads to another one. The replacement even starts with a proper separator line: looking like
    // a mail file is not enough to be accepted.
    const TListedSource listed = Listed();
    const std::string replacement = Dir.Write("new", "From - x\r\n\r\n");
    std::filesystem::rename(replacement, MailPath);
    EXPECT_THROW(listed.Open(), EFileReplacedError);
    // The export refuses each message of another file as failed, and writes nothing.
    const TBatchResult exported = ExportListed(listed, { 0 }, Out);
    EXPECT_EQ(exported.Written, 0u);
    ASSERT_EQ(exported.Failures.size(), 1u);
    EXPECT_EQ(exported.Failures[0].Reason, MailFileChangedText);
    EXPECT_THAT(FolderEntries(Out), IsEmpty());
}

TEST_F(JobsTest, FilterAndSelectionApplyEveryConditionRawOrDecoded)
{
    const TListedSource listed = Listed();
    const TReadOnlyFile file(MailPath);
    const TEmailArray& emails = *listed.Emails;
    // Sets just the conditions it is given: a null numbers pointer leaves the numbers unset, which
    // selects from all messages, and an absent keyword means no search of the text.
    const auto select = [&](bool deletedOnly, const char* numbers, std::optional<std::string> keyword, bool decoded) {
        TMessageSelection selection;
        selection.DeletedOnly = deletedOnly;
        if (numbers)
            selection.Numbers = ParseMessageNumbers(numbers);
        selection.Keyword = std::move(keyword);
        selection.Decoded = decoded;
        return SelectMessages(file, emails, selection);
    };
    EXPECT_THAT(select(false, nullptr, std::nullopt, false), ElementsAre(0, 1, 2, 3, 4, 5));
    // The deleted flag comes from the index: only the even messages carry it.
    EXPECT_THAT(select(true, nullptr, std::nullopt, false), ElementsAre(0, 2, 4));
    EXPECT_THAT(select(false, nullptr, "APPLE 3", false), ElementsAre(3));
    // All conditions apply together and the listed order is kept. From 5, 4, 0, 1, 4 the deleted
    // ones are 4, 0, 4; the second 4 is dropped as a duplicate, which leaves 4, 0.
    EXPECT_THAT(select(true, "5,4,0-1,4", "apple", false), ElementsAre(4, 0));
    // The decoded search also looks at the decoded Subject.
    EXPECT_THAT(select(false, nullptr, "MESSAGE 2", true), ElementsAre(2));
    // The raw search does not look at the subject, and the body of message 2 is just "apple 2", so
    // the same keyword finds nothing.
    EXPECT_THAT(select(false, nullptr, "MESSAGE 2", false), IsEmpty());
    // The last message is number 5, so a range reaching 6 is an error as a whole and is not cut
    // down to 1-5.
    EXPECT_THROW(select(false, "1-6", std::nullopt, false), ESelectionError);

    // Matches are told as they are found; a cancelled search keeps those found so far.
    std::vector<size_t> told;
    TMessageFilter filter;
    filter.Keyword = "apple";
    // Three asks are answered with no, for messages 5, 4 and 3; the fourth stops the search before
    // message 2. All five bodies contain the keyword, so the result shows exactly how far the
    // search came.
    TCancellingProgress progress(3);
    const TFilterResult some
        = FilterMessages(file, emails, { 5, 4, 3, 2, 1 }, filter, &progress, [&](size_t num) { told.push_back(num); });
    EXPECT_TRUE(some.Cancelled);
    EXPECT_EQ(some.Searched, 3u);
    EXPECT_THAT(some.Nums, ElementsAre(5, 4, 3));
    EXPECT_EQ(told, some.Nums);

    // Without a keyword no body is read: the index alone answers, also with the file gone.
    std::filesystem::remove(MailPath);
    TMessageFilter deletedOnly;
    deletedOnly.DeletedOnly = true;
    told.clear();
    const TFilterResult deleted
        = FilterMessages(emails, { 5, 4, 3, 2, 1, 0 }, deletedOnly, [&](size_t num) { told.push_back(num); });
    // The order given is kept, not the file's: of 5, 4, 3, 2, 1, 0 the deleted ones are 4, 2, 0.
    // All six still count as searched.
    EXPECT_THAT(deleted.Nums, ElementsAre(4, 2, 0));
    EXPECT_EQ(told, deleted.Nums);
    EXPECT_EQ(deleted.Searched, 6u);
    // This overload takes no file, so it cannot answer a keyword. It throws instead of ignoring
    // the keyword and returning too many messages.
    EXPECT_THROW(FilterMessages(emails, { 0 }, filter), std::invalid_argument);
}

// The decoded filter compares in one Unicode normal form and names the messages it could not
// search whole (more parts than the decoded search takes).
TEST_F(JobsTest, DecodedFilterMatchesEitherNormalFormAndNamesMessagesNotSearchedWhole)
{
    // One part with text and 10,050 empty ones. Empty parts keep the message small, so it is the
    // number of parts that goes past the limit, not the size.
    std::string manyParts = "--b\r\n\r\nx\r\n";
    for (int i = 0; i < 10'050; ++i)
        manyParts += "--b\r\n\r\n\r\n";
    manyParts += "--b--\r\n";
    TMailBuilder mail;
    // The accent is a separate character here: an "e" (65) followed by U+0301 (cc 81). The literal
    // is split in two because a hex escape takes in every hex digit that follows, and the final
    // "e" would be read as part of it.
    mail.Add({ { "Subject",
                 "Ren\x65\xcc\x81"
                 "e" } },
        "text\r\n"); // "Renée" decomposed (NFD)
    mail.Add({ { "Subject", "parts" }, { "MIME-Version", "1.0" }, { "Content-Type", "multipart/mixed; boundary=b" } },
        manyParts);
    const std::string path = Dir.Write("Decomposed", mail.Text());
    const TListedSource listed = IndexMailFile(path).Listed;
    const TReadOnlyFile file(path);
    TMessageFilter filter;
    filter.Decoded = true;
    // Here the accented letter is one character, U+00C9 (c3 89), and upper case besides, so a
    // match needs both the common normal form and case folding. The literal is split for the same
    // reason, "E" being a hex digit.
    filter.Keyword = "REN\xc3\x89"
                     "E"; // typed composed (NFC)
    const TFilterResult result = FilterMessages(file, *listed.Emails, { 0, 1 }, filter);
    EXPECT_THAT(result.Nums, ElementsAre(0));
    // Message 1 has no match in what was searched, but that alone would read as "not found".
    // Listing it here tells the caller that the answer for it is incomplete.
    EXPECT_THAT(result.NotSearchedWhole, ElementsAre(1));
}

// A cancelled export or restore keeps what it wrote, flushes it, and its report says so.
TEST_F(JobsTest, CancelledExportKeepsTheFilesWrittenFlushedAndSaysSo)
{
    const TListedSource listed = Listed();
    // Messages 0 and 1 are written and the third ask stops the job before message 2, hence 2 of 5
    // below.
    TCancellingProgress progress(2);
    TSyncCounter sync;
    const TBatchResult result = ExportListed(listed, { 0, 1, 2, 3, 4 }, Out, &progress, sync.Sync());
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(result.Requested, 5u);
    EXPECT_EQ(result.Written, 2u);
    EXPECT_THAT(FolderEntries(Out), ElementsAre("RecoveredEmail0.eml", "RecoveredEmail1.eml"));
    // One flush covers the whole folder, however many files were written, and a cancel does not
    // skip it.
    EXPECT_EQ(sync.Calls, 1);
    EXPECT_EQ(progress.OpenedWith, "Exporting");
    EXPECT_EQ(progress.Total, 5);
    EXPECT_TRUE(progress.Closed);

    // The two report styles treat a cancel differently: the window shows it as plain information
    // with Problem unset, while the command line puts it among the problems and keeps the count in
    // the summary.
    const TBatchReport window = RenderBatchResult(result, TBatchJob::Export, Out);
    EXPECT_FALSE(window.Problem);
    EXPECT_EQ(window.Text(),
        "Export cancelled: 2 of 5 messages were exported to \"" + Out + "\"; the files written are kept.");
    const TBatchReport line = RenderBatchResult(result, TBatchJob::Export, Out, {}, TReportStyle::CommandLine);
    EXPECT_THAT(line.Summary, ElementsAre("2 of 5 messages exported to \"" + Out + "\"."));
    EXPECT_THAT(line.Problems,
        ElementsAre("Export cancelled: 2 of 5 messages were exported to \"" + Out
            + "\"; the files written are kept and flushed."));
}

// A progress that runs a seam once the job asks, between two files, whether to go on for the
// at-th time: the place where another program swaps the folder in a real run.
class TSwappingProgress : public TCancellingProgress {
public:
    // The base class gets the largest possible limit and its Cancelled is replaced as well, so
    // this progress never stops a job by itself.
    TSwappingProgress(int64_t at, std::function<void()> swap)
        : TCancellingProgress(std::numeric_limits<int64_t>::max())
        , At(at)
        , Swap(std::move(swap))
    {
    }
    bool Cancelled() override
    {
        // Asks passes the value At once, so the swap runs a single time. The answer stays false:
        // if the job stops, it is because it noticed the changed folder.
        if (++Asks == At)
            Swap();
        return false;
    }
    int64_t At;
    std::function<void()> Swap;
    int64_t Asks = 0;
};

TEST_F(JobsTest, AFolderSwappedForASymbolicLinkMidExportNeverReceivesAFileThroughTheLink)
{
    const TListedSource listed = Listed();
    const std::string elsewhere = (Dir.Path() / "elsewhere").string();
    const std::string moved = (Dir.Path() / "moved").string();
    std::filesystem::create_directory(elsewhere);
    // Both ways another program puts a link where the folder was: an atomic exchange of the two
    // names, and a rename of the folder with a link made in its place.
    const struct {
        const char* Way;
        std::function<void()> Swap;
    } ways[] = {
        { "rename exchange",
            [&] {
                // The link is first made under the other name and then exchanged, so the output
                // path exists at every moment and the job cannot notice a gap. Afterwards the
                // output path is the link and "moved" is the real folder. A failed ASSERT here
                // leaves only this lambda, not the test.
                ASSERT_EQ(::symlink(elsewhere.c_str(), moved.c_str()), 0);
                ASSERT_EQ(::renameat2(AT_FDCWD, moved.c_str(), AT_FDCWD, Out.c_str(), RENAME_EXCHANGE), 0);
            } },
        { "rename and link",
            [&] {
                std::filesystem::rename(Out, moved);
                std::filesystem::create_directory_symlink(elsewhere, Out);
            } },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Way);
        // The third ask comes after messages 0 and 1 are written, so the swap falls between two
        // files: two stay in the real folder and three are never written.
        TSwappingProgress progress(3, way.Swap);
        TSyncCounter sync;
        const TBatchResult result = ExportListed(listed, { 0, 1, 2, 3, 4 }, Out, &progress, sync.Sync());

        EXPECT_THAT(FolderEntries(elsewhere), IsEmpty()) << "nothing lands in the link's target";
        // The two files moved along with their folder. They are looked for under its new name,
        // since the old one now leads elsewhere.
        EXPECT_THAT(FolderEntries(moved), ElementsAre("RecoveredEmail0.eml", "RecoveredEmail1.eml"));
        EXPECT_EQ(result.Written, 2u);
        // Stopped carries the reason for ending the whole job early. It is separate from Failures,
        // which holds reasons for single messages.
        EXPECT_THAT(result.Stopped, HasSubstr("The folder was moved, removed or replaced"));
        EXPECT_EQ(sync.Calls, 1) << "the files written are flushed in the folder they stand in";
        const TBatchReport line = RenderBatchResult(result, TBatchJob::Export, Out, {}, TReportStyle::CommandLine);
        EXPECT_TRUE(line.Problem);
        EXPECT_THAT(line.Problems.at(0), HasSubstr("3 of 5 messages were not written."));
        const TBatchReport window = RenderBatchResult(result, TBatchJob::Export, Out);
        EXPECT_THAT(window.Text(), Not(HasSubstr("Successfully")));

        // The next way starts from a plain folder again.
        std::filesystem::remove(Out);
        // By now this name is the real folder with two files in it, so it must go with its
        // contents. The output path was only a link, and removing a link leaves its target alone.
        std::filesystem::remove_all(moved);
        std::filesystem::create_directory(Out);
    }
}

TEST_F(JobsTest, AFolderGivenAsASymbolicLinkIsRefusedBeforeAnythingIsWritten)
{
    const std::string link = (Dir.Path() / "link").string();
    std::filesystem::create_directory_symlink(Out, link);
    const TBatchResult result = ExportListed(Listed(), { 0, 1 }, link);
    EXPECT_EQ(result.Written, 0u);
    EXPECT_THAT(result.Stopped, HasSubstr("It is a symbolic link"));
    EXPECT_THAT(FolderEntries(Out), IsEmpty());
    // A restore has no file to report on when it cannot create one, so it throws, while the export
    // above returns a result with the reason in Stopped. The link is the parent folder here, not
    // the last part of the path.
    EXPECT_THROW(RestoreListed(Listed(), { 0 }, link + "/Inbox (recovered)"), EFCreateError);
    EXPECT_THAT(FolderEntries(Out), IsEmpty());
}

TEST_F(JobsTest, ARestoreWhoseFolderIsSwappedBeforeItIsNamedLeavesNoFile)
{
    const std::string elsewhere = (Dir.Path() / "elsewhere").string();
    const std::string moved = (Dir.Path() / "moved").string();
    std::filesystem::create_directory(elsewhere);
    // The swap comes at the second of three messages, while the restore is under way and its file
    // does not yet have its final name.
    TSwappingProgress progress(2, [&] {
        ASSERT_EQ(::symlink(elsewhere.c_str(), moved.c_str()), 0);
        ASSERT_EQ(::renameat2(AT_FDCWD, moved.c_str(), AT_FDCWD, Out.c_str(), RENAME_EXCHANGE), 0);
    });
    const TRestoreResult result = RestoreListed(Listed(), { 0, 1, 2 }, Out + "/Inbox (recovered)", &progress);
    EXPECT_TRUE(result.File.Path.empty());
    // A restore puts all messages into one file, so without that file none counts as written. An
    // export stopped the same way keeps the files it had finished.
    EXPECT_EQ(result.Written, 0u);
    EXPECT_THAT(result.Stopped, HasSubstr("The folder was moved, removed or replaced"));
    EXPECT_THAT(FolderEntries(elsewhere), IsEmpty());
    EXPECT_THAT(FolderEntries(moved), IsEmpty());
}

// A fragment is exported byte for byte as it stands (nothing rewritten in it) and refused by a
// restore, which writes whole messages only.
TEST_F(JobsTest, AFragmentIsExportedAsItIsAndNotRestored)
{
    // The zeros are built by count because a text literal turned into a string would end at its
    // first zero byte. The text after them has no separator line, so it belongs to no message and
    // is listed as a fragment in front of the six messages of the ordinary file.
    const std::string lost = std::string(1024, '\0') + "X-Note: MSG_FLAG_EXPUNGED\r\n\r\nthe lost message's text\r\n";
    const std::string path = Dir.Write("Damaged", lost + ReadWholeFile(MailPath));
    const TIndexResult indexed = IndexMailFile(path);
    EXPECT_EQ(indexed.BytesInNoMessage, static_cast<int64_t>(lost.size()));
    ASSERT_EQ(indexed.Listed.Emails->size(), 7u);
    ASSERT_TRUE(indexed.Listed.Emails->front().Fragment);

    const TBatchResult exported = ExportListed(indexed.Listed, { 0, 1 }, Out);
    EXPECT_TRUE(exported.AllDone());
    // The export includes the 1024 zero bytes: a fragment is neither trimmed nor given a separator
    // line.
    EXPECT_EQ(ReadWholeFile(Out + "/RecoveredEmail0.eml"), lost);

    const TRestoreResult restored = RestoreListed(indexed.Listed, { 0, 1 }, Out + "/Damaged (recovered)");
    // The refusal concerns the fragment alone. Message 1, the first whole message, is still
    // restored, and the check of the new file passes.
    ASSERT_EQ(restored.Failures.size(), 1u);
    EXPECT_EQ(restored.Failures[0].Num, 0u);
    EXPECT_THAT(restored.Failures[0].Reason, HasSubstr("is a fragment"));
    EXPECT_EQ(restored.Written, 1u);
    EXPECT_TRUE(restored.CheckFailure.empty()) << restored.CheckFailure;
}

TEST_F(JobsTest, CancelledRestoreKeepsTheMessagesWrittenFlushedAndSaysSo)
{
    const TListedSource listed = Listed();
    TCancellingProgress progress(3);
    TSyncCounter sync;
    const std::string target = RestoreTargetFor(Out, listed.Path);
    EXPECT_EQ(target, Out + "/Inbox (recovered)");
    // The numbers are out of file order on purpose. Three asks let 5, 1 and 3 through and the stop
    // comes before 0, so it is the last one given that is left out, not the last in the file.
    const TRestoreResult result = RestoreListed(listed, { 5, 1, 3, 0 }, target, &progress, sync.Sync());
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(result.Written, 3u);
    EXPECT_EQ(result.File.Path, target);
    EXPECT_EQ(sync.Calls, 1);
    // The restored file is indexed anew, which shows that a cancelled restore still leaves a
    // readable mail file with three whole messages.
    EXPECT_EQ(IndexMailFile(target).Listed.Emails->size(), 3u);
    EXPECT_THAT(ReadWholeFile(target), HasSubstr("message 3"));
    EXPECT_EQ(ReadWholeFile(target).find("message 0"), std::string::npos);

    const TBatchReport line
        = RenderBatchResult(result, TBatchJob::Restore, target, result.File.Path, TReportStyle::CommandLine);
    EXPECT_THAT(line.Problems,
        ElementsAre("Restore cancelled: 3 of 4 messages were restored into the new mail folder \"" + target
            + "\"; the messages written are kept and flushed."));
}

TEST(BatchReport, NamesFiveFailuresCountsTheRestAndSaysWhatElseHappened)
{
    // Built by hand so that each part of the report has something to say. The counts add up: 2
    // written, 1 already there and 7 failed make the 10 requested. The renamed file is not a
    // further message in this sum.
    TBatchResult result;
    result.Requested = 10;
    result.Written = 2;
    result.AlreadyThere = 1;
    result.Renamed = { "/out/RecoveredEmail4 (2).eml" };
    for (size_t num = 0; num < 7; ++num)
        result.Failures.push_back({ num, "why " + std::to_string(num) });
    // The system's own error text is used here and in the expected string, so the comparison does
    // not depend on how the C library words it.
    result.FlushFailure = std::strerror(EIO);
    const TBatchReport report = RenderBatchResult(result, TBatchJob::Export, "/out");
    EXPECT_TRUE(report.Problem);
    EXPECT_EQ(report.Title, "Error");
    EXPECT_EQ(report.Text(),
        "7 of 10 messages could not be exported to \"/out\":\n\nRecoveredEmail0.eml: why 0\nRecoveredEmail1.eml: why "
        "1\nRecoveredEmail2.eml: why 2\nRecoveredEmail3.eml: why 3\nRecoveredEmail4.eml: why 4\n... and 2 more.\n\nThe "
        "rest were exported.\n\nThe exported files in \"/out\" may not be safely on disk: flushing them to disk "
        "failed. "
            + std::string(std::strerror(EIO))
            + "\n\n1 messages were written under new names, because files with other contents already had their "
              "names:\nRecoveredEmail4 (2).eml\n\n1 messages were already in the folder with the same contents and "
              "were "
              "left as they were.");
    // The command line names every failure and says what was already there, after an export
    // of carved messages too.
    const TBatchReport line = RenderBatchResult(result, TBatchJob::Export, "/out", {}, TReportStyle::CommandLine);
    // Seven failures and the failed flush. The window stops at five names and adds "and 2 more";
    // this style has no such limit. The 3 exported in the summary are the 2 written plus the 1
    // already there.
    EXPECT_EQ(line.Problems.size(), 8u);
    EXPECT_THAT(line.Summary,
        ElementsAre("3 of 10 messages exported to \"/out\".",
            "Written under a new name, another file had the name: /out/RecoveredEmail4 (2).eml",
            "1 were already there with the same contents and were left as they were."));
}

TEST(SaveAllAttachments, WritesSanitisedNamesNeverOverwritesAndFlushes)
{
    TTempDir dir;
    const std::string folder = dir.Path().string();
    // Takes the name that one of the attachments ends up with once its path is stripped, so the
    // save has to move to "x (2)" and leave this file alone.
    dir.Write("x", "the user's own x");
    const TReadOnlyFile file(FixturePath("attachment-names-traversal-and-rfc2231.mbox"));
    const TMessageParts parts(file, 0, file.Size());

    TSyncCounter sync;
    const TBatchResult first = SaveAllAttachments(parts, folder, sync.Sync());
    // Runs without the counter, so the single flush counted below belongs to the first save.
    const TBatchResult second = SaveAllAttachments(parts, folder);
    EXPECT_EQ(sync.Calls, 1);
    EXPECT_EQ(first.Requested, 3u);
    EXPECT_EQ(first.Written, 3u);
    EXPECT_THAT(first.Renamed, ElementsAre(folder + "/x (2)"));
    // Saving again writes nothing new: each file with the same bytes is already there.
    EXPECT_EQ(second.AlreadyThere, 3u);
    // A file already there with the same bytes counts as done. The second save also compares with
    // "x (2)" and so does not go on to make an "x (3)".
    EXPECT_TRUE(second.AllDone());
    EXPECT_EQ(ReadWholeFile(folder + "/x"), "the user's own x");
    EXPECT_EQ(ReadWholeFile(folder + "/x (2)"), "escape attempt");
    EXPECT_THAT(FolderEntries(dir.Path()), ElementsAre("attachment-3.pdf", "x", "x (2)", "Übersicht März.txt"));

    // The number goes before the last ending only, so "archive.tar" stays together. In the next
    // case the leading dot of ".profile" starts no ending and the dot in the folder name does not
    // count, so the number goes at the end.
    EXPECT_EQ(NumberedFileName("/d/archive.tar.gz", 4), "/d/archive.tar (4).gz");
    EXPECT_EQ(NumberedFileName("/d.x/.profile", 2), "/d.x/.profile (2)");
}

} // namespace quillmend

namespace quillmend {

// What a counting progress window says: the count always, the time left once it can be told,
// in minutes from a minute on (rounded up: "about 1 min" never hides 80 seconds).
TEST(CountedProgress, SaysTheCountAndTheTimeLeftOnceKnown)
{
    using std::chrono::seconds;
    // 42 seconds stay seconds, while 80 seconds are more than one minute and become 2. Without an
    // estimate the text ends after the count.
    const struct {
        int64_t Done;
        std::optional<seconds> Left;
        const char* Text;
    } cases[] = {
        { 0, std::nullopt, "Exporting to \"/out\": 0 of 3400 messages" },
        { 120, seconds(42), "Exporting to \"/out\": 120 of 3400 messages, about 42 s left" },
        { 120, seconds(80), "Exporting to \"/out\": 120 of 3400 messages, about 2 min left" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCountedProgress::Text("Exporting to \"/out\"", "messages", c.Done, 3400, c.Left), c.Text);
}

namespace {

// Every fixture mail file, one after another, three times over: a file of a few hundred messages
// of every kind (charsets, encodings, HTML, attachments, damage), for several batches on
// several threads.
class FilterOnThreadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::filesystem::path> fixtures;
        for (const auto& entry : std::filesystem::directory_iterator(FixturePath("")))
            if (entry.path().extension() == ".mbox")
                fixtures.push_back(entry.path());
        // A directory is listed in no fixed order. Sorting gives the same file, and so the same
        // message numbers, on every run.
        std::sort(fixtures.begin(), fixtures.end());
        std::string text;
        for (int round = 0; round < 3; ++round)
            for (const auto& fixture : fixtures) {
                const TReadOnlyFile file(fixture.string());
                text += file.ReadRange(0, file.Size());
                // A fixture may end in the middle of a line. Without a line break the next one's
                // separator line would not start a line, and its first message would run into the
                // one before.
                if (!text.empty() && text.back() != '\n')
                    text += "\r\n";
            }
        Path = Dir.Write("Everything", text);
        Emails = *IndexMailFile(Path).Listed.Emails;
        All.resize(Emails.size());
        // Every message number once, in ascending order. The cancel test relies on this: there the
        // count of messages searched is also the number of the first one not searched.
        std::iota(All.begin(), All.end(), size_t { 0 });
    }

    // The matches as one reading finds them, message after message, without the pool.
    std::vector<size_t> OneByOne(const TReadOnlyFile& file, const std::string& keyword, bool decoded) const
    {
        // The decoded search compares normalised text, so the keyword must be brought to the same
        // form here, where the searcher is called directly. The raw search compares the bytes as
        // they stand and takes the keyword unchanged.
        const TCaseFoldSearcher searcher(decoded ? NormalisedKeyword(keyword) : keyword);
        std::vector<size_t> found;
        for (size_t num : All) {
            const TByteRange range = EmailMessage(Emails[num]);
            if (decoded ? DecodedMessageContains(file, range.Start, range.Start + range.Length, searcher)
                        : BodyContains(file, Emails[num], searcher))
                found.push_back(num);
        }
        return found;
    }

    TTempDir Dir;
    std::string Path;
    TEmailArray Emails;
    std::vector<size_t> All;
};

// Chosen to make the two searches differ: "=3D" is how quoted-printable writes an equals sign, so
// it belongs to the raw text. The accented words in mixed case test folding beyond ASCII. No fixed
// result is expected for any of them; the plain loop gives the answer each time.
const char* const kKeywords[] = { "the", "MÜLLER", "renée", "straßenfest", "café", "html version", "=3D", "<p>",
    "attachment", "not in any message", "a" };

} // namespace

TEST_F(FilterOnThreadsTest, FindsWhatOneReadingFindsInFileOrder)
{
    ASSERT_GT(All.size(), 100u) << "several batches for each thread";
    const TReadOnlyFile file(Path);
    for (const bool decoded : { false, true })
        for (const char* keyword : kKeywords) {
            TMessageFilter filter;
            filter.Keyword = keyword;
            filter.Decoded = decoded;
            std::vector<size_t> told;
            const TFilterResult result = FilterMessages(
                file, Emails, All, filter, nullptr, [&](size_t num) { told.push_back(num); }, 4);
            const std::vector<size_t> expected = OneByOne(file, keyword, decoded);
            EXPECT_EQ(result.Nums, expected) << keyword << (decoded ? " (decoded)" : " (raw)");
            // Batches can finish in any order on several threads, yet the matches must be told in
            // the order of the result, so a list filled while the search runs needs no sorting.
            EXPECT_EQ(told, result.Nums) << keyword;
            EXPECT_EQ(result.Searched, All.size());
            EXPECT_FALSE(result.Cancelled);
        }
    // In the order given, not the file's, when the numbers come in another order.
    std::vector<size_t> backwards(All.rbegin(), All.rend());
    // Whether a message matches does not depend on its neighbours, so the reversed numbers must
    // give the same matches, exactly reversed.
    TMessageFilter filter;
    filter.Keyword = "the";
    std::vector<size_t> expected = OneByOne(file, "the", false);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(FilterMessages(file, Emails, backwards, filter, nullptr, {}, 3).Nums, expected);
}

TEST_F(FilterOnThreadsTest, ACancelMidwayKeepsTheMatchesBeforeItInOrder)
{
    const TReadOnlyFile file(Path);
    TMessageFilter filter;
    filter.Keyword = "the";
    filter.Decoded = true;
    const std::vector<size_t> all = OneByOne(file, "the", true);
    // Covers a stop before anything is searched and two in the middle of the work. The file needs
    // more than 150 messages, or the last limit would never be reached and the search would end
    // uncancelled.
    for (const int64_t cancelAt : { 0, 40, 150 }) {
        TCancellingProgress progress(cancelAt);
        std::vector<size_t> told;
        const TFilterResult result = FilterMessages(
            file, Emails, All, filter, &progress, [&](size_t num) { told.push_back(num); }, 4);
        EXPECT_TRUE(result.Cancelled);
        EXPECT_LE(result.Searched, static_cast<size_t>(cancelAt)) << "one ask per message taken";
        // The expected matches are those of the plain loop up to the point the search says it
        // reached. A match beyond that point, found early by another thread, must not be in the
        // result, and none before it may be missing.
        std::vector<size_t> before;
        std::copy_if(
            all.begin(), all.end(), std::back_inserter(before), [&](size_t num) { return num < result.Searched; });
        EXPECT_EQ(result.Nums, before) << "cancelled at " << cancelAt;
        EXPECT_EQ(told, result.Nums);
        EXPECT_TRUE(progress.Closed);
    }
}

} // namespace quillmend
