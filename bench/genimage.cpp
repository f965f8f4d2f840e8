// Writes a disk image for the carving benchmark: random bytes (a filled disk, not a sparse
// file) with messages of a mail file scattered among them, each at a 4 KiB block start and
// followed by NUL bytes to its block's end as a file's last block; every fifth message is
// written twice, as the old and the new file of a compaction leave it. With --files every other
// message is written as a file of its own (a file-per-message folder's: no separator line).
// The hostile images are text only: COUNT records under one Message-ID, each another version
// (--versions), or COUNT records each another message (--dense), each record SPACING bytes
// (512 unless given; down to 64, where a record is a separator line, a Message-ID and a line).
//
//   bench_genimage OUTPUT SIZE_MIB MAILFILE MESSAGES [SEED] [--files]
//   bench_genimage --versions|--dense OUTPUT COUNT [SPACING]
#include "mailbox/emailparser.h"
#include "platform/fileio.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quillmend;

namespace {

constexpr int64_t kBlock = 4096;

class TWriter {
public:
    TWriter(std::FILE* out, uint64_t seed)
        : FOut(out)
        , FState(seed | 1)
    {
    }
    void Garbage(int64_t len)
    {
        char chunk[1 << 16];
        while (len > 0) {
            const size_t n = static_cast<size_t>(std::min<int64_t>(len, sizeof chunk));
            for (size_t i = 0; i < n; i += 8) {
                FState ^= FState << 13;
                FState ^= FState >> 7;
                FState ^= FState << 17;
                std::memcpy(chunk + i, &FState, std::min<size_t>(8, n - i));
            }
            Write(chunk, n);
            len -= static_cast<int64_t>(n);
        }
    }
    // The message, then NUL bytes to the end of its block.
    void File(const std::string& bytes)
    {
        Write(bytes.data(), bytes.size());
        const std::string fill(static_cast<size_t>((kBlock - Written % kBlock) % kBlock), '\0');
        Write(fill.data(), fill.size());
    }
    uint64_t Next()
    {
        FState ^= FState << 13;
        FState ^= FState >> 7;
        FState ^= FState << 17;
        return FState;
    }
    int64_t Written = 0;

private:
    void Write(const char* p, size_t n)
    {
        if (std::fwrite(p, 1, n, FOut) != n)
            throw std::runtime_error("write failed");
        Written += static_cast<int64_t>(n);
    }
    std::FILE* FOut;
    uint64_t FState;
};

// A record of exactly size bytes: separator line, header block, body filled up with text; below
// 128 bytes only a Message-ID in the header block (short of size when that does not fit).
std::string HostileRecord(bool sameId, long n, size_t size)
{
    const std::string number = std::to_string(n);
    std::string record;
    if (size >= 128) {
        const std::string id = sameId ? "<draft@example.org>" : "<m" + number + "@example.org>";
        record = "From - Mon Jan 01 00:00:00 2024\r\nFrom: ann@example.org\r\nSubject: record " + number
            + "\r\nMessage-ID: " + id + "\r\n\r\nversion " + number + " ";
    } else {
        record
            = "From - \r\nMessage-ID: " + std::string(sameId ? "<d@e>" : "<m" + number + "@e>") + "\r\n\r\n" + number;
    }
    record.resize(std::max(record.size() + 1, size - 2), 'x');
    return record + "\r\n";
}

int Hostile(const std::string& mode, const char* output, long count, size_t size)
{
    std::FILE* out = std::fopen(output, "wb");
    if (!out)
        return 1;
    std::string chunk;
    for (long n = 0; n < count; ++n) {
        chunk += HostileRecord(mode == "--versions", n, size);
        if (chunk.size() >= (size_t { 1 } << 20) || n + 1 == count) {
            if (std::fwrite(chunk.data(), 1, chunk.size(), out) != chunk.size())
                return 1;
            chunk.clear();
        }
    }
    std::fclose(out);
    std::printf("%s: %ld records of %zu bytes (%s)\n", output, count, size, mode.c_str() + 2);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if ((argc == 4 || argc == 5) && (std::string(argv[1]) == "--versions" || std::string(argv[1]) == "--dense"))
        return Hostile(argv[1], argv[2], std::atol(argv[3]),
            std::max<size_t>(64, argc == 5 ? std::strtoul(argv[4], nullptr, 10) : 512));
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s OUTPUT SIZE_MIB MAILFILE MESSAGES [SEED]\n", argv[0]);
        return 2;
    }
    try {
        const int64_t size = std::atoll(argv[2]) << 20;
        const TReadOnlyFile mail(argv[3]);
        TEmailArray emails = TEmailParser().ParseFile(mail);
        while (emails.size() > static_cast<size_t>(std::atoll(argv[4])))
            emails.pop_back();
        const bool asFiles = argc > 6 && std::string(argv[6]) == "--files";
        std::vector<std::string> files;
        for (size_t i = 0; i < emails.size(); ++i)
            for (int copy = 0; copy < (i % 5 == 0 ? 2 : 1); ++copy) {
                std::string bytes
                    = mail.ReadRange(emails[i].MessageStart, emails[i].MessageEnd - emails[i].MessageStart);
                if (asFiles && i % 2 == 1)
                    bytes.erase(0, bytes.find('\n') + 1); // a file of its own starts with its header block
                files.push_back(std::move(bytes));
            }
        std::FILE* out = std::fopen(argv[1], "wb");
        if (!out)
            throw std::runtime_error(std::string("cannot create ") + argv[1]);
        TWriter writer(out, argc > 5 ? std::strtoull(argv[5], nullptr, 10) : 1);
        // One slot per file, the file at a random block of its slot.
        const int64_t slot = size / static_cast<int64_t>(files.size() + 1) / kBlock * kBlock;
        for (size_t i = 0; i < files.size(); ++i) {
            const int64_t slotEnd = static_cast<int64_t>(i + 1) * slot;
            const int64_t room = std::max<int64_t>(0, slotEnd - writer.Written - static_cast<int64_t>(files[i].size()));
            writer.Garbage(static_cast<int64_t>(writer.Next() % static_cast<uint64_t>(room / kBlock + 1)) * kBlock);
            writer.File(files[i]);
            writer.Garbage(std::max<int64_t>(0, slotEnd - writer.Written));
        }
        writer.Garbage(size - writer.Written);
        std::fclose(out);
        std::printf("%s: %lld bytes, %zu messages, %zu files\n", argv[1], static_cast<long long>(writer.Written),
            emails.size(), files.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
