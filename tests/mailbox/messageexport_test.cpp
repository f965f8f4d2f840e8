#include "mailbox/messagecheck.h"
#include "mailbox/messageexport.h"

#include "platform/safewrite.h"
#include "support/exportsupport.h"
#include "support/mailbuilder.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmend {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// A mail file of the given messages one after another, with each message's index record.
struct TMailFile {
    std::string Path;
    std::string Text;
    TEmailArray Emails;
};

// Where the empty line that closes message's header block starts: the first line after the
// separator line that is only a line end; 0 when there is none.
size_t EmptyLineAt(const std::string& message)
{
    for (size_t line = message.find('\n'); line != std::string::npos; line = message.find('\n', line + 1)) {
        const size_t next = line + 1;
        if (message.compare(next, 1, "\n") == 0 || message.compare(next, 2, "\r\n") == 0)
            return next;
    }
    return 0;
}

TMailFile MakeMailFile(const TTempDir& dir, const std::vector<std::string>& messages)
{
    TMailBuilder builder;
    for (const std::string& message : messages)
        builder.AddRaw(message);
    TEmailArray emails = builder.Emails();
    for (size_t i = 0; i < emails.size(); ++i)
        if (const size_t at = EmptyLineAt(messages[i]); at > 0) {
            TEmail email = emails[i];
            email.BodyStart = email.MessageStart + static_cast<int64_t>(at);
            emails.Set(i, email);
        }
    return { dir.Write("mail/Inbox", builder.Text()), builder.Text(), emails };
}

// What the export must make of a message: every "MSG_FLAG_EXPUNGED", in any letter case, turned
// into "MSG_FLAG_MARKED", matches taken left to right. Worked out here byte by byte, apart
// from the search the export uses.
std::string FlagMarked(const std::string& message)
{
    const std::string flag = "MSG_FLAG_EXPUNGED";
    const auto sameLetter = [](char a, char b) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        return upper(a) == upper(b);
    };
    std::string out;
    size_t pos = 0;
    while (pos < message.size()) {
        size_t j = 0;
        while (j < flag.size() && pos + j < message.size() && sameLetter(message[pos + j], flag[j]))
            ++j;
        if (j == flag.size()) {
            out += "MSG_FLAG_MARKED";
            pos += flag.size();
        } else {
            out += message[pos++];
        }
    }
    return out;
}

const std::string First = "From - Mon Jan 01 10:00:00 2024\r\n"
                          "X-Mozilla-Status: 0009\r\n"
                          "Subject: first\r\n"
                          "\r\n"
                          "Hello\r\n";
const std::string Second = "From - Tue Jan 02 10:00:00 2024\r\n"
                           "X-Mozilla-Status: 0008\r\n"
                           "X-Note: msg_flag_expunged\r\n"
                           "X-Other: Msg_Flag_Expunged and MSG_FLAG_EXPUNGED\r\n"
                           "Subject: second\r\n"
                           "\r\n"
                           "Body without a final line end";
const std::string SecondExported = "From - Tue Jan 02 10:00:00 2024\r\n"
                                   "X-Mozilla-Status: 0008\r\n"
                                   "X-Note: MSG_FLAG_MARKED\r\n"
                                   "X-Other: MSG_FLAG_MARKED and MSG_FLAG_MARKED\r\n"
                                   "Subject: second\r\n"
                                   "\r\n"
                                   "Body without a final line end";

class MessageExport : public ::testing::Test {
protected:
    TTempDir FDir;
    std::string FOut = (FDir.Path() / "out").string();

    void SetUp() override { fs::create_directory(FOut); }
    std::string Target(size_t number) const { return RecoveredEmailFileName(FOut, number); }
};

} // namespace

TEST_F(MessageExport, WritesTheMessageByteForByteWithTheExpungedFlagMarked)
{
    const TMailFile mail = MakeMailFile(FDir, { First, Second, First });
    const TReadOnlyFile file(mail.Path);
    ExportMessage(file, mail.Emails[0], Target(0));
    ExportMessage(file, mail.Emails[1], Target(1));

    EXPECT_EQ(ReadWholeFile(Target(0)), First);
    EXPECT_EQ(ReadWholeFile(Target(1)), SecondExported);
    EXPECT_THAT(FolderEntries(FOut), ElementsAre("RecoveredEmail0.eml", "RecoveredEmail1.eml"));
}

// Blocks of every small size put the flag across a block boundary at every offset, also
// when a partial flag comes right before a whole one or two flags touch.
TEST_F(MessageExport, BlockBoundariesChangeNothing)
{
    const std::string message = "From - Wed\r\nX: MSG_FLAG_MSG_FLAG_EXPUNGED\r\n"
                                "Y: msg_flag_expungedMSG_FLAG_EXPUNGED\r\n\r\nMSG_FLAG_EXPUNGE\r\n"
                                "body msg_flag_EXPUNGED";
    // The body is never changed: its flag stays as it is.
    const std::string expected = "From - Wed\r\nX: MSG_FLAG_MSG_FLAG_MARKED\r\n"
                                 "Y: MSG_FLAG_MARKEDMSG_FLAG_MARKED\r\n\r\nMSG_FLAG_EXPUNGE\r\n"
                                 "body msg_flag_EXPUNGED";
    const TMailFile mail = MakeMailFile(FDir, { First, message });
    const TReadOnlyFile file(mail.Path);
    for (size_t block = 1; block <= message.size() + 1; ++block) {
        ExportMessage(file, mail.Emails[1], Target(1), block);
        ASSERT_EQ(ReadWholeFile(Target(1)), expected) << "block size " << block;
    }
}

// The reference the random texts below are checked against.
TEST(FlagMarked, ReplacesWholeFlagsInAnyCaseLeftToRight)
{
    EXPECT_EQ(FlagMarked("X: msg_flag_expunged, Msg_Flag_Expunged.\r\n"), "X: MSG_FLAG_MARKED, MSG_FLAG_MARKED.\r\n");
    EXPECT_EQ(FlagMarked("MSG_FLAG_MSG_FLAG_EXPUNGEDMSG_FLAG_EXPUNGE"), "MSG_FLAG_MSG_FLAG_MARKEDMSG_FLAG_EXPUNGE");
    EXPECT_EQ(FlagMarked("MSG_FLAG_EXPUNGE"), "MSG_FLAG_EXPUNGE");
}

// Random header values and bodies made of the flag's own letters in both cases, with whole and
// broken flags, in random block sizes: the export must equal replacing in the whole header
// block at once and leaving the body as it is.

TEST_F(MessageExport, MatchesReplacingInTheWholeMessageForRandomTexts)
{
    std::mt19937 random(20240101);
    const std::string letters = "MSG_FLAGEXPUNDmsg_flagexpund\r\n x";
    const std::vector<std::string> pieces = { "MSG_FLAG_EXPUNGED", "msg_flag_expunged", "Msg_fLAG_ExpungeD",
        "MSG_FLAG_", "_EXPUNGED", "MSG_FLAG_EXPUNGE" };
    const auto randomText = [&](std::string_view from) {
        std::string text;
        const int parts = std::uniform_int_distribution<int>(0, 40)(random);
        for (int i = 0; i < parts; ++i) {
            if (random() % 3 == 0)
                text += pieces[random() % pieces.size()];
            else
                text += from[random() % from.size()];
        }
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        // One header line of random letters (no line end in it), the empty line, a random body.
        const std::string header = "From - Sat\r\nX: " + randomText(letters.substr(0, letters.size() - 4)) + "\r\n";
        const std::string body = "\r\n" + randomText(letters);
        const std::string message = header + body;
        const TMailFile mail = MakeMailFile(FDir, { message });
        const TReadOnlyFile file(mail.Path);
        const size_t block = std::uniform_int_distribution<size_t>(1, 40)(random);
        std::filesystem::remove(Target(0));
        ExportMessage(file, mail.Emails[0], Target(0), block);
        ASSERT_EQ(ReadWholeFile(Target(0)), FlagMarked(header) + body) << "round " << round << ", block size " << block;
    }
}

TEST_F(MessageExport, AMessageLargerThanABlockIsWrittenWhole)
{
    // The flag straddles the first block boundary of the real block size, in a long header line.
    std::string message = "From - Thu\r\nX-Long: ";
    message.resize(ExportBlockSize - 5, 'a');
    message += "Msg_Flag_Expunged";
    message += std::string(1000, 'b') + "\r\nSubject: big\r\n\r\nbody\r\n";
    const TMailFile mail = MakeMailFile(FDir, { message, First });
    const TReadOnlyFile file(mail.Path);
    ExportMessage(file, mail.Emails[0], Target(0));
    std::string expected = message;
    expected.replace(ExportBlockSize - 5, 17, "MSG_FLAG_MARKED");
    EXPECT_EQ(ReadWholeFile(Target(0)), expected);
}

// Counts the event-loop pumps a long message lets through.
class TCountingPump : public IMessagePump {
public:
    void ProcessMessages() override { ++Count; }
    int Count = 0;
};

TEST_F(MessageExport, ALongMessagePumpsBetweenBlocks)
{
    std::string message = "From - Thu\r\nSubject: long\r\n\r\n";
    message.resize(10 * 64, 'a');
    const TMailFile mail = MakeMailFile(FDir, { message });
    const TReadOnlyFile file(mail.Path);
    TCountingPump pump;
    TPumpThrottle throttle(&pump, std::chrono::milliseconds(0));
    ExportMessage(file, mail.Emails[0], Target(0), 64, &throttle);
    EXPECT_GE(pump.Count, 9);
    EXPECT_EQ(ReadWholeFile(Target(0)), message);
}

TEST_F(MessageExport, NeverReplacesAFileAndLeavesOneWithTheSameBytes)
{
    const TMailFile mail = MakeMailFile(FDir, { First, Second });
    const TReadOnlyFile file(mail.Path);
    const std::string theirs(10000, 'z');
    FDir.Write("out/RecoveredEmail0.eml", theirs);
    std::filesystem::create_symlink(mail.Path, Target(1)); // never followed, never replaced
    const struct {
        int message;
        std::string expectedName;
        bool renamed, alreadyThere;
    } steps[] = {
        { 0, "RecoveredEmail0 (2).eml", true, false }, // other bytes at the name
        { 0, "RecoveredEmail0 (2).eml", true, true }, // again: the same bytes are there
        { 1, "RecoveredEmail1 (2).eml", true, false }, // a symbolic link at the name
        { 1, "RecoveredEmail1 (2).eml", true, true },
    };
    for (const auto& step : steps) {
        const TNewFile written
            = ExportMessage(file, mail.Emails[static_cast<size_t>(step.message)], Target(step.message));
        EXPECT_EQ(written.Path, FOut + "/" + step.expectedName);
        EXPECT_EQ(written.Renamed, step.renamed);
        EXPECT_EQ(written.AlreadyThere, step.alreadyThere);
    }
    EXPECT_EQ(ReadWholeFile(Target(0)), theirs);
    EXPECT_EQ(ReadWholeFile(FOut + "/RecoveredEmail0 (2).eml"), First);
    EXPECT_TRUE(std::filesystem::is_symlink(Target(1)));
    EXPECT_EQ(ReadWholeFile(mail.Path), First + Second);
    EXPECT_EQ(ReadWholeFile(FOut + "/RecoveredEmail1 (2).eml"), FlagMarked(Second));
    EXPECT_THAT(FolderEntries(FOut),
        ElementsAre(
            "RecoveredEmail0 (2).eml", "RecoveredEmail0.eml", "RecoveredEmail1 (2).eml", "RecoveredEmail1.eml"));
}

TEST(NumberedFileName, PutsTheCopyNumberBeforeTheExtension)
{
    EXPECT_EQ(NumberedFileName("/out/RecoveredEmail3.eml", 1), "/out/RecoveredEmail3.eml");
    EXPECT_EQ(NumberedFileName("/out/RecoveredEmail3.eml", 2), "/out/RecoveredEmail3 (2).eml");
    EXPECT_EQ(NumberedFileName("/out.d/notes", 12), "/out.d/notes (12)");
    EXPECT_EQ(NumberedFileName("/out/.hidden", 2), "/out/.hidden (2)");
    EXPECT_EQ(NumberedFileName("/out/Inbox.2019 (recovered)", 2, false), "/out/Inbox.2019 (recovered) (2)");
}

TEST_F(MessageExport, AShrunkMailFileFailsTheMessageAndLeavesNoFile)
{
    const TMailFile mail = MakeMailFile(FDir, { First, Second });
    // The mail client compacted the folder after the file was listed.
    ASSERT_EQ(::truncate(mail.Path.c_str(), static_cast<off_t>(First.size() + 10)), 0);
    const TReadOnlyFile file(mail.Path);
    try {
        ExportMessage(file, mail.Emails[1], Target(1), 16);
        FAIL() << "the export should have failed";
    } catch (const EReadError& e) {
        // The check before the read finds the message gone.
        EXPECT_EQ(e.FileName(), mail.Path);
        EXPECT_STREQ(e.what(), MailFileChangedText);
    }
    EXPECT_THAT(FolderEntries(FOut), IsEmpty());
    // What is still whole exports as before.
    ExportMessage(file, mail.Emails[0], Target(0));
    EXPECT_EQ(ReadWholeFile(Target(0)), First);
}

TEST_F(MessageExport, AFailingWriteLeavesNoPartialFileAndKeepsAnEarlierExport)
{
    std::string big = "From - Fri\r\n\r\n" + std::string(256 * 1024, 'c');
    const TMailFile mail = MakeMailFile(FDir, { big });
    const TReadOnlyFile file(mail.Path);
    FDir.Write("out/RecoveredEmail0.eml", "earlier export");
    {
        TFileSizeLimit limit(100 * 1024);
        EXPECT_THROW(ExportMessage(file, mail.Emails[0], Target(0), 64 * 1024), EWriteError);
    }
    EXPECT_EQ(ReadWholeFile(Target(0)), "earlier export");
    EXPECT_THAT(FolderEntries(FOut), ElementsAre("RecoveredEmail0.eml"));
}

TEST_F(MessageExport, AnUnwritableFolderGivesACreateErrorAndTheMailFileStaysUnchanged)
{
    const TMailFile mail = MakeMailFile(FDir, { First, Second });
    const std::string plainFile = FDir.Write("plain-file", "x");
    const std::string mtimeBefore = std::to_string(fs::last_write_time(mail.Path).time_since_epoch().count());
    {
        const TReadOnlyFile file(mail.Path);
        EXPECT_THROW(ExportMessage(file, mail.Emails[1], RecoveredEmailFileName(plainFile, 1)), EFCreateError);
        ExportMessage(file, mail.Emails[1], Target(1));
    }
    EXPECT_EQ(ReadWholeFile(mail.Path), mail.Text);
    EXPECT_EQ(std::to_string(fs::last_write_time(mail.Path).time_since_epoch().count()), mtimeBefore);
}

TEST(RecoveredEmailFileName, NamesTheFileAfterTheMessageNumber)
{
    EXPECT_EQ(RecoveredEmailFileName("/home/u/out", 3), "/home/u/out/RecoveredEmail3.eml");
    EXPECT_EQ(RecoveredEmailFileName("/home/u/out/", 7), "/home/u/out/RecoveredEmail7.eml");
    EXPECT_EQ(RecoveredEmailFileName("/", 12), "/RecoveredEmail12.eml");
}

} // namespace quillmend
