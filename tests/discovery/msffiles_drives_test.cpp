// Which mount points count as fixed drives, from recorded mount tables and a fake sysfs tree.

#include "discovery/msffiles.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <unistd.h>

namespace quillmend {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

namespace {

// A sysfs tree laid out like the kernel's: disks under devices/, partitions inside their disk,
// device-mapper volumes listing the devices beneath them in slaves/, and the dev/block/<M:m>
// and class/block/<name> links pointing at them.
class TFakeSysfs {
public:
    const fs::path& Root() const { return FDir.Path(); }

    fs::path Disk(const std::string& name, const std::string& number, bool removable, const std::string& cardType = "")
    {
        const fs::path dir = Root() / "devices" / "block" / name;
        FDir.Write((dir / "removable").string(), removable ? "1\n" : "0\n");
        if (!cardType.empty())
            FDir.Write((dir / "device" / "type").string(), cardType + "\n");
        Link(name, number, dir);
        return dir;
    }

    void Partition(const fs::path& disk, const std::string& name, const std::string& number)
    {
        const fs::path dir = disk / name;
        FDir.Write((dir / "partition").string(), "1\n");
        Link(name, number, dir);
    }

    void Mapper(const std::string& name, const std::string& number, const std::string& dmName,
        const std::vector<std::string>& slaves)
    {
        const fs::path dir = Disk(name, number, false);
        FDir.Write((dir / "dm" / "name").string(), dmName + "\n");
        fs::create_directories(dir / "slaves");
        for (const std::string& slave : slaves)
            fs::create_directory_symlink(Root() / "class" / "block" / slave, dir / "slaves" / slave);
    }

private:
    void Link(const std::string& name, const std::string& number, const fs::path& target)
    {
        fs::create_directories(Root() / "dev" / "block");
        fs::create_directories(Root() / "class" / "block");
        fs::create_directory_symlink(target, Root() / "dev" / "block" / number);
        fs::create_directory_symlink(target, Root() / "class" / "block" / name);
    }

    TTempDir FDir;
};

// The block devices of the machines the recorded tables come from.
class DriveSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Desktop: one SATA disk (EFI, root, Windows partition, LVM for /home), a USB stick, a DVD.
        const fs::path sda = FSys.Disk("sda", "8:0", false);
        for (int i = 1; i <= 4; ++i)
            FSys.Partition(sda, "sda" + std::to_string(i), "8:" + std::to_string(i));
        FSys.Mapper("dm-1", "253:1", "vg0-home", { "sda4" });
        FSys.Partition(FSys.Disk("sdb", "8:16", true), "sdb1", "8:17");
        FSys.Disk("sr0", "11:0", true);
        FSys.Disk("loop3", "7:3", false);
        // Laptop: NVMe with LUKS under btrfs, eMMC, an SD card, an encrypted USB disk, zram.
        const fs::path nvme = FSys.Disk("nvme0n1", "259:0", false);
        for (int i = 1; i <= 3; ++i)
            FSys.Partition(nvme, "nvme0n1p" + std::to_string(i), "259:" + std::to_string(i));
        FSys.Mapper("dm-0", "253:0", "luks-3f2a", { "nvme0n1p2" });
        FSys.Partition(FSys.Disk("mmcblk0", "179:0", false, "SD"), "mmcblk0p1", "179:1");
        FSys.Partition(FSys.Disk("mmcblk1", "179:256", false, "MMC"), "mmcblk1p1", "179:257");
        FSys.Partition(FSys.Disk("sdc", "8:32", true), "sdc1", "8:33");
        FSys.Mapper("dm-2", "253:2", "luks-usb", { "sdc1" });
        FSys.Disk("zram0", "251:0", false);
        // Container host: a virtio disk.
        FSys.Partition(FSys.Disk("vda", "252:0", false), "vda1", "252:1");
    }

    std::vector<std::string> MountPointsOf(const std::string& table) const
    {
        return TMsfFiles(nullptr, { table, FSys.Root().string() }).FixedMountPoints();
    }

    TFakeSysfs FSys;
};

// One line of a mount table: a file system of type Type from Source, device Device, mounted at
// Base/Folder.
struct TMount {
    const char* Device; // "major:minor"
    const char* Folder;
    const char* Type;
    const char* Source;
};

// Writes a mount table (the kernel's mountinfo format) of mounts below Base into Dir.
std::string WriteMountTable(const TTempDir& Dir, const std::string& Base, const std::vector<TMount>& Mounts)
{
    std::string table;
    int id = 1;
    for (const TMount& mount : Mounts) {
        table += std::to_string(id) + " " + std::to_string(id == 1 ? 0 : 1) + " " + mount.Device + " / " + Base + "/"
            + mount.Folder + " rw - " + mount.Type + " " + mount.Source + " rw\n";
        ++id;
    }
    return Dir.Write("mountinfo", table);
}

} // namespace

// The recorded mount tables of three machines and the mount points that count as fixed drives.
TEST_F(DriveSelection, RecordedTablesKeepLocalDisksOnly)
{
    const struct {
        const char* Fixture;
        std::vector<std::string> Drives;
        const char* Why;
    } cases[] = {
        { "mountinfo-desktop.txt", { "/", "/boot/efi/", "/home/", "/media/anna/Windows Disk/" },
            "Root, EFI partition, LVM /home and the NTFS partition are local disks; tmpfs, proc and other "
            "pseudo file systems, NFS, CIFS, sshfs, the USB stick, the DVD, the snap image and the bind mount "
            "of a folder of / are not." },
        { "mountinfo-laptop-btrfs.txt", { "/", "/home/", "/boot/efi/", "/mnt/emmc/" },
            "btrfs reports an anonymous device number: the source's mapper name leads to the disk. The SD card, "
            "the encrypted USB disk and zram are left out, and so is /srv/data, hidden by a tmpfs mounted over "
            "it." },
        { "mountinfo-container.txt", { "/etc/resolv.conf/", "/etc/hostname/", "/etc/hosts/", "/data/" },
            "The overlay root is no drive. The host's disk shows through bind mounts: three files over /etc "
            "(DriveReady drops them, they are no folders), the /data volume, and /profiles, a folder inside "
            "/data, which is left out." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(MountPointsOf(FixturePath(c.Fixture)), c.Drives) << c.Fixture;
    }
}

TEST_F(DriveSelection, UnreadableMountTableGivesNoDrives)
{
    TMsfFiles files(nullptr, { "/nonexistent/mountinfo", FSys.Root().string() });
    EXPECT_THAT(files.GetFixedDrives(), IsEmpty());
    EXPECT_THAT(files.GetMailFiles(), IsEmpty());
}

// A fixed disk whose mount point is a file or is gone is not ready.
TEST_F(DriveSelection, GetFixedDrivesKeepsOnlyFoldersThatOpen)
{
    TTempDir dir;
    const std::string base = dir.Path().string();
    fs::create_directories(dir.Path() / "disk");
    dir.Write("hosts", "127.0.0.1 localhost\n");
    const std::string table = WriteMountTable(dir, base,
        { { "8:1", "disk", "ext4", "/dev/sda1" }, { "8:2", "hosts", "ext4", "/dev/sda2" },
            { "8:3", "gone", "ext4", "/dev/sda3" } });
    EXPECT_THAT(TMsfFiles(nullptr, { table, FSys.Root().string() }).GetFixedDrives(), ElementsAre(base + "/disk/"));
}

// Two drives searched in table order; every path begins with its drive's mount point.
TEST_F(DriveSelection, GetMailFilesSearchesEachDriveInTableOrder)
{
    TTempDir dir;
    const std::string base = dir.Path().string();
    dir.Write("second/Inbox", "");
    dir.Write("second/Inbox.msf", "");
    dir.Write("first/Mail/Sent", "");
    dir.Write("first/Mail/Sent.msf", "");
    dir.Write("usb/Trash", "");
    dir.Write("usb/Trash.msf", "");
    const std::string table = WriteMountTable(dir, base,
        { { "8:1", "first", "ext4", "/dev/sda1" }, { "8:17", "usb", "vfat", "/dev/sdb1" },
            { "8:2", "second", "ext4", "/dev/sda2" } });
    TMsfFiles files(nullptr, { table, FSys.Root().string() });
    EXPECT_THAT(files.GetMailFiles(), ElementsAre(base + "/first/Mail/Sent", base + "/second/Inbox"));
}

TEST(DriveReady, OpensWithoutChangingTheCurrentDirectory)
{
    TTempDir dir;
    dir.Write("file", "x");
    char before[PATH_MAX];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);

    EXPECT_TRUE(TMsfFiles::DriveReady(dir.Path().string()));
    EXPECT_TRUE(TMsfFiles::DriveReady(dir.Path().string() + "/"));
    EXPECT_FALSE(TMsfFiles::DriveReady((dir.Path() / "file").string()));
    EXPECT_FALSE(TMsfFiles::DriveReady((dir.Path() / "missing").string()));

    char after[PATH_MAX];
    ASSERT_NE(::getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
}

} // namespace quillmend
