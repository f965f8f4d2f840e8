/*
 * Checks how one stored mail message is taken apart for display and how its decoded text is
 * searched. A test opens a message as a TReadOnlyFile and hands over its full range, either to
 * TMessageParts, which yields header fields, shown text, a note on damage and the attachments, or
 * to the decoded search, which yields a hit and counts of what it skipped. Small messages come
 * from fixtures or table rows; huge and hostile ones are written to a temporary folder. Those are
 * read inside PeakGrowthMiB, where a wrong result is thrown and comes back as a negative growth,
 * so the sign has to be checked before the size.
 */
#include "mime/attachmentsave.h"
#include "mime/messageparts.h"
#include "platform/safewrite.h"
#include "support/exportsupport.h"
#include "support/peakmemory.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmend {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A fixture holds one message: the whole file is its range.
struct TFixtureMessage {
    explicit TFixtureMessage(const std::string& name)
        : File(FixturePath(name))
    {
    }
    // The range is the full file, so an offset in the fixture is also an offset in the message.
    // The default limits are those of TTextLimits; a test passes small ones to see the text cut.
    std::unique_ptr<TMessageParts> Parse(TTextLimits limits = {}) const
    {
        return std::make_unique<TMessageParts>(File, 0, File.Size(), limits);
    }
    // The keyword goes through NormalisedKeyword first, so a test may type it in any case, and
    // with accents composed or decomposed.
    bool Contains(const char* keyword) const
    {
        return DecodedMessageContains(File, 0, File.Size(), TCaseFoldSearcher(NormalisedKeyword(keyword)));
    }
    // Open to the tests and not const, so that a read failure can be set on it before Parse is
    // called.
    TReadOnlyFile File;
};

// The names keep the order of Attachments, so a position found in the result is also the index
// that WriteAttachment and SaveAttachment take.
std::vector<std::string> Names(const TMessageParts& parts)
{
    std::vector<std::string> names;
    for (const TAttachment& a : parts.Attachments)
        names.push_back(a.FileName);
    return names;
}

// Joins the blocks that WriteAttachment hands to its callback into the decoded content. An error
// thrown while reading passes through to the caller, and the bytes gathered until then are
// dropped.
std::string Content(const TMessageParts& parts, size_t index)
{
    std::string bytes;
    parts.WriteAttachment(index, [&](std::string_view block) { bytes += block; });
    return bytes;
}

} // namespace

TEST(MessageParts, AReadErrorIsNotTheEndOfTheMessageOrOfAnAttachment)
{
    // An unreadable byte in the attached PDF: GMime would take it for the part's end and hand
    // out a short file.
    TFixtureMessage message("nested-multipart-with-attachments.mbox");
    const std::string text = ReadWholeFile(FixturePath("nested-multipart-with-attachments.mbox"));
    // The search string must occur in the fixture: its offset is where reading will fail, and it
    // lies inside the encoded PDF.
    const int64_t bad = static_cast<int64_t>(text.find("ZmFrZSBwZGYgY29udGVudAolUERGLTEuNCBm"));
    // Has to come before Parse, since the parse itself must run into the error for the Note to
    // report it.
    message.File.FailReadsAt(bad, EIO);

    const auto parts = message.Parse();

    // The parse does not throw on the bad byte. It returns what it could read, and the Note names
    // the offset.
    EXPECT_THAT(parts->Note, HasSubstr("Read error at byte " + std::to_string(bad))) << parts->Note;
    EXPECT_EQ(parts->Text, "See the attached report.");
    const std::vector<std::string> names = Names(*parts);
    const auto pdf = std::find(names.begin(), names.end(), "report.pdf");
    ASSERT_NE(pdf, names.end());
    // Covers the attachments listed before and after the PDF as well: once the message has a read
    // error, none of them may be handed out as if complete.
    for (size_t i = 0; i < parts->Attachments.size(); ++i)
        EXPECT_THROW(Content(*parts, i), EReadError) << names[i];
    TTempDir dir;
    // The pointer difference turns the position of the name into the attachment's index.
    EXPECT_THROW(SaveAttachment(*parts, static_cast<size_t>(pdf - names.begin()), (dir.Path() / "report.pdf").string()),
        EReadError);
    // A failed save leaves nothing behind in the target folder, neither a short report.pdf nor a
    // temporary file.
    EXPECT_THAT(FolderEntries(dir.Path()), IsEmpty());
}

TEST(MessageParts, ShowsTheDecodedTextOfEachKindOfMessage)
{
    // Html tells whether the shown text is HTML source, tags included; the alternative message
    // shows its plain text instead. Noted tells whether damage is reported: a missing closing
    // boundary and an unknown charset are, while the invalid base64 row still decodes and leaves
    // no note.
    const struct {
        const char* Fixture;
        const char* Text; // a piece of the text shown
        bool Html;
        bool Noted;
    } cases[] = {
        { "multipart-alternative.mbox", "Hallo Anna, schöne Grüße.", false, false },
        { "html-only-with-remote-image.mbox", "<h1>Newsletter</h1>", true, false },
        { "nested-multipart-with-attachments.mbox", "See the attached report.", false, false },
        { "quoted-printable-soft-break-in-keyword.mbox", "Dear Mr Müller, the keyword", false, false },
        { "base64-iso-8859-1-text.mbox", "Grüße aus München, sagt Jürgen.\n", false, false },
        { "broken-no-closing-boundary.mbox", "The text before the cut.", false, true },
        { "broken-unknown-charset.mbox", "Café crème, the bytes are Latin-1.", false, true },
        { "broken-invalid-base64.mbox", "Hello world really", false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fixture);
        const auto parts = TFixtureMessage(c.Fixture).Parse();
        EXPECT_THAT(parts->Text, HasSubstr(c.Text));
        EXPECT_EQ(parts->Text.find('\r'), std::string::npos) << "line ends are LF";
        EXPECT_EQ(parts->Html, c.Html);
        // The fixtures stay below the default limits, so a count other than zero would mean that
        // text was lost.
        EXPECT_EQ(parts->TextNotShown, 0);
        EXPECT_EQ(!parts->Note.empty(), c.Noted) << parts->Note;
    }
}

TEST(MessageParts, DecodesTheHeaderFields)
{
    const auto parts = TFixtureMessage("multipart-alternative.mbox").Parse();
    EXPECT_EQ(parts->From, "Jürgen <j@example.org>");
    EXPECT_EQ(parts->To, "Anna <anna@example.org>");
    EXPECT_EQ(parts->Cc, "Bob <bob@example.org>");
    // The date is kept as header text; it is not turned into a moment or into local time.
    EXPECT_EQ(parts->Date, "Mon, 1 Jan 2007 10:00:00 +0000");
    EXPECT_EQ(parts->Subject, "Grüße");
    EXPECT_THAT(parts->Attachments, IsEmpty()) << "the HTML alternative is no attachment";
}

TEST(MessageParts, ListsNestedAttachmentsWithTypeSizeAndContent)
{
    const auto parts = TFixtureMessage("nested-multipart-with-attachments.mbox").Parse();
    // An ASSERT, because the lines below index the list and would read past its end if parts were
    // missing.
    ASSERT_EQ(parts->Attachments.size(), 3u);
    const TAttachment& logo = parts->Attachments[0];
    EXPECT_EQ(logo.MimeType, "image/png");
    EXPECT_EQ(logo.ContentId, "logo@example.org");
    // A made-up name carries the one-based position and an extension taken from the type: index 0
    // and image/png give attachment-1.png.
    EXPECT_EQ(logo.FileName, "attachment-1.png");
    EXPECT_EQ(logo.Size, 40);
    // The result is an index, so 0 is a hit and callers have to compare with -1 to see a miss.
    EXPECT_EQ(parts->FindContentId("logo@example.org"), 0);
    EXPECT_EQ(parts->FindContentId("other@example.org"), -1);

    const TAttachment& pdf = parts->Attachments[1];
    EXPECT_EQ(pdf.FileName, "report.pdf");
    EXPECT_EQ(pdf.MimeType, "application/pdf");
    std::string expected;
    // 40 lines of 26 bytes make 1040 bytes, the length the decoded PDF must have.
    for (int i = 0; i < 40; ++i)
        expected += "%PDF-1.4 fake pdf content\n";
    EXPECT_EQ(Content(*parts, 1), expected);
    // Size counts decoded bytes, not the longer base64 text in the file.
    EXPECT_EQ(pdf.Size, static_cast<int64_t>(expected.size()));

    const TAttachment& forwarded = parts->Attachments[2];
    EXPECT_EQ(forwarded.MimeType, "message/rfc822");
    EXPECT_EQ(forwarded.FileName, "Forwarded note");
    EXPECT_THAT(Content(*parts, 2), HasSubstr("Inner body."));
    // For an attached message too, Size must equal what WriteAttachment really delivers.
    EXPECT_EQ(forwarded.Size, static_cast<int64_t>(Content(*parts, 2).size()));
}

TEST(MessageParts, AttachmentNamesAreSanitised)
{
    const auto parts = TFixtureMessage("attachment-names-traversal-and-rfc2231.mbox").Parse();
    EXPECT_THAT(Names(*parts), ElementsAre("x", "Übersicht März.txt", "attachment-3.pdf"));
    EXPECT_EQ(parts->Text, "Three attachments.") << "the last line end belongs to the boundary";

    // Type matters where the name leaves nothing usable: ".." with application/pdf becomes
    // attachment-7.pdf, while an unknown type gives no extension. A control character becomes one
    // underscore even when it takes two bytes, as C2 85 does, and a byte that is not UTF-8 becomes
    // U+FFFD, the bytes EF BF BD.
    const struct {
        const char* Name;
        const char* Type;
        const char* Sanitised;
    } cases[] = {
        { "../../etc/passwd", "", "passwd" },
        { "..\\..\\boot.ini", "", "boot.ini" },
        { "a..b.txt", "", "a.b.txt" },
        { "..", "application/pdf", "attachment-7.pdf" },
        { " .hidden ", "", "hidden" },
        { "tab\there\x7f.txt", "", "tab_here_.txt" },
        { "c1\xc2\x85x", "", "c1_x" },
        { "bad\xffutf8", "", "bad\xef\xbf\xbdutf8" },
        { "", "application/x-unknown", "attachment-7" },
    };
    // The 7 is the number that goes into a made-up name, as in attachment-7.
    for (const auto& c : cases)
        EXPECT_EQ(SanitiseFileName(c.Name, c.Type, 7), c.Sanitised) << c.Name;
    // The name is 304 bytes long before it is cut to 200.
    EXPECT_EQ(SanitiseFileName(std::string(300, 'a') + ".txt", "", 1).size(), 200u);
}

TEST(MessageParts, ALongTextIsCutAtACharacterBoundaryAndTheRestCounted)
{
    const TFixtureMessage message("multipart-alternative.mbox");
    // "Hallo Anna, sch" is 15 bytes; "ö" takes two more, so a limit of 16 keeps 15.
    const auto parts = message.Parse({ 16, 16 });
    EXPECT_EQ(parts->Text, "Hallo Anna, sch");
    // The rest is counted in bytes of UTF-8: "öne Grüße." has 10 characters but 13 bytes, as ö, ü
    // and ß take two each. With the 15 bytes kept, that accounts for the 28 bytes of the line.
    EXPECT_EQ(parts->TextNotShown, static_cast<int64_t>(std::string("öne Grüße.").size()));
}

TEST(DecodedSearch, FindsWordsInDecodedTextAndHeaders)
{
    // Rows with Found false matter as much as the hits: they pin what the search must leave out,
    // such as Cc, attachments that are not text, markup and hidden HTML.
    const struct {
        const char* Fixture;
        const char* Keyword;
        bool Found;
    } cases[] = {
        { "quoted-printable-soft-break-in-keyword.mbox", "MÜLLER", true },
        { "quoted-printable-soft-break-in-keyword.mbox", "recovery", true },
        { "quoted-printable-soft-break-in-keyword.mbox", "absent", false },
        { "base64-iso-8859-1-text.mbox", "münchen", true },
        { "base64-iso-8859-1-text.mbox", "GRÜSSE", false }, // simple folding: ß is not ss
        { "multipart-alternative.mbox", "HTML VERSION", true }, // every text part, not only the shown
        { "multipart-alternative.mbox", "grüße", true }, // the decoded Subject
        { "multipart-alternative.mbox", "jürgen", true }, // the decoded From
        { "multipart-alternative.mbox", "bob@", false }, // Cc is not searched
        { "nested-multipart-with-attachments.mbox", "fake pdf", false }, // not a text part
        { "broken-invalid-base64.mbox", "world really", true },
        { "broken-no-closing-boundary.mbox", "before the cut", true },
        // An attached message: its text (Latin-1, ß), its decoded Subject and From.
        { "forwarded-as-attachment.mbox", "straßenfest", true },
        { "forwarded-as-attachment.mbox", "prüfung minutes", true },
        { "forwarded-as-attachment.mbox", "rené <", true },
        // HTML as it shows: entities decoded, tags gone, white space one space, hidden text out.
        { "html-entities-and-tags.mbox", "café & crème, fresh daily", true },
        { "html-entities-and-tags.mbox", "grüße", true },
        { "html-entities-and-tags.mbox", "left right", true },
        { "html-entities-and-tags.mbox", "eacute", false },
        { "html-entities-and-tags.mbox", "<p>", false },
        { "html-entities-and-tags.mbox", "hidden title", false },
        { "html-entities-and-tags.mbox", "color", false },
        // "Renée" decomposed in the text, typed composed and decomposed.
        { "nfd-name-and-nul-in-text.mbox", "from renée and", true },
        { "nfd-name-and-nul-in-text.mbox",
            "RENE\xcc\x81"
            "E",
            true },
        // A NUL in UTF-8 and Latin-1 text: the text stays what its charset says.
        { "nfd-name-and-nul-in-text.mbox", "café", true },
        { "nfd-name-and-nul-in-text.mbox", "crème brûlée", false }, // the NUL stands between
        { "nfd-name-and-nul-in-text.mbox", "brûlée", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFixtureMessage(c.Fixture).Contains(c.Keyword), c.Found) << c.Fixture << ": " << c.Keyword;
}

TEST(MessageParts, ANulInTheTextIsAControlCharacterNotAnotherCharset)
{
    const auto parts = TFixtureMessage("nfd-name-and-nul-in-text.mbox").Parse();
    // The literal is split because a hex escape takes as many hex digits as follow: "\x81e" would
    // be read as one number. The accent stays decomposed as in the message, since folding it is a
    // matter for the search, and the NUL shows as one of the two spaces after "café".
    EXPECT_EQ(parts->Text,
        "Greetings from Rene\xcc\x81"
        "e and the café  au lait.");
    // A NUL is not reported as damage, so the message shows no note.
    EXPECT_EQ(parts->Note, "");
}

namespace {

// A mail file of one message: header lines, then Body.
std::string WriteMessage(const TTempDir& dir, const std::string& headers, const std::function<void(FILE*)>& body)
{
    // The name is fixed, so a second call with the same folder overwrites the first message. The
    // caller must have finished reading it by then.
    const std::string path = (dir.Path() / "Inbox").string();
    FILE* f = std::fopen(path.c_str(), "wb");
    // Writes the separator line and then the headers, but no empty line. Either the headers end
    // with one or the body writes it first; without it the body would be read as more header
    // lines.
    std::fputs(("From - x\r\n" + headers).c_str(), f);
    body(f);
    std::fclose(f);
    return path;
}

// Searches the message at Path in a forked child (its peak memory is its own) and checks the
// result there: the memory it took beyond what it held, in MiB; negative when the result was
// wrong.
double SearchGrowthMiB(const std::string& path, const std::function<bool(const TDecodedSearchResult&)>& expected)
{
    return PeakGrowthMiB([&] {
        // Opened inside the measured function, so that whatever the file object holds counts
        // towards the growth.
        const TReadOnlyFile file(path);
        // The words occur in none of the messages, so no early hit can end the search before it
        // has gone through them. They are plain lower case and need no NormalisedKeyword.
        const TDecodedSearchResult result
            = SearchDecodedMessage(file, 0, file.Size(), TCaseFoldSearcher("needle nowhere"));
        // Thrown instead of checked with EXPECT, since a gtest failure recorded in the child
        // process would not reach the parent.
        if (!expected(result))
            throw std::runtime_error("wrong result: parts skipped " + std::to_string(result.PartsSkipped)
                + ", headers skipped " + std::to_string(result.HeadersSkipped));
    });
}

} // namespace

TEST(DecodedSearch, HostileMessagesCostASmallMultipleOfTheirSizeAndSayWhatWasSkipped)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: peaks say nothing here";
#endif
    TTempDir dir;
    constexpr int kLines = 1000000; // 7 to 8 MB of message
    // Stands for both messages: a million header lines of 8 bytes are about 7.6 MiB, a million
    // parts of 7 bytes about 6.7 MiB. The limit below comes to 3 * 7.5 + 16 = 38.5 MiB.
    const double messageMiB = 7.5;
    {
        const std::string path = WriteMessage(dir, "Subject: many headers\r\n", [](FILE* f) {
            for (int i = 0; i < kLines; ++i)
                std::fputs("X-A: b\r\n", f);
            // The leading line end closes the header block, which the header text passed above
            // leaves open.
            std::fputs("\r\nbody\r\n", f);
        });
        const double growth = SearchGrowthMiB(path, [](const TDecodedSearchResult& r) {
            // Between 980,001 and 999,999 lines must be counted as skipped: the search gives up
            // early on the flood, yet reads some of the headers first.
            return !r.Found && r.HeadersSkipped > kLines - 20000 && r.HeadersSkipped < kLines;
        });
        // A negative growth means a wrong result and would pass the upper limit below, so it has
        // to stop the test here.
        ASSERT_GE(growth, 0.0);
        EXPECT_LT(growth, 3 * messageMiB + 16) << "a million header lines";
    }
    {
        const std::string path = WriteMessage(dir,
            "Subject: many parts\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n",
            [](FILE* f) {
                // A boundary line followed at once by an empty line is a part with neither headers
                // nor content.
                for (int i = 0; i < kLines; ++i)
                    std::fputs("--b\r\n\r\n", f);
                std::fputs("--b--\r\n", f);
            });
        // More than 980,000 of the parts must be reported as skipped, not passed over without a
        // word.
        const double growth = SearchGrowthMiB(
            path, [](const TDecodedSearchResult& r) { return !r.Found && r.PartsSkipped > kLines - 20000; });
        ASSERT_GE(growth, 0.0);
        EXPECT_LT(growth, 3 * messageMiB + 16) << "a million empty parts";
    }
}

TEST(DecodedSearch, PartsNestedTooDeeplyAreCountedNotSilentlyLeftOut)
{
    TTempDir dir;
    constexpr int kDepth = 100;
    // Declares the outermost level, b0; the loop below adds b1 to b99 inside it.
    std::string headers = "Subject: deep\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=b0\r\n\r\n";
    const std::string path = WriteMessage(dir, headers, [](FILE* f) {
        // Step i opens a part at boundary b(i-1) and declares b(i) within it: step 1 writes --b0
        // and declares b1, and step 99 writes --b98 and declares b99.
        for (int i = 1; i < kDepth; ++i)
            std::fprintf(f, "--b%d\r\nContent-Type: multipart/mixed; boundary=b%d\r\n\r\n", i - 1, i);
        std::fprintf(f, "--b%d\r\nContent-Type: text/plain\r\n\r\ndeep down\r\n", kDepth - 1);
        // The levels are closed from the inside out, b99 first and b0 last, so the message is well
        // formed and its depth is the sole reason to skip anything.
        for (int i = kDepth - 1; i >= 0; --i)
            std::fprintf(f, "--b%d--\r\n", i);
    });
    const TReadOnlyFile file(path);
    // "deep down" stands in the innermost part alone, as the Subject is just "deep".
    const TDecodedSearchResult deep = SearchDecodedMessage(file, 0, file.Size(), TCaseFoldSearcher("deep down"));
    EXPECT_FALSE(deep.Found);
    EXPECT_GT(deep.PartsSkipped, 0);
    // Complete being false is what tells "not found" from "not searched to the end".
    EXPECT_FALSE(deep.Complete());
    // Skipped parts do not hide a hit elsewhere: the Subject is still searched and found.
    const TDecodedSearchResult subject = SearchDecodedMessage(file, 0, file.Size(), TCaseFoldSearcher("deep"));
    EXPECT_TRUE(subject.Found);
}

TEST(MessageParts, A200MBMessageCostsTheShownTextAndABoundedAmount)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: peaks say nothing here";
#endif
    TTempDir dir;
    const std::string path = (dir.Path() / "Inbox").string();
    constexpr int kMiB = 100; // of text, and as much again of a base64 attachment
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fputs("From - x\r\nSubject: Huge\r\nMIME-Version: 1.0\r\n"
                   "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
                   "--b\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n",
            f);
        std::string lines;
        while (lines.size() < (1u << 20))
            lines += std::string(74, 'x') + "\r\n";
        // Lines of 76 bytes do not fill 1 MiB evenly, so the block is cut to the exact size and a
        // hundred writes give exactly 100 MiB.
        lines.resize(1u << 20);
        for (int i = 0; i < kMiB; ++i)
            std::fwrite(lines.data(), 1, lines.size(), f);
        std::fputs("\r\n--b\r\nContent-Type: application/octet-stream; name=\"big.bin\"\r\n"
                   "Content-Transfer-Encoding: base64\r\n\r\n",
            f);
        const std::string base64 = std::string(76, 'A') + "\r\n"; // 57 zero bytes a line
        // Each step is one line of 78 bytes, 76 letters and the line end. That makes 1,344,329
        // lines, which decode to 57 bytes each, about 73 MiB in total.
        for (int64_t written = 0; written < (int64_t { kMiB } << 20); written += 78)
            std::fwrite(base64.data(), 1, base64.size(), f);
        std::fputs("--b--\r\n", f);
        // Closing flushes what stdio still buffers, so the measured function below sees the
        // complete message.
        std::fclose(f);
    }
    const double growth = PeakGrowthMiB([&] {
        const TReadOnlyFile file(path);
        const TMessageParts parts(file, 0, file.Size());
        // The text is ASCII, so the cut falls exactly on the limit. At least 90 of the 100 MiB of
        // text must be counted as not shown, and at least 70 MiB must be listed for the
        // attachment, which decodes to about 73.
        if (parts.Text.size() != TTextLimits().Plain || parts.TextNotShown < (int64_t { kMiB - 10 } << 20)
            || parts.Attachments.size() != 1 || parts.Attachments[0].Size < (int64_t { kMiB - 30 } << 20))
            throw std::runtime_error("wrong parts");
        int64_t written = 0;
        // The blocks are counted and not collected, as Content would do; otherwise the test itself
        // would hold the attachment and spoil the measurement.
        parts.WriteAttachment(0, [&](std::string_view block) { written += static_cast<int64_t>(block.size()); });
        if (written != parts.Attachments[0].Size)
            throw std::runtime_error("wrong attachment");
    });
    ASSERT_GE(growth, 0.0) << "the parse failed";
    // 68 MiB is less than the 100 MiB of text and less than the 73 MiB of decoded attachment, so
    // holding either one whole in memory breaks the limit.
    EXPECT_LT(growth, 64.0 + 4.0) << "more than the shown text was held";
}

} // namespace quillmend

namespace quillmend {

// The decoded search reads a message of plain ASCII text/plain in its raw bytes: each case is a
// message that takes that way or only just misses it, and what the decoded text holds (HTML as it
// shows, a transfer encoding or charset decoded, a NUL a space, only the first Subject).
TEST(DecodedSearch, PlainAsciiTextFindsWhatItsDecodedTextHolds)
{
    const struct {
        const char* Headers; // after the separator line, up to the empty line
        // A std::string with an explicit length can carry the NUL row: "a\0b\r\n" is 5 bytes,
        // where a C string would end after the "a".
        std::string Body;
        const char* Keyword;
        bool Found;
    } cases[] = {
        { "Subject: Hello there\r\nFrom: Ann <ann@example.org>\r\n", "The body has a Keyword.\r\n", "KEYWORD", true },
        { "Subject: Hello there\r\nFrom: Ann <ann@example.org>\r\n", "The body.\r\n", "ann@", true },
        { "To: Bob <bob@example.org>\r\nCc: carol@example.org\r\n", "text\r\n", "carol", false },
        { "Subject: part one\r\n part two\r\n", "text\r\n", "one part", true }, // unfolded
        { "Subject: =?utf-8?q?M=C3=BCller?=\r\n", "text\r\n", "LLER", true }, // encoded word decoded
        { "Subject: =?utf-8?q?M=C3=BCller?=\r\n", "text\r\n", "=C3", false },
        { "Subject: first\r\nSubject: second\r\n", "text\r\n", "second", false }, // the first Subject only
        { "Content-Type: text/plain; charset=UTF-8; format=flowed\r\nContent-Transfer-Encoding: 7bit\r\n",
            "flowed text\r\n", "FLOWED", true },
        { "Content-Type: text/html\r\n", "<p>bold <b>word</b></p>\r\n", "<b>", false },
        { "Content-Type: text/html\r\n", "<p>bold <b>word</b></p>\r\n", "bold word", true },
        { "Content-Transfer-Encoding: quoted-printable\r\n", "caf=3D and so=\r\nft\r\n", "=3D", false },
        { "Content-Transfer-Encoding: quoted-printable\r\n", "caf=3D and so=\r\nft\r\n", "soft", true },
        { "Content-Transfer-Encoding: base64\r\n", "aGVsbG8gd29ybGQ=\r\n", "hello world", true },
        { "Content-Type: text/plain; charset=iso-2022-jp\r\n", "\x1b$B$3$s\x1b(B hi\r\n", "$3$s", false },
        { "Content-Type: text/plain; charset=utf-7\r\n", "caf+AOk-\r\n", "AOk", false },
        { "Subject: plain\r\n", std::string("a\0b\r\n", 5), "a b", true }, // a NUL is a space
        { "Subject: plain\r\n", "one\r\ntwo\r\n", "one two", false },
        { "Subject: plain\r\n", "M\xc3\xbcller\r\n", "LLER", true }, // 8-bit: the decoder's way
        { "Subject: plain\n", "bare line feeds\n", "line feeds", true },
        { "Subject : spaced name\r\n", "text\r\n", "text", true },
        { "Content-Type: multipart/mixed; boundary=b\r\n", "--b\r\n\r\ninner text\r\n--b--\r\n", "INNER", true },
        { "Content-Type: multipart/mixed; boundary=b\r\n", "--b\r\n\r\ninner text\r\n--b--\r\n", "--b", false },
    };
    const TTempDir dir;
    for (const auto& c : cases) {
        // The headers already end with a line end, so the one added here makes the empty line
        // before the body.
        const std::string message = "From - Mon Jan 15 10:00:00 2024\r\n" + std::string(c.Headers) + "\r\n" + c.Body;
        const TReadOnlyFile file(dir.Write("Message", message));
        EXPECT_EQ(
            DecodedMessageContains(file, 0, file.Size(), TCaseFoldSearcher(NormalisedKeyword(c.Keyword))), c.Found)
            << c.Headers << " | " << c.Keyword;
    }
}

} // namespace quillmend

namespace quillmend {

// A message found on a disk as a file of its own (the carver's record starts at its header
// block) or read from a per-message folder has no separator line: its first line is a header
// field like the others, read, shown and searched, on every path (the preview parse over the
// file, the decoded search's plain-text reading and GMime's over the bytes read whole).
TEST(MessageParts, AMessageWithoutItsSeparatorLineKeepsItsFirstHeaderField)
{
    const TTempDir dir;
    // Two bodies with and without the separator give four messages. The ASCII body takes the
    // search's raw reading and the one with "ü" its decoder, so both ways must keep the first
    // field.
    for (const bool separator : { true, false })
        for (const std::string body : { "plain body\r\n", "M\xc3\xbcller body\r\n" }) {
            const std::string message = std::string(separator ? "From - Mon Jan 15 10:00:00 2024\r\n" : "")
                + "Subject: Firstfield news\r\nFrom: Ann <ann@example.org>\r\n\r\n" + body;
            SCOPED_TRACE(message);
            const TReadOnlyFile file(dir.Write("Message", message));
            // The preview's way, which must not drop the first line as a separator when it is
            // really the Subject.
            const TMessageParts parts(file, 0, file.Size());
            EXPECT_EQ(parts.Subject, "Firstfield news");
            EXPECT_EQ(parts.From, "Ann <ann@example.org>");
            EXPECT_THAT(parts.Text, HasSubstr("body"));
            EXPECT_TRUE(
                DecodedMessageContains(file, 0, file.Size(), TCaseFoldSearcher(NormalisedKeyword("FIRSTFIELD"))));
            // "Mon Jan" stands in the separator line alone, so a hit would mean that line was
            // searched as part of the message.
            EXPECT_FALSE(DecodedMessageContains(file, 0, file.Size(), TCaseFoldSearcher(NormalisedKeyword("Mon Jan"))));
        }
}

} // namespace quillmend
