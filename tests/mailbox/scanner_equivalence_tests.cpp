// The block scanner must give exactly the index of the literal line-by-line reading, on every
// kind of damaged file and whatever the block size (tiny blocks put every line across blocks).
#include "mailbox/emailparser.h"
#include "mailbox/messagecheck.h"
#include "oracle.h"
#include "platform/fileio.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace quillmend {

using namespace std::string_literals;

namespace {

const std::vector<size_t> kBlockSizes = { 1, 2, 3, 7, 64, 1000, TEmailParser::DefaultBlockSize };

// The same index as the oracle's whatever the block size, and every record's digest the one the
// check before a read finds in the file.
void ExpectSameIndexAsOracle(const std::string& path, const std::string& label)
{
    const TEmailArray expected = oracle::ParseFile(path);
    const TReadOnlyFile file(path);
    std::optional<TEmailArray> first;
    for (const size_t block : kBlockSizes) {
        TEmailParser parser;
        parser.SetBlockSize(block);
        const TEmailArray emails = parser.ParseFile(file);
        ASSERT_EQ(oracle::WithoutDigests(emails), expected) << label << ", block " << block;
        if (!first)
            first = emails;
        ASSERT_EQ(emails, *first) << label << ", block " << block;
    }
    for (const TEmail& email : *first)
        ASSERT_TRUE(ListedMessageUnchanged(file, file.Identity(), email)) << label << " at " << email.MessageStart;
}

// Lines a damaged or unusual mail file may hold.
std::string RandomLine(std::mt19937& rng)
{
    static const std::vector<std::string> kinds = {
        "From - Mon Jan 01 00:00:00 2007",
        "From -",
        "From - ",
        "from - x",
        "From someone",
        ">From - quoted",
        "From ",
        "From   ",
        "From",
        "From a@b Mon Jan  1 09:00:05 2024",
        "From a@b Fri Sep 16 22:26:51 +0000 2016",
        "From a@b Mon Jan  1 09:00 UTC 2024",
        "From here on we",
        "From a@b Mon Jan  1 09:00:05",
        "From  - x",
        " folded on",
        "\tfolded on",
        "X-Mozilla-Status: 0009",
        "X-Mozilla-Status2: 00200000",
        "X-Mozilla-Status: zz",
        "From: Alice",
        "FROM: upper",
        "To: Bob",
        "to:no-space",
        "Subject: s",
        "SUBJECT: S",
        "subject:  two  ",
        "Date: d",
        "Reply-To: r",
        "Delivered-To: d",
        "X-Mozilla-Status: 0009",
        " folded: x",
        "\tfolded",
        "Name With Space: x",
        ": empty name",
        "Subject:",
        "Subject: ",
        "",
        "",
        "",
        "body text",
        "Subject: a\rb",
        "Date\r: x",
    };
    std::uniform_int_distribution<size_t> pick(0, kinds.size() + 4);
    const size_t k = pick(rng);
    if (k < kinds.size())
        return kinds[k];
    std::string line;
    if (k == kinds.size()) { // around and over the finder's 1,024-byte buffer
        const int lengths[] = { 1021, 1022, 1023, 1024, 1025, 2047, 2048, 5000 };
        line.assign(static_cast<size_t>(lengths[rng() % 8]), 'x');
        if (rng() % 2)
            line.replace(0, 9, "Subject: ");
    } else { // NUL, high bytes, lone CR and LF, colons
        const size_t n = rng() % 40;
        const char alphabet[] = { '\0', '\r', '\n', ':', ' ', 'F', '-', 'a', '\xff', '\x80', '\xe4' };
        for (size_t i = 0; i < n; ++i)
            line += alphabet[rng() % sizeof alphabet];
    }
    return line;
}

std::string RandomLineEnd(std::mt19937& rng)
{
    switch (rng() % 12) {
    case 0:
        return "\r";
    case 1:
        return "\r\r\n";
    case 2:
        return "\n\r\n";
    case 3:
    case 4:
    case 5:
    case 6:
        return "\n";
    default:
        return "\r\n";
    }
}

std::string RandomMailFile(std::mt19937& rng)
{
    std::string text;
    if (rng() % 4 == 0)
        text += "text before the first separator\r\n";
    const size_t lines = rng() % 120;
    for (size_t i = 0; i < lines; ++i)
        text += RandomLine(rng) + RandomLineEnd(rng);
    if (rng() % 3 == 0)
        text += "unterminated last line";
    return text;
}

} // namespace

TEST(ScannerEquivalence, AgreesWithLiteralReadingOnHandPickedFiles)
{
    TTempDir dir;
    const std::vector<std::string> files = {
        "",
        "\r\n",
        "From - x\r\n",
        "From - x",
        "From - x\r\n\r\n",
        "From - x\r\nSubject: a\r\nFrom - y\r\nSubject: b\r\n\r\nbody\r\n",
        "From - x\r\r\nSubject: a\r\n\r\n",
        "From - x\r\nSubject: a\n\nFrom - y\n",
        "From \r\nSubject: a\r\n b\r\n\r\nFrom a@b Mon Jan  1 09:00:05 2024\nSubject: c\n\tc\n\nbody\n\r\n",
        "From - x\nSubject: " + std::string(5000, 'v') + "\n " + std::string(5000, 'w') + "\n\n",
        "From - x\nX-Other: y\n folded\nSubject: s\n\n",
        "From - x\nSubject: s\n" + std::string(5000, 'z') + "\n continued?\n\n",
        "From - x\nSubject: kept\nSubject: " + std::string(5000, 'u'), // unterminated: the old value stays
        "From - x\nSubject: kept\n " + std::string(5000, 'u'),
        "From - x\nX-Mozilla-Status: " + std::string(5000, '0') + "\nX-Mozilla-Status: 0001\n\n",
        // mbox separators of 4,096 and 4,097 bytes, the longest there is and one too long
        "From " + std::string(4096 - 5 - 25, 's') + " Mon Jan  1 09:00:05 2024\r\nSubject: a\n\n",
        "From " + std::string(4097 - 5 - 25, 's') + " Mon Jan  1 09:00:05 2024\r\nSubject: b\n\n",
        "From - x\n\nFrom " + std::string(4096 - 5 - 25, 's') + " Mon Jan  1 09:00:05 2024\nSubject: c\n\n",
        std::string(4090, 'a') + "\nFrom - x\n" + std::string(4090, 'b') + "\nFrom a@b Mon Jan  1 09:00:05 2024\n",
        "\r\n\r\nFrom - x\r\nTo: t\r\n\r\nFrom: body\r\n\r\n\r\nFrom - y\r\n",
        "From - x\r\nSubject: " + std::string(3000, 'v') + "\r\n\r\n" + std::string(5000, 'b') + "\r\n",
        "From - x\r\nX-Long: " + std::string(3000, 'v') + "\r\n\r\n",
        std::string(1023, 'a') + "\r\nFrom - x\r\n",
        "From - x\r\nSubject:\r\n\r\n",
        "From - x\r\nSub\0ject: nul\r\nTo: \0\xff\r\n\r\n"s,
        // CR-only line ends: one line, said to be such a file (found by the scanner's fuzz target)
        "From - Mon Jan 01 00:00:00 2024\r",
        "From - x\rSubject: a\r\rbody\r",
        "From - x\rSubject: a",
    };
    for (size_t i = 0; i < files.size(); ++i)
        ExpectSameIndexAsOracle(
            dir.Write(std::string("f").append(std::to_string(i)), files[i]), "file " + std::to_string(i));
}

TEST(ScannerEquivalence, AgreesWithLiteralReadingOnSeededRandomDamagedFiles)
{
    TTempDir dir;
    std::mt19937 rng(20261215);
    for (int i = 0; i < 300; ++i) {
        const std::string content = RandomMailFile(rng);
        ExpectSameIndexAsOracle(dir.Write("random", content), "random file " + std::to_string(i));
    }
}

TEST(ScannerEquivalence, HolesOfSparseFilesReadAsNulBytesInBodyAndHeaderLines)
{
    TTempDir dir;
    const std::string tails[] = { "\r\n\r\nFrom - y\r\nTo: t\r\n\r\n", "\r\n", "" };
    const std::string heads[] = {
        "From - x\r\nSubject: s\r\n\r\nbody line into the hole ", // a body line runs through the hole
        "From - x\r\nSubject: ", // a header value runs through it
        "From - x\r\nX-Other: ", // a header line no value needs
        "From - x\r\nSub", // the name itself is cut by the hole
        "From - x\r\nSubject: v\r\n ", // a folded line runs through it
        "From - x\n\nbody\nFro", // a body line that may become "From "
        // A header line whose first bytes end exactly where the file system block, and the hole, begin.
        "From - x\r\nX-Pad: " + std::string(4096 - 10 - 7 - 2 - 9, 'p') + "\r\nSubject: ",
    };
    int i = 0;
    for (const std::string& head : heads)
        for (const std::string& tail : tails) {
            const std::string path = dir.Write("sparse" + std::to_string(i++), head);
            ASSERT_EQ(::truncate(path.c_str(), 3 << 20), 0); // a 3 MiB hole after the head
            FILE* f = std::fopen(path.c_str(), "r+b");
            std::fseek(f, 0, SEEK_END);
            std::fwrite(tail.data(), 1, tail.size(), f);
            std::fclose(f);
            const TEmailArray expected = oracle::ParseFile(path);
            for (const size_t block : { size_t { 4096 }, TEmailParser::DefaultBlockSize }) {
                TEmailParser parser;
                parser.SetBlockSize(block);
                ASSERT_EQ(oracle::WithoutDigests(parser.ParseFile(path)), expected)
                    << head << " | " << tail.size() << ", block " << block;
            }
        }
}

} // namespace quillmend
