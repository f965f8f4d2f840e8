// The disks and partitions offered to the disk scan, read from a made-up sysfs and udev tree.

#include "discovery/blockdevices.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace quillmend {

namespace {

namespace fs = std::filesystem;

} // namespace

// What a failure shows of a device.
void PrintTo(const TBlockDevice& Device, std::ostream* Out)
{
    *Out << Device.Name << " " << Device.Path << " " << Device.Size << " on \"" << Device.Parent << "\" model \""
         << Device.Model << "\" label \"" << Device.Label << "\"" << (Device.Removable ? " removable" : "");
}

namespace {

// A laptop's disk with three partitions (two labelled), a USB stick, and what the kernel lists
// beside them that holds no mail: an unused loop device and a memory disk.
class BlockDevicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dir.Write("sys/block/sda/size", "976773168\n");
        Dir.Write("sys/block/sda/removable", "0\n");
        Dir.Write("sys/block/sda/device/model", "Samsung SSD 860 \n");
        Dir.Write("sys/block/sda/queue/rotational", "0\n"); // a folder of the disk, not a partition
        Dir.Write("sys/block/sda/sda1/size", "1048576\n");
        Dir.Write("sys/block/sda/sda1/partition", "1\n");
        Dir.Write("sys/block/sda/sda10/size", "2048\n");
        Dir.Write("sys/block/sda/sda10/partition", "10\n");
        Dir.Write("sys/block/sda/sda2/size", "975722496\n");
        Dir.Write("sys/block/sda/sda2/partition", "2\n");
        Dir.Write("sys/block/sdb/size", "31116288\n");
        Dir.Write("sys/block/sdb/removable", "1\n");
        Dir.Write("sys/block/sdb/sdb1/size", "31114240\n");
        Dir.Write("sys/block/sdb/sdb1/partition", "1\n");
        Dir.Write("sys/block/loop0/size", "0\n");
        Dir.Write("sys/block/zram0/size", "8388608\n");
        fs::create_directories(Dir.Path() / "dev/disk/by-label");
        fs::create_symlink("../../sda2", Dir.Path() / "dev/disk/by-label/Data");
        fs::create_symlink("../../sdb1", Dir.Path() / "dev/disk/by-label/MY\\x20STICK");
    }
    TTempDir Dir;
};

TEST_F(BlockDevicesTest, EachDiskComesWithItsPartitionsTheirSizesAndLabels)
{
    const std::vector<TBlockDevice> expected {
        { "sda", "/dev/sda", 976773168LL * 512, "", "Samsung SSD 860", "", false },
        { "sda1", "/dev/sda1", 1048576LL * 512, "sda", "", "", false },
        { "sda2", "/dev/sda2", 975722496LL * 512, "sda", "", "Data", false },
        { "sda10", "/dev/sda10", 2048LL * 512, "sda", "", "", false },
        { "sdb", "/dev/sdb", 31116288LL * 512, "", "", "", true },
        { "sdb1", "/dev/sdb1", 31114240LL * 512, "sdb", "", "MY STICK", false },
    };
    EXPECT_EQ(ListBlockDevices(Dir.Path().string()), expected);
}

TEST_F(BlockDevicesTest, ATreeThatCannotBeReadOrASizeThatIsNotANumberGivesNoDevice)
{
    EXPECT_TRUE(ListBlockDevices((Dir.Path() / "nowhere").string()).empty());
    TTempDir other;
    other.Write("sys/block/sdc/size", "lots\n");
    EXPECT_TRUE(ListBlockDevices(other.Path().string()).empty());
}

// A device whose name holds a slash (an HP Smart Array's "cciss/c0d0") stands in sysfs with a
// '!' in its place; its device file is below /dev by the slash.
TEST(BlockDevices, ASlashInTheDeviceNameIsAFolderBelowDev)
{
    TTempDir dir;
    dir.Write("sys/block/cciss!c0d0/size", "2048\n");
    dir.Write("sys/block/cciss!c0d0/cciss!c0d0p1/size", "1024\n");
    dir.Write("sys/block/cciss!c0d0/cciss!c0d0p1/partition", "1\n");
    fs::create_directories(dir.Path() / "dev/disk/by-label");
    fs::create_symlink("../../cciss/c0d0p1", dir.Path() / "dev/disk/by-label/Mail");
    const std::vector<TBlockDevice> expected {
        { "cciss!c0d0", "/dev/cciss/c0d0", 2048LL * 512, "", "", "", false },
        { "cciss!c0d0p1", "/dev/cciss/c0d0p1", 1024LL * 512, "cciss!c0d0", "", "Mail", false },
    };
    EXPECT_EQ(ListBlockDevices(dir.Path().string()), expected);
}

} // namespace

} // namespace quillmend
