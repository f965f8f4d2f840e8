#include "mailbox/messagefolder.h"

#include "mailbox/linescanner.h"
#include "platform/fileio.h"
#include "platform/progress.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace quillmend {

namespace {

namespace fs = std::filesystem;

// How much of a message file is read at a time while its header block is open.
constexpr size_t kHeaderChunk = size_t { 64 } << 10;

class TFileBytes : public IByteSource {
public:
    explicit TFileBytes(const TReadOnlyFile& file)
        : FFile(file)
    {
    }
    size_t ReadAt(int64_t offset, char* buffer, size_t len) const override { return FFile.ReadAt(offset, buffer, len); }

private:
    const TReadOnlyFile& FFile;
};

// Keeps the first record: the file's own header block. A later one would be a "From " line with
// a header block in the body, which in a file of its own is body text.
class TFirstRecord : public IRecordSink {
public:
    void Record(TEmail&& email, const TRecordNotes&) override
    {
        if (!Email)
            Email = std::move(email);
    }
    std::optional<TEmail> Email;
};

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

} // namespace

bool IsMessageFolder(const std::string& path)
{
    return IsFolder(fs::path(path) / "cur") && IsFolder(fs::path(path) / "new");
}

TEmail ReadMessageFile(const TReadOnlyFile& file)
{
    TFirstRecord first;
    const TFileBytes bytes(file);
    TLineScanner scanner(first, bytes, MaxHeaderValue);
    const int64_t size = file.Size();
    std::vector<char> buffer(kHeaderChunk);
    // Only the header block is needed: the body is read when the message is.
    for (int64_t at = 0; at < size && (at == 0 || scanner.InHeaderBlock());) {
        const size_t n = file.ReadAt(at, buffer.data(), buffer.size());
        if (n == 0)
            break;
        if (at == 0) {
            // Some programs save a message with a separator line before it: that starts it then.
            const std::string_view start(buffer.data(), n);
            if (!IsSeparatorLine(start.substr(0, start.find('\n') + 1)))
                scanner.StartHeaderBlock();
        }
        scanner.Block(buffer.data(), n);
        at += static_cast<int64_t>(n);
    }
    scanner.Finish(TLastLine::Keep);
    TEmail email = first.Email.value_or(TEmail {});
    email.MessageStart = 0;
    email.MessageEnd = size;
    if (email.BodyStart > size)
        email.BodyStart = 0;
    return email;
}

TMessageFolderIndex ReadMessageFolder(const std::string& folder, IProgress* progress)
{
    TMessageFolderIndex index;
    index.Folder = folder;
    std::vector<std::string> names;
    for (const char* sub : { "cur", "new" }) {
        std::error_code error;
        fs::directory_iterator it(fs::path(folder) / sub, error);
        if (error)
            throw EFOpenError((fs::path(folder) / sub).string(), error.message());
        for (const fs::directory_entry& entry : it) {
            const std::string name = entry.path().filename().string();
            std::error_code typeError;
            if (!name.starts_with(".") && entry.is_regular_file(typeError) && !entry.is_symlink(typeError))
                names.push_back(std::string(sub) + "/" + name);
        }
    }
    // By name: Thunderbird and maildir programs start a message file's name with the time it
    // arrived, so that is about the order it came in; cur/ before new/ for the same name.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::pair(a.substr(4), a) < std::pair(b.substr(4), b);
    });
    for (const std::string& name : names) {
        if (progress && progress->Cancelled()) {
            index.Cancelled = true;
            break;
        }
        const std::string path = (fs::path(folder) / name).string();
        try {
            const TReadOnlyFile file(path);
            index.Emails.push_back(ReadMessageFile(file));
            index.Files.push_back(name);
            index.Identities.push_back(file.Identity());
        } catch (const EFileError& e) {
            index.NotRead.push_back(e.what());
        }
    }
    return index;
}

} // namespace quillmend
