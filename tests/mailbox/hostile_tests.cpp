// Mail files that are damaged, enormous, or rewritten by the mail client while they are read.
#include "mailbox/emailparser.h"
#include "oracle.h"
#include "platform/fileio.h"
#include "support/peakmemory.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillmend {

namespace {

// Runs a step at every progress report, that is after every block with a zero interval.
class TStepAtEveryBlock : public IProgress {
public:
    explicit TStepAtEveryBlock(std::function<void(int)> step)
        : FStep(std::move(step))
    {
    }
    void Open(const std::string&, int64_t) override { }
    // The byte count is ignored and the callback gets a running number instead. It is raised
    // before the call, so the first report is 1 and a test can name the exact block at which it
    // changes the file.
    void Step(int64_t) override { FStep(++FBlocks); }
    void Label(const std::string&) override { }
    // The scan is never stopped from here, so whatever ends it comes from the file itself.
    bool Cancelled() override { return false; }
    void Close() noexcept override { }
    void ProcessMessages() override { }

private:
    std::function<void(int)> FStep;
    int FBlocks = 0;
};

// Checks that the records are in file order, not empty, free of overlap and within maxEnd. Gaps
// between messages pass. These are EXPECTs, so a broken record is reported and the rest are still
// checked.
void ExpectIndexInvariants(const TEmailArray& emails, int64_t maxEnd)
{
    int64_t previousEnd = 0;
    for (const TEmail& e : emails) {
        EXPECT_GE(e.MessageStart, previousEnd);
        EXPECT_LT(e.MessageStart, e.MessageEnd);
        EXPECT_LE(e.MessageEnd, maxEnd);
        // Zero means that no body start was found. It cannot be a real one, since a body starts
        // after its message's first byte.
        if (e.BodyStart != 0) {
            EXPECT_GT(e.BodyStart, e.MessageStart);
            EXPECT_LT(e.BodyStart, e.MessageEnd);
        }
        previousEnd = e.MessageEnd;
    }
}

// Builds messages of four lines each, with the body number starting at 0 on every call. With the
// subject "old" a message takes 34 bytes for one digit, 35 for two and 36 for three, so 300 of
// them make 10690 bytes.
std::string Messages(int count, const std::string& subject)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "From - x\r\nSubject: " + subject + "\r\n\r\nbody " + std::to_string(i) + "\r\n";
    return text;
}

// Writes each head followed by that many MiB of 'x', then the tail. The long runs contain no line
// end, so each is ended by the start of the next head or by the tail.
std::string WriteLongLines(
    const TTempDir& dir, std::initializer_list<const char*> heads, int mebibytes, const char* tail)
{
    const std::string path = (dir.Path() / "Inbox").string();
    FILE* f = std::fopen(path.c_str(), "wb");
    // One block is written again and again, so the test itself holds only 1 MiB of a file of
    // hundreds.
    const std::string block(1 << 20, 'x');
    for (const char* head : heads) {
        std::fputs(head, f);
        for (int i = 0; i < mebibytes; ++i)
            std::fwrite(block.data(), 1, block.size(), f);
    }
    std::fputs(tail, f);
    std::fclose(f);
    return path;
}

} // namespace

TEST(ChangingMailFile, AppendedWhileIndexedEndsWithAWholeIndex)
{
    TTempDir dir;
    const std::string path = dir.Write("Inbox", Messages(200, "old"));
    TStepAtEveryBlock appendOnce([&](int block) {
        // Three blocks of 512 bytes are 1536 of the 7090 first written, so the append falls well
        // before the old end. Testing for equality makes it happen once, and closing the file
        // flushes the new bytes before the scan goes on.
        if (block == 3) {
            FILE* f = std::fopen(path.c_str(), "ab");
            const std::string more = Messages(50, "new");
            std::fwrite(more.data(), 1, more.size(), f);
            std::fclose(f);
        }
    });
    TEmailParser parser(&appendOnce);
    parser.SetBlockSize(512);
    parser.SetProgressInterval(std::chrono::milliseconds(0));

    const TEmailArray emails = parser.ParseFile(path);

    // Read on to the new end: the appended messages are there too, and the index agrees with
    // a reading of the file as it is now.
    EXPECT_EQ(oracle::WithoutDigests(emails), oracle::ParseFile(path));
    EXPECT_EQ(emails.size(), 250u);
}

TEST(ChangingMailFile, TruncatedOrReplacedWhileIndexedKeepsTheIndexWhole)
{
    // An ASSERT that fails inside one of these lambdas leaves only the lambda: the failure is
    // recorded, but the scan and the checks after it still run.
    const struct {
        const char* what;
        std::function<void(const std::string&)> change;
    } changes[] = {
        { "truncated as compaction does",
            [](const std::string& path) { ASSERT_EQ(::truncate(path.c_str(), 700), 0); } },
        { "emptied", [](const std::string& path) { ASSERT_EQ(::truncate(path.c_str(), 0), 0); } },
        { "replaced by a new file of the same name",
            [](const std::string& path) {
                const std::string fresh = path + ".new";
                FILE* f = std::fopen(fresh.c_str(), "wb");
                const std::string text = Messages(3, "replacement");
                std::fwrite(text.data(), 1, text.size(), f);
                std::fclose(f);
                // The rename gives the name to another file, while a handle opened earlier still
                // refers to the old one with all its bytes.
                ASSERT_EQ(::rename(fresh.c_str(), path.c_str()), 0);
            } },
    };
    for (const auto& c : changes) {
        // Every case needs its own folder and a full file, because the change damages the one it
        // is given.
        TTempDir dir;
        const std::string original = Messages(300, "old");
        const std::string path = dir.Write("Inbox", original);
        TStepAtEveryBlock changeOnce([&](int block) {
            // Four blocks of 1024 bytes put the scan at 4096 of 10690, so both truncations cut the
            // file behind the position already reached.
            if (block == 4)
                c.change(path);
        });
        TEmailParser parser(&changeOnce);
        parser.SetBlockSize(1024);
        parser.SetProgressInterval(std::chrono::milliseconds(0));

        const TEmailArray emails = parser.ParseFile(path);

        // The open handle reads what is left (or, after a rename, the old file to its end): the
        // index is whole and within what was read. A file that shrank says so.
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(emails.empty());
        // The limit is the original size, not the present one: messages read before the cut may
        // end beyond what is left of the file.
        ExpectIndexInvariants(emails, static_cast<int64_t>(original.size()));
        if (std::string_view(c.what).starts_with("replaced"))
            EXPECT_EQ(parser.Problem(), "");
        else
            EXPECT_THAT(parser.Problem(), ::testing::HasSubstr("shrank from " + std::to_string(original.size())));
    }
}

TEST(HostileMailFile, LineOfGigabytesWithoutCrLfIsPassedOverInBoundedMemory)
{
    TTempDir dir;
    const std::string path = dir.Write("Inbox", "From - x\r\nSubject: s\r\n\r\nbody starts a line that never ends ");
    // The shift is done in 64 bits because 3 << 30 does not fit a 32-bit int.
    ASSERT_EQ(::truncate(path.c_str(), int64_t { 3 } << 30), 0); // 3 GiB: the rest is a hole of NUL bytes
    int reports = 0;
    TStepAtEveryBlock count([&](int) { ++reports; });
    TEmailParser parser(&count);
    parser.SetProgressInterval(std::chrono::milliseconds(0));

    const TEmailArray emails = parser.ParseFile(path);

    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(emails[0].BodyStart, 22);
    EXPECT_EQ(emails[0].MessageEnd, int64_t { 3 } << 30); // the unterminated line is the message's last
    // More than one report shows that progress is made known within the endless line, not just
    // when it is over.
    EXPECT_GE(reports, 2);
}

TEST(HostileMailFile, LongLinesInBodiesAndUnusedHeadersAreNotKeptInMemory)
{
    TTempDir dir;
    // 150 MiB of one line each, in an unused header and in a body, with both line ends.
    const std::string path
        = WriteLongLines(dir, { "From - x\r\nX-Huge: ", "\r\n\r\nbody ", "\nFrom a\n" }, 150, "\r\n");

    // The file holds three runs, 450 MiB in all. One message is expected although a line "From a"
    // stands in the body: it must not be taken for a separator.
    const double growth = PeakGrowthMiB([&] {
        if (TEmailParser().ParseFile(path).size() != 1)
            throw std::runtime_error("wrong index");
    });

    // A negative growth stands for a step that threw. It has to be ruled out first, since it would
    // pass the upper limit below.
    ASSERT_GE(growth, 0.0) << "the scan failed";
    EXPECT_LT(growth, 64.0) << "a long line was kept in memory";
}

TEST(HostileMailFile, LongHeaderValueIsCutAtTheCapAndMarked)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: peaks say nothing here";
#endif
    TTempDir dir;
    constexpr int kMiB = 128;
    const std::string path = WriteLongLines(dir, { "From - x\r\nSubject: " }, kMiB, "\r\n\r\nbody\r\n");

    const double growth = PeakGrowthMiB([&] {
        const TEmailArray emails = TEmailParser().ParseFile(path);
        // The space after the colon belongs to the value and counts towards the cap, which leaves
        // room for MaxHeaderValue - 1 of the 'x' bytes.
        if (emails.size() != 1 || emails[0].Subject != " " + std::string(MaxHeaderValue - 1, 'x')
            || !emails[0].ValuesCut)
            throw std::runtime_error("wrong index");
    });

    ASSERT_GE(growth, 0.0) << "the scan failed";
    EXPECT_LT(growth, 32.0) << "the value was kept beyond its cap";
}

// A hole of 64 GiB in a Subject (a few kilobytes on disk) is read in bounded memory: in a child
// whose address space is limited, the index is made and the value cut at its cap.
TEST(HostileMailFile, SparseHoleInASubjectIsReadInBoundedMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    TTempDir dir;
    const std::string path = dir.Write("Inbox", "From - x\r\nSubject: hole ");
    ASSERT_EQ(::truncate(path.c_str(), int64_t { 64 } << 30), 0);
    // Append mode puts the rest of the subject, the To header and the body behind the hole, at the
    // 64 GiB mark.
    FILE* f = std::fopen(path.c_str(), "ab");
    std::fputs(" end\r\nTo: t\r\n\r\nbody\r\n", f);
    std::fclose(f);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limit is set in the child alone, so the test process keeps its own address space. The
    // child leaves through _exit on every path, which keeps it from running the remaining tests or
    // the destructors of objects it shares by copy, such as the temporary folder.
    if (child == 0) {
        const rlimit limit { rlim_t { 1 } << 30, rlim_t { 1 } << 30 };
        ::setrlimit(RLIMIT_AS, &limit);
        try {
            const TEmailArray emails = TEmailParser().ParseFile(path);
            // The To value lies beyond the hole, so finding it proves that the scan went on to the
            // next header after cutting the subject.
            const bool right = emails.size() == 1 && emails[0].Subject.size() == MaxHeaderValue && emails[0].ValuesCut
                && emails[0].To == " t";
            ::_exit(right ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status means something only after a normal exit; a child killed by a signal fails
    // here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: wrong index, 2: the index failed (out of memory)";
}

TEST(HostileMailFile, ManySeparatorsAndMegabyteHeaderValuesIndexExactly)
{
    TTempDir dir;
    std::string separators;
    for (int i = 0; i < 1000000; ++i) // a million messages of a separator and a one-line header block
        separators += "From - \r\nTo: t\r\n\r\n";
    const TEmailArray many = TEmailParser().ParseFile(dir.Write("separators", separators));
    ASSERT_EQ(many.size(), 1000000u);
    // Each message is 18 bytes, so the last must end at exactly 18,000,000; an offset that drifted
    // along the way would show here.
    EXPECT_EQ(many.back().MessageEnd, static_cast<int64_t>(separators.size()));

    const std::string subject(4 << 20, 's');
    const TEmailArray big = TEmailParser().ParseFile(dir.Write("big", "From - x\r\nSubject: " + subject + "\r\n\r\n"));
    ASSERT_EQ(big.size(), 1u);
    EXPECT_EQ(big[0].Subject, " " + subject.substr(0, MaxHeaderValue - 1));
    EXPECT_TRUE(big[0].ValuesCut);
}

TEST(HostileMailFile, PathsWithSpacesQuotesAndNonUtf8BytesOpen)
{
    TTempDir dir;
    // The bytes \xe4\xff are not valid UTF-8, so the name opens only if the path is passed on
    // unconverted.
    const std::string path = dir.Write("my \"mail\" 'box' \xe4\xff", Messages(2, "x"));
    EXPECT_EQ(TEmailParser().ParseFile(path).size(), 2u);
}

TEST(HostileMailFile, DevicesAreRefusedWithoutBlocking)
{
    // The two devices differ in how reading them would go wrong: /dev/zero never ends, while
    // /dev/null ends at once and could pass for an empty mail file.
    for (const std::string path : { "/dev/zero", "/dev/null" }) {
        try {
            TEmailParser().ParseFile(path);
            ADD_FAILURE() << path << " was read";
        } catch (const EFOpenError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
        }
    }
}

} // namespace quillmend
