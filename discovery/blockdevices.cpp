#include "discovery/blockdevices.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillmend {

namespace fs = std::filesystem;

namespace {

// The kernel counts a block device's size in 512-byte sectors, whatever its sector size.
constexpr int64_t kKernelSector = 512;

// The first line of a sysfs attribute, without trailing blanks; empty when there is none.
std::string Attribute(const fs::path& Path)
{
    std::ifstream in(Path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    return line;
}

int64_t SizeOf(const fs::path& Device)
{
    const std::string sectors = Attribute(Device / "size");
    if (sectors.empty() || !std::all_of(sectors.begin(), sectors.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    try {
        return std::stoll(sectors) * kKernelSector;
    } catch (const std::out_of_range&) {
        return 0;
    }
}

bool IsHex(char C)
{
    return std::isxdigit(static_cast<unsigned char>(C)) != 0;
}

// udev writes a label's blanks and other unsafe bytes as \xHH in the link's name.
std::string UnescapedLabel(std::string_view Name)
{
    std::string label;
    for (size_t i = 0; i < Name.size(); ++i) {
        if (Name[i] == '\\' && i + 3 < Name.size() && Name[i + 1] == 'x' && IsHex(Name[i + 2]) && IsHex(Name[i + 3])) {
            label += static_cast<char>(std::stoi(std::string(Name.substr(i + 2, 2)), nullptr, 16));
            i += 3;
        } else {
            label += Name[i];
        }
    }
    return label;
}

// sysfs names a device whose name holds a slash with a '!' in its place ("cciss!c0d0" for
// /dev/cciss/c0d0).
std::string DevicePath(std::string Name)
{
    std::replace(Name.begin(), Name.end(), '!', '/');
    return "/dev/" + Name;
}

// Device name -> label, from the links udev makes in dev/disk/by-label ("Data" -> ../../sda1).
std::map<std::string, std::string> Labels(const fs::path& Root)
{
    std::map<std::string, std::string> labels;
    std::error_code error;
    for (fs::directory_iterator it(Root / "dev/disk/by-label", error), end; !error && it != end; it.increment(error)) {
        const fs::path target = fs::read_symlink(it->path(), error);
        // The device file below /dev, named as sysfs names it.
        std::string name = target.is_absolute()
            ? target.lexically_relative("/dev").string()
            : (fs::path("dev/disk/by-label") / target).lexically_normal().lexically_relative("dev").string();
        std::replace(name.begin(), name.end(), '/', '!');
        if (!error)
            labels[name] = UnescapedLabel(it->path().filename().string());
        error.clear();
    }
    return labels;
}

bool MemoryDisk(std::string_view Name)
{
    return Name.starts_with("ram") || Name.starts_with("zram");
}

TBlockDevice DeviceAt(const fs::path& Dir, const std::string& Parent, const std::map<std::string, std::string>& Labels)
{
    TBlockDevice device;
    device.Name = Dir.filename().string();
    device.Path = DevicePath(device.Name);
    device.Size = SizeOf(Dir);
    device.Parent = Parent;
    if (Parent.empty()) {
        device.Model = Attribute(Dir / "device/model");
        device.Removable = Attribute(Dir / "removable") == "1";
    }
    if (const auto label = Labels.find(device.Name); label != Labels.end())
        device.Label = label->second;
    return device;
}

// The entries of Dir that Keep accepts, in the order of their names with numbers read as numbers
// (sda2 before sda10): a shorter name of the same kind comes first.
template <class TKeep> std::vector<fs::path> Entries(const fs::path& Dir, TKeep Keep)
{
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(Dir, error), end; !error && it != end; it.increment(error))
        if (Keep(it->path()))
            entries.push_back(it->path());
    std::sort(entries.begin(), entries.end(), [](const fs::path& A, const fs::path& B) {
        const std::string a = A.filename().string();
        const std::string b = B.filename().string();
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return entries;
}

} // namespace

std::vector<TBlockDevice> ListBlockDevices(const std::string& Root)
{
    const fs::path root(Root);
    const std::map<std::string, std::string> labels = Labels(root);
    std::vector<TBlockDevice> devices;
    const auto disks
        = Entries(root / "sys/block", [](const fs::path& Path) { return !MemoryDisk(Path.filename().string()); });
    for (const fs::path& disk : disks) {
        TBlockDevice whole = DeviceAt(disk, {}, labels);
        if (whole.Size <= 0)
            continue;
        const std::string diskName = whole.Name;
        devices.push_back(std::move(whole));
        // A partition is a folder of its disk's with a "partition" attribute (its number).
        std::error_code error;
        const auto partitions
            = Entries(disk, [&](const fs::path& Path) { return fs::exists(Path / "partition", error); });
        for (const fs::path& partition : partitions)
            if (TBlockDevice part = DeviceAt(partition, diskName, labels); part.Size > 0)
                devices.push_back(std::move(part));
    }
    return devices;
}

} // namespace quillmend
