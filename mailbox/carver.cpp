#include "mailbox/carver.h"

#include "mailbox/digester.h"
#include "mailbox/headergrammar.h"
#include "mailbox/linescanner.h"
#include "platform/fileio.h"
#include "platform/messagecatalog.h"
#include "platform/scratchfile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace quillmend {

namespace {

using TDigest = TCarver::TDigest;
using TDigestHash = TCarver::TDigestHash;

constexpr size_t kNone = static_cast<size_t>(-1);
// What a copy's key reads of a header block at most: enough for any real header block.
constexpr size_t kMaxKeyedHeader = size_t { 256 } << 10;
constexpr size_t kKeyChunk = size_t { 1 } << 20;
// Copies are compared with at most this many rows of one identity (versions of a message).
constexpr size_t kMaxPrefixChecks = 16;
// A failed block is read again in pieces of this size, and a failed piece sector by sector:
// the sectors around a bad one are kept without reading a whole block a sector at a time.
constexpr size_t kRetryPiece = size_t { 64 } << 10;

// What finds a message's copies.
struct TCopyKey {
    TDigest Identity; // the Message-ID, else the header block
    bool HasId = false;
    TDigest Key; // Identity and the body without its closing line ends
    TDigest RawBody; // the body's bytes as they are, to compare with longer copies
    int64_t RawBodyLength = 0;
};

// Reads the source so that a bad sector costs only itself: a block that fails is read again in
// pieces, a piece that fails sector by sector, and an unreadable sector reads as NUL bytes
// (never text) and is noted.
class TSectorReader {
public:
    TSectorReader(const ICarveSource& source, std::vector<TByteRange>& unreadable)
        : FSource(source)
        , FUnreadable(unreadable)
    {
    }

    // Reads [offset, offset + len) up to the end of the source; the count read.
    size_t Read(int64_t offset, char* buffer, size_t len, bool note) const
    {
        int error = 0;
        const size_t n = FSource.Read(offset, buffer, len, error);
        if (n == len || error == 0)
            return n;
        return n + ReadPieces(offset + static_cast<int64_t>(n), buffer + n, len - n, kRetryPiece, note);
    }

private:
    // Reads in pieces aligned to their size, so that retries line up with sectors.
    size_t ReadPieces(int64_t offset, char* buffer, size_t len, size_t piece, bool note) const
    {
        size_t done = 0;
        while (done < len) {
            const int64_t at = offset + static_cast<int64_t>(done);
            const size_t want = std::min(len - done, piece - static_cast<size_t>(at % static_cast<int64_t>(piece)));
            int error = 0;
            const size_t n = FSource.Read(at, buffer + done, want, error);
            done += n;
            if (n == want)
                continue;
            if (error == 0)
                return done; // the end of the source
            const int64_t failedAt = at + static_cast<int64_t>(n);
            const size_t rest = want - n;
            if (piece > TCarver::SectorSize) {
                const size_t got = ReadPieces(failedAt, buffer + done, rest, TCarver::SectorSize, note);
                done += got;
                if (got < rest)
                    return done;
                continue;
            }
            // One sector (or what of it failed): unreadable.
            std::memset(buffer + done, 0, rest);
            if (note)
                Note(failedAt, static_cast<int64_t>(rest));
            done += rest;
        }
        return done;
    }

    void Note(int64_t start, int64_t length) const
    {
        if (!FUnreadable.empty() && FUnreadable.back().Start + FUnreadable.back().Length == start)
            FUnreadable.back().Length += length;
        else
            FUnreadable.push_back({ start, length });
    }

    const ICarveSource& FSource;
    std::vector<TByteRange>& FUnreadable;
};

// The bytes of the block in hand straight from memory, anything else read again.
class TWindowBytes : public IByteSource {
public:
    explicit TWindowBytes(const TSectorReader& reader)
        : FReader(reader)
    {
    }
    void SetWindow(int64_t offset, const char* data, size_t len)
    {
        FOffset = offset;
        FData = data;
        FLength = len;
    }
    size_t ReadAt(int64_t offset, char* buffer, size_t len) const override
    {
        if (InWindow(offset, len)) {
            std::memcpy(buffer, FData + (offset - FOffset), len);
            return len;
        }
        return FReader.Read(offset, buffer, len, false);
    }
    // The bytes in place when the window holds them, else read into scratch (short at the end
    // of the source). Valid until scratch or the window changes.
    std::string_view View(int64_t offset, size_t len, std::string& scratch) const
    {
        if (InWindow(offset, len))
            return { FData + (offset - FOffset), len };
        scratch.resize(len);
        scratch.resize(FReader.Read(offset, scratch.data(), len, false));
        return scratch;
    }

private:
    bool InWindow(int64_t offset, size_t len) const
    {
        return offset >= FOffset && offset + static_cast<int64_t>(len) <= FOffset + static_cast<int64_t>(FLength);
    }

private:
    const TSectorReader& FReader;
    int64_t FOffset = 0;
    const char* FData = nullptr;
    size_t FLength = 0;
};

std::string_view Trimmed(std::string_view s)
{
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") + 1 - first);
}

// Reads header lines (after the separator line, when the record has one): the first
// Message-ID, and a digest of every line except Thunderbird's status lines, which a compaction
// may rewrite. Line ends do not count.
void KeyHeaderBlock(std::string_view block, bool separatorLine, TCopyKey& key)
{
    TDigester digest;
    std::string id;
    bool skipping = false; // inside a header that does not count (folded lines too)
    bool inId = false;
    size_t p = 0;
    if (separatorLine) {
        p = block.find('\n');
        p = p == std::string_view::npos ? block.size() : p + 1;
    }
    while (p < block.size()) {
        size_t lf = block.find('\n', p);
        if (lf == std::string_view::npos)
            lf = block.size();
        std::string_view line = block.substr(p, lf - p);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        p = lf + 1;
        const bool folded = !line.empty() && (line[0] == ' ' || line[0] == '\t');
        if (!folded) {
            const THeaderName header = HeaderLineName(line);
            skipping = header == THeaderName::MozillaStatus || header == THeaderName::MozillaStatus2
                || header == THeaderName::MozillaKeys;
            inId = !key.HasId && header == THeaderName::MessageId;
            if (inId) {
                key.HasId = true;
                line.remove_prefix(std::string_view("Message-ID:").size());
            }
        }
        if (inId && id.size() < TCarver::MaxCarvedValue)
            id.append(line.substr(0, TCarver::MaxCarvedValue));
        if (!skipping) {
            digest.Add(line);
            digest.Add("\n", 1);
        }
    }
    const std::string_view value = Trimmed(id);
    key.HasId = !value.empty();
    TDigester identity;
    if (key.HasId) {
        identity.Add("I", 1);
        identity.Add(value);
        key.Identity = identity.Finish();
    } else {
        const TDigest header = digest.Finish();
        identity.Add("H", 1);
        identity.Add(reinterpret_cast<const char*>(&header), sizeof header);
        key.Identity = identity.Finish();
    }
}

// The offset after the body's last byte other than CR or LF.
int64_t EndWithoutLineEnds(const TWindowBytes& bytes, int64_t start, int64_t end, std::string& scratch)
{
    while (end > start) {
        const int64_t from = std::max<int64_t>(start, end - 4096);
        const std::string_view chunk = bytes.View(from, static_cast<size_t>(end - from), scratch);
        const size_t n = chunk.size();
        if (n < static_cast<size_t>(end - from))
            return end; // beyond the source: keep it
        for (size_t i = n; i-- > 0;)
            if (chunk[i] != '\r' && chunk[i] != '\n')
                return from + static_cast<int64_t>(i) + 1;
        end = from;
    }
    return start;
}

// The digest of length bytes at start; std::nullopt when they cannot all be read.
std::optional<TDigest> DigestRange(const TWindowBytes& bytes, int64_t start, int64_t length, std::string& scratch)
{
    TDigester digest;
    for (int64_t done = 0; done < length;) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(length - done, kKeyChunk));
        const std::string_view chunk = bytes.View(start + done, want, scratch);
        if (chunk.size() != want)
            return std::nullopt;
        digest.Add(chunk);
        done += static_cast<int64_t>(want);
    }
    return digest.Finish();
}

TCopyKey KeyOf(const TWindowBytes& bytes, const TEmail& email, std::string& scratch, bool separatorLine = true)
{
    TCopyKey key;
    const int64_t headerEnd = email.BodyStart > 0 ? email.BodyStart : email.MessageEnd;
    KeyHeaderBlock(
        bytes.View(email.MessageStart,
            static_cast<size_t>(std::min<int64_t>(headerEnd - email.MessageStart, kMaxKeyedHeader)), scratch),
        separatorLine, key);

    const int64_t bodyStart = headerEnd;
    key.RawBodyLength = email.MessageEnd - bodyStart;
    const int64_t trimmedEnd = EndWithoutLineEnds(bytes, bodyStart, email.MessageEnd, scratch);
    // One pass: the body without its closing line ends is a prefix of the body as it is.
    TDigester raw;
    std::optional<TDigest> body;
    if (trimmedEnd == bodyStart)
        body = raw.Finish();
    for (int64_t at = bodyStart; at < email.MessageEnd;) {
        const int64_t stop = at < trimmedEnd ? trimmedEnd : email.MessageEnd;
        const std::string_view chunk
            = bytes.View(at, static_cast<size_t>(std::min<int64_t>(stop - at, kKeyChunk)), scratch);
        if (chunk.empty())
            break;
        raw.Add(chunk);
        at += static_cast<int64_t>(chunk.size());
        if (at == trimmedEnd)
            body = raw.Finish();
    }
    if (!body)
        body = raw.Finish(); // empty, or shorter on the source than its record
    key.RawBody = raw.Finish();
    TDigester whole;
    whole.Add(reinterpret_cast<const char*>(&key.Identity), sizeof key.Identity);
    whole.Add(reinterpret_cast<const char*>(&*body), sizeof *body);
    key.Key = whole.Finish();
    return key;
}

// What the temporary files of one scan share: how long each may grow (tests), and why the
// temporary folder refused a write (full, or not writable). From the first refusal on, every
// table and the list stay in memory: a find is never dropped for want of room on the disk.
struct TSpill {
    int64_t Room = -1;
    std::string Refused;
};

// An array of plain records whose first inMemory elements are held in memory and the rest in an
// unnamed temporary file, read and written a page at a time through a few pages held in memory
// (a page changed is written back when another takes its place): a hostile image's millions of
// records cost the index a bounded amount of memory, and records read or written in order cost
// one system call a page. Elements never written read as zero bytes.
template <class T, size_t PageBytes = 4096> class TSpilledArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    // Pages of about PageBytes; a small bound in memory (tests) keeps few of them.
    static constexpr size_t kPerPage = std::max<size_t>(1, PageBytes / sizeof(T));
    static constexpr size_t kMaxPages = 32;

    TSpilledArray(size_t inMemory, std::shared_ptr<TSpill> spill)
        : FInMemory(inMemory)
        , FSpill(std::move(spill))
        , FPageCount(std::clamp<size_t>(inMemory / kPerPage / 8, 1, kMaxPages))
    {
    }
    size_t Size() const { return FSize; }
    T Get(size_t i) const
    {
        if (i >= FInMemory)
            if (const T* p = Element(i, false))
                return *p;
        return FMemory[i];
    }
    void Set(size_t i, const T& value)
    {
        if (i >= FInMemory)
            if (T* p = Element(i, true)) {
                *p = value;
                return;
            }
        FMemory[i] = value;
    }
    void PushBack(const T& value)
    {
        if (FSize < FInMemory) {
            FMemory.push_back(value);
            ++FSize;
            return;
        }
        ++FSize;
        Set(FSize - 1, value);
    }
    // n elements, all zero bytes.
    void ResizeZeroed(size_t n)
    {
        FMemory.assign(std::min(n, FInMemory), T {});
        FPages.clear();
        FFile.reset();
        FSize = n;
    }
    // Elements [first, first + n) into out.
    void Read(size_t first, size_t n, T* out) const
    {
        for (size_t k = 0; k < n; ++k)
            out[k] = Get(first + k);
    }

private:
    struct TPage {
        size_t Number = kNone; // which page of the file it holds
        bool Dirty = false; // changed since it was read
        uint64_t Used = 0; // when it was asked last
        std::vector<T> Data;
    };
    static constexpr size_t kPageBytes = kPerPage * sizeof(T);

    static int64_t Offset(size_t page) { return static_cast<int64_t>(page * kPageBytes); }

    // Element i past the bound, in its page; null when the array came into memory meanwhile (the
    // temporary folder refused a page written back).
    T* Element(size_t i, bool change) const
    {
        const size_t k = i - FInMemory;
        const size_t number = k / kPerPage;
        TPage* page = FLast < FPages.size() && FPages[FLast].Number == number ? &FPages[FLast] : Load(number);
        if (!page)
            return nullptr;
        page->Dirty = page->Dirty || change;
        return &page->Data[k % kPerPage];
    }

    TPage* Load(size_t number) const
    {
        size_t j = 0;
        for (; j < FPages.size(); ++j)
            if (FPages[j].Number == number)
                break;
        if (j == FPages.size()) {
            if (FPages.size() < FPageCount) {
                FPages.emplace_back();
                FPages.back().Data.resize(kPerPage);
            } else {
                // The page asked longest ago makes room.
                j = 0;
                for (size_t o = 1; o < FPages.size(); ++o)
                    if (FPages[o].Used < FPages[j].Used)
                        j = o;
                if (FPages[j].Dirty && !WriteBack(FPages[j]))
                    return nullptr;
            }
            TPage& page = FPages[j];
            page.Number = number;
            page.Dirty = false;
            if (FFile)
                FFile->ReadAt(Offset(number), page.Data.data(), kPageBytes);
            else
                std::fill(page.Data.begin(), page.Data.end(), T {});
        }
        FPages[j].Used = ++FClock;
        FLast = j;
        return &FPages[j];
    }

    // Writes a page to the file; false when the temporary folder refuses it: then every element
    // is held in memory from now on.
    bool WriteBack(TPage& page) const
    {
        if (FSpill->Refused.empty())
            try {
                if (!FFile)
                    FFile = std::make_unique<TScratchFile>(FSpill->Room);
                FFile->WriteAt(Offset(page.Number), page.Data.data(), kPageBytes);
                page.Dirty = false;
                return true;
            } catch (const EFileError& e) {
                FSpill->Refused = e.what();
            }
        ToMemory();
        return false;
    }

    // FMemory holds [0, FSize): the file's elements read back, the pages in memory over them.
    void ToMemory() const
    {
        const size_t held = FMemory.size();
        FMemory.resize(FSize);
        if (FFile && FSize > held)
            FFile->ReadAt(0, FMemory.data() + held, (FSize - held) * sizeof(T));
        for (const TPage& page : FPages) {
            const size_t first = FInMemory + page.Number * kPerPage;
            if (page.Number != kNone && first < FSize)
                std::copy_n(page.Data.begin(), std::min(kPerPage, FSize - first),
                    FMemory.begin() + static_cast<std::ptrdiff_t>(first));
        }
        FPages.clear();
        FFile.reset();
        FInMemory = kNone;
    }

    mutable size_t FInMemory;
    std::shared_ptr<TSpill> FSpill;
    size_t FPageCount;
    size_t FSize = 0;
    mutable std::vector<T> FMemory; // the first min(FSize, FInMemory) elements
    mutable std::vector<TPage> FPages;
    mutable size_t FLast = 0; // the page asked last
    mutable uint64_t FClock = 0;
    mutable std::unique_ptr<TScratchFile> FFile;
};

// A hash table from digests to plain values (open addressing, linear probing, at most half full)
// over a TSpilledArray: in memory up to its bound, in a temporary file past it.
template <class V> class TSpilledHash {
public:
    TSpilledHash(size_t slotsInMemory, const std::shared_ptr<TSpill>& spill)
        : FSlotsInMemory(slotsInMemory)
        , FSpill(spill)
        , FSlots(slotsInMemory, spill)
    {
        FSlots.ResizeZeroed(kFirstCapacity);
    }
    // The slot that holds key (found), or the free one where it goes.
    size_t Find(const TDigest& key, bool& found) const
    {
        const size_t mask = FSlots.Size() - 1;
        for (size_t i = TDigestHash {}(key)&mask;; i = (i + 1) & mask) {
            const TSlot slot = FSlots.Get(i);
            if (!slot.Used || slot.Key == key) {
                found = slot.Used;
                return i;
            }
        }
    }
    V Value(size_t slot) const { return FSlots.Get(slot).Value; }
    // Sets the value of the slot Find gave for key; a slot index given before is invalid after.
    void Set(size_t slot, const TDigest& key, const V& value)
    {
        const bool added = !FSlots.Get(slot).Used;
        FSlots.Set(slot, TSlot { key, value, 1 });
        if (added && ++FCount * 2 > FSlots.Size())
            Grow();
    }

private:
    struct TSlot {
        TDigest Key;
        V Value;
        uint8_t Used; // zero bytes: a free slot
    };
    static constexpr size_t kFirstCapacity = 1024;
    // Slots are read at random: small pages cost a read and a write back less.
    static constexpr size_t kPageBytes = 1024;
    static constexpr size_t kChunk = 4096;

    void Grow()
    {
        TSpilledArray<TSlot, kPageBytes> old(FSlotsInMemory, FSpill);
        std::swap(old, FSlots);
        FSlots.ResizeZeroed(old.Size() * 2);
        const size_t mask = FSlots.Size() - 1;
        std::vector<TSlot> chunk(kChunk);
        for (size_t first = 0; first < old.Size(); first += kChunk) {
            const size_t n = std::min(kChunk, old.Size() - first);
            old.Read(first, n, chunk.data());
            for (size_t k = 0; k < n; ++k) {
                if (!chunk[k].Used)
                    continue;
                size_t i = TDigestHash {}(chunk[k].Key) & mask;
                while (FSlots.Get(i).Used)
                    i = (i + 1) & mask;
                FSlots.Set(i, chunk[k]);
            }
        }
    }

    size_t FSlotsInMemory;
    std::shared_ptr<TSpill> FSpill;
    TSpilledArray<TSlot, kPageBytes> FSlots;
    size_t FCount = 0;
};

} // namespace

// Rows of the list past its bound in memory: each row a record appended to an unnamed temporary
// file (a row changed later is appended again), found through its offset. Records are appended
// through a buffer and read back through another that reads ahead when rows are read in order.
// Reads take turns (a sort reads rows from several threads); the scan writes from its own thread
// while nothing else reads.
class TCarveRowFile {
public:
    // Throws EFCreateError when the temporary folder refuses the file; Append and Put throw
    // EWriteError when it refuses a row (the rows before it stay readable).
    TCarveRowFile(const std::shared_ptr<TSpill>& spill, size_t bufferBytes)
        : FFile(spill->Room)
        , FOffsets(TCarver::IndexRowsInMemory, spill)
        , FBufferBytes(bufferBytes)
    {
    }
    size_t Size() const { return FOffsets.Size(); }
    void Append(const TEmail& email, const TCarveInfo& info) { FOffsets.PushBack(Write(email, info)); }
    void Put(size_t row, const TEmail& email, const TCarveInfo& info) { FOffsets.Set(row, Write(email, info)); }
    void Get(size_t row, TEmail& email, TCarveInfo& info) const
    {
        const std::lock_guard<std::mutex> reading(FReading);
        const std::string_view record = Record(FOffsets.Get(row));
        size_t p = 0;
        const auto take = [&](void* out, size_t n) {
            std::memcpy(out, record.data() + p, n);
            p += n;
        };
        TFixed fixed;
        take(&fixed, sizeof fixed);
        email = TEmail {};
        for (std::string* value : { &email.From, &email.To, &email.Subject, &email.Date }) {
            uint32_t n = 0;
            take(&n, sizeof n);
            value->assign(record.data() + p, n);
            p += n;
        }
        email.MessageStart = fixed.MessageStart;
        email.BodyStart = fixed.BodyStart;
        email.MessageEnd = fixed.MessageEnd;
        email.Digest = fixed.Digest;
        if (fixed.HasStatus & 1)
            email.MozillaStatus = fixed.Status;
        if (fixed.HasStatus & 2)
            email.MozillaStatus2 = fixed.Status2;
        email.ValuesCut = fixed.ValuesCut;
        email.Fragment = fixed.Fragment;
        info = fixed.Info;
    }

private:
    struct TFixed {
        int64_t MessageStart, BodyStart, MessageEnd;
        uint64_t Digest;
        uint32_t Status, Status2;
        uint8_t HasStatus, ValuesCut, Fragment;
        TCarveInfo Info;
    };
    static constexpr size_t kReadAhead = size_t { 32 } << 10;
    static constexpr size_t kReadGuess = 512;

    int64_t Write(const TEmail& email, const TCarveInfo& info)
    {
        size_t length = sizeof(TFixed);
        for (const std::string* value : { &email.From, &email.To, &email.Subject, &email.Date })
            length += sizeof(uint32_t) + value->size();
        if (!FTail.empty() && FTail.size() + sizeof(uint32_t) + length > FBufferBytes)
            Flush();
        const int64_t at = FTailStart + static_cast<int64_t>(FTail.size());
        TFixed fixed {};
        fixed.MessageStart = email.MessageStart;
        fixed.BodyStart = email.BodyStart;
        fixed.MessageEnd = email.MessageEnd;
        fixed.Digest = email.Digest;
        fixed.Status = email.MozillaStatus.value_or(0);
        fixed.Status2 = email.MozillaStatus2.value_or(0);
        fixed.HasStatus = static_cast<uint8_t>((email.MozillaStatus ? 1 : 0) | (email.MozillaStatus2 ? 2 : 0));
        fixed.ValuesCut = email.ValuesCut;
        fixed.Fragment = email.Fragment;
        fixed.Info = info;
        const auto length32 = static_cast<uint32_t>(length);
        FTail.append(reinterpret_cast<const char*>(&length32), sizeof length32);
        FTail.append(reinterpret_cast<const char*>(&fixed), sizeof fixed);
        for (const std::string* value : { &email.From, &email.To, &email.Subject, &email.Date }) {
            const auto n = static_cast<uint32_t>(value->size());
            FTail.append(reinterpret_cast<const char*>(&n), sizeof n);
            FTail.append(*value);
        }
        return at;
    }

    // Writes the buffered records; they stay buffered when the temporary folder refuses them.
    void Flush()
    {
        FFile.WriteAt(FTailStart, FTail.data(), FTail.size());
        FTailStart += static_cast<int64_t>(FTail.size());
        FTail.clear();
    }

    // The bytes of the record at offset at, after its length.
    std::string_view Record(int64_t at) const
    {
        uint32_t length = 0;
        if (at >= FTailStart) {
            const char* p = FTail.data() + (at - FTailStart);
            std::memcpy(&length, p, sizeof length);
            return { p + sizeof length, length };
        }
        // A row read right after one read before reads ahead in that row's buffer; any other
        // reads about itself, in the buffer asked longest ago. Readers that go through rows in
        // order (the threads of a sort, each its own run of rows) each keep a buffer of their own.
        TReadBuffer* buffer = nullptr;
        for (TReadBuffer& b : FReads)
            if (b.End == at) {
                buffer = &b;
                break;
            }
        const bool next = buffer != nullptr;
        for (size_t i = 0; !buffer && i < FReads.size(); ++i)
            if (Holds(FReads[i], at, sizeof length))
                buffer = &FReads[i];
        if (!buffer)
            buffer = &*std::min_element(FReads.begin(), FReads.end(),
                [](const TReadBuffer& a, const TReadBuffer& b) { return a.Used < b.Used; });
        const size_t ahead = next ? kReadAhead : kReadGuess;
        if (!Holds(*buffer, at, sizeof length))
            Fill(*buffer, at, ahead);
        std::memcpy(&length, buffer->Bytes.data() + (at - buffer->Start), sizeof length);
        if (!Holds(*buffer, at, sizeof length + length))
            Fill(*buffer, at, std::max<size_t>(ahead, sizeof length + length));
        buffer->End = at + static_cast<int64_t>(sizeof length + length);
        buffer->Used = ++FReadClock;
        return { buffer->Bytes.data() + (at - buffer->Start) + sizeof length, length };
    }

    // Bytes of the file read back: those from Start on.
    struct TReadBuffer {
        std::string Bytes;
        int64_t Start = 0;
        int64_t End = -1; // where the row read last from it ends
        uint64_t Used = 0; // when it was read from last
    };
    static constexpr size_t kReadBuffers = 8;

    static bool Holds(const TReadBuffer& buffer, int64_t at, size_t n)
    {
        return at >= buffer.Start
            && at + static_cast<int64_t>(n) <= buffer.Start + static_cast<int64_t>(buffer.Bytes.size());
    }
    // Reads up to n written bytes at offset at into buffer.
    void Fill(TReadBuffer& buffer, int64_t at, size_t n) const
    {
        buffer.Bytes.resize(static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(n), FTailStart - at)));
        FFile.ReadAt(at, buffer.Bytes.data(), buffer.Bytes.size());
        buffer.Start = at;
    }

    TScratchFile FFile;
    TSpilledArray<int64_t> FOffsets;
    size_t FBufferBytes;
    std::string FTail; // the records from FTailStart on, not yet written
    int64_t FTailStart = 0;
    mutable std::array<TReadBuffer, kReadBuffers> FReads;
    mutable uint64_t FReadClock = 0;
    mutable std::mutex FReading; // over FReads and FOffsets' pages
};

size_t TCarveResults::Rows() const
{
    return Emails.size() + (Spilled ? Spilled->Size() : 0);
}

TEmail TCarveResults::EmailOf(size_t row) const
{
    if (row < Emails.size())
        return Emails[row];
    TEmail email;
    TCarveInfo info;
    Spilled->Get(row - Emails.size(), email, info);
    return email;
}

void TCarveResults::Read(size_t row, TEmail& email, TCarveInfo& info) const
{
    if (row < Emails.size()) {
        email = Emails[row];
        info = Info[row];
        return;
    }
    Spilled->Get(row - Emails.size(), email, info);
}

TCarveInfo TCarveResults::InfoOf(size_t row) const
{
    if (row < Info.size())
        return Info[row];
    TEmail email;
    TCarveInfo info;
    Spilled->Get(row - Emails.size(), email, info);
    return info;
}

namespace {

// The list being built: each record the scanner ends becomes a row or a copy of one.
class TCopyIndex : public IRecordSink {
public:
    TCopyIndex(TCarveResults& results, const TWindowBytes& bytes,
        const std::unordered_set<TDigest, TDigestHash>& mailFileKeys, size_t rowsInMemory, size_t listInMemory,
        const std::shared_ptr<TSpill>& spill)
        : FResults(results)
        , FBytes(bytes)
        , FMailFileKeys(mailFileKeys)
        , FListInMemory(listInMemory)
        , FSpill(spill)
        , FRows(rowsInMemory, spill)
        , FByKey(2 * rowsInMemory, spill)
        , FByIdentity(2 * rowsInMemory, spill)
    {
    }

    // Whether the text stretch being finished ends at a damaged block.
    void SetRunEndsDamaged(bool damaged) { FRunEndsDamaged = damaged; }

    void Record(TEmail&& email, const TRecordNotes& notes) override
    {
        const TCopyKey key = KeyOf(FBytes, email, FScratch, !notes.NoSeparator);
        const bool damaged = notes.AtDataEnd && FRunEndsDamaged;
        // A key is made of its identity: an identity not seen yet is a new row.
        bool identityKnown = false;
        const size_t identitySlot = FByIdentity.Find(key.Identity, identityKnown);
        size_t row = identityKnown ? RowOfKey(FByIdentity.Value(identitySlot), key.Key) : kNone;
        if (row != kNone)
            AddCopy(row, std::move(email), key, damaged, notes.ValuesCut);
        else {
            if (identityKnown)
                row = MatchPrefix(FByIdentity.Value(identitySlot).First, email, key, damaged, notes.ValuesCut);
            if (row == kNone) {
                AddRow(std::move(email), key, damaged, notes, identitySlot, identityKnown);
                return;
            }
        }
        const TCarveInfo& shown = InfoAt(row);
        if (!(notes.NoSeparator ? shown.FoundAsFile : shown.FoundInMailFileText)) {
            TCarveInfo& info = ChangeInfo(row);
            (notes.NoSeparator ? info.FoundAsFile : info.FoundInMailFileText) = true;
            Changed(row);
        }
    }

    // A spilled row changed last is written back (or, when the temporary folder refuses it, the
    // list is held in memory from now on).
    void Store()
    {
        if (!FLoaded.Dirty)
            return;
        if (FSpill->Refused.empty())
            try {
                FResults.Spilled->Put(FLoaded.Row - FResults.Emails.size(), FLoaded.Email, FLoaded.Info);
                FLoaded.Dirty = false;
                return;
            } catch (const EFileError& e) {
                FSpill->Refused = e.what();
            }
        KeepListInMemory();
    }

    // Hands the rows added or changed since the last call to progress.
    void Flush(ICarveListener* listener)
    {
        Store();
        if (!listener || (FFirstNew == FResults.Rows() && FChanged.empty()))
            return;
        TCarveBatch batch;
        batch.FirstNew = FFirstNew;
        std::sort(FChanged.begin(), FChanged.end());
        FChanged.erase(std::unique(FChanged.begin(), FChanged.end()), FChanged.end());
        batch.Changed = std::move(FChanged);
        FChanged.clear();
        FFirstNew = FResults.Rows();
        listener->Found(FResults, batch);
    }

private:
    struct TRow {
        TDigest Key;
        TDigest RawBody;
        int64_t RawBodyLength = 0;
        size_t NextSameIdentity = kNone;
    };
    struct TIdentityRows {
        size_t First = kNone;
        size_t Last = kNone;
        bool Versions = false; // it has two rows or more: all of them are marked as versions
        // Its rows' keys are in FByKey. Until then it has one row, whose key (FRows) is the
        // only one of the identity: an image of millions of messages, each once, never uses FByKey.
        bool Keyed = false;
    };
    static constexpr size_t kRowBufferBytes = size_t { 256 } << 10;

    // The row of an identity's rows that has key, or kNone.
    size_t RowOfKey(const TIdentityRows& rows, const TDigest& key) const
    {
        if (!rows.Keyed)
            return FRows.Get(rows.First).Key == key ? rows.First : kNone;
        bool known = false;
        const size_t slot = FByKey.Find(key, known);
        return known ? FByKey.Value(slot) : kNone;
    }
    // From now on the identity's rows are found by their keys in FByKey, its one row's first.
    TIdentityRows Keyed(size_t identitySlot, const TDigest& identity)
    {
        TIdentityRows rows = FByIdentity.Value(identitySlot);
        if (!rows.Keyed) {
            AddKey(FRows.Get(rows.First).Key, rows.First);
            rows.Keyed = true;
            FByIdentity.Set(identitySlot, identity, rows);
        }
        return rows;
    }

    struct TLoadedRow {
        size_t Row = kNone;
        TEmail Email;
        TCarveInfo Info;
        bool Dirty = false; // changed since it was read
    };

    // Reads a spilled row back into FLoaded (one at a time); false when the row is held in memory
    // (it may have come back there as the last one was written back).
    bool Loaded(size_t row)
    {
        if (row < FResults.Emails.size())
            return false;
        if (FLoaded.Row != row) {
            Store();
            if (row < FResults.Emails.size())
                return false;
            FResults.Spilled->Get(row - FResults.Emails.size(), FLoaded.Email, FLoaded.Info);
            FLoaded.Row = row;
        }
        return true;
    }
    TEmailView EmailAt(size_t row) { return Loaded(row) ? TEmailView(FLoaded.Email) : FResults.Emails[row]; }
    const TCarveInfo& InfoAt(size_t row) { return Loaded(row) ? FLoaded.Info : FResults.Info[row]; }
    void SetEmail(size_t row, TEmail&& email)
    {
        if (!Loaded(row)) {
            FResults.Emails.Set(row, email);
            return;
        }
        FLoaded.Dirty = true;
        FLoaded.Email = std::move(email);
    }
    TCarveInfo& ChangeInfo(size_t row)
    {
        if (!Loaded(row))
            return FResults.Info[row];
        FLoaded.Dirty = true;
        return FLoaded.Info;
    }

    // Appends a row past the list's bound to its temporary file; false when the temporary folder
    // refuses it: then the list is held in memory from now on.
    bool Spilled(const TEmail& email, const TCarveInfo& info)
    {
        if (FSpill->Refused.empty())
            try {
                if (!FResults.Spilled)
                    FResults.Spilled = std::make_shared<TCarveRowFile>(FSpill,
                        std::clamp<size_t>(
                            std::min<size_t>(FListInMemory, kRowBufferBytes) * 16, 512, kRowBufferBytes));
                FResults.Spilled->Append(email, info);
                return true;
            } catch (const EFileError& e) {
                FSpill->Refused = e.what();
            }
        KeepListInMemory();
        return false;
    }

    // The spilled rows read back after the rows in memory (the last one read with its changes):
    // every row is in memory from now on.
    void KeepListInMemory()
    {
        if (FResults.Spilled) {
            for (size_t i = 0; i < FResults.Spilled->Size(); ++i) {
                TEmail email;
                TCarveInfo info;
                FResults.Spilled->Get(i, email, info);
                FResults.Emails.push_back(std::move(email));
                FResults.Info.push_back(info);
            }
            if (FLoaded.Dirty) {
                FResults.Emails.Set(FLoaded.Row, FLoaded.Email);
                FResults.Info[FLoaded.Row] = FLoaded.Info;
            }
            FResults.Spilled.reset();
        }
        FLoaded = {};
        FListInMemory = kNone;
    }

    void Changed(size_t row)
    {
        if (row < FFirstNew)
            FChanged.push_back(row);
    }

    // A copy is better when it does not end at a damaged block, has a closed header block, is longer.
    bool Better(const TEmail& email, bool damaged, size_t row)
    {
        const TEmailView shown = EmailAt(row);
        const auto rank = [](const TEmailView& e, bool d) {
            return std::tuple(!d, e.BodyStart > 0, e.MessageEnd - e.MessageStart);
        };
        return rank(email, damaged) > rank(shown, InfoAt(row).DamagedEnd);
    }

    void Show(size_t row, TEmail&& email, const TCopyKey& key, bool damaged, bool valuesCut)
    {
        SetEmail(row, std::move(email));
        TCarveInfo& info = ChangeInfo(row);
        info.DamagedEnd = damaged;
        info.ValuesCut = valuesCut;
        TRow r = FRows.Get(row);
        if (!(r.Key == key.Key)) {
            // The row keeps its old key too: the identity's keys go to FByKey (a copy shown has
            // the row's identity, so it is known).
            bool known = false;
            if (const size_t slot = FByIdentity.Find(key.Identity, known); known)
                Keyed(slot, key.Identity);
            r.Key = key.Key;
            AddKey(key.Key, row);
            info.InMailFile = info.InMailFile || FMailFileKeys.contains(key.Key);
        }
        r.RawBody = key.RawBody;
        r.RawBodyLength = key.RawBodyLength;
        FRows.Set(row, r);
    }

    // The first row found with a key keeps it.
    void AddKey(const TDigest& key, size_t row)
    {
        bool known = false;
        const size_t slot = FByKey.Find(key, known);
        if (!known)
            FByKey.Set(slot, key, row);
    }

    void AddCopy(size_t row, TEmail&& email, const TCopyKey& key, bool damaged, bool valuesCut)
    {
        ++ChangeInfo(row).Copies;
        if (Better(email, damaged, row))
            Show(row, std::move(email), key, damaged, valuesCut);
        Changed(row);
    }

    // A copy cut at a damaged block is a copy of a row whose body starts with its body; a row
    // shown from such a copy takes a longer copy whose body starts with the row's.
    // Returns the row it is a copy of, or kNone.
    size_t MatchPrefix(size_t row, TEmail& email, const TCopyKey& key, bool damaged, bool valuesCut)
    {
        for (size_t checks = 0; row != kNone && checks < kMaxPrefixChecks;
             row = FRows.Get(row).NextSameIdentity, ++checks) {
            const TRow r = FRows.Get(row);
            const bool rowDamaged = InfoAt(row).DamagedEnd;
            if (damaged && key.RawBodyLength <= r.RawBodyLength
                && DigestRange(FBytes, BodyOf(EmailAt(row)), key.RawBodyLength, FScratch) == key.RawBody) {
                AddCopy(row, std::move(email), key, damaged, valuesCut);
                return row;
            }
            if (rowDamaged && key.RawBodyLength > r.RawBodyLength
                && DigestRange(FBytes, BodyOf(email), r.RawBodyLength, FScratch) == r.RawBody) {
                AddCopy(row, std::move(email), key, damaged, valuesCut);
                return row;
            }
        }
        return kNone;
    }

    static int64_t BodyOf(const TEmailView& email) { return email.BodyStart > 0 ? email.BodyStart : email.MessageEnd; }

    // identitySlot: where FByIdentity holds (known) or would hold the key's identity.
    size_t AddRow(TEmail&& email, const TCopyKey& key, bool damaged, const TRecordNotes& notes, size_t identitySlot,
        bool identityKnown)
    {
        const size_t row = FResults.Rows();
        TCarveInfo info;
        info.DamagedEnd = damaged;
        info.ValuesCut = notes.ValuesCut;
        info.InMailFile = FMailFileKeys.contains(key.Key);
        (notes.NoSeparator ? info.FoundAsFile : info.FoundInMailFileText) = true;
        if (key.HasId && identityKnown)
            info.Version = true; // another body under a Message-ID already listed
        if (row < FListInMemory || !Spilled(email, info)) {
            FResults.Emails.push_back(std::move(email));
            FResults.Info.push_back(info);
        }
        FRows.PushBack({ key.Key, key.RawBody, key.RawBodyLength, kNone });
        if (!identityKnown) {
            FByIdentity.Set(identitySlot, key.Identity, TIdentityRows { row, row, false, false });
            return row;
        }
        TIdentityRows rows = Keyed(identitySlot, key.Identity);
        AddKey(key.Key, row);
        TRow last = FRows.Get(rows.Last);
        last.NextSameIdentity = row;
        FRows.Set(rows.Last, last);
        rows.Last = row;
        FByIdentity.Set(identitySlot, key.Identity, rows);
        if (!key.HasId)
            return row;
        // Another body under a Message-ID already listed: every row of it is a version. Only the
        // second row has older rows to mark (the first); the rows before a third are marked
        // already, so each row is marked once however many versions come.
        if (!rows.Versions) {
            rows.Versions = true;
            FByIdentity.Set(identitySlot, key.Identity, rows);
            for (size_t r = rows.First; r != row; r = FRows.Get(r).NextSameIdentity)
                if (!InfoAt(r).Version) {
                    ChangeInfo(r).Version = true;
                    Changed(r);
                }
        }
        return row;
    }

    TCarveResults& FResults;
    const TWindowBytes& FBytes;
    std::string FScratch; // bytes read back for keys, when not in the block in hand
    const std::unordered_set<TDigest, TDigestHash>& FMailFileKeys;
    size_t FListInMemory;
    TLoadedRow FLoaded;
    std::shared_ptr<TSpill> FSpill;
    TSpilledArray<TRow> FRows; // beside FResults.Emails
    TSpilledHash<size_t> FByKey; // the row of each key
    TSpilledHash<TIdentityRows> FByIdentity; // the rows of each identity
    bool FRunEndsDamaged = false;
    size_t FFirstNew = 0;
    std::vector<size_t> FChanged;
};

// A control byte that mail text does not hold: below 0x20 except TAB, LF, FF, CR and ESC; DEL.
constexpr bool IsStrayControl(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r' && c != 0x1B) || c == 0x7F;
}

bool IsTextScalar(const char* p, size_t len)
{
    size_t stray = 0;
    for (size_t i = 0; i < len; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        if (c == 0)
            return false;
        stray += IsStrayControl(c) ? 1 : 0;
    }
    return stray * 100 <= len * TCarver::MaxControlPercent;
}

#if defined(__x86_64__)
// The same as IsTextScalar over a whole sector, 32 bytes at a time.
__attribute__((target("avx2"))) bool IsTextSectorAvx2(const char* p)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i below = _mm256_set1_epi8(0x1F);
    const __m256i del = _mm256_set1_epi8(0x7F);
    __m256i nul = zero;
    int stray = 0;
    for (size_t i = 0; i < TCarver::SectorSize; i += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        nul = _mm256_or_si256(nul, _mm256_cmpeq_epi8(v, zero));
        const __m256i control = _mm256_cmpeq_epi8(_mm256_min_epu8(v, below), v);
        const __m256i allowed = _mm256_or_si256(
            _mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\t')), _mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n'))),
            _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\f')),
                                _mm256_cmpeq_epi8(v, _mm256_set1_epi8('\r'))),
                _mm256_cmpeq_epi8(v, _mm256_set1_epi8(0x1B))));
        const __m256i strayBytes = _mm256_or_si256(_mm256_andnot_si256(allowed, control), _mm256_cmpeq_epi8(v, del));
        stray += __builtin_popcount(static_cast<unsigned>(_mm256_movemask_epi8(strayBytes)));
    }
    return _mm256_testz_si256(nul, nul)
        && static_cast<size_t>(stray) * 100 <= TCarver::SectorSize * TCarver::MaxControlPercent;
}
#endif

// A header line's name longer than this does not start a file's header block, nor a line
// longer than kMaxProbedLine: the look at each sector's start stays short in a body.
constexpr size_t kMaxProbedName = 76;
constexpr size_t kMaxProbedLine = 4096;

// Which of the names that mark the start of a message a header line's name is, as a bit.
unsigned MessageStartName(std::string_view name)
{
    static constexpr std::string_view kNames[]
        = { "From", "Date", "Message-ID", "Subject", "Received", "Return-Path", "X-Mozilla-Status" };
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (SameHeaderName(name, kNames[i]))
            return 1U << i;
    return 0;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// What the start of a text says of a header block there: one is there, none is, or the text
// ends before it could tell.
enum class TProbe { No, Yes, Cut };
TProbe ProbeHeaderBlock(std::string_view text);

} // namespace

std::string CarveKindText(const TCarveInfo& info)
{
    if (info.FoundInMailFileText && info.FoundAsFile)
        return "mail file, file";
    return info.FoundAsFile ? "file" : "mail file";
}

bool TCarver::StartsHeaderBlock(std::string_view text)
{
    return ProbeHeaderBlock(text) == TProbe::Yes;
}

namespace {

TProbe ProbeHeaderBlock(std::string_view text)
{
    int headers = 0;
    unsigned names = 0;
    for (size_t p = 0; p < text.size();) {
        const std::string_view rest = text.substr(p, kMaxProbedLine);
        size_t lineEnd = 0; // where the line's text ends, before its name was checked
        if (rest[0] == ' ' || rest[0] == '\t') {
            if (headers == 0)
                return TProbe::No; // a folded line continues a header above it
        } else if (rest[0] == '\n' || rest.starts_with("\r\n")) {
            return headers >= 3 && std::popcount(names) >= 2 ? TProbe::Yes : TProbe::No;
        } else if (rest == "\r") {
            return TProbe::Cut;
        } else {
            // A name of printable bytes starting with a letter, then its colon: most sectors of a
            // body fail here, within their first few bytes.
            if (!IsAsciiLetter(rest[0]))
                return TProbe::No;
            size_t i = 1;
            while (i < rest.size() && i <= kMaxProbedName && rest[i] > ' ' && rest[i] < 127 && rest[i] != ':')
                ++i;
            if (i == rest.size() && p + i == text.size())
                return TProbe::Cut;
            if (i >= rest.size() || rest[i] != ':')
                return TProbe::No;
            ++headers;
            names |= MessageStartName(rest.substr(0, i));
            lineEnd = i;
        }
        const size_t lf = rest.find('\n', lineEnd);
        if (std::memchr(rest.data(), '\0', std::min(lf, rest.size())) != nullptr)
            return TProbe::No; // not text: a file's padding
        if (lf == std::string_view::npos)
            return p + rest.size() == text.size() ? TProbe::Cut : TProbe::No; // cut, or a line too long
        p += lf + 1;
    }
    return TProbe::Cut;
}

} // namespace

int64_t TFileCarveSource::Size() const
{
    return FFile.Size();
}

size_t TFileCarveSource::Read(int64_t offset, char* buffer, size_t len, int& error) const
{
    return FFile.ReadAtReporting(offset, buffer, len, error);
}

TCarver::TCarver(IProgress* progress, ICarveListener* listener)
    : FProgress(progress)
    , FListener(listener)
{
}

void TCarver::SetBlockSize(size_t bytes)
{
    FBlockSize = std::max<size_t>(1, (bytes + SectorSize - 1) / SectorSize) * SectorSize;
}

bool TCarver::IsTextSector(const char* sector, size_t len)
{
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && len == SectorSize)
        return IsTextSectorAvx2(sector);
#endif
    return IsTextScalar(sector, len);
}

size_t TCarver::TextBeforeZeroFill(const char* sector, size_t len)
{
    size_t text = len;
    while (text > 0 && sector[text - 1] == '\0')
        --text;
    if (text == 0 || text == len || !IsTextScalar(sector, text))
        return 0;
    return text;
}

std::optional<std::chrono::seconds> TCarver::TimeLeft(
    std::chrono::steady_clock::duration elapsed, int64_t done, int64_t total)
{
    if (done <= 0 || total < done)
        return std::nullopt;
    const double seconds = std::chrono::duration<double>(elapsed).count() * static_cast<double>(total - done)
        / static_cast<double>(done);
    return std::chrono::seconds(static_cast<int64_t>(std::ceil(seconds)));
}

std::string TCarver::TimeLeftLabel(std::optional<std::chrono::seconds> left)
{
    if (!left)
        return Tr(QT_TRANSLATE_NOOP("quillmend-cli", "Looking for mail ......"));
    if (left->count() >= 60)
        return TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "Looking for mail: about %n min left"),
            "Looking for mail: about %n min left", (left->count() + 59) / 60);
    return TrN(QT_TRANSLATE_N_NOOP("quillmend-cli", "Looking for mail: about %n s left"),
        "Looking for mail: about %n s left", left->count());
}

void TCarver::AddMailFile(const std::string& fileName)
{
    const TReadOnlyFile file(fileName);
    const TFileCarveSource source(file);
    std::vector<TByteRange> unreadable;
    const TSectorReader reader(source, unreadable);
    const TWindowBytes bytes(reader);
    std::string scratch;
    for (const TEmail& email : TEmailParser().ParseFile(file))
        FMailFileKeys.insert(KeyOf(bytes, email, scratch).Key);
}

TCarveResults TCarver::Carve(const std::string& fileName)
{
    const TReadOnlyFile file(fileName, TDiskOrImage {});
    return Carve(TFileCarveSource(file));
}

TCarveResults TCarver::Carve(const ICarveSource& source)
{
    TJobProgress progress(FProgress, TimeLeftLabel(std::nullopt), 100, FProgressInterval);
    TCarveResults results;
    const int64_t size = source.Size();
    const TSectorReader reader(source, results.Unreadable);
    TWindowBytes bytes(reader);
    const auto spill = std::make_shared<TSpill>();
    spill->Room = FScratchRoom;
    TCopyIndex index(results, bytes, FMailFileKeys, FIndexRowsInMemory, FRowsInMemory, spill);
    TLineScanner scanner(index, bytes, MaxCarvedValue);
    const auto started = std::chrono::steady_clock::now();
    const auto showProgress = [&](int64_t offset) {
        if (FProgress)
            progress.Label(TimeLeftLabel(TimeLeft(std::chrono::steady_clock::now() - started, offset, size)));
        index.Flush(FListener);
        progress.Show(TEmailParser::ProgressPercent(offset, size));
    };
    showProgress(0);

    bool inRun = false; // a stretch of text is open: the scanner has its bytes up to here
    const auto endRun = [&](bool damaged) {
        index.SetRunEndsDamaged(damaged);
        scanner.Finish(TLastLine::Drop);
        inRun = false;
    };
    std::vector<char> buffer(FBlockSize);
    char* const buf = buffer.data();
    int64_t offset = 0;
    size_t n = 0; // bytes in buf
    size_t runStart = 0; // where in buf the open stretch's bytes not yet handed over start
    std::string probeScratch;
    // At the start of sector s (text, or textLen bytes of text before a file's NUL padding):
    // opens the stretch, and starts a file's record when a header block starts there that is
    // not part of a record already open.
    const auto startSector = [&](size_t s, size_t textLen) {
        // Text sectors run on in the block in hand; a file's last sector ends at its padding.
        const bool runsOn = textLen == SectorSize;
        const std::string_view text(buf + s, std::min(runsOn ? n - s : textLen, MaxFileHeaderBlock));
        TProbe probe = ProbeHeaderBlock(text);
        // A header block cut by the block's end is read again from the source.
        if (probe == TProbe::Cut && runsOn && text.size() < MaxFileHeaderBlock)
            probe = ProbeHeaderBlock(bytes.View(offset + static_cast<int64_t>(s), MaxFileHeaderBlock, probeScratch));
        const bool header = probe == TProbe::Yes;
        if (!inRun) {
            scanner.Restart(offset + static_cast<int64_t>(s), TLastLine::Drop);
            inRun = true;
            runStart = s;
        }
        if (!header)
            return;
        scanner.Block(buf + runStart, s - runStart);
        runStart = s;
        if (!scanner.InHeaderBlock() && !scanner.InSeparatorRecord())
            scanner.StartHeaderBlock();
    };
    while (offset < size) {
        if (progress.Cancelled()) {
            results.Cancelled = true;
            break;
        }
        n = reader.Read(offset, buf, static_cast<size_t>(std::min<int64_t>(size - offset, FBlockSize)), true);
        if (n == 0)
            break;
        bytes.SetWindow(offset, buf, n);
        runStart = 0;
        for (size_t s = 0; s < n; s += SectorSize) {
            const size_t len = std::min(SectorSize, n - s);
            if (IsTextSector(buf + s, len)) {
                startSector(s, len);
                continue;
            }
            const size_t text = TextBeforeZeroFill(buf + s, len);
            if (text > 0)
                startSector(s, text);
            if (inRun) {
                scanner.Block(buf + runStart, s + text - runStart);
                // Text up to a line end, then NUL bytes to the sector's end: a file ended here.
                endRun(!(text > 0 && buf[s + text - 1] == '\n'));
            }
        }
        if (inRun)
            scanner.Block(buf + runStart, n - runStart);
        offset += static_cast<int64_t>(n);
        if (progress.Due())
            showProgress(offset);
    }
    if (inRun)
        endRun(false);
    showProgress(offset);
    results.TemporaryFolderRefused = spill->Refused;
    if (!spill->Refused.empty() && spill->Refused.back() != '.')
        results.TemporaryFolderRefused += '.'; // a system's reason ends without one
    return results;
}

} // namespace quillmend
