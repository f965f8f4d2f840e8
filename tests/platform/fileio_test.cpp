#include "platform/fileio.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace quillmend {

TEST(ReadOnlyFile, RangesAreTheBytesActuallyRead)
{
    TTempDir dir;
    const TReadOnlyFile file(dir.Write("f", "0123456789"));
    EXPECT_EQ(file.Size(), 10);
    EXPECT_EQ(file.ReadRange(2, 3), "234");
    EXPECT_EQ(file.ReadRange(8, 100), "89"); // short at the end
    EXPECT_EQ(file.ReadRange(10, 5), "");
    EXPECT_EQ(file.ReadRange(-1, 5), "");
    EXPECT_EQ(file.ReadRange(3, -2), "");
}

// The open for carving takes an image (a regular file) as well; what is neither a regular file
// nor a block device stays refused, without blocking on a FIFO. Block devices: carver_test.
TEST(ReadOnlyFile, DiskOrImageOpenRefusesWhatIsNeitherFileNorDisk)
{
    TTempDir dir;
    const TReadOnlyFile image(dir.Write("disk.img", "0123456789"), TDiskOrImage {});
    EXPECT_FALSE(image.IsBlockDevice());
    EXPECT_EQ(image.Size(), 10);
    int error = -1;
    char bytes[4];
    EXPECT_EQ(image.ReadAtReporting(8, bytes, 4, error), 2u);
    EXPECT_EQ(error, 0) << "the end is no error";

    ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
    for (const std::string name : { "fifo", "." }) {
        EXPECT_THROW(TReadOnlyFile((dir.Path() / name).string(), TDiskOrImage {}), EFOpenError) << name;
        EXPECT_THROW(TReadOnlyFile((dir.Path() / name).string()), EFOpenError) << name;
    }
    EXPECT_THROW(TReadOnlyFile("/dev/null", TDiskOrImage {}), EFOpenError) << "a character device";
}

} // namespace quillmend
