#include "mailbox/emailparser.h"
#include "mailbox/thunderbird.h"
#include "oracle.h"
#include "platform/fileio.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

using ::testing::HasSubstr;

TEST(EmailParser, SeparatorIsExactlyFromDashSpaceAtLineStart)
{
    const struct {
        const char* line;
        bool separator;
    } cases[] = {
        {"From - Mon Jan 01 00:00:00 2007\r\n", true},
        {"From - \r\n", true},
        {"From someone\r\n", false},
        {"from - x\r\n", false},
        {"From -\r\n", false},
        {" From - x\r\n", false},
        {">From - x\r\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TEmailParser::IsSeparator(c.line), c.separator) << c.line;
}

TEST(EmailParser, HeaderLineSplitsAtFirstColonAndKeepsTheSpaceBeforeTheValue)
{
    const struct {
        const char* line;
        TRPCField field;
    } cases[] = {
        {"Subject: Hello\r\n", {true, "Subject", " Hello"}},
        {"subject: x\r\n", {true, "subject", " x"}},
        {"To:   spaced  \r\n", {true, "To", "   spaced  "}},
        {"X-Time: 12:30\r\n", {true, "X-Time", " 12:30"}},
        {"To: \r\n", {true, "To", " "}},
        {"Subject:Hello\r\n", {}},            // no space after the colon
        {" folded: line\r\n", {}},            // continuation lines start with white space
        {"\tfolded: line\r\n", {}},
        {": no name\r\n", {}},
        {"No colon at all\r\n", {}},
        {"Trailing colon:", {}},              // colon at the very end: not followed by a space
        {"Bad Name: x\r\n", {}},              // a space inside the name
        {"N\xe4me: x\r\n", {}},               // a byte outside ! .. ~ inside the name
        {"Subject: value without line end", {true, "Subject", " value without line e"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TEmailParser::ParseHeaderLine(c.line), c.field) << c.line;
}

TEST(EmailParser, OnlyTheFourWholeHeaderNamesSetFieldsWhateverTheirCase)
{
    TEmail email;
    for (const char* line : {"FROM: a\r\n", "to: b\r\n", "SuBjEcT: c\r\n", "date: d\r\n", "Reply-To: no\r\n",
                             "Delivered-To: no\r\n", "X-From: no\r\n", "Date: e\r\n"})
        email = TEmailParser::ApplyHeader(TEmailParser::ParseHeaderLine(line), email);
    EXPECT_EQ(email.From, " a");
    EXPECT_EQ(email.To, " b");
    EXPECT_EQ(email.Subject, " c");
    EXPECT_EQ(email.Date, " e"); // the last occurrence wins
}

TEST(EmailParser, FindInFileReturnsTheFirstCrLfAtOrAfterTheStart)
{
    TTempDir dir;
    const std::string longLine(3000, 'x');
    const struct {
        std::string content;
        int64_t start;
        int64_t expected;
    } cases[] = {
        {"ab\r\ncd\r\n", 0, 2},
        {"ab\r\ncd\r\n", 3, 6},
        {"ab\r\n", 4, -1},         // ends exactly after a CR LF
        {"ab\r", 0, -1},           // a final CR without LF
        {"a\r\r\n", 0, 2},         // CR CR LF: the second CR
        {"a\rb\r\n", 0, 3},        // a lone CR is an ordinary byte
        {"a\nb\n", 0, -1},         // LF-only line ends
        {longLine + "\r\n", 0, 3000}, // across many 1,024-byte refills
        {longLine + "\r\n", 1023, 3000},
        {std::string(1023, 'x') + "\r\n", 0, 1023}, // CR and LF in different refills
        {"ab\r\n", 9, -1},         // beyond the end
        {"", 0, -1},
    };
    TEmailParser parser;
    for (const auto& c : cases) {
        const std::string path = dir.Write("f", c.content);
        EXPECT_EQ(parser.FindInFile("\r\n", path, c.start), c.expected) << c.content.size() << "@" << c.start;
        EXPECT_EQ(oracle::FindInFile("\r\n", path, c.start), c.expected) << c.content.size() << "@" << c.start;
    }
}

TEST(EmailParser, FindInFileFindsLongerPatternsAcrossReadBoundaries)
{
    TTempDir dir;
    const std::string path = dir.Write("f", std::string(4095, 'a') + "From - " + std::string(10000, 'b') + "From - ");
    TEmailParser parser;
    EXPECT_EQ(parser.FindInFile("From - ", path, 0), 4095);
    EXPECT_EQ(parser.FindInFile("From - ", path, 4096), 4095 + 7 + 10000);
    EXPECT_EQ(parser.FindInFile("From - ", path, -5), 4095);
}

namespace {

TEmail Record(std::string from, std::string to, std::string subject, std::string date, int64_t start, int64_t body,
              int64_t end)
{
    return TEmail{std::move(from), std::move(to), std::move(subject), std::move(date), start, body, end};
}

} // namespace

TEST(MailboxScanner, IndexesEveryMessageWithItsLastHeaderValuesAndOffsets)
{
    const std::string path = FixturePath("two-messages.mbox");
    const std::string bytes = ReadWholeFile(path);
    ASSERT_FALSE(bytes.empty());
    const auto second = static_cast<int64_t>(bytes.find("From - Tue"));
    const auto firstBody = static_cast<int64_t>(bytes.find("\r\n\r\nHi Bob")) + 2;
    const auto secondBody = static_cast<int64_t>(bytes.find("\r\n\r\nbody two")) + 2;

    const TEmailArray emails = TThunderbirdfile().LoadEmails(path);

    const TEmailArray expected = {
        Record(" Alice <alice@example.org>", " Bob <bob@example.org>", " Hello", " Mon, 1 Jan 2007 00:00:00 +0000", 0,
               firstBody, second),
        // Deleted in the mail client (X-Mozilla-Status 0009) and still listed; the folded line is
        // passed over and the later subject line wins.
        Record("", "", "  second again ", " second date", second, secondBody, static_cast<int64_t>(bytes.size())),
    };
    EXPECT_EQ(emails, expected);
}

TEST(MailboxScanner, HeaderBlockNeverClosedKeepsBodyStartZero)
{
    const std::string path = FixturePath("unclosed-header-block.mbox");
    const std::string bytes = ReadWholeFile(path);
    const auto second = static_cast<int64_t>(bytes.find("From - Tue"));

    const TEmailArray emails = TThunderbirdfile().LoadEmails(path);

    ASSERT_EQ(emails.size(), 2u);
    EXPECT_EQ(emails[0], Record("", "", " never closed", "", 0, 0, second));
    EXPECT_EQ(emails[1].BodyStart, static_cast<int64_t>(bytes.find("\r\n\r\nbody")) + 2);
}

TEST(MailboxScanner, TextOutsideMessagesAndUnterminatedTailBelongToNoMessage)
{
    const std::string path = FixturePath("text-before-separator-and-unterminated-tail.mbox");
    const std::string bytes = ReadWholeFile(path);

    const TEmailArray emails = TThunderbirdfile().LoadEmails(path);

    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(emails[0].MessageStart, static_cast<int64_t>(bytes.find("From - ")));
    EXPECT_EQ(emails[0].MessageEnd, static_cast<int64_t>(bytes.find("last line without")));
}

TEST(MailboxScanner, FilesWithoutCrLfSeparatedMessagesGiveAnEmptyIndex)
{
    TTempDir dir;
    for (const std::string& path : {FixturePath("lf-only-line-ends.mbox"), dir.Write("empty", ""),
                                   dir.Write("no-separator", "Subject: x\r\n\r\nbody\r\n")})
        EXPECT_TRUE(TThunderbirdfile().LoadEmails(path).empty()) << path;
}

TEST(MailboxScanner, ProgressIsOneHundredOverSizeTimesOffsetRoundedHalfToEven)
{
    const struct {
        int64_t offset, size;
        int percent;
    } cases[] = {{3, 200, 2}, {5, 200, 2}, {7, 200, 4}, {0, 200, 0}, {200, 200, 100}, {1, 3, 33}, {10, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TEmailParser::ProgressPercent(c.offset, c.size), c.percent) << c.offset << "/" << c.size;
}

namespace {

// Records what a scan shows: the window's life and every position and pump.
class TRecordingProgress : public IScanProgress {
public:
    void Open(int max) override { events.push_back("open " + std::to_string(max)); }
    void SetProgress(int position) override { positions.push_back(position); }
    void Close() noexcept override { events.push_back("close"); }
    void ProcessMessages() override { ++pumps; }

    std::vector<std::string> events;
    std::vector<int> positions;
    int pumps = 0;
};

} // namespace

TEST(MailboxScanner, ShowsProgressWindowAndPumpsAtABoundedRateNotPerLine)
{
    TTempDir dir;
    std::string content;
    for (int i = 0; i < 20000; ++i)
        content += "From - x\r\nSubject: s\r\n\r\nbody\r\n";
    const std::string path = dir.Write("many", content);
    TRecordingProgress progress;

    const TEmailArray emails = TThunderbirdfile().LoadEmails(path, &progress);

    EXPECT_EQ(emails.size(), 20000u);
    EXPECT_EQ(progress.events, (std::vector<std::string>{"open 100", "close"}));
    ASSERT_FALSE(progress.positions.empty());
    EXPECT_EQ(progress.positions.front(), 0);
    EXPECT_TRUE(std::is_sorted(progress.positions.begin(), progress.positions.end()));
    EXPECT_LE(progress.positions.back(), 100);
    EXPECT_LT(progress.pumps, 100); // 80,000 lines, a handful of pumps
}

TEST(MailboxScanner, FileThatCannotBeOpenedRaisesNamingItAfterClosingTheProgressWindow)
{
    TTempDir dir;
    ::mkfifo((dir.Path() / "fifo").c_str(), 0600); // must be refused, never block
    for (const std::string& path : {(dir.Path() / "missing").string(), dir.Path().string(),
                                   (dir.Path() / "fifo").string()}) {
        TRecordingProgress progress;
        try {
            TThunderbirdfile().LoadEmails(path, &progress);
            ADD_FAILURE() << "no error for " << path;
        } catch (const EFOpenError& e) {
            EXPECT_THAT(e.what(), HasSubstr("\"" + path + "\""));
            EXPECT_EQ(e.FileName(), path);
        }
        EXPECT_EQ(progress.events, (std::vector<std::string>{"open 100", "close"})) << path;
    }
}

TEST(MailboxScanner, NeverWritesToTheMailFile)
{
    TTempDir dir;
    const std::string path = dir.Write("Inbox", ReadWholeFile(FixturePath("two-messages.mbox")));
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
    const std::string before = ReadWholeFile(path);

    TEmailParser parser;
    parser.ParseFile(path);
    parser.FindInFile("\r\n", path, 0);

    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(ReadWholeFile(path), before);
}

TEST(MailboxScanner, MessagesBeyondFourGibibytesAreIndexedAtTheirTrueOffsets)
{
    TTempDir dir;
    const std::string path = (dir.Path() / "huge").string();
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::string first = "From - a\r\nSubject: low\r\n\r\nbody\r\n";
    const int64_t far = (int64_t{1} << 32) + 1000;
    const std::string second = "\r\nFrom - b\r\nSubject: high\r\n\r\nbody\r\n";
    ASSERT_EQ(::pwrite(fd, first.data(), first.size(), 0), static_cast<ssize_t>(first.size()));
    ASSERT_EQ(::pwrite(fd, second.data(), second.size(), far), static_cast<ssize_t>(second.size()));
    ::close(fd);

    const TEmailArray emails = TThunderbirdfile().LoadEmails(path);

    ASSERT_EQ(emails.size(), 2u);
    EXPECT_EQ(emails[0].MessageEnd, far + 2);
    EXPECT_EQ(emails[1], Record("", "", " high", "", far + 2, far + 27, far + static_cast<int64_t>(second.size())));
    EXPECT_EQ(TEmailParser().FindInFile("\r\n", path, far + 3), far + 10);
}
