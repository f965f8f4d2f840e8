/*
 * Checks how a mail file is cut into messages: which lines separate them, which offsets and header
 * values each one gets, and what becomes of bytes that belong to none. A typical test takes a
 * fixture or writes a small file, runs TEmailParser over it and compares the result with offsets
 * found by searching the same bytes. Some results are also held against oracle::ParseFile, with
 * the digests taken out first. BytesInNoMessage, WithoutSeparator and Cancelled are read from the
 * parser after ParseFile, so those tests keep the parser in a variable. TRecordingProgress stands
 * in for the progress window and can also stop a scan.
 */
#include "mailbox/emailparser.h"
#include "mailbox/linescanner.h"
#include "mailbox/messagecheck.h"
#include "oracle.h"
#include "platform/fileio.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace quillmend {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Three forms count. "From - " takes any rest, "From " alone may be followed by nothing but white
// space, and any other line needs one sender word and then a complete mbox date. The false rows
// each break one part of a form, so body text that happens to begin with "From " does not split a
// message.
TEST(EmailParser, SeparatorIsFromDashOrBareFromOrTheMboxSenderAndDateForm)
{
    const struct {
        std::string line;
        bool separator;
    } cases[] = {
        { "From - Mon Jan 01 00:00:00 2007\r\n", true },
        { "From - \r\n", true },
        { "From - anything at all\n", true },
        { "From - " + std::string(10000, 'x') + "\n", true }, // "From - " whatever its length
        { "From \r\n", true }, // Thunderbird 122 to 131
        { "From    \n", true },
        { "From\r\n", false },
        { "From 1545668983435175434@xxx Fri Sep 16 22:26:51 +0000 2016\n", true },
        { "From alice@example.org Mon Jan  1 09:00:05 2024\n", true },
        { "From alice@example.org Mon Jan  1 09:00 2024\r\n", true },
        { "From alice@example.org Mon Jan  1 09:00:05 2024 +0100  \n", true },
        { "From MAILER-DAEMON Wed Jan 31 23:59:00 UTC 2024\n", true },
        { "From here on we write Mon Jan  1 09:00:05 2024\n", false }, // two words before the date
        { "From here on we write plain text\n", false },
        { "From alice@example.org Mon Jan  1 09:00:05\n", false }, // no year
        { "From alice@example.org Mon Jan  1 9:00:05 2024\n", false }, // one-digit hour
        { "From alice@example.org Mon Jnu  1 09:00:05 2024\n", false }, // no such month
        { "From alice@example.org Mon Jan  1 09:00:05 24\n", false }, // two-digit year
        { "From alice@example.org Mon Jan  1 09:00:05 2024 x\n", false },
        { "From alice@example.org Mon Jan  1 09:00:05 +0100 2024 UTC\n", false },
        { "From al\tice Mon Jan  1 09:00:05 2024\n", false }, // white space in the sender
        { "From alice@example.org Mon Jan  1 09:00:05 2024\r\r\n", false }, // a lone CR is text
        { "From a " + std::string(5000, ' ') + "Mon Jan  1 09:00:05 2024\n", false }, // over the length limit
        { "From  - x\n", false },
        { ">From - x\r\n", false },
        { ">From alice@example.org Mon Jan  1 09:00:05 2024\n", false },
        { "from - x\r\n", false },
        { " From - x\r\n", false },
        { "From -\r\n", false },
        { "From: Alice\r\n", false },
    };
    // The message is cut to 80 characters because some rows are thousands of characters long.
    for (const auto& c : cases)
        EXPECT_EQ(IsSeparatorLine(c.line), c.separator) << c.line.substr(0, 80);
}

namespace {

// Builds an expected entry in the field order of TEmail. A status left out is an empty optional,
// meaning that no usable header was found, which is not the same as a header that says 0.
TEmail Record(std::string from, std::string to, std::string subject, std::string date, int64_t start, int64_t body,
    int64_t end, std::optional<uint32_t> status = {}, std::optional<uint32_t> status2 = {})
{
    return TEmail { std::move(from), std::move(to), std::move(subject), std::move(date), start, body, end, status,
        status2 };
}

} // namespace

TEST(MailboxScanner, IndexesEveryMessageWithItsLastHeaderValuesAndOffsets)
{
    const std::string path = FixturePath("two-messages.mbox");
    const std::string bytes = ReadWholeFile(path);
    // With an empty fixture each find below would give npos, which turns into -1 in the cast, and
    // the test would compare against meaningless offsets.
    ASSERT_FALSE(bytes.empty());
    const auto second = static_cast<int64_t>(bytes.find("From - Tue"));
    // The match begins at the line end of the last header, and adding 2 steps over that CRLF.
    // BodyStart is therefore the offset of the empty line, not of the first body byte: in "A:
    // b\r\n\r\nHi" the match is at 4, the body starts at 6 and "Hi" stands at 8.
    const auto firstBody = static_cast<int64_t>(bytes.find("\r\n\r\nHi Bob")) + 2;
    const auto secondBody = static_cast<int64_t>(bytes.find("\r\n\r\nbody two")) + 2;

    const TEmailArray emails = TEmailParser().ParseFile(path);

    // Header values keep the white space that follows the colon, hence the leading blanks. The
    // first message ends exactly where the second starts, and the last one ends at the file size.
    const TEmailArray expected = {
        Record(" Alice <alice@example.org>", " Bob <bob@example.org>", " Hello", " Mon, 1 Jan 2007 00:00:00 +0000", 0,
            firstBody, second, 0x0001),
        // Deleted in the mail client (X-Mozilla-Status 0009) and still listed; the later subject
        // line wins over the folded one.
        Record("", "", "  second again ", " second date", second, secondBody, static_cast<int64_t>(bytes.size()),
            0x0009, 0x00200000),
    };
    // Digests are removed because Record sets none; every other compared field has to match.
    EXPECT_EQ(oracle::WithoutDigests(emails), expected);
}

TEST(MailboxScanner, HeaderBlockNeverClosedKeepsBodyStartZero)
{
    const std::string path = FixturePath("unclosed-header-block.mbox");
    const std::string bytes = ReadWholeFile(path);
    const auto second = static_cast<int64_t>(bytes.find("From - Tue"));

    const TEmailArray emails = TEmailParser().ParseFile(path);

    ASSERT_EQ(emails.size(), 2u);
    // The separator of the next message ends the open header block, so the subject is still
    // recorded. BodyStart 0 marks the missing empty line; no real body can start there, as a
    // separator line comes before it.
    EXPECT_EQ(oracle::WithoutDigest(emails[0]), Record("", "", " never closed", "", 0, 0, second));
    EXPECT_EQ(emails[1].BodyStart, static_cast<int64_t>(bytes.find("\r\n\r\nbody")) + 2);
}

TEST(MailboxScanner, TextBeforeTheFirstSeparatorIsAFragmentAndAnUnterminatedTailEndsTheLast)
{
    const std::string path = FixturePath("text-before-separator-and-unterminated-tail.mbox");
    const std::string bytes = ReadWholeFile(path);
    const auto first = static_cast<int64_t>(bytes.find("From - "));

    TEmailParser parser;
    const TEmailArray emails = parser.ParseFile(path);

    ASSERT_EQ(emails.size(), 2u);
    EXPECT_TRUE(emails[0].Fragment);
    EXPECT_EQ(emails[0].MessageStart, 0);
    EXPECT_EQ(emails[0].MessageEnd, first);
    // The leading text starts at offset 0, so the number of bytes outside messages equals the
    // offset of the first separator.
    EXPECT_EQ(parser.BytesInNoMessage(), first);
    EXPECT_FALSE(emails[1].Fragment);
    EXPECT_EQ(emails[1].MessageStart, first);
    // The last line has no line end, and is the message's last line all the same.
    EXPECT_EQ(emails[1].MessageEnd, static_cast<int64_t>(bytes.size()));
}

// Bytes in no message are counted; a stretch with text is listed as a fragment, so that a
// message whose separator line a NUL block swallowed is not lost; a file with no separator line
// at all says what it looks like instead.
TEST(MailboxScanner, BytesInNoMessageAreCountedListedAsAFragmentOrNamed)
{
    const std::string first = "From - Mon Jan 01 00:00:00 2007\r\nSubject: first\r\n\r\nbody one\r\n";
    const std::string second = "From - Tue Jan 02 00:00:00 2007\r\nSubject: second\r\n\r\nbody two\r\n";
    // The count and character form is needed here: a string built from a literal would stop at the
    // first NUL byte.
    const std::string nul(64 * 1024, '\0');
    const struct {
        const char* Name;
        std::string Bytes;
        // In the first row the NUL bytes run straight into the first separator, so that message is
        // lost to the count too: 65536 + 61 = 65597 bytes. With a line end after the NUL bytes it
        // is 65537 and the message is found. The "few bytes" row counts 2 + 2 + 2 + 2 = 8, too
        // little text to be listed as a fragment.
        int64_t InNoMessage; // -1: the whole file
        size_t Messages; // real messages, fragments left out
        bool Fragment;
        const char* Says; // in WithoutSeparator; empty: nothing said
    } cases[] = {
        // The NUL block has no line end: the first separator line is not at a line start.
        { "NUL block glued to the first message", nul + first + second, static_cast<int64_t>(nul.size() + first.size()),
            1, true, "" },
        { "NUL block on lines of its own", nul + "\n" + first, static_cast<int64_t>(nul.size() + 1), 1, false, "" },
        { "a few bytes", "\r\n\r\nab\r\n" + first, 8, 1, false, "" },
        { "CR-only line ends", "From - Mon Jan 01 00:00:00 2007\rSubject: first\r\rbody\r", -1, 0, false,
            "its lines end in CR only" },
        { "a single message without a separator line", "Subject: first\r\nFrom: a@b\r\n\r\nbody\r\n", -1, 0, false,
            "an .eml file" },
        { "no mail at all", "// <!-- <mdb:mork:z v=\"1.4\"/> -->\n< <(a=c)> >\n", -1, 0, false, "" },
    };
    TTempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = dir.Write("mail", c.Bytes);
        TEmailParser parser;
        const TEmailArray emails = parser.ParseFile(path);
        const int64_t inNoMessage = c.InNoMessage < 0 ? static_cast<int64_t>(c.Bytes.size()) : c.InNoMessage;
        EXPECT_EQ(parser.BytesInNoMessage(), inNoMessage);
        // A fragment takes a place in the array of its own, ahead of the real messages, so it has
        // to be added to the expected size.
        ASSERT_EQ(emails.size(), c.Messages + (c.Fragment ? 1 : 0));
        if (c.Fragment) {
            EXPECT_TRUE(emails[0].Fragment);
            EXPECT_EQ(emails[0].MessageStart, 0);
            EXPECT_EQ(emails[0].MessageEnd, inNoMessage);
            // The swallowed message does have a Subject line, but a fragment is listed without
            // header values.
            EXPECT_EQ(emails[0].Subject, "");
        }
        for (size_t i = c.Fragment ? 1 : 0; i < emails.size(); ++i)
            EXPECT_FALSE(emails[i].Fragment);
        // An empty Says also covers the file that is no mail at all: its bytes are all counted,
        // yet the parser has no text to offer about it.
        if (*c.Says == '\0')
            EXPECT_EQ(parser.WithoutSeparator(), "");
        else
            EXPECT_THAT(parser.WithoutSeparator(),
                AllOf(HasSubstr("holds no separator line"), HasSubstr(c.Says),
                    HasSubstr(std::to_string(c.Bytes.size()) + " bytes lie in no message")));
    }
}

// A split needs two things at once: a run of NUL bytes that covers at least one whole 512-byte
// block counted from the start of the file, and directly after it a header block closed by an
// empty line. The rows that stay whole each miss one of the two.
TEST(MailboxScanner, ANulBlockWhereASeparatorLineStoodEndsTheMessageAndTheTextAfterItIsAFragment)
{
    // A disk or a crash left NUL bytes over the second message's separator line: its header block
    // still follows them, inside the first message's body.
    const auto file = [](const std::string& eol, size_t runStart, size_t nuls, const std::string& after) {
        // Puts the run between a first and a third message that stay intact, with the text under
        // test right after the NUL bytes.
        std::string text = "From - a" + eol + "Subject: one" + eol + eol + "first body" + eol;
        // Body text up to where the run of NUL bytes starts (past a whole line at least).
        const size_t line = (runStart + 2 * 512 - text.size() % 512) % 512 + 512;
        text += std::string(line - eol.size(), 'x') + eol;
        text += std::string(nuls, '\0') + after;
        return text + "From - c" + eol + "Subject: three" + eol + eol + "third body" + eol;
    };
    const std::string crlf = "Subject: two\r\nFrom: b@x\r\n  folded\r\n\r\nsecond body\r\n";
    const struct {
        const char* Name;
        std::string Bytes;
        size_t RunStart; // where the NUL bytes start, modulo 512
        size_t Nuls;
        // Worked for a run starting at 612: 1000 NUL bytes reach 1611 and cover the block 1024 to
        // 1535, so the file is split. 900 reach only 1511 and cover no whole block. 511 bytes from
        // 1024 on miss the block by one.
        bool Split;
    } cases[] = {
        { "one aligned block", file("\r\n", 0, 512, crlf), 0, 512, true },
        { "eight aligned blocks", file("\r\n", 0, 4096, crlf), 0, 4096, true },
        { "a run holding one block", file("\r\n", 100, 1000, crlf), 100, 1000, true },
        { "LF line ends", file("\n", 300, 2048, "Subject: two\nFrom: b@x\n\nsecond body\n"), 300, 2048, true },
        { "no whole block in the run", file("\r\n", 100, 900, crlf), 100, 900, false },
        { "511 NUL bytes", file("\r\n", 0, 511, crlf), 0, 511, false },
        { "body text after the NUL bytes", file("\r\n", 0, 1024, "second body\r\nmore\r\n"), 0, 1024, false },
        { "a folded line first", file("\r\n", 0, 1024, " x\r\nSubject: two\r\n\r\n"), 0, 1024, false },
        { "no empty line before the next message", file("\r\n", 0, 1024, "Subject: two\r\nno colon\r\n"), 0, 1024,
            false },
    };
    TTempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = dir.Write("mail", c.Bytes);
        const auto runStart = static_cast<int64_t>(c.Bytes.find('\0'));
        // Checks the builder against the table: a wrong filler length would move the run and make
        // the row test something else.
        ASSERT_EQ(runStart % 512, static_cast<int64_t>(c.RunStart));
        const auto third = static_cast<int64_t>(c.Bytes.rfind("From - c"));
        const TEmailArray expected = oracle::ParseFile(path);
        // The result must not depend on where reads are cut. Blocks of 7 and 100 bytes cut through
        // separators, header lines and NUL runs, 512 falls on the same boundaries as the NUL rule,
        // and the default takes these small files in large pieces.
        for (const size_t block : { size_t { 7 }, size_t { 100 }, size_t { 512 }, TEmailParser::DefaultBlockSize }) {
            SCOPED_TRACE(block);
            TEmailParser parser;
            parser.SetBlockSize(block);
            const TEmailArray emails = parser.ParseFile(path);
            EXPECT_EQ(oracle::WithoutDigests(emails), expected);
            ASSERT_EQ(emails.size(), c.Split ? 3u : 2u);
            EXPECT_EQ(emails[0].Subject, " one");
            EXPECT_EQ(emails.back().MessageStart, third);
            EXPECT_EQ(emails.back().Subject, " three");
            if (!c.Split) {
                // Without a split the NUL bytes and the text after them are ordinary body of the
                // first message, so nothing is counted as lying outside.
                EXPECT_EQ(emails[0].MessageEnd, third);
                EXPECT_EQ(parser.BytesInNoMessage(), 0);
                continue;
            }
            EXPECT_EQ(emails[0].MessageEnd, runStart);
            EXPECT_FALSE(emails[0].Fragment);
            EXPECT_TRUE(emails[1].Fragment);
            EXPECT_EQ(emails[1].MessageStart, runStart + static_cast<int64_t>(c.Nuls));
            EXPECT_EQ(emails[1].MessageEnd, third);
            EXPECT_EQ(emails[1].Subject, "");
            // The NUL bytes and the fragment lie in no message.
            EXPECT_EQ(parser.BytesInNoMessage(), third - runStart);
            // The fragment is listed as the file holds it: it checks out against the file.
            TReadOnlyFile handle(path);
            // The identity comes from this same handle, so the outcome rests on the fragment's own
            // offsets and digest.
            EXPECT_TRUE(ListedMessageUnchanged(handle, handle.Identity(), emails[1]));
        }
    }
}

TEST(MailboxScanner, ReadsWhatEachThunderbirdVersionAndPlatformWrites)
{
    struct TExpected {
        std::string subject;
        // An empty optional means the header is absent, while 0 means it is there with the value
        // zero; the fixtures contain both.
        std::optional<uint32_t> status, status2;
    };
    const struct {
        const char* fixture;
        std::vector<TExpected> messages;
    } cases[] = {
        { "thunderbird-windows-crlf.mbox", { { " windows one", 0x1, 0 }, { " windows two deleted", 0x9, 0 } } },
        { "thunderbird-unix-local-lf.mbox", { { " local one", 0x1, 0 }, { " local two deleted", 0x9, 0 } } },
        { "thunderbird-unix-imap-offline.mbox",
            { { " imap one", 0x1, 0 }, { " imap two deleted on server", 0x1, 0x00200000 } } },
        { "thunderbird-122-bare-from.mbox", { { " bare from crlf", 0x1, 0 }, { " bare from lf", 0x0, 0 } } },
        { "thunderbird-132-blank-line-after-message.mbox",
            { { " new one", 0x1, 0 }, { " new two expunged", 0x8, 0 } } },
        { "mixed-versions-and-line-ends.mbox",
            { { " mixed windows", 0x1, {} }, { " mixed unix", 0x1, {} }, { " mixed 128", 0x9, {} },
                { " mixed 132", 0x1, {} } } },
        { "mbox-sender-date-separators.mbox",
            { { " archive one", {}, {} }, { " archive two", {}, {} }, { " archive three", {}, {} } } },
        { "lf-only-line-ends.mbox", { { " lf only", {}, {} } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string path = FixturePath(c.fixture);
        const std::string bytes = ReadWholeFile(path);
        const TEmailArray emails = TEmailParser().ParseFile(path);
        // Has to be fatal, since the loop below uses the same index for both arrays.
        ASSERT_EQ(emails.size(), c.messages.size());
        for (size_t i = 0; i < emails.size(); ++i) {
            const TEmail& e = emails[i];
            EXPECT_EQ(e.Subject, c.messages[i].subject);
            EXPECT_EQ(e.MozillaStatus, c.messages[i].status);
            EXPECT_EQ(e.MozillaStatus2, c.messages[i].status2);
            // Each message starts at its separator, runs to the next one (or the end of the file,
            // which ends with a line end here), and its body at the empty line after the headers.
            EXPECT_EQ(bytes.compare(static_cast<size_t>(e.MessageStart), 5, "From "), 0);
            // A separator counts only at a line start: at offset 0 or right after an LF, which
            // also ends a CRLF line.
            EXPECT_TRUE(e.MessageStart == 0 || bytes[static_cast<size_t>(e.MessageStart) - 1] == '\n');
            EXPECT_EQ(
                e.MessageEnd, i + 1 < emails.size() ? emails[i + 1].MessageStart : static_cast<int64_t>(bytes.size()));
            const std::string_view atBody = std::string_view(bytes).substr(static_cast<size_t>(e.BodyStart));
            EXPECT_TRUE(atBody.starts_with("\n") || atBody.starts_with("\r\n")) << e.BodyStart;
        }
        EXPECT_EQ(oracle::WithoutDigests(emails), oracle::ParseFile(path));
    }
}

// Unfolding drops the line end and keeps the white space that begins the next line. That is why a
// tab follows the comma in To and why a subject can hold two blanks in a row.
TEST(MailboxScanner, FoldedHeadersAreUnfoldedWithTheirWhiteSpaceKept)
{
    const TEmailArray emails = TEmailParser().ParseFile(FixturePath("folded-headers.mbox"));
    ASSERT_EQ(emails.size(), 2u);
    EXPECT_EQ(emails[0].From, " \"Alice Meyer\" <alice@example.org>");
    EXPECT_EQ(emails[0].To, " bob@example.org,\tcarol@example.org");
    EXPECT_EQ(emails[0].Subject, " a subject that goes on  and on");
    EXPECT_EQ(emails[0].Date, " Mon, 1 Jan 2024 09:00:05 +0100");
    EXPECT_EQ(emails[1].From, " \"Bob\" <bob@example.org>");
    EXPECT_EQ(emails[1].To, " alice@example.org,\tdan@example.org");
    EXPECT_EQ(emails[1].Subject, " an lf subject that goes on");
    EXPECT_EQ(emails[1].Date, " Tue, 2 Jan 2024 10:00:00 +0100");
}

// The first header of each name decides, even when it is malformed: "zz09" followed by a valid
// 0001 gives no status at all. Values are read as hexadecimal without a prefix, so "0x09" is
// refused, and so are an empty value and one of nine digits.
TEST(MailboxScanner, FirstStatusHeadersAreRecordedAsHexadecimal)
{
    TTempDir dir;
    const struct {
        std::string headers;
        std::optional<uint32_t> status, status2;
    } cases[] = {
        { "Subject: none\r\n", {}, {} }, { "X-Mozilla-Status: 0001\r\n", 0x0001, {} },
        { "X-Mozilla-Status: 0009\nX-Mozilla-Status2: 00200000\n", 0x0009, 0x00200000 },
        { "x-mozilla-status:  8000 \r\n", 0x8000, {} },
        { "X-Mozilla-Status: 0009\r\nX-Mozilla-Status: 0001\r\n", 0x0009, {} }, // the first counts
        { "X-Mozilla-Status: zz09\r\nX-Mozilla-Status: 0001\r\n", {}, {} }, // malformed first one
        { "X-Mozilla-Status: \r\n", {}, {} }, { "X-Mozilla-Status: 123456789\r\n", {}, {} },
        { "X-Mozilla-Status: 0x09\r\n", {}, {} },
        { "X-Mozilla-Status: 00\r\n 09\r\n", {}, {} }, // folded: "00 09" is no number
        { "X-Mozilla-Status:0009\r\n", {}, {} }, // no header line at all
    };
    for (const auto& c : cases) {
        // The body repeats a status line after the empty line. A scan that went on reading headers
        // there would report 0009 for the rows that expect nothing.
        const std::string path = dir.Write("f", "From - x\r\n" + c.headers + "\r\nX-Mozilla-Status: 0009\r\n");
        const TEmailArray emails = TEmailParser().ParseFile(path);
        ASSERT_EQ(emails.size(), 1u) << c.headers;
        EXPECT_EQ(emails[0].MozillaStatus, c.status) << c.headers;
        EXPECT_EQ(emails[0].MozillaStatus2, c.status2) << c.headers;
    }
}

TEST(MailboxScanner, IndexesTheFileItsHandleIsOpenOnEvenWhenThePathIsReplaced)
{
    TTempDir dir;
    const std::string path = dir.Write("Inbox", "From - x\r\nSubject: old\r\n\r\nbody\r\n");
    // Opened before the rename. On POSIX an open descriptor stays with its file after the path is
    // given to another, so the scan must still see one message called "old" and not the two of the
    // new file.
    const TReadOnlyFile file(path);
    dir.Write("Inbox.new", "From - y\nSubject: compacted\n\nFrom - z\n");
    ASSERT_EQ(::rename((dir.Path() / "Inbox.new").c_str(), path.c_str()), 0);

    const TEmailArray emails = TEmailParser().ParseFile(file);

    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(emails[0].Subject, " old");
}

TEST(MailboxScanner, ProgressIsOneHundredOverSizeTimesOffsetRoundedHalfToEven)
{
    const struct {
        int64_t offset, size;
        int percent;
    } cases[]
        = { { 3, 200, 2 }, { 5, 200, 2 }, { 7, 200, 4 }, { 0, 200, 0 }, { 200, 200, 100 }, { 1, 3, 33 }, { 10, 0, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(TEmailParser::ProgressPercent(c.offset, c.size), c.percent) << c.offset << "/" << c.size;
}

namespace {

// Records what a scan shows: the window's life and every position and pump.
class TRecordingProgress : public IProgress {
public:
    void Open(const std::string& label, int64_t total) override
    {
        // Keeps just the first word of the label and the total, as in "Reading 100", so that tests
        // can compare events without the rest of the label.
        events.push_back(label.substr(0, label.find(' ')) + " " + std::to_string(total));
    }
    void Step(int64_t done) override { positions.push_back(static_cast<int>(done)); }
    void Label(const std::string&) override { }
    void Close() noexcept override { events.push_back("close"); }
    void ProcessMessages() override { ++pumps; }
    // Asks to stop once the scan has pumped CancelAfterPumps times (never when negative).
    bool Cancelled() override { return cancelAfterPumps >= 0 && pumps >= cancelAfterPumps; }

    // Opening and closing are kept apart from the positions, because their order is fixed while
    // the number of steps depends on how the scan is paced.
    std::vector<std::string> events;
    std::vector<int> positions;
    int pumps = 0;
    int cancelAfterPumps = -1;
};

} // namespace

// 20,000 messages of 30 bytes make a file of 600,000 bytes. Positions are percentages that start
// at 0, do not go back and do not pass 100.
TEST(MailboxScanner, ShowsProgressWindowAndPumpsAtABoundedRateNotPerLine)
{
    TTempDir dir;
    std::string content;
    for (int i = 0; i < 20000; ++i)
        content += "From - x\r\nSubject: s\r\n\r\nbody\r\n";
    const std::string path = dir.Write("many", content);
    TRecordingProgress progress;

    const TEmailArray emails = TEmailParser(&progress).ParseFile(path);

    EXPECT_EQ(emails.size(), 20000u);
    EXPECT_EQ(progress.events, (std::vector<std::string> { "Reading 100", "close" }));
    ASSERT_FALSE(progress.positions.empty());
    EXPECT_EQ(progress.positions.front(), 0);
    EXPECT_TRUE(std::is_sorted(progress.positions.begin(), progress.positions.end()));
    EXPECT_LE(progress.positions.back(), 100);
    EXPECT_LT(progress.pumps, 100); // 80,000 lines, a handful of pumps
}

TEST(MailboxScanner, CancelAtAPumpStopsTheScanAndSaysSoAfterClosingTheProgressWindow)
{
    TTempDir dir;
    const std::string path = dir.Write("Inbox", ReadWholeFile(FixturePath("two-messages.mbox")));
    TRecordingProgress progress;
    progress.cancelAfterPumps = 1; // the first pump, before the first block is read
    TEmailParser parser(&progress);
    // Cancelling gives an empty array and no exception, so a caller has to ask Cancelled() to tell
    // it from a file without messages.
    EXPECT_THAT(parser.ParseFile(path), IsEmpty());
    EXPECT_TRUE(parser.Cancelled());
    EXPECT_EQ(progress.pumps, 1);
    EXPECT_EQ(progress.events, (std::vector<std::string> { "Reading 100", "close" }));
}

TEST(MailboxScanner, FileThatCannotBeOpenedRaisesNamingItAfterClosingTheProgressWindow)
{
    TTempDir dir;
    ::mkfifo((dir.Path() / "fifo").c_str(), 0600); // must be refused, never block
    // A missing path, a directory and a FIFO must all end in the same error. A plain blocking open
    // of a FIFO for reading would wait for a writer and hang the test.
    for (const std::string& path :
        { (dir.Path() / "missing").string(), dir.Path().string(), (dir.Path() / "fifo").string() }) {
        TRecordingProgress progress;
        // Caught by hand rather than with EXPECT_THROW, because the text and the file name of the
        // error are checked as well.
        try {
            TEmailParser(&progress).ParseFile(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const EFOpenError& e) {
            EXPECT_THAT(e.what(), HasSubstr("\"" + path + "\""));
            EXPECT_EQ(e.FileName(), path);
        }
        // The window is opened before the file is, so it also has to be closed when the open
        // fails.
        EXPECT_EQ(progress.events, (std::vector<std::string> { "Reading 100", "close" })) << path;
    }
}

TEST(MailboxScanner, NeverWritesToTheMailFile)
{
    TTempDir dir;
    const std::string path = dir.Write("Inbox", ReadWholeFile(FixturePath("two-messages.mbox")));
    // Sets the file times far in the past, so that a write during the scan would show as a newer
    // modification time, even one that put back the same bytes.
    const timespec old[2] = { { 1000000000, 0 }, { 1000000000, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
    const std::string before = ReadWholeFile(path);

    TEmailParser parser;
    parser.ParseFile(path);

    struct stat st { };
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
    // 4294967296 + 1000 = 4294968296, past what 32 bits can hold; an offset cut to 32 bits would
    // come out as 1000.
    const int64_t far = (int64_t { 1 } << 32) + 1000;
    // The leading CRLF ends the long line of NUL bytes, so that the separator after it stands at a
    // line start.
    const std::string second = "\r\nFrom - b\r\nSubject: high\r\n\r\nbody\r\n";
    ASSERT_EQ(::pwrite(fd, first.data(), first.size(), 0), static_cast<ssize_t>(first.size()));
    // Writing far past the end leaves a hole that reads as NUL bytes, so on file systems with
    // sparse files the test needs little disk space.
    ASSERT_EQ(::pwrite(fd, second.data(), second.size(), far), static_cast<ssize_t>(second.size()));
    ::close(fd);

    const TEmailArray emails = TEmailParser().ParseFile(path);

    ASSERT_EQ(emails.size(), 2u);
    // The hole covers many whole blocks, but an empty line follows it and not a header block, so
    // it stays part of the first message, up to the separator at far + 2.
    EXPECT_EQ(emails[0].MessageEnd, far + 2);
    // The body offset is 2 for the leading CRLF, 10 for the separator line and 15 for the subject
    // line, together 27.
    EXPECT_EQ(oracle::WithoutDigest(emails[1]),
        Record("", "", " high", "", far + 2, far + 27, far + static_cast<int64_t>(second.size())));
}

} // namespace quillmend
