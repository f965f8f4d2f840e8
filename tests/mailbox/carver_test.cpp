// Carving mail out of disk images: images are put together byte by byte (file blocks, garbage,
// damaged sectors) or made with mkfs.ext4 and debugfs, never mounted.
#include "mailbox/carver.h"
#include "platform/fileio.h"
#include "support/mailbuilder.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace quillmend {

namespace {

// Put rounds up to this size, so the pieces of an image begin where a file system would begin a
// file.
constexpr size_t kBlock = 4096; // a file system block
constexpr size_t kSector = TCarver::SectorSize;

// The message number is in each line, so bodies of different messages differ everywhere, and bytes
// taken from the wrong message cannot pass a comparison.
std::string Body(int number, int lines)
{
    std::string body;
    for (int i = 0; i < lines; ++i)
        body += "Line " + std::to_string(i) + " of message " + std::to_string(number)
            + ": the quick brown fox jumps over the lazy dog.\r\n";
    return body;
}

// The Message-ID depends on the number alone. Two records made with the same number therefore
// share it, whatever their status, subject or body, and the tests of copies and versions build on
// that.
THeaders Headers(int number, const std::string& status, const std::string& subject = {})
{
    return { { "X-Mozilla-Status", status }, { "X-Mozilla-Status2", "00000000" },
        { "Message-ID", "<m" + std::to_string(number) + "@example.org>" }, { "From", "alice@example.org" },
        { "To", "bob@example.org" }, { "Subject", subject.empty() ? "Message " + std::to_string(number) : subject },
        { "Date", "Mon, 1 Jan 2024 09:00:00 +0000" } };
}

// The bytes of message i of a built mail file.
std::string MessageBytes(const TMailBuilder& file, size_t i)
{
    const TEmail& e = file.Emails()[i];
    return file.Text().substr(static_cast<size_t>(e.MessageStart), static_cast<size_t>(e.MessageEnd - e.MessageStart));
}

// A disk image put together in memory: bytes placed at offsets, random garbage where asked,
// zeros elsewhere.
class TImage {
public:
    explicit TImage(size_t size)
        : FBytes(size, '\0')
    {
    }
    // Bytes at offset, the rest of their last block left as NUL bytes, as a file's last block.
    size_t Put(size_t offset, std::string_view bytes)
    {
        std::copy(bytes.begin(), bytes.end(), FBytes.begin() + static_cast<std::ptrdiff_t>(offset));
        // Rounds up to the next block: 5000 bytes at offset 0 give 8192. Bytes that end exactly on
        // a block edge give that edge, with no empty block after them. The caller has to keep
        // offset and length within the image.
        return (offset + bytes.size() + kBlock - 1) / kBlock * kBlock;
    }
    // Returns the plain end without rounding, so callers ask for whole blocks to keep the next
    // piece aligned.
    size_t Garbage(size_t offset, size_t len)
    {
        for (size_t i = 0; i < len; ++i)
            FBytes[offset + i] = static_cast<char>(FRandom() & 0xFF);
        return offset + len;
    }
    void Zero(size_t offset, size_t len)
    {
        std::fill_n(FBytes.begin() + static_cast<std::ptrdiff_t>(offset), len, '\0');
    }
    const std::string& Bytes() const { return FBytes; }

private:
    std::string FBytes;
    // The seed is fixed, so each run gets the same garbage and a failure can be repeated. The
    // generator goes on from call to call, so two stretches in one image differ.
    std::mt19937 FRandom { 42 };
};

// An in-memory source whose reads fail with EIO on the sectors given.
class TFaultySource : public ICarveSource {
public:
    TFaultySource(std::string bytes, std::set<int64_t> badSectors)
        : FBytes(std::move(bytes))
        , FBad(std::move(badSectors))
    {
    }
    int64_t Size() const override { return static_cast<int64_t>(FBytes.size()); }
    // Behaves like a disk read that breaks off: it gives the bytes before the first bad sector and
    // sets error. Reading 2048 bytes from 0 with sector 2 bad returns 1024 and EIO. A read that
    // starts in a bad sector returns 0 with the error, and one that reaches the end of the source
    // returns fewer bytes without one.
    size_t Read(int64_t offset, char* buffer, size_t len, int& error) const override
    {
        error = 0;
        const auto end = std::min<int64_t>(offset + static_cast<int64_t>(len), Size());
        int64_t at = offset;
        for (; at < end; ++at) {
            if (FBad.contains(at / static_cast<int64_t>(kSector))) {
                error = EIO;
                break;
            }
            buffer[at - offset] = FBytes[static_cast<size_t>(at)];
        }
        ++Reads;
        return static_cast<size_t>(at - offset);
    }
    // Counts each call, failed ones too, so that a test can limit the effort spent around bad
    // sectors. It is mutable because Read is const.
    mutable int Reads = 0;

private:
    std::string FBytes;
    std::set<int64_t> FBad;
};

class TMemorySource : public TFaultySource {
public:
    explicit TMemorySource(std::string bytes)
        : TFaultySource(std::move(bytes), {})
    {
    }
};

std::string RangeOf(const std::string& image, const TEmail& e)
{
    return image.substr(static_cast<size_t>(e.MessageStart), static_cast<size_t>(e.MessageEnd - e.MessageStart));
}

// Row of each subject; fails when a subject is listed twice.
std::map<std::string, size_t> RowsBySubject(const TCarveResults& r)
{
    std::map<std::string, size_t> rows;
    // On a repeated subject the first row stays in the map and the failure is recorded, so the
    // calling test goes on.
    for (size_t i = 0; i < r.Emails.size(); ++i)
        EXPECT_TRUE(rows.emplace(r.Emails[i].Subject, i).second) << "listed twice:" << r.Emails[i].Subject;
    return rows;
}

} // namespace

TEST(CarverSectors, TextThreshold)
{
    const std::string text = std::string(kSector - 2, 'a') + "\r\n";
    // Puts the character at every seventh place. The largest count used, 70, reaches index 483, so
    // the CR LF at the end of the sector is left alone.
    const auto with = [&](size_t count, char c) {
        std::string s = text;
        for (size_t i = 0; i < count; ++i)
            s[i * 7] = c;
        return s;
    };
    std::string random(kSector, '\0');
    std::mt19937 rng(7);
    for (char& c : random)
        c = static_cast<char>(rng() & 0xFF);
    std::string utf8;
    while (utf8.size() < kSector)
        utf8 += "Gr\xC3\xBC\xC3\x9F"
                "e\r\n";
    // One piece is 9 bytes, so the loop stops at 513 and this drops the last LF. Four of each nine
    // bytes are above 0x7F, far more than 5%, so the case holds only if such bytes are not counted
    // as stray.
    utf8.resize(kSector);
    // The limit is 5% of 512 bytes, which is 25.6: 25 stray bytes pass and 26 do not. A NUL byte
    // is judged apart from that share, since a single one is enough to refuse the sector, while
    // escapes, tabs and form feeds are not counted at all.
    const struct {
        const char* Name;
        std::string Sector;
        bool Text;
    } cases[] = {
        { "plain text", text, true },
        { "8-bit text", utf8, true },
        { "one NUL byte", with(1, '\0'), false },
        { "5% stray control bytes", with(25, '\x01'), true },
        { "more than 5%", with(26, '\x01'), false },
        { "DEL counts", with(26, '\x7F'), false },
        { "ISO-2022 escapes", with(70, '\x1B'), true },
        { "tabs", with(70, '\t'), true },
        { "form feeds", with(70, '\f'), true },
        { "random bytes", random, false },
        { "zeros", std::string(kSector, '\0'), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCarver::IsTextSector(c.Sector.data(), c.Sector.size()), c.Text) << c.Name;
    // The end of a source may leave a shorter sector: judged the same way.
    EXPECT_TRUE(TCarver::IsTextSector("last line\n", 10));
    // The length is passed because the literal holds a NUL byte, at which a plain C string would
    // end.
    EXPECT_FALSE(TCarver::IsTextSector("last\0line\n", 10));
    // One stray byte in three is far over 5%: the share is taken of the length given, not of a
    // full sector.
    EXPECT_FALSE(TCarver::IsTextSector("a\x01\n", 3));
}

TEST(CarverSectors, TextBeforeZeroFill)
{
    // Fills the head with NUL bytes up to a full sector and leaves room for the tail, so the
    // result is 512 bytes long with or without one.
    const auto sector = [](std::string head, std::string tailByte = {}) {
        head.resize(kSector - tailByte.size(), '\0');
        return head + tailByte;
    };
    // Ten of these thirteen bytes are control characters, so the part before the zeros fails as
    // text although it begins with letters.
    std::string garbage = "abc\x01\x02\x03\x04\x05\x06\x07\x08\x0E\x0F";
    const struct {
        const char* Name;
        std::string Sector;
        size_t Text;
    } cases[] = {
        { "a file's end", sector("last line\r\n"), 11 },
        { "cut inside a line", sector("last li"), 7 },
        { "all zeros", std::string(kSector, '\0'), 0 },
        { "a NUL byte inside the text", sector(std::string("ab\0cd\n", 6)), 0 },
        { "garbage then zeros", sector(garbage), 0 },
        { "text, zeros, then more bytes", sector("text\n", "x"), 0 },
    };
    // The count is that of the bytes before the zeros, and it is given only if they are text and
    // nothing but zeros follows. "last line" with its CR LF gives 11; one byte after the zeros, or
    // a NUL byte between letters, gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(TCarver::TextBeforeZeroFill(c.Sector.data(), c.Sector.size()), c.Text) << c.Name;
}

TEST(CarverProgress, TimeLeft)
{
    using namespace std::chrono;
    // With nothing done yet there is no speed to reckon with, so there is no answer, which is
    // different from zero seconds left.
    EXPECT_EQ(TCarver::TimeLeft(seconds(10), 0, 100), std::nullopt);
    // 25 parts took 10 seconds, so the 75 left take three times as long.
    EXPECT_EQ(TCarver::TimeLeft(seconds(10), 25, 100), seconds(30));
    EXPECT_EQ(TCarver::TimeLeft(seconds(10), 100, 100), seconds(0));
    EXPECT_EQ(TCarver::TimeLeft(milliseconds(1500), 1, 2), seconds(2)); // rounded up
}

// A compacted mail folder on a disk: the old file's blocks (all six messages, 1, 3 and 5
// deleted), the new file (2, 4 and 6), garbage between them, a message with a zeroed sector in
// its middle, and one whose second half lies in a block far away.
class CarverImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 6; ++i) {
            // Message 3 has a subject longer than the index keeps of carved records.
            const std::string subject = i == 3 ? std::string(3000, 's') : std::string();
            // The number of lines grows with i, from 60 to 260, so the messages differ in length
            // and end at different places within their blocks.
            Old.Add(Headers(i, i % 2 ? "0009" : "0001", subject), Body(i, 20 + 40 * i));
            if (i % 2 == 0)
                New.Add(Headers(i, "0001"), Body(i, 20 + 40 * i));
        }
        Zeroed.Add(Headers(7, "0001"), Body(7, 80));
        Split.Add(Headers(8, "0001"), Body(8, 120));

        // Beginning with garbage means that no message starts at offset 0, so a carver that took
        // the start of the source for the start of a mail file would be found out.
        size_t at = Image.Garbage(0, 2 * kBlock);
        OldAt = at;
        at = Image.Put(at, Old.Text());
        at = Image.Garbage(at, kBlock);
        NewAt = at;
        at = Image.Put(at, New.Text());
        ZeroedAt = at;
        at = Image.Put(at, Zeroed.Text());
        // Done after the message is in place, since Put would write over it. The fourth sector
        // lies well inside the body, so the headers stay readable and the record can still be
        // found by its subject.
        Image.Zero(ZeroedAt + 3 * kSector, kSector);
        GarbageAt = at;
        at = Image.Garbage(at, 3 * kBlock);
        SplitAt = at;
        // Only the first block goes here. After two blocks of garbage comes the rest, which has no
        // header of its own and must not be listed as a message.
        Image.Put(at, Split.Text().substr(0, kBlock));
        at = Image.Garbage(at + kBlock, 2 * kBlock);
        at = Image.Put(at, Split.Text().substr(kBlock));
        Image.Garbage(at, kBlock);
    }

    TMailBuilder Old, New, Zeroed, Split;
    // Larger than the pieces need; what they do not fill stays zero, like unused space on a disk.
    TImage Image { 40 * kBlock + 256 * 1024 };
    size_t OldAt = 0, NewAt = 0, ZeroedAt = 0, GarbageAt = 0, SplitAt = 0;
};

TEST_F(CarverImage, EveryMessageOnceCompleteOnesByteExactDamagedOnesMarked)
{
    TTempDir dir;
    const std::string live = dir.Write("Inbox", New.Text());
    // The result must not depend on how the source is cut for reading. The sizes go from a single
    // sector to the default, and 12800 bytes is no multiple of 4096, so its edges fall inside file
    // system blocks.
    for (const size_t block :
        { size_t { 512 }, size_t { 4096 }, size_t { 3 * 4096 + 512 }, TCarver::DefaultBlockSize }) {
        TCarver carver;
        carver.AddMailFile(live);
        carver.SetBlockSize(block);
        const TCarveResults r = carver.Carve(TMemorySource(Image.Bytes()));
        // Six messages, the one with the zeroed sector and the one cut in two. The even ones lie
        // in both the old and the new file, yet are listed once.
        ASSERT_EQ(r.Emails.size(), 8u) << "garbage listed or a message missing, block " << block;
        ASSERT_EQ(r.Info.size(), r.Emails.size());
        auto rows = RowsBySubject(r);
        // The long subject is kept up to the cap, the space after the colon included.
        const auto cut = rows.extract(" " + std::string(TCarver::MaxCarvedValue - 1, 's'));
        ASSERT_FALSE(cut.empty());
        // Entered again under its usual name, so that the loop below can treat message 3 like the
        // others.
        rows[" Message 3"] = cut.mapped();
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE("message " + std::to_string(i) + ", block " + std::to_string(block));
            ASSERT_TRUE(rows.contains(" Message " + std::to_string(i)));
            const size_t row = rows[" Message " + std::to_string(i)];
            const TCarveInfo& info = r.Info[row];
            EXPECT_FALSE(info.DamagedEnd);
            EXPECT_FALSE(info.Version);
            // Odd messages are only in the old file; even ones are in both, which makes two
            // copies.
            EXPECT_EQ(info.Copies, i % 2 ? 1 : 2);
            EXPECT_EQ(info.InMailFile, i % 2 == 0) << "only on disk: the compacted-away ones";
            EXPECT_EQ(info.ValuesCut, i == 3);
            const std::string bytes = RangeOf(Image.Bytes(), r.Emails[row]);
            const std::string old = MessageBytes(Old, static_cast<size_t>(i - 1));
            // Either copy of an even message may be the one shown. In the new file message 4 is
            // the second, hence i / 2 - 1, while in the old one it is the fourth, i - 1.
            EXPECT_TRUE(bytes == old || (i % 2 == 0 && bytes == MessageBytes(New, static_cast<size_t>(i / 2 - 1))));
        }
        EXPECT_EQ(r.Emails[rows[" Message 1"]].MessageStart, static_cast<int64_t>(OldAt));
        EXPECT_EQ(r.Emails[rows[" Message 3"]].Subject.size(), TCarver::MaxCarvedValue);
        EXPECT_EQ(r.Emails[rows[" Message 3"]].Date, " Mon, 1 Jan 2024 09:00:00 +0000");
        EXPECT_EQ(*r.Emails[rows[" Message 1"]].MozillaStatus, 0x9u);

        for (const auto& [subject, at] :
            { std::pair { " Message 7", ZeroedAt }, std::pair { " Message 8", SplitAt } }) {
            SCOPED_TRACE(subject);
            const TEmail& e = r.Emails[rows[subject]];
            EXPECT_TRUE(r.Info[rows[subject]].DamagedEnd);
            EXPECT_EQ(e.MessageStart, static_cast<int64_t>(at));
            // Compared as a string_view because subject is a plain pointer here, and comparing
            // pointers would not compare the text.
            const std::string whole = std::string_view(subject) == " Message 7" ? Zeroed.Text() : Split.Text();
            const std::string bytes = RangeOf(Image.Bytes(), e);
            EXPECT_LT(bytes.size(), whole.size());
            EXPECT_TRUE(whole.starts_with(bytes)) << "a damaged record holds only the message's own bytes";
            // A damaged record is cut back to the end of a line, so it does not stop in the middle
            // of one.
            EXPECT_EQ(bytes.back(), '\n');
        }
        EXPECT_LE(r.Emails[rows[" Message 7"]].MessageEnd, static_cast<int64_t>(ZeroedAt + 3 * kSector));
        EXPECT_TRUE(r.Unreadable.empty());
        EXPECT_FALSE(r.Cancelled);
    }
}

TEST_F(CarverImage, ReadErrorsSkipOnlyTheBadSectors)
{
    // A bad sector in message 7, before its zeroed one, and one in the garbage after it.
    const int64_t inMessage = static_cast<int64_t>(ZeroedAt / kSector + 1);
    const int64_t inGarbage = static_cast<int64_t>(GarbageAt / kSector + 2);
    // Both offsets divide evenly by the sector size, because each piece of the image begins on a
    // block edge.
    const TFaultySource source(Image.Bytes(), { inMessage, inGarbage });
    const TCarveResults r = TCarver().Carve(source);
    // One range of 512 bytes for each bad sector: the readable sectors around it, read in the same
    // block, must not be reported as lost.
    EXPECT_EQ(r.Unreadable, (std::vector<TByteRange> { { inMessage * 512, 512 }, { inGarbage * 512, 512 } }));
    auto rows = RowsBySubject(r);
    EXPECT_EQ(r.Emails.size(), 8u) << "the scan goes on after a bad sector";
    ASSERT_TRUE(rows.contains(" Message 7"));
    EXPECT_TRUE(r.Info[rows[" Message 7"]].DamagedEnd);
    // The bad sector is the message's second and comes before the zeroed fourth one, so the record
    // has to end earlier here than in the undamaged image.
    EXPECT_LE(r.Emails[rows[" Message 7"]].MessageEnd, inMessage * 512);
    ASSERT_TRUE(rows.contains(" Message 8"));
    EXPECT_TRUE(Split.Text().starts_with(RangeOf(Image.Bytes(), r.Emails[rows[" Message 8"]])));
    // Narrowed down in pieces, not read a sector at a time.
    EXPECT_LT(source.Reads, 400);
}

// The list so far arrives in batches while the scan runs; together they are the final list.
class TRecordingProgress : public IProgress, public ICarveListener {
public:
    void Open(const std::string&, int64_t) override { ++Opened; }
    void Step(int64_t done) override { Positions.push_back(static_cast<int>(done)); }
    void Close() noexcept override { ++Closed; }
    void ProcessMessages() override { }
    void Label(const std::string& text) override
    {
        ++TimesLeft;
        LastLabel = text;
    }
    bool Cancelled() override { return ++Polls > CancelAfter; }
    void Found(const TCarveResults& results, const TCarveBatch& batch) override
    {
        EXPECT_EQ(batch.FirstNew, Rows.size());
        for (size_t row : batch.Changed)
            EXPECT_LT(row, Rows.size());
        Rows.resize(results.Rows());
        ++Batches;
    }

    int Opened = 0, Closed = 0, TimesLeft = 0, Batches = 0, Polls = 0;
    int CancelAfter = 1 << 30;
    std::vector<int> Positions;
    std::vector<int> Rows;
    std::string LastLabel;
};

TEST_F(CarverImage, ProgressBatchesAndCancel)
{
    TRecordingProgress progress;
    TCarver carver(&progress, &progress);
    carver.SetBlockSize(kBlock);
    // Without a waiting time between reports, the number of batches does not depend on how fast
    // the machine is.
    carver.SetProgressInterval(std::chrono::milliseconds(0));
    const TCarveResults all = carver.Carve(TMemorySource(Image.Bytes()));
    EXPECT_EQ(progress.Opened, 1);
    EXPECT_EQ(progress.Closed, 1);
    EXPECT_GT(progress.Batches, 3);
    EXPECT_EQ(progress.Rows.size(), all.Emails.size());
    // Steps are told in percent, not in bytes, and a whole run ends at 100.
    EXPECT_EQ(progress.Positions.back(), 100);
    EXPECT_GT(progress.TimesLeft, 0);
    // Searching backwards from position 0 can match only there, so this checks how the label
    // begins.
    EXPECT_EQ(progress.LastLabel.rfind("Looking for mail", 0), 0u) << progress.LastLabel;
    EXPECT_EQ(TCarver::TimeLeftLabel(std::nullopt), "Looking for mail ......");
    EXPECT_EQ(TCarver::TimeLeftLabel(std::chrono::seconds(59)), "Looking for mail: about 59 s left");
    // Above a minute the time is rounded up to whole minutes, so 61 seconds are told as 2.
    EXPECT_EQ(TCarver::TimeLeftLabel(std::chrono::seconds(61)), "Looking for mail: about 2 min left");

    TRecordingProgress cancelling;
    // The fourth question stops the scan, long before the image is read to its end. What was found
    // so far is still returned, and the progress is closed once, as after a whole run.
    cancelling.CancelAfter = 3;
    TCarver stopped(&cancelling, &cancelling);
    stopped.SetBlockSize(kBlock);
    const TCarveResults some = stopped.Carve(TMemorySource(Image.Bytes()));
    EXPECT_TRUE(some.Cancelled);
    EXPECT_LT(some.Emails.size(), all.Emails.size());
    EXPECT_EQ(cancelling.Closed, 1);
}

// Copies and versions: drafts saved twice under one Message-ID, a message without one found
// twice with another status, and a message whose copies are cut at damaged blocks before and
// after its complete copy.
TEST(CarverCopies, CopiesOnceVersionsApartCompleteCopyShown)
{
    TMailBuilder first, second, whole;
    const THeaders noId = { { "X-Mozilla-Status", "0001" }, { "From", "carol@example.org" }, { "Subject", "No id" } };
    THeaders draft = Headers(1, "0001", "Draft");
    first.Add(draft, "first version\r\n").Add(noId, "the same body\r\n");
    // The sender, subject and body are taken over and only the status changes, as when a message
    // without a Message-ID is marked deleted later.
    second.Add(draft, "second, longer version\r\n")
        .Add(THeaders { { "X-Mozilla-Status", "0009" }, noId[1], noId[2] }, "the same body\r\n");
    whole.Add(Headers(2, "0001", "Long"), Body(2, 100));

    TImage image(64 * kBlock);
    // Damaged copies lie on both sides of the whole one. The first must give way when the complete
    // copy turns up, and the last must not take its place.
    size_t at = image.Put(0, whole.Text().substr(0, 3 * kSector)); // cut by the zeros after it
    at = image.Garbage(at, kBlock);
    at = image.Put(at, first.Text());
    at = image.Put(at, whole.Text());
    at = image.Put(at, second.Text());
    at = image.Put(at, whole.Text().substr(0, 5 * kSector + 10)); // cut inside a line
    image.Garbage(at, kBlock);

    const TCarveResults r = TCarver().Carve(TMemorySource(image.Bytes()));
    // A multimap, because "Draft" is rightly listed twice, which RowsBySubject would report as a
    // failure.
    std::multimap<std::string, size_t> rows;
    for (size_t i = 0; i < r.Emails.size(); ++i)
        rows.emplace(r.Emails[i].Subject, i);
    ASSERT_EQ(r.Emails.size(), 4u);
    ASSERT_EQ(rows.count(" Draft"), 2u);
    for (auto [it, end] = rows.equal_range(" Draft"); it != end; ++it) {
        // The two drafts share a Message-ID but not their text, so each is a row of its own,
        // marked as a version and not counted as a copy of the other.
        EXPECT_TRUE(r.Info[it->second].Version);
        EXPECT_EQ(r.Info[it->second].Copies, 1);
    }
    const size_t noIdRow = rows.find(" No id")->second;
    // The status alone does not tell messages apart: the two records are one message found twice,
    // not two versions.
    EXPECT_EQ(r.Info[noIdRow].Copies, 2);
    EXPECT_FALSE(r.Info[noIdRow].Version);
    const size_t longRow = rows.find(" Long")->second;
    // The two cut copies count along with the whole one, yet the row carries no damage mark,
    // because the complete copy is the one shown.
    EXPECT_EQ(r.Info[longRow].Copies, 3);
    EXPECT_FALSE(r.Info[longRow].DamagedEnd);
    EXPECT_FALSE(r.Info[longRow].Version);
    EXPECT_EQ(RangeOf(image.Bytes(), r.Emails[longRow]), whole.Text());
}

TEST(CarverFiles, HeaderBlockAtASectorStart)
{
    const std::string block = "Return-Path: <a@example.org>\r\nFrom: a@example.org\r\nSubject: Hi\r\n\r\nbody\r\n";
    const std::vector<std::pair<std::string, bool>> cases = {
        { block, true },
        { "From: a\nDate: Mon, 1 Jan 2024\nTo: b\n\nbody\n", true }, // LF line ends
        { "Received: from x\r\n\tby y\r\n  for z\r\nMessage-ID: <m@x>\r\nTo: b\r\n\r\n", true }, // folded lines
        { "From: a\r\nSubject: s\r\n\r\n", false }, // two header lines only
        { "From: a\r\nTo: b\r\nCc: c\r\n\r\n", false }, // one of the names only
        { "x-mozilla-status: 0001\r\ndate: d\r\nto: b\r\n\r\n", true }, // names in any case
        { "\tfolded: first\r\nFrom: a\r\nDate: d\r\nTo: b\r\n\r\n", false }, // a folded line first
        { "00:00 2007\r\nFrom: a\r\nDate: d\r\nTo: b\r\n\r\n", false }, // the end of a separator line
        { "From: a\r\nDate: d\r\nTo: b\r\nbody line\r\n\r\n", false }, // a line that is not a header
        { "From: a\r\nDate: d\r\nTo: b\r\n", false }, // never closed
        { "From: a\r\nDate: d\r\nTo: b\r\n" + std::string(1, '\0') + "\r\n", false }, // NUL padding
        { "From: a\r\nDate: d\r\nTo: b" + std::string(5000, 'x') + "\r\n\r\n", false }, // a line too long to look at
        { "", false },
    };
    for (const auto& [text, starts] : cases)
        EXPECT_EQ(TCarver::StartsHeaderBlock(text), starts) << text;
}

// Messages stored as files of their own beside a mail file's blocks: a file padded with NUL
// bytes, one filling its blocks exactly with the next file right behind it (its header block
// crossing a sector), one whose last
// block still holds an older file's text after its padded last sector; a mail file holding a
// copy of the first file, a message whose separator line ends at a sector's end and one whose
// body holds a forwarded message's header block at a sector's start.
TEST(CarverFiles, FilesFoundOnceBesideMailFileRecords)
{
    const auto fileOf = [](int number, std::string body) {
        std::string text;
        for (const auto& [name, value] : Headers(number, "0001"))
            text += name + ": " + value + "\r\n";
        return text + "\r\n" + body;
    };
    const std::string a = fileOf(10, Body(10, 30));
    // A header block crossing a sector with a header block's shape at the sector's start.
    std::string received = "X-Pad: " + std::string(kSector - 9, 'p') + "\r\n";
    for (int hop = 0; hop < 4; ++hop)
        received += "Received: from hop" + std::to_string(hop) + ".example.org\r\n";
    std::string b = received + fileOf(11, Body(11, 40));
    b += std::string(2 * kBlock - 2 - b.size(), 'b') + "\r\n"; // exactly two blocks
    const std::string c = fileOf(12, Body(12, 50)) + "last line\r\n";
    ASSERT_NE(c.size() % kSector, 0u);

    TMailBuilder mail;
    mail.Add(Headers(10, "0001"), a.substr(a.find("\r\n\r\n") + 4));
    const std::string separator = "From - " + std::string(kSector - mail.Text().size() % kSector - 2 - 7, 'x');
    mail.Add(Headers(13, "0001"), Body(13, 5), separator);
    const std::string inner = "From: eve@example.org\r\nDate: Tue, 2 Jan 2024 10:00:00 +0000\r\nSubject: Inner\r\n"
                              "Message-ID: <inner@example.org>\r\n\r\nforwarded\r\n";
    ASSERT_EQ((mail.Emails()[1].MessageStart + separator.size() + 2) % kSector, 0u);
    TMailBuilder probe = mail;
    probe.Add(Headers(14, "0001"), "");
    const size_t bodyAt = probe.Text().size();
    const size_t innerAt = (bodyAt + 300) / kSector * kSector + kSector;
    std::string body = Body(14, 3);
    body += std::string(innerAt - bodyAt - body.size() - 4, 'f') + "\r\n\r\n" + inner;
    mail.Add(Headers(14, "0001"), body);

    TImage image(64 * kBlock);
    size_t at = image.Garbage(0, kBlock);
    at = image.Put(at, a);
    const size_t bAt = at;
    at = image.Put(at, b);
    const size_t cAt = at;
    at = image.Put(at, c);
    const std::string older = Body(99, 200);
    const size_t padded = (cAt + c.size() + kSector - 1) / kSector * kSector;
    image.Put(padded, older.substr(0, at - padded));
    at = image.Garbage(at, kBlock);
    const size_t mailAt = at;
    at = image.Put(at, mail.Text());
    image.Garbage(at, kBlock);
    ASSERT_EQ(image.Bytes().substr(mailAt + innerAt, 5), "From:");

    for (const size_t blockSize :
        { size_t { 512 }, size_t { 4096 }, size_t { 3 * 4096 + 512 }, TCarver::DefaultBlockSize }) {
        SCOPED_TRACE(blockSize);
        TCarver carver;
        carver.SetBlockSize(blockSize);
        const TCarveResults r = carver.Carve(TMemorySource(image.Bytes()));
        auto rows = RowsBySubject(r);
        ASSERT_EQ(rows.size(), 5u) << "a mail file's message split, or a header block found twice";
        struct TExpected {
            int Number;
            size_t At;
            std::string Bytes;
            std::string Kind;
            int Copies;
        };
        const std::vector<TExpected> expected = {
            { 10, mailAt, MessageBytes(mail, 0), "mail file, file", 2 }, // the longer copy shown
            { 11, bAt, b, "file", 1 },
            { 12, cAt, c, "file", 1 },
            { 13, mailAt + mail.Emails()[1].MessageStart, MessageBytes(mail, 1), "mail file", 1 },
            { 14, mailAt + mail.Emails()[2].MessageStart, MessageBytes(mail, 2), "mail file", 1 },
        };
        for (const TExpected& e : expected) {
            SCOPED_TRACE(e.Number);
            const auto row = rows.find(" Message " + std::to_string(e.Number));
            ASSERT_NE(row, rows.end());
            const TCarveInfo& info = r.Info[row->second];
            EXPECT_EQ(r.Emails[row->second].MessageStart, static_cast<int64_t>(e.At));
            EXPECT_EQ(RangeOf(image.Bytes(), r.Emails[row->second]), e.Bytes);
            EXPECT_EQ(CarveKindText(info), e.Kind);
            EXPECT_EQ(info.Copies, e.Copies);
            EXPECT_FALSE(info.DamagedEnd);
            EXPECT_EQ(r.Emails[row->second].From, " alice@example.org");
        }
    }
}

// Past its memory bound the copy index continues in a temporary file, and so does the list past
// its own: the same rows, copies and versions, over tables that grow there (1200 records: 800
// bodies under 400 Message-IDs).
TEST(CarverCopies, TheIndexPastItsMemoryBoundFindsTheSameRows)
{
    std::string text;
    for (int i = 0; i < 1200; ++i)
        text += "From - Mon Jan 01 00:00:00 2024\r\nMessage-ID: <m" + std::to_string(i % 400)
            + "@example.org>\r\nSubject: s\r\n\r\nbody " + std::to_string(i % 800) + "\r\n";
    TImage image(text.size() + 4 * kBlock);
    image.Put(kBlock, text);
    const TMemorySource source(image.Bytes());
    const TCarveResults all = TCarver().Carve(source);
    ASSERT_EQ(all.Emails.size(), 800u);
    EXPECT_EQ(std::count_if(all.Info.begin(), all.Info.end(), [](const TCarveInfo& i) { return i.Copies == 2; }), 400);
    EXPECT_TRUE(std::all_of(all.Info.begin(), all.Info.end(), [](const TCarveInfo& i) { return i.Version; }));
    for (const size_t rows : { size_t { 1 }, size_t { 100 } }) {
        SCOPED_TRACE(rows);
        TCarver bounded;
        bounded.SetIndexRowsInMemory(rows);
        const TCarveResults r = bounded.Carve(source);
        EXPECT_EQ(r.Emails, all.Emails);
        EXPECT_EQ(r.Info, all.Info);
        // Rows past the bound of the list in memory are read back from its temporary file.
        TRecordingProgress progress;
        TCarver spilling(nullptr, &progress);
        spilling.SetRowsInMemory(rows);
        spilling.SetBlockSize(kBlock);
        const TCarveResults s = spilling.Carve(source);
        EXPECT_EQ(s.Emails.size(), rows);
        ASSERT_EQ(s.Rows(), all.Emails.size());
        EXPECT_EQ(progress.Rows.size(), all.Emails.size());
        for (size_t i = 0; i < s.Rows(); ++i) {
            EXPECT_EQ(s.EmailOf(i), all.Emails[i]) << i;
            EXPECT_EQ(s.InfoOf(i), all.Info[i]) << i;
        }
    }
}

// A temporary folder that is full (each file refuses to grow past a few bytes) or cannot be
// written: the list and the copy index stay in memory past their bounds, every row is found as
// without bounds, and the results say why, naming the folder.
TEST(CarverCopies, ATemporaryFolderThatRefusesTheRowsKeepsThemInMemory)
{
    // Every third record a copy of the one before it: rows change while new ones come.
    std::string text;
    for (int i = 0; i < 600; ++i) {
        const int body = i % 3 == 2 ? i - 1 : i;
        text += "From - Mon Jan 01 00:00:00 2024\r\nMessage-ID: <m" + std::to_string(body % 150)
            + "@example.org>\r\nSubject: s\r\n\r\nbody " + std::to_string(body) + "\r\n";
    }
    TImage image(text.size() + 4 * kBlock);
    image.Put(kBlock, text);
    const TMemorySource source(image.Bytes());
    const TCarveResults all = TCarver().Carve(source);
    ASSERT_EQ(all.Emails.size(), 400u);
    EXPECT_EQ(std::count_if(all.Info.begin(), all.Info.end(), [](const TCarveInfo& i) { return i.Copies == 2; }), 200);
    EXPECT_EQ(all.TemporaryFolderRefused, "");
    // The list's bound and the index's: the index's tables refuse first, or the list's rows.
    const auto check = [&](TCarver& carver, size_t listRows, size_t indexRows) -> std::string {
        carver.SetBlockSize(kBlock);
        carver.SetRowsInMemory(listRows);
        carver.SetIndexRowsInMemory(indexRows);
        const TCarveResults r = carver.Carve(source);
        EXPECT_EQ(r.Rows(), all.Emails.size());
        for (size_t i = 0; i < std::min(r.Rows(), all.Emails.size()); ++i) {
            EXPECT_EQ(r.EmailOf(i), all.Emails[i]) << i;
            EXPECT_EQ(r.InfoOf(i), all.Info[i]) << i;
        }
        return r.TemporaryFolderRefused;
    };
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string folder = tmpdir && *tmpdir ? tmpdir : "/tmp";
    // Refused at the first write past a bound, or once some rows and tables are in the files.
    for (const auto& [room, listRows, indexRows] : { std::tuple<int64_t, size_t, size_t> { 0, 50, 20 },
             { 3000, 50, 20 }, { 40000, 50, 20 }, { 20000, 20, 400 } }) {
        SCOPED_TRACE(room);
        TCarver carver;
        carver.SetTemporaryFileRoom(room);
        const std::string refused = check(carver, listRows, indexRows);
        EXPECT_NE(refused.find(folder), std::string::npos) << refused;
        EXPECT_NE(refused.find(std::strerror(ENOSPC)), std::string::npos) << refused;
    }
    const std::string missing = folder + "/no-such-folder-for-quillmend";
    ::setenv("TMPDIR", missing.c_str(), 1);
    TCarver carver;
    const std::string refused = check(carver, 50, 20);
    tmpdir ? ::setenv("TMPDIR", folder.c_str(), 1) : ::unsetenv("TMPDIR");
    EXPECT_NE(refused.find(missing), std::string::npos) << refused;
}

// A real file system: a mail file of 50 messages, then compacted to the 25 even ones as a mail
// client does it (new file written, old one removed, new one renamed over it).
TEST(CarverExt4, CompactedAwayMessagesFoundOnce)
{
    if (std::system("command -v mkfs.ext4 >/dev/null 2>&1 && command -v debugfs >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "mkfs.ext4 and debugfs are needed";
    TMailBuilder old, compacted;
    for (int i = 1; i <= 50; ++i) {
        old.Add(Headers(i, i % 2 ? "0009" : "0001"), Body(i, 10 + (i * 37) % 90));
        if (i % 2 == 0)
            compacted.Add(Headers(i, "0001"), Body(i, 10 + (i * 37) % 90));
    }
    TTempDir dir;
    dir.Write("root/Inbox", old.Text());
    const std::string newFile = dir.Write("Inbox.new", compacted.Text());
    const std::string image = (dir.Path() / "disk.img").string();
    // The new file is written while the old one still holds its blocks, so it cannot land on them.
    // Removing the old file then frees its blocks without clearing them, which leaves the deleted
    // messages to be found. The link and the unlink together do the work of a rename.
    const std::string commands
        = dir.Write("commands", "write " + newFile + " Inbox.tmp\nrm Inbox\nln Inbox.tmp Inbox\nunlink Inbox.tmp\n");
    // The image is an ordinary file, so neither making nor changing the file system needs a mount;
    // -d fills it with the folder holding the old mail file.
    const std::string make = "truncate -s 64M '" + image + "' && mkfs.ext4 -q -F -d '" + (dir.Path() / "root").string()
        + "' '" + image + "' && debugfs -w -f '" + commands + "' '" + image + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << make;

    TCarver carver;
    carver.AddMailFile(newFile);
    const TCarveResults r = carver.Carve(image);
    const auto rows = RowsBySubject(r);
    // The disk holds 75 records, 50 old and 25 new, and the even ones of both files must fall
    // together into one row each.
    ASSERT_EQ(rows.size(), 50u);
    const std::string disk = ReadWholeFile(image);
    for (int i = 1; i <= 50; ++i) {
        SCOPED_TRACE(i);
        const auto row = rows.find(" Message " + std::to_string(i));
        ASSERT_NE(row, rows.end());
        const TCarveInfo& info = r.Info[row->second];
        EXPECT_EQ(info.InMailFile, i % 2 == 0);
        EXPECT_FALSE(info.DamagedEnd);
        const std::string bytes = RangeOf(disk, r.Emails[row->second]);
        EXPECT_TRUE(bytes == MessageBytes(old, static_cast<size_t>(i - 1))
            || (i % 2 == 0 && bytes == MessageBytes(compacted, static_cast<size_t>(i / 2 - 1))));
    }
}

// A profile folder on a real file system: a mail file, and a folder stored one file per message
// (cur/), some of whose files are deleted; one deleted file's last block still holds an older
// file's text after its last sector, as a block written over by a shorter file does.
TEST(CarverExt4, DeletedMessageFilesFoundOnceBesideTheMailFile)
{
    if (std::system("command -v mkfs.ext4 >/dev/null 2>&1 && command -v debugfs >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "mkfs.ext4 and debugfs are needed";
    TTempDir dir;
    const std::string folder = "root/Mail/Local Folders/";
    TMailBuilder inbox;
    std::map<int, std::string> files; // message number: the file's bytes
    for (int i = 1; i <= 6; ++i) {
        inbox.Add(Headers(i, "0001"), Body(i, 10 + 7 * i));
        if (i == 3 || i == 4)
            files[i] = MessageBytes(inbox, static_cast<size_t>(i - 1)).substr(TMailBuilder::kSeparator.size() + 2);
    }
    for (int i = 20; i < 30; ++i) {
        std::string text;
        for (const auto& [name, value] : Headers(i, "0001"))
            text += name + ": " + value + "\r\n";
        files[i] = text + "\r\n" + Body(i, 5 + (i * 13) % 70);
    }
    dir.Write(folder + "Inbox", inbox.Text());
    for (const auto& [i, bytes] : files)
        dir.Write(folder + "Trash/cur/" + std::to_string(i) + ".eml", bytes);
    dir.Write(folder + "Trash/new/.keep", "");
    const std::string image = (dir.Path() / "disk.img").string();
    const std::string make = "truncate -s 32M '" + image + "' && mkfs.ext4 -q -F -b 4096 -d '"
        + (dir.Path() / "root").string() + "' '" + image + "'";
    ASSERT_EQ(std::system(make.c_str()), 0) << make;

    const int withOldText = 25;
    const std::string& shorter = files[withOldText];
    ASSERT_NE(shorter.size() % kSector, 0u);
    // debugfs takes a path with spaces in double quotes.
    const auto inTrash = [](int i) { return "\"/Mail/Local Folders/Trash/cur/" + std::to_string(i) + ".eml\""; };
    const std::string where = (dir.Path() / "block").string();
    const std::string bmap = "debugfs -R 'bmap " + inTrash(withOldText) + " " + std::to_string(shorter.size() / kBlock)
        + "' '" + image + "' > '" + where + "' 2>/dev/null";
    ASSERT_EQ(std::system(bmap.c_str()), 0);
    const size_t lastBlock = std::stoul(ReadWholeFile(where));
    ASSERT_GT(lastBlock, 0u);
    {
        // An older, longer file's text in the sectors after the file's last one, to the block's end.
        const size_t from = lastBlock * kBlock + (shorter.size() % kBlock + kSector - 1) / kSector * kSector;
        const std::string older = Body(99, 100).substr(0, (lastBlock + 1) * kBlock - from);
        std::string disk = ReadWholeFile(image);
        ASSERT_EQ(disk.substr(from - kSector, kSector).find_first_not_of('\0'), 0u);
        disk.replace(from, older.size(), older);
        dir.Write("disk.img", disk);
    }
    std::string rm;
    for (const int i : { 3, 20, 21, 22, 23, withOldText })
        rm += "rm " + inTrash(i) + "\n";
    const std::string commands = dir.Write("commands", rm);
    ASSERT_EQ(std::system(("debugfs -w -f '" + commands + "' '" + image + "' >/dev/null 2>&1").c_str()), 0);
    const std::string ls = "debugfs -R 'ls \"/Mail/Local Folders/Trash/cur\"' '" + image + "' 2>/dev/null";
    ASSERT_EQ(std::system((ls + " | grep -q 24.eml").c_str()), 0);
    ASSERT_NE(std::system((ls + " | grep -q 20.eml").c_str()), 0) << "the file was not deleted";

    const TCarveResults r = TCarver().Carve(image);
    const auto rows = RowsBySubject(r);
    const std::string disk = ReadWholeFile(image);
    EXPECT_EQ(rows.size(), 6u + 10u);
    for (int i : { 1, 2, 3, 4, 5, 6, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29 }) {
        SCOPED_TRACE(i);
        const auto row = rows.find(" Message " + std::to_string(i));
        ASSERT_NE(row, rows.end());
        const TCarveInfo& info = r.Info[row->second];
        const std::string bytes = RangeOf(disk, r.Emails[row->second]);
        EXPECT_FALSE(info.DamagedEnd);
        if (i <= 6)
            EXPECT_EQ(bytes, MessageBytes(inbox, static_cast<size_t>(i - 1)));
        else
            EXPECT_EQ(bytes, files[i]) << "a file ends at its end, not in the older text after it";
        EXPECT_EQ(info.Copies, i == 3 || i == 4 ? 2 : 1);
        EXPECT_EQ(CarveKindText(info), i == 3 || i == 4 ? "mail file, file" : i <= 6 ? "mail file" : "file");
    }
}

// A block device is refused by the normal open and read by the carving one.
TEST(CarverDevice, LoopDeviceAcceptedOnlyForCarving)
{
    TTempDir dir;
    TMailBuilder mail;
    mail.Add(Headers(1, "0001"), Body(1, 50));
    TImage image(1 << 20);
    image.Put(8 * kBlock, mail.Text());
    const std::string path = dir.Write("disk.img", image.Bytes());
    // losetup prints the name of the device it chose, and this file catches it.
    const std::string out = (dir.Path() / "loop").string();
    if (std::system(("losetup --find --show --read-only '" + path + "' > '" + out + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "losetup is not available or not permitted here";
    std::string device = ReadWholeFile(out);
    // The line break after the printed name would otherwise become part of the path that is
    // opened.
    device.erase(device.find_last_not_of("\r\n") + 1);
    // The destructor detaches the device even when an ASSERT leaves the test early. It is declared
    // after dir and before disk, so on the way out disk is closed first, then the device is
    // detached, and the folder with the image goes last.
    struct TDetach {
        std::string Device;
        ~TDetach() { (void)std::system(("losetup -d '" + Device + "'").c_str()); }
    } detach { device };

    // The braces matter: with parentheses the statement would declare a new variable called device
    // instead of opening the file.
    EXPECT_THROW(TReadOnlyFile { device }, EFOpenError);
    const TReadOnlyFile disk(device, TDiskOrImage {});
    EXPECT_TRUE(disk.IsBlockDevice());
    // For a block device stat gives a size of 0 on Linux, so the right size here shows that it was
    // asked of the device itself.
    EXPECT_EQ(disk.Size(), 1 << 20);
    const TCarveResults r = TCarver().Carve(device);
    ASSERT_EQ(r.Emails.size(), 1u);
    EXPECT_EQ(r.Emails[0].MessageStart, static_cast<int64_t>(8 * kBlock));
    EXPECT_EQ(disk.ReadRange(r.Emails[0].MessageStart, r.Emails[0].MessageEnd - r.Emails[0].MessageStart), mail.Text());
}

} // namespace quillmend
