// A restore writes each message with its deleted flags cleared and "MSG_FLAG_EXPUNGED" replaced:
// the same bytes at any block size, edited only within the message.
#include "fuzzcheck.h"
#include "fuzzfile.h"
#include "mailbox/emailparser.h"
#include "mailbox/restore.h"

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
    return 0;
}
