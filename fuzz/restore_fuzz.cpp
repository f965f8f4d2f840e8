// A restore writes each message with its deleted flags cleared and "MSG_FLAG_EXPUNGED" replaced:
// the same bytes at any block size, edited only within the message; a restore of all of them
// into one new mail file (messages that follow one another copied as one stretch, within the
// kernel or read and written) gives the bytes the copier writes of each, one after another.
#include "fuzzcheck.h"
#include "fuzzfile.h"
#include "mailbox/emailparser.h"
#include "mailbox/restore.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <unistd.h>

using namespace quillmend;

namespace {

// The bytes the copier writes of email with edits, blockSize at a time.
std::string Copied(const TMessageCopier& copier, const TReadOnlyFile& file, const TEmail& email,
    const std::vector<TByteEdit>& edits, size_t blockSize)
{
    static const std::string target = "/tmp/quillmend-fuzz-" + std::to_string(::getpid()) + ".out";
    {
        TAtomicFileWriter writer(target, false);
        copier.Write(file, email, writer, edits, blockSize);
        writer.Commit();
    }
    std::string bytes(static_cast<size_t>(email.MessageEnd - email.MessageStart) + 1, '\0');
    const TReadOnlyFile written(target);
    bytes.resize(written.ReadAt(0, bytes.data(), bytes.size()));
    std::filesystem::remove(target);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the block size; the rest is the mail file.
    const size_t block = 1 + data[0] % 64;
    const std::string& path = WriteFuzzFile(data + 1, size - 1);
    const TReadOnlyFile file(path);
    const TEmailArray emails = TEmailParser().ParseFile(file);
    static const TMessageCopier copier;
    for (size_t i = 0; i < emails.size() && i < 4; ++i) {
        const std::vector<TByteEdit> edits = UndeleteEdits(file, emails[i]);
        const std::string whole = Copied(copier, file, emails[i], edits, ExportBlockSize);
        Require(Copied(copier, file, emails[i], edits, block) == whole);
        // Only the flags' digits change, only where the index read them.
        for (const TByteEdit& edit : edits)
            Require(edit.Offset > emails[i].MessageStart && edit.Offset < emails[i].MessageEnd);
    }
    std::vector<size_t> nums;
    std::string expected;
    for (size_t i = 0; i < emails.size() && i < 8; ++i) {
        const TEmail& email = emails[i];
        if (email.Fragment)
            continue;
        nums.push_back(i);
        const std::string bytes = Copied(copier, file, email, UndeleteEdits(file, email), ExportBlockSize);
        expected += bytes;
        // A message without a line end at its end gets the separator line's.
        if (!bytes.empty() && bytes.back() != '\n') {
            const std::string first = bytes.substr(0, bytes.find('\n') + 1);
            expected += first.size() >= 2 && first[first.size() - 2] == '\r' ? "\r\n" : "\n";
        }
    }
    if (nums.empty())
        return 0;
    static const std::string folder = "/tmp/quillmend-fuzz-" + std::to_string(::getpid()) + ".d";
    std::filesystem::create_directories(folder);
    for (const bool refused : { false, true }) {
        TReadOnlyFile source(path);
        if (refused)
            source.RefuseKernelCopy(EXDEV);
        const TRestoreResult restored
            = RestoreMessages(source, emails, nums, folder + "/Restored", nullptr, [](int) { return 0; });
        Require(restored.Failures.empty() && restored.Written == nums.size());
        const TReadOnlyFile written(restored.File.Path);
        std::string bytes(expected.size() + 1, '\0');
        bytes.resize(written.ReadAt(0, bytes.data(), bytes.size()));
        std::filesystem::remove(restored.File.Path);
        Require(bytes == expected);
    }
    return 0;
}
