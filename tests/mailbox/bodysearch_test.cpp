#include "mailbox/bodysearch.h"
#include "mailbox/emailrange.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <string>

namespace quillmend {

namespace {

// A message whose header block holds the keyword that its body does not.
const std::string kHeaderHoldsKeyword = "From - Mon Jan 01 00:00:00 2007\r\n"
                                        "Subject: needle\r\n"
                                        "\r\n"
                                        "hay only\r\n";

TEmail Record(int64_t start, int64_t bodyStart, int64_t end)
{
    TEmail email;
    email.MessageStart = start;
    email.BodyStart = bodyStart;
    email.MessageEnd = end;
    return email;
}

TEST(EmailRangeTest, BodyAndMessageRanges)
{
    struct TCase {
        const char* What;
        TEmail Email;
        TByteRange Message;
        TByteRange Body;
    };
    const TCase cases[] = {
        { "closed header block", Record(100, 150, 300), { 100, 200 }, { 150, 150 } },
        { "header block never closed", Record(100, 0, 300), { 100, 200 }, { 0, 0 } },
        { "first message of the file", Record(0, 40, 90), { 0, 90 }, { 40, 50 } },
        { "end not known", Record(100, 150, 0), { 100, 0 }, { 150, 0 } },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(EmailMessage(c.Email), c.Message);
        EXPECT_EQ(EmailBody(c.Email), c.Body);
    }
}

class BodySearchTest : public ::testing::Test {
protected:
    TTempDir Dir;

    // The file prefix + body; the record's body is exactly body.
    TEmail Write(const std::string& prefix, const std::string& body)
    {
        Path = Dir.Write("mail", prefix + body);
        return Record(0, static_cast<int64_t>(prefix.size()), static_cast<int64_t>(prefix.size() + body.size()));
    }
    std::string Path;
};

TEST_F(BodySearchTest, FindsKeywordAcrossEveryBlockBoundary)
{
    const std::string body = "\r\nsome hay, then NeEdLe, then more hay\r\n";
    const TEmail email = Write("From - x\r\nSubject: s\r\n", body);
    const TReadOnlyFile file(Path);
    const TCaseInsensitiveSearcher needle("needle");
    const TCaseInsensitiveSearcher absent("needles");
    for (size_t block = 1; block <= body.size() + 1; ++block) {
        SCOPED_TRACE(block);
        EXPECT_TRUE(BodyContains(file, email, needle, nullptr, block));
        EXPECT_FALSE(BodyContains(file, email, absent, nullptr, block));
    }
}

TEST_F(BodySearchTest, SearchesTheBodyOnly)
{
    // Keyword in the header block only; the body starts at the CR of the empty line.
    const size_t emptyLine = kHeaderHoldsKeyword.find("\r\n\r\n") + 2;
    TEmail email = Write(kHeaderHoldsKeyword.substr(0, emptyLine), kHeaderHoldsKeyword.substr(emptyLine));
    TReadOnlyFile file(Path);
    EXPECT_FALSE(BodyContains(file, email, TCaseInsensitiveSearcher("needle")));
    EXPECT_TRUE(BodyContains(file, email, TCaseInsensitiveSearcher("HAY")));
    // The body begins with the CR LF of the empty line.
    EXPECT_TRUE(BodyContains(file, email, TCaseInsensitiveSearcher("\r\nhay")));
    // A header block that never closed has no body, whatever the file holds before it.
    email.BodyStart = 0;
    EXPECT_FALSE(BodyContains(file, email, TCaseInsensitiveSearcher("needle")));
    EXPECT_FALSE(BodyContains(file, email, TCaseInsensitiveSearcher("hay")));
}

TEST_F(BodySearchTest, StopsAtTheMessageEnd)
{
    // The next message's bytes follow the body; a keyword cut by the end does not match.
    TEmail email = Write("From - x\r\n", "\r\nbody nee");
    Path = Dir.Write("mail", ReadWholeFile(Path) + "dle\r\n");
    TReadOnlyFile file(Path);
    EXPECT_FALSE(BodyContains(file, email, TCaseInsensitiveSearcher("needle")));
    EXPECT_TRUE(BodyContains(file, email, TCaseInsensitiveSearcher("nee")));
}

TEST_F(BodySearchTest, FileShorterThanTheIndexSaysIsSearchedAsFarAsItReads)
{
    TEmail email = Write("From - x\r\n", "\r\nkeyword here");
    email.MessageEnd += 1000; // the file was cut after the scan
    TReadOnlyFile file(Path);
    for (size_t block : { size_t { 4 }, kBodySearchBlock }) {
        EXPECT_TRUE(BodyContains(file, email, TCaseInsensitiveSearcher("KEYWORD"), nullptr, block));
        EXPECT_FALSE(BodyContains(file, email, TCaseInsensitiveSearcher("absent"), nullptr, block));
    }
}

TEST_F(BodySearchTest, FoldingSearchFindsLettersOfAnyAlphabetAcrossEveryBlockBoundary)
{
    // Forms longer than the keyword's own (ſ for s, KELVIN SIGN for k) need the longer overlap.
    const std::string body = "\r\nGr\xfc\xdf"
                             "e, Herr M\xc3\x9cLLER: \xce\xa3\xce\x9f\xce\xa6\xce\x8a\xce\x91 "
                             "\xe2\x84\xaa\xc5\xbfy\r\n";
    const TEmail email = Write("From - x\r\nSubject: s\r\n", body);
    const TReadOnlyFile file(Path);
    const struct {
        const char* Keyword;
        bool Found;
    } cases[] = {
        { "m\xc3\xbcller", true }, // müller
        { "\xcf\x83\xce\xbf\xcf\x86\xce\xaf\xce\xb1", true }, // σοφία
        { "ksy", true },
        { "GR\xfc\xdf", true }, // Latin-1 bytes match as bytes
        { "m\xfcller", false },
    };
    for (const auto& c : cases)
        for (size_t block = 1; block <= body.size() + 1; ++block) {
            SCOPED_TRACE(std::string(c.Keyword) + " in blocks of " + std::to_string(block));
            EXPECT_EQ(BodyContains(file, email, TCaseFoldSearcher(c.Keyword), nullptr, block), c.Found);
        }
}

} // namespace

} // namespace quillmend
