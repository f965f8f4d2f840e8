// Thunderbird's own mbox reading cases: bytes of a mail file, and the messages Thunderbird reads
// out of them. Thunderbird hands out a message without its separator line, drops the one empty
// line that ends a body before the next separator (or at the end of the file) and takes one '>'
// off a quoted ">From " line of a body; the index keeps each message's bytes as they stand, so the
// test reads the indexed bytes that way before comparing (ThunderbirdView, which knows nothing of
// the scanner).
#include "mailbox/emailparser.h"
#include "mailbox/emailrange.h"
#include "platform/fileio.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmend {

namespace {

// Runs a table of small mail files through the parser and compares the messages it indexes with
// the texts expected for each. A case pairs the bytes of one file with its messages in file order.
// For each case and block size the test writes or reopens the file, takes the byte range of every
// indexed message, reads those bytes back and turns them into the expected form. Only then are the
// two lists compared, so a wrong split, a wrong range and a wrong order all show up as a
// difference. The conversion works on bytes already cut out by the index, so it cannot hide a
// separator the parser missed or invented.
struct TMboxCase {
    std::string Name;
    // Holds the exact bytes, line ends included. Several cases stop in the middle of a line on
    // purpose, so adding a final line end to them would change what they test.
    std::string Mbox;
    // Separator lines are left out here, and so is one empty line at the end of a body. An empty
    // list means the file holds no message, while a list with one empty string means a message
    // that is nothing but its separator.
    std::vector<std::string> Messages;
};

// The lines of bytes, each with its line end; the last one may have none.
std::vector<std::string> LinesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    // There is no step in the loop header because the body moves pos to the end of the line just
    // taken. That end is always past pos, so the loop finishes, and empty input gives no lines at
    // all.
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t lf = bytes.find('\n', pos);
        // The line feed belongs to the line before it, hence the + 1. For "a\r\nb" the first line
        // feed is at 2, so the first line is bytes 0 to 2 and the next starts at 3; no further
        // line feed is found there, so "b" runs to the end of the input. Joining the lines gives
        // back the input unchanged.
        const size_t end = lf == std::string::npos ? bytes.size() : lf + 1;
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end;
    }
    return lines;
}

// Only a bare line end counts. A line holding a space, or an empty string without a line end, is
// not blank, so neither can close a header block or be dropped from the end of a body.
bool IsBlank(const std::string& line)
{
    return line == "\n" || line == "\r\n";
}

// A message's bytes, separator line first, as Thunderbird hands the message out.
std::string ThunderbirdView(const std::string& message)
{
    std::vector<std::string> lines = LinesOf(message);
    // The erase below needs at least one line, since erasing from an empty vector is undefined.
    if (lines.empty())
        return {};
    lines.erase(lines.begin()); // the separator line
    size_t body = 0; // the first body line: after the empty line that closes the header block
    while (body < lines.size() && !IsBlank(lines[body]))
        ++body;
    // Steps over the empty line itself. When no empty line was found, body already equals the
    // number of lines, and the limit keeps it there: three header lines and nothing else give 3,
    // not 4, which means there is no body.
    body = std::min(body + 1, lines.size());
    // The size check protects the empty line that closes the headers. With three headers and that
    // line, body is 4 and so is the size, so nothing is dropped. With a body line followed by five
    // empty lines, just the last one goes and four stay.
    if (lines.size() > body && IsBlank(lines.back()))
        lines.pop_back();
    std::string view;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        // Counts the quote marks at the start of the line, as the position of the first other
        // character. A last line made only of quote marks has no such character and gives npos.
        const size_t quotes = line.find_first_not_of('>');
        // The npos test must come before compare, which throws when its start is past the end of
        // the string. Header lines are left alone because i has to reach body. ">>>From here." has
        // three marks followed by "From " and becomes ">>From here."; "> From" stays, as the five
        // characters after its mark are " From", and so does ">From" with a line end straight
        // after it.
        if (i >= body && quotes != std::string::npos && quotes > 0 && line.compare(quotes, 5, "From ") == 0)
            line.erase(0, 1);
        view += line;
    }
    return view;
}

// Neighbouring string literals join into one string, so in a list of messages only a comma starts
// the next message. Leaving one out would silently merge two expected messages. The cases with
// unquoted "From " lines come in both kinds: followed by a header block the line starts a new
// message, even with no empty line before it, while followed by plain text, or by a single
// header-like line and then text, it stays in the body.
const std::vector<TMboxCase>& Cases()
{
    // Built on the first call and kept until the program ends, so the reference returned below
    // stays valid for the caller's loop.
    static const std::vector<TMboxCase> cases = {
        { "two simple messages",
            "From \r\nMessage-ID: simple-1\r\nTo: alice@invalid\r\n\r\nThis is message one.\r\n\r\n"
            "From \r\nMessage-ID: simple-2\r\nTo: bob@invalid\r\n\r\nThis is message two.\r\n\r\n",
            { "Message-ID: simple-1\r\nTo: alice@invalid\r\n\r\nThis is message one.\r\n",
                "Message-ID: simple-2\r\nTo: bob@invalid\r\n\r\nThis is message two.\r\n" } },
        { "trailing empty lines",
            "From \r\nMessage-ID: body-has-trailing-eols\r\nTo: alice@invalid\r\n\r\nbody "
            "here.\r\n\r\n\r\n\r\n\r\n\r\n",
            { "Message-ID: body-has-trailing-eols\r\nTo: alice@invalid\r\n\r\nbody here.\r\n\r\n\r\n\r\n\r\n" } },
        { "from lines in a body, some quoted",
            "From \r\nMessage-ID: body-needs-quoting\r\nTo: bob@invalid\r\nFrom: alice@invalid\r\n\r\n"
            "does this one quote\r\n>From lines properly?\r\n>Also, they can be quoted:\r\n>>From here.\r\n"
            ">>>From here.\r\n\r\n",
            { "Message-ID: body-needs-quoting\r\nTo: bob@invalid\r\nFrom: alice@invalid\r\n\r\n"
              "does this one quote\r\nFrom lines properly?\r\n>Also, they can be quoted:\r\n>From here.\r\n"
              ">>From here.\r\n" } },
        { "a folded first header after the separator",
            "From \r\nMessage-ID: msg-one-simple\r\nTo: bob@invalid\r\nFrom: alice@invalid\r\n\r\nSimple "
            "message.\r\n\r\n"
            "From \r\nReceived: by blah:blah:blah with SMTP id blahblahblah;\r\n"
            "   Wed, 11 Oct 2023 01:33:59 -0700 (PDT)\r\nMessage-ID: msg-two-header-split-over-multiple-lines\r\n"
            "To: bob@invalid\r\nFrom: alice@invalid\r\n\r\nmessage body\r\n\r\n",
            { "Message-ID: msg-one-simple\r\nTo: bob@invalid\r\nFrom: alice@invalid\r\n\r\nSimple message.\r\n",
                "Received: by blah:blah:blah with SMTP id blahblahblah;\r\n"
                "   Wed, 11 Oct 2023 01:33:59 -0700 (PDT)\r\nMessage-ID: msg-two-header-split-over-multiple-lines\r\n"
                "To: bob@invalid\r\nFrom: alice@invalid\r\n\r\nmessage body\r\n" } },
        { "a body that looks like a quoted message",
            "From \r\nMessage-ID: test-body-looks-like-mbox\r\nTo: bob@invalid\r\nFrom: alice@invalid\r\n\r\n"
            "There's more...\r\n\r\n>From \r\nTo: nobody@invalid.local\r\n\r\nNot really a new message!\r\n\r\n\r\n",
            { "Message-ID: test-body-looks-like-mbox\r\nTo: bob@invalid\r\nFrom: alice@invalid\r\n\r\n"
              "There's more...\r\n\r\nFrom \r\nTo: nobody@invalid.local\r\n\r\nNot really a new message!\r\n\r\n" } },
        { "false alarms",
            "From \r\nMessage-ID: lots-of-false-alarms\r\nTo: bob@invalid\r\nFrom: alice@invalid\r\n\r\n"
            "F\r\nFr\r\nFro\r\nFrom,From,From,From,From\r\nblah >>>>From blah\r\nFrom\r\n From\r\n>From\r\n>>From\r\n"
            "> From\r\n\r\n",
            { "Message-ID: lots-of-false-alarms\r\nTo: bob@invalid\r\nFrom: alice@invalid\r\n\r\n"
              "F\r\nFr\r\nFro\r\nFrom,From,From,From,From\r\nblah >>>>From blah\r\nFrom\r\n From\r\n>From\r\n>>From\r\n"
              "> From\r\n" } },
        { "lines quoted with a space stay as they are",
            "From \r\nFrom: Author <author@example.com>\r\nTo: Recipient <recipient@example.com>\r\n"
            "Subject: Sample message 1\r\nDate: Fri, 24 Aug 2018 11:55:47 +0000\r\n\r\n"
            "Later versions of Thunderbird quote things by prefixing\r\na space,like this:\r\n From \r\n"
            " From - Fri Aug 24 11:55:47 2018\r\nThis could cause problems, if a reader decides to split the "
            "message\r\n"
            "here.\r\n\r\nFrom \r\nFrom: Author <author@example.com>\r\nTo: Recipient <recipient@example.com>\r\n"
            "Subject: Sample message 2\r\nDate: Thu, 23 Aug 2018 09:10:23 +0000\r\n\r\nThis is the second "
            "body.\r\n\r\n",
            { "From: Author <author@example.com>\r\nTo: Recipient <recipient@example.com>\r\n"
              "Subject: Sample message 1\r\nDate: Fri, 24 Aug 2018 11:55:47 +0000\r\n\r\n"
              "Later versions of Thunderbird quote things by prefixing\r\na space,like this:\r\n From \r\n"
              " From - Fri Aug 24 11:55:47 2018\r\nThis could cause problems, if a reader decides to split the "
              "message\r\n"
              "here.\r\n",
                "From: Author <author@example.com>\r\nTo: Recipient <recipient@example.com>\r\n"
                "Subject: Sample message 2\r\nDate: Thu, 23 Aug 2018 09:10:23 +0000\r\n\r\nThis is the second "
                "body.\r\n" } },
        { "folded headers",
            "From \r\nX-Blah: multi-line\r\n        headers\r\n\tcan use tabs\r\n   or spaces\r\n"
            "Message-ID: multi-line-header\r\nTo: alice@invalid\r\n\r\nbody here.\r\n\r\n",
            { "X-Blah: multi-line\r\n        headers\r\n\tcan use tabs\r\n   or spaces\r\n"
              "Message-ID: multi-line-header\r\nTo: alice@invalid\r\n\r\nbody here.\r\n" } },
        { "empty file", "", {} },
        { "a separator alone, without a line end", "From ", { "" } },
        { "a header block cut inside a line", "From \r\nTo: bob@invalid\r\nFrom: alice@inv...",
            { "To: bob@invalid\r\nFrom: alice@inv..." } },
        { "a header block, then nothing", "From \r\nTo: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n",
            { "To: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n" } },
        { "a header block and its empty line, no body",
            "From \r\nTo: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\n",
            { "To: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\n" } },
        { "an unterminated last line",
            "From \r\nTo: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\nHere's a message body with no EOL",
            { "To: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\nHere's a message body with no EOL" } },
        { "an unterminated last line of quote marks",
            "From \r\nTo: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\nLine one\r\n>>>>>>>>>>>>>>>>",
            { "To: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\nLine one\r\n>>>>>>>>>>>>>>>>" } },
        { "an unterminated quoted from line",
            "From \r\nTo: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\nLine one\r\n>>>>From ",
            { "To: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\nLine one\r\n>>>From " } },
        { "a second message cut after a folded header",
            "From \r\nTo: bob@invalid\r\nFrom: alice@invalid\r\n\r\nHi bob!\r\n\r\nFrom \r\nX-Blah: multi-line\r\n"
            "        headers\r\n\tcan use tabs\r\n   or spaces\r\n",
            { "To: bob@invalid\r\nFrom: alice@invalid\r\n\r\nHi bob!\r\n",
                "X-Blah: multi-line\r\n        headers\r\n\tcan use tabs\r\n   or spaces\r\n" } },
        { "a separator without an empty line before it",
            "From \r\nTo: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\nNew message starting...\r\n"
            "From \r\nTo: alice@invalid\r\nFrom: bob@invalid\r\nSubject: Yes, Hi!\r\n\r\nThis was a new "
            "message.\r\n\r\n",
            { "To: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\nNew message starting...\r\n",
                "To: alice@invalid\r\nFrom: bob@invalid\r\nSubject: Yes, Hi!\r\n\r\nThis was a new message.\r\n" } },
        { "an unquoted from line followed by body text",
            "From \r\nTo: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\nBody\r\nFrom "
            "\r\nHere\r\nTo\r\nHere.\r\n\r\n",
            { "To: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\nBody\r\nFrom "
              "\r\nHere\r\nTo\r\nHere.\r\n" } },
        { "an unquoted from line followed by one line that looks like a header",
            "From \r\nTo: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\nLooks like a new message\r\n"
            "From here\r\nBut: it's not really.\r\nThe last line of the message.\r\n\r\n",
            { "To: bob@invalid\r\nFrom: alice@invalid\r\nSubject: Hi\r\n\r\nLooks like a new message\r\nFrom here\r\n"
              "But: it's not really.\r\nThe last line of the message.\r\n" } },
        { "the mbox_unquoted file",
            "From \r\nFrom: Author <author@example.com>\r\nTo: Recipient <recipient@example.com>\r\n"
            "Subject: Sample message 1\r\nDate: Wed, 22 Aug 2005 17:20:08 +0000\r\n\r\n"
            "Earlier versions of Thunderbird don't seem to quote things like this:\r\nFrom \r\n"
            "This could cause problems, if a reader decides to split the message\r\nhere.\r\n\r\n"
            "From \r\nFrom: Author <author@example.com>\r\nTo: Recipient <recipient@example.com>\r\n"
            "Subject: Sample message 2\r\nDate: Thu, 23 Aug 2005 11:17:43 +0000\r\n\r\nThis is the second "
            "body.\r\n\r\n",
            { "From: Author <author@example.com>\r\nTo: Recipient <recipient@example.com>\r\n"
              "Subject: Sample message 1\r\nDate: Wed, 22 Aug 2005 17:20:08 +0000\r\n\r\n"
              "Earlier versions of Thunderbird don't seem to quote things like this:\r\nFrom \r\n"
              "This could cause problems, if a reader decides to split the message\r\nhere.\r\n",
                "From: Author <author@example.com>\r\nTo: Recipient <recipient@example.com>\r\n"
                "Subject: Sample message 2\r\nDate: Thu, 23 Aug 2005 11:17:43 +0000\r\n\r\nThis is the second "
                "body.\r\n" } },
    };
    return cases;
}

} // namespace

TEST(ThunderbirdMboxCases, IndexHoldsTheMessagesThunderbirdReads)
{
    TTempDir dir;
    for (const TMboxCase& c : Cases()) {
        const std::string path = dir.Write("mbox", c.Mbox);
        // The expected messages are the same for every block size. The tiny sizes make lines and
        // separators fall across block borders: "From " alone is five bytes, so with blocks of one
        // byte no separator fits in a block.
        for (const size_t block : { size_t { 1 }, size_t { 5 }, size_t { 64 }, TEmailParser::DefaultBlockSize }) {
            TEmailParser parser;
            parser.SetBlockSize(block);
            // The parser and the range reads below share this one open file, so the offsets in the
            // index are applied to the same bytes they were found in.
            const TReadOnlyFile file(path);
            const TEmailArray emails = parser.ParseFile(file);
            std::vector<std::string> read;
            for (const TEmail& email : emails) {
                const TByteRange range = EmailMessage(email);
                // The range has to begin at the separator line, because the conversion drops the
                // first line whatever it holds. A range that began after the separator would lose
                // its first header and fail the comparison.
                read.push_back(ThunderbirdView(file.ReadRange(range.Start, range.Length)));
            }
            // Comparing whole lists also checks the number of messages, so the empty file passes
            // only if nothing is indexed. A failure does not stop the loops, and the case name and
            // block size tell which combination went wrong.
            EXPECT_EQ(read, c.Messages) << c.Name << ", block " << block;
        }
    }
}

} // namespace quillmend
