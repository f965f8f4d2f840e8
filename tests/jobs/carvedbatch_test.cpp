// Export and restore of a disk scan's rows past the scan's bound in memory: the rows are read back
// from its temporary file piece by piece, and every one is written as the bytes on the image.
#include "jobs/carvedbatch.h"
#include "jobs/diskscanjob.h"
#include "mailbox/restore.h"
#include "support/mailbuilder.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quillmend {

namespace {

constexpr size_t kAt = 8192; // where the mail file's text lies on the image
constexpr size_t kMessages = 11;

// A mail file's blocks on an image: 11 messages, the odd ones marked deleted; the image has only
// them and zeros, so the carved rows are its messages in their order.
class CarvedBatch : public ::testing::Test {
protected:
    CarvedBatch()
    {
        for (size_t i = 0; i < kMessages; ++i)
            Mail.Add({ { "X-Mozilla-Status", i % 2 ? "0009" : "0001" }, { "X-Mozilla-Status2", "00000000" },
                         { "Message-ID", "<m" + std::to_string(i) + "@example.org>" },
                         { "Subject", "Message " + std::to_string(i) } },
                "Body of message " + std::to_string(i) + ".\r\n" + std::string(i * 300, 'x') + "\r\n");
        std::string image(kAt, '\0');
        image += Mail.Text();
        image.resize((image.size() / 4096 + 2) * 4096, '\0');
        ImagePath = Dir.Write("disk.img", image);
    }

    // Message i's bytes as the mail file holds them, separator line first.
    std::string Bytes(size_t i) const
    {
        const TEmail& e = Mail.Emails()[i];
        return Mail.Text().substr(
            static_cast<size_t>(e.MessageStart), static_cast<size_t>(e.MessageEnd - e.MessageStart));
    }

    TTempDir Dir;
    TMailBuilder Mail;
    std::string ImagePath;
};

std::vector<size_t> NumbersOf(const std::vector<TBatchItem>& items)
{
    std::vector<size_t> numbers;
    for (const TBatchItem& item : items)
        numbers.push_back(item.Number);
    return numbers;
}

// 3 rows held in memory, the other 8 read back in pieces of 2: a restore keeps a piece's messages
// while it writes them as one stretch, and the next piece is read meanwhile.
TEST_F(CarvedBatch, EveryRowPastTheBoundIsExportedAndRestoredByteForByte)
{
    const TReadOnlyFile source(ImagePath, TDiskOrImage {});
    const TCarveResults found = CarveDiskOrImage(source, {}, 3);
    ASSERT_EQ(found.Emails.size(), 3u);
    ASSERT_EQ(found.Rows(), kMessages);
    TCarvedBatch batch(found, source, 2);
    const std::vector<TBatchItem> all = batch.Select({});
    ASSERT_EQ(all.size(), kMessages);

    const std::filesystem::path out = Dir.Path() / "out";
    std::filesystem::create_directory(out);
    const TBatchResult exported = ExportMessages(batch, all, out.string());
    EXPECT_TRUE(exported.Failures.empty());
    EXPECT_EQ(exported.Written, kMessages);
    for (size_t i = 0; i < kMessages; ++i)
        EXPECT_EQ(ReadWholeFile((out / ("RecoveredEmail" + std::to_string(i) + ".eml")).string()), Bytes(i)) << i;

    // All in order (stretches within pieces), then back and forth across them.
    struct TCase {
        std::vector<size_t> Rows;
        std::string Name;
    };
    for (const TCase& c :
        { TCase { { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, "all" }, TCase { { 9, 1, 4, 10, 0, 3, 5 }, "mixed" } }) {
        SCOPED_TRACE(c.Name);
        std::vector<TBatchItem> items;
        for (const size_t row : c.Rows)
            items.push_back(all[row]);
        const TRestoreResult restored = RestoreMessages(batch, items, (Dir.Path() / c.Name).string());
        EXPECT_TRUE(restored.Failures.empty());
        EXPECT_EQ(restored.Written, c.Rows.size());
        EXPECT_EQ(restored.CheckFailure, "");
        std::string expected;
        for (const size_t row : c.Rows) {
            std::string bytes = Bytes(row);
            if (row % 2)
                bytes.replace(bytes.find("0009"), 4, "0001"); // the deleted flag cleared
            expected += bytes;
        }
        EXPECT_EQ(ReadWholeFile(restored.File.Path), expected);
    }
}

TEST_F(CarvedBatch, SelectionsAcrossTheBoundAsOverOneIndex)
{
    const TReadOnlyFile source(ImagePath, TDiskOrImage {});
    const TCarveResults found = CarveDiskOrImage(source, {}, 3);
    TCarvedBatch batch(found, source, 2);
    // Deleted only, the listed numbers (none: all), the keyword (none: any body).
    const auto selection = [](bool deletedOnly, std::vector<size_t> rows, std::string keyword = {}) {
        TMessageSelection s;
        s.DeletedOnly = deletedOnly;
        if (!rows.empty()) {
            s.Numbers.emplace();
            for (const size_t row : rows)
                s.Numbers->push_back({ row, row });
        }
        if (!keyword.empty())
            s.Keyword = keyword;
        return s;
    };
    struct TCase {
        TMessageSelection Selection;
        std::vector<size_t> Expected;
    };
    const std::vector<TCase> cases = {
        { selection(true, {}), { 1, 3, 5, 7, 9 } },
        { selection(false, { 9, 1, 4, 10, 0, 9 }), { 9, 1, 4, 10, 0 } },
        { selection(true, { 10, 9, 2, 3 }), { 9, 3 } },
        { selection(false, {}, "body of MESSAGE 7."), { 7 } },
        { selection(false, { 8, 0, 7 }, std::string(30, 'x')), { 8, 7 } },
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<TBatchItem> items = batch.Select(cases[i].Selection);
        EXPECT_EQ(NumbersOf(items), cases[i].Expected);
        for (const TBatchItem& item : items)
            EXPECT_EQ(batch.Emails(item.Source)[item.Num], found.EmailOf(item.Number));
    }
    EXPECT_THROW(batch.Select(selection(false, { 2, 11 })), ESelectionError);
}

} // namespace

} // namespace quillmend
