#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillmend {

// A disk or a partition the disk scan can read, as the kernel lists it under /sys/block.
struct TBlockDevice {
    std::string Name; // "sda", "nvme0n1p2"
    std::string Path; // the device file: "/dev/sda"
    int64_t Size = 0; // in bytes
    std::string Parent; // the disk a partition is on ("sda"); empty for a whole disk
    std::string Model; // the disk's model as it reports it, or empty
    std::string Label; // the file system's label (/dev/disk/by-label), or empty
    bool Removable = false; // a USB stick or a card: the disk says it can be taken out

    bool operator==(const TBlockDevice&) const = default;
};

// The disks under Root's sys/block, each followed by its partitions, in name order, with the
// labels of Root's dev/disk/by-label. Devices that hold nothing (an unused loop device, a card
// reader without a card) and memory disks (ram, zram) are left out. Root is "/" but for tests,
// which hand in a tree of their own; a tree that cannot be read gives no devices.
std::vector<TBlockDevice> ListBlockDevices(const std::string& Root = "/");

} // namespace quillmend
