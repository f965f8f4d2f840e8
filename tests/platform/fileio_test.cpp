#include "platform/fileio.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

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

} // namespace quillmend
