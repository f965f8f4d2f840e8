/*
 * Keeps a mail file's message list compactly: fixed-size records in one malloc'd block, their text
 * values packed end to end in a second. A record holds 40-bit offsets into the value block; From
 * and To are looked up in a hash table so that equal ones are stored once, and the Date is found
 * as the bytes just after the Subject. Store packs a view into a record and operator[] unpacks it.
 * Numbers that do not fit a record go to a side table keyed by index. Views point into the value
 * block, so they are good only until it grows or is freed.
 */
#include "mailbox/messageindex.h"

#include "mailbox/packeddate.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <utility>

namespace quillmend {

namespace {

// The two status bits tell a status of 0 from one that is absent, since both leave 0 in the
// record's field.
enum : uint8_t {
    kHasStatus = 1,
    kHasStatus2 = 2,
    kValuesCut = 4,
    kFragment = 8,
    kWide = 16, // the offsets and status values are in the side table
};

// Stands in Length for a MessageEnd of 0. Store accepts only smaller lengths for the record, so a
// real length is never taken for it.
constexpr uint32_t kEndUnknown = 0xFFFFFFFF;
constexpr int64_t kMaxBody = (int64_t { 1 } << 24) - 1; // header blocks this long or longer go to the side table
// A reference is kept as 32 low bits and 8 high bits, which gives this limit.
constexpr uint64_t kMaxRef = (uint64_t { 1 } << 40) - 1;
// An ordinary message's four values, length bytes included: what reserve() sets room aside for.
constexpr size_t kValueBytesPerRecord = 160;

void* Grow(void* block, size_t bytes)
{
    // realloc moves a large block by remapping its pages, not by copying them, so the index is
    // never in memory twice while it grows.
    void* grown = std::realloc(block, bytes);
    // A failed realloc leaves the old block allocated, and the throw comes before the caller
    // assigns its pointer, so the array still owns its old data.
    if (!grown)
        throw std::bad_alloc();
    return grown;
}

// How many bytes the length prefix takes at 7 bits a byte: 1 up to 127, 2 from 128 to 16383, 3
// from 16384. It must agree with the loop in AddValue that writes the prefix.
size_t LengthBytes(size_t length)
{
    size_t n = 1;
    for (; length >= 0x80; length >>= 7)
        ++n;
    return n;
}

} // namespace

// Borrows the email's strings without copying them, so the email must outlive the view.
TEmailView::TEmailView(const TEmail& email)
    : From(email.From)
    , To(email.To)
    , Subject(email.Subject)
    , Date(email.Date)
    , MessageStart(email.MessageStart)
    , BodyStart(email.BodyStart)
    , MessageEnd(email.MessageEnd)
    , MozillaStatus(email.MozillaStatus)
    , MozillaStatus2(email.MozillaStatus2)
    , Digest(email.Digest)
    , ValuesCut(email.ValuesCut)
    , Fragment(email.Fragment)
{
}

// FormatPackedDate is given no buffer size, so the room for its text is checked here, at compile
// time.
static_assert(TDateText::kInline >= kPackedDateText);

// Writes the date's text into the object's own buffer and points FText at it. The text therefore
// lives only as long as this object, unlike a date stored as plain text, which points elsewhere.
TDateText TDateText::Packed(uint64_t packed)
{
    TDateText date;
    date.FText = { date.FInline, FormatPackedDate(packed, date.FInline) };
    return date;
}

TDateText& TDateText::operator=(const TDateText& other)
{
    // Without this, memcpy would be given the same buffer as source and target, which it does not
    // allow.
    if (this == &other)
        return *this;
    if (other.Inline()) {
        // Inline text is copied and FText pointed at this object's buffer. Copying FText alone
        // would leave it pointing into other, which may be a temporary.
        std::memcpy(FInline, other.FInline, other.FText.size());
        FText = { FInline, other.FText.size() };
    } else {
        FText = other.FText;
    }
    return *this;
}

// Copies the values into strings of their own, which stay good when the index grows. Methods that
// store a view taken from the same index go through this first.
TEmail TEmailView::Owned() const
{
    TEmail email;
    email.From = From;
    email.To = To;
    email.Subject = Subject;
    email.Date = Date.Text();
    email.MessageStart = MessageStart;
    email.BodyStart = BodyStart;
    email.MessageEnd = MessageEnd;
    email.MozillaStatus = MozillaStatus;
    email.MozillaStatus2 = MozillaStatus2;
    email.Digest = Digest;
    email.ValuesCut = ValuesCut;
    email.Fragment = Fragment;
    return email;
}

bool TEmailView::SameAs(const TEmailView& o) const
{
    return From == o.From && To == o.To && Subject == o.Subject && Date == o.Date && MessageStart == o.MessageStart
        && BodyStart == o.BodyStart && MessageEnd == o.MessageEnd && MozillaStatus == o.MozillaStatus
        && MozillaStatus2 == o.MozillaStatus2 && Digest == o.Digest && ValuesCut == o.ValuesCut
        && Fragment == o.Fragment;
}

TEmailArray::TEmailArray() = default;

TEmailArray::TEmailArray(std::initializer_list<TEmailView> emails)
    : TEmailArray()
{
    reserve(emails.size());
    for (const TEmailView& email : emails)
        push_back(email);
}

TEmailArray::TEmailArray(const TEmailArray& other)
    : TEmailArray()
{
    CopyFrom(other);
}

// Takes the messages from position from to the end; from must not be past other.size(), or the
// subtraction wraps. They are appended one by one, so only the values they use are carried over,
// unlike in a full copy.
TEmailArray::TEmailArray(const TEmailArray& other, size_t from)
    : TEmailArray()
{
    reserve(other.size() - from);
    for (size_t i = from; i < other.size(); ++i)
        push_back(other[i]);
}

TEmailArray::TEmailArray(TEmailArray&& other) noexcept
    : FRecords(std::exchange(other.FRecords, nullptr))
    , FCount(std::exchange(other.FCount, 0))
    , FRecordCapacity(std::exchange(other.FRecordCapacity, 0))
    , FBytes(std::exchange(other.FBytes, nullptr))
    , FByteCount(std::exchange(other.FByteCount, 0))
    , FByteCapacity(std::exchange(other.FByteCapacity, 0))
    , FShared(std::move(other.FShared))
    , FSharedCount(std::exchange(other.FSharedCount, 0))
    , FWide(std::move(other.FWide))
{
    // The standard does not promise that every moved-from container is empty. Clearing both keeps
    // them in step with the zeroed counts, so other can be filled again.
    other.FShared.clear();
    other.FWide.clear();
}

TEmailArray& TEmailArray::operator=(const TEmailArray& other)
{
    if (this != &other) {
        // The copy is made in full before anything here is released, so when memory runs out this
        // array keeps its contents.
        TEmailArray copy(other);
        *this = std::move(copy);
    }
    return *this;
}

TEmailArray& TEmailArray::operator=(TEmailArray&& other) noexcept
{
    if (this != &other) {
        Release();
        FRecords = std::exchange(other.FRecords, nullptr);
        FCount = std::exchange(other.FCount, 0);
        FRecordCapacity = std::exchange(other.FRecordCapacity, 0);
        FBytes = std::exchange(other.FBytes, nullptr);
        FByteCount = std::exchange(other.FByteCount, 0);
        FByteCapacity = std::exchange(other.FByteCapacity, 0);
        FShared = std::move(other.FShared);
        other.FShared.clear();
        FSharedCount = std::exchange(other.FSharedCount, 0);
        FWide = std::move(other.FWide);
        other.FWide.clear();
    }
    return *this;
}

TEmailArray::~TEmailArray()
{
    Release();
}

// Frees the two blocks and resets their counts, so a second call does no harm. The hash table and
// the side table are left alone: the move assignment replaces them next, and the destructor
// destroys them.
void TEmailArray::Release() noexcept
{
    std::free(FRecords);
    std::free(FBytes);
    FRecords = nullptr;
    FBytes = nullptr;
    FCount = FRecordCapacity = FByteCount = FByteCapacity = 0;
}

void TEmailArray::CopyFrom(const TEmailArray& other)
{
    // Records and values as they are: the references stay valid in the copy.
    GrowRecords(other.FCount);
    // An empty array may have null blocks, which memcpy must not be given even for zero bytes.
    if (other.FCount > 0)
        std::memcpy(static_cast<void*>(FRecords), other.FRecords, other.FCount * sizeof(TRecord));
    FCount = other.FCount;
    if (other.FByteCount > 0) {
        GrowBytes(other.FByteCount - FByteCount);
        std::memcpy(FBytes, other.FBytes, other.FByteCount);
    }
    FByteCount = other.FByteCount;
    // The hash table holds offsets rather than pointers, so it works unchanged on the copied
    // bytes.
    FShared = other.FShared;
    FSharedCount = other.FSharedCount;
    FWide = other.FWide;
}

// Grows to exactly count; callers that append pass a doubled capacity. The new records are
// uninitialised until Store fills them.
void TEmailArray::GrowRecords(size_t count)
{
    if (count <= FRecordCapacity)
        return;
    FRecords = static_cast<TRecord*>(Grow(FRecords, count * sizeof(TRecord)));
    FRecordCapacity = count;
}

// Makes room for more bytes after the ones in use, at least doubling the block so that repeated
// appends stay cheap. The block may move, which invalidates every view into it.
void TEmailArray::GrowBytes(size_t more)
{
    if (FByteCount + more <= FByteCapacity)
        return;
    const size_t capacity = std::max({ FByteCount + more, FByteCapacity * 2, size_t { 4096 } });
    FBytes = static_cast<char*>(Grow(FBytes, capacity));
    FByteCapacity = capacity;
}

void TEmailArray::reserve(size_t count)
{
    GrowRecords(count);
    if (count > FCount)
        GrowBytes((count - FCount) * kValueBytesPerRecord);
}

void TEmailArray::ReserveForFile(int64_t fileSize)
{
    // Ordinary messages take 8 KiB each or more; room not used costs address space only.
    reserve(static_cast<size_t>(std::min<int64_t>(std::max<int64_t>(fileSize, 0) / 8192 + 16, int64_t { 1 } << 20)));
}

void TEmailArray::clear()
{
    FCount = 0;
    // Offset 0 stays set aside for the empty value once it has been. Both blocks are kept for the
    // next fill.
    FByteCount = std::min<size_t>(FByteCount, 1);
    std::fill(FShared.begin(), FShared.end(), 0);
    FSharedCount = 0;
    FWide.clear();
}

// Doubles the table, from 1024 slots at first, so its size stays a power of two and the mask works
// as a modulo. A slot holds a reference plus 1, with 0 for a free one; each value is hashed again
// from its stored bytes to find its new place.
void TEmailArray::GrowShared()
{
    std::vector<uint64_t> slots(std::max<size_t>(FShared.size() * 2, 1024), 0);
    const size_t mask = slots.size() - 1;
    for (const uint64_t slot : FShared) {
        if (slot == 0)
            continue;
        size_t i = std::hash<std::string_view>()(ValueAt(slot - 1)) & mask;
        while (slots[i] != 0)
            i = (i + 1) & mask;
        slots[i] = slot;
    }
    FShared = std::move(slots);
}

// Appends a value as its length and then its bytes, and returns its offset. With shared, an equal
// value stored earlier is returned instead. An empty value gets reference 0 and no bytes unless
// always is set; then it takes one byte, a length of 0.
uint64_t TEmailArray::AddValue(std::string_view value, bool shared, bool always)
{
    if (value.empty() && !always)
        return 0;
    size_t slot = 0;
    if (shared) {
        // At most half the slots are used, so the probe below always meets a free one and ends.
        // With 1024 slots, the 513th value makes the table grow.
        if ((FSharedCount + 1) * 2 > FShared.size())
            GrowShared();
        const size_t mask = FShared.size() - 1;
        for (slot = std::hash<std::string_view>()(value) & mask; FShared[slot] != 0; slot = (slot + 1) & mask)
            if (ValueAt(FShared[slot] - 1) == value)
                return FShared[slot] - 1;
    }
    if (FByteCount == 0)
        FByteCount = 1; // offset 0 is the empty value's, which takes no bytes
    const size_t need = LengthBytes(value.size()) + value.size();
    GrowBytes(need);
    const uint64_t ref = FByteCount;
    if (ref > kMaxRef)
        throw std::length_error("message index too large");
    char* p = FBytes + FByteCount;
    // Low 7 bits first, with the top bit set while more follow: a length of 200 is written as C8
    // 01.
    for (size_t length = value.size();; length >>= 7) {
        *p++ = static_cast<char>((length & 0x7F) | (length >= 0x80 ? 0x80 : 0));
        if (length < 0x80)
            break;
    }
    std::memcpy(p, value.data(), value.size());
    FByteCount += need;
    if (shared) {
        // The probe above stopped at this free slot, and the table has not changed since, so the
        // new value goes there without a second search.
        FShared[slot] = ref + 1;
        ++FSharedCount;
    }
    return ref;
}

// Stores a date that PackDate can pack as a tag and 8 bytes, lowest byte first; any other text
// goes in as an ordinary value. An empty text that is not packed is still written, because the
// Date must take up the place right after its Subject.
uint64_t TEmailArray::AddDate(std::string_view value)
{
    const std::optional<uint64_t> packed = PackDate(value);
    if (!packed)
        return AddValue(value, false, true);
    if (FByteCount == 0)
        FByteCount = 1; // offset 0 is the empty value's, which takes no bytes
    GrowBytes(kPackedBytes);
    const uint64_t ref = FByteCount;
    if (ref > kMaxRef)
        throw std::length_error("message index too large");
    char* p = FBytes + FByteCount;
    std::memcpy(p, kPackedTag, sizeof(kPackedTag));
    for (size_t i = 0; i < sizeof(uint64_t); ++i)
        p[sizeof(kPackedTag) + i] = static_cast<char>(*packed >> (8 * i));
    FByteCount += kPackedBytes;
    return ref;
}

TDateText TEmailArray::DateAt(uint64_t ref) const
{
    // The length is checked before the tag is compared, so a short text date at the very end of
    // the block is not read past its end.
    if (ref == 0 || ref + kPackedBytes > FByteCount || std::memcmp(FBytes + ref, kPackedTag, sizeof(kPackedTag)) != 0)
        return ValueAt(ref);
    uint64_t packed = 0;
    for (size_t i = 0; i < sizeof(uint64_t); ++i)
        packed |= uint64_t { static_cast<unsigned char>(FBytes[ref + sizeof(kPackedTag) + i]) } << (8 * i);
    return TDateText::Packed(packed);
}

// Fills r, the record at index, from e. Adding values may move FBytes, so e must not point into
// it. keep lets values equal to the ones r already has stay where they are; it may be set only
// when r holds a valid record, as a fresh one is uninitialised. Replaced values stay in the block
// unused.
void TEmailArray::Store(TRecord& r, size_t index, const TEmailView& e, bool keep)
{
    uint64_t refs[3];
    // From and To are shared.
    for (size_t k = 0; k < 2; ++k) {
        const std::string_view value = k == 0 ? e.From : e.To;
        refs[k] = keep && ValueAt(Ref(r, k)) == value ? Ref(r, k) : AddValue(value, true);
    }
    // The Subject, always written (an empty one as its length alone), then the Date right after it.
    if (keep && ValueAt(Ref(r, 2)) == e.Subject && DateAt(DateRef(r)) == e.Date.Text()) {
        refs[2] = Ref(r, 2);
    } else {
        const std::string_view date = e.Date;
        // Nothing may be appended between these two calls: no reference to the Date is kept, and
        // operator[] looks for it where the Subject ends.
        refs[2] = AddValue(e.Subject, false, true);
        AddDate(date);
    }
    for (size_t k = 0; k < 3; ++k) {
        r.ValueLow[k] = static_cast<uint32_t>(refs[k]);
        r.ValueHigh[k] = static_cast<uint8_t>(refs[k] >> 32);
    }
    r.DigestLow = static_cast<uint32_t>(e.Digest);
    r.DigestHigh = static_cast<uint32_t>(e.Digest >> 32);
    r.Flags = static_cast<uint8_t>((e.ValuesCut ? kValuesCut : 0) | (e.Fragment ? kFragment : 0));
    const int64_t start = e.MessageStart;
    const bool startFits = start >= 0 && start < (int64_t { 1 } << 40);
    // Only a start that fits is subtracted: any other offsets (a negative one, as damage may
    // leave) are kept apart as they are.
    const bool bodyFits = e.BodyStart == 0 || (startFits && e.BodyStart >= start && e.BodyStart - start < kMaxBody);
    const bool endFits = e.MessageEnd == 0
        || (startFits && e.MessageEnd >= start && e.MessageEnd - start < static_cast<int64_t>(kEndUnknown));
    // The record has 16 bits for each status: the low half of the first and the high half of the
    // second. A value with other bits set would lose them, so it goes to the side table.
    const bool statusFits = !e.MozillaStatus || *e.MozillaStatus <= 0xFFFF;
    const bool status2Fits = !e.MozillaStatus2 || (*e.MozillaStatus2 & 0xFFFF) == 0;
    if (startFits && bodyFits && endFits && statusFits && status2Fits) {
        r.StartLow = static_cast<uint32_t>(start);
        r.StartHigh = static_cast<uint8_t>(start >> 32);
        // The distance is stored plus 1, so that 0 can mean a BodyStart of 0. With a start of 1000
        // and a body at 1500, 501 is stored and 1000 + 501 - 1 is read back.
        const uint32_t body = e.BodyStart == 0 ? 0 : static_cast<uint32_t>(e.BodyStart - start + 1);
        for (size_t i = 0; i < 3; ++i)
            r.Body[i] = static_cast<uint8_t>(body >> (8 * i));
        r.Length = e.MessageEnd == 0 ? kEndUnknown : static_cast<uint32_t>(e.MessageEnd - start);
        r.Status = static_cast<uint16_t>(e.MozillaStatus.value_or(0));
        r.Status2 = static_cast<uint16_t>(e.MozillaStatus2.value_or(0) >> 16);
        r.Flags |= static_cast<uint8_t>((e.MozillaStatus ? kHasStatus : 0) | (e.MozillaStatus2 ? kHasStatus2 : 0));
        // The record may have been wide before; its old entry would otherwise stay behind.
        FWide.erase(index);
        return;
    }
    r.StartLow = r.Length = 0;
    r.Body[0] = r.Body[1] = r.Body[2] = 0;
    r.StartHigh = 0;
    r.Status = r.Status2 = 0;
    r.Flags |= kWide;
    FWide[index] = TWide { e.MessageStart, e.BodyStart, e.MessageEnd, e.MozillaStatus, e.MozillaStatus2 };
}

// Does not check index; at() does. The values are not copied, except a packed date, which is
// formatted into the view itself.
TEmailView TEmailArray::operator[](size_t index) const
{
    const TRecord& r = FRecords[index];
    TEmailView e;
    e.From = ValueAt(Ref(r, 0));
    e.To = ValueAt(Ref(r, 1));
    e.Subject = ValueAt(Ref(r, 2));
    // The Subject's view points into FBytes, so its end, less the start of the block, is the
    // Date's offset.
    e.Date = DateAt(static_cast<uint64_t>(e.Subject.data() + e.Subject.size() - FBytes));
    e.Digest = r.DigestLow | uint64_t { r.DigestHigh } << 32;
    e.ValuesCut = (r.Flags & kValuesCut) != 0;
    e.Fragment = (r.Flags & kFragment) != 0;
    if (r.Flags & kWide) {
        const TWide& w = FWide.at(index);
        e.MessageStart = w.MessageStart;
        e.BodyStart = w.BodyStart;
        e.MessageEnd = w.MessageEnd;
        e.MozillaStatus = w.MozillaStatus;
        e.MozillaStatus2 = w.MozillaStatus2;
        return e;
    }
    e.MessageStart = static_cast<int64_t>(r.StartLow | uint64_t { r.StartHigh } << 32);
    const uint32_t body = r.Body[0] | uint32_t { r.Body[1] } << 8 | uint32_t { r.Body[2] } << 16;
    e.BodyStart = body == 0 ? 0 : e.MessageStart + body - 1;
    e.MessageEnd = r.Length == kEndUnknown ? 0 : e.MessageStart + r.Length;
    if (r.Flags & kHasStatus)
        e.MozillaStatus = r.Status;
    if (r.Flags & kHasStatus2)
        e.MozillaStatus2 = uint32_t { r.Status2 } << 16;
    return e;
}

TEmailView TEmailArray::at(size_t index) const
{
    if (index >= FCount)
        throw std::out_of_range("message number past the index");
    return (*this)[index];
}

void TEmailArray::push_back(const TEmailView& email)
{
    if (FCount == FRecordCapacity)
        GrowRecords(std::max<size_t>(FRecordCapacity * 2, 16));
    // The values may be this index's own bytes, which a store that grows moves: copy them first.
    const auto own
        = [&](std::string_view v) { return !v.empty() && v.data() >= FBytes && v.data() < FBytes + FByteCount; };
    // The copy's strings lie outside the block, so the nested call does not come back here.
    if (own(email.From) || own(email.To) || own(email.Subject) || own(email.Date)) {
        const TEmail owned = email.Owned();
        push_back(owned);
        return;
    }
    Store(FRecords[FCount], FCount, email);
    // Counted only once stored, so a Store that throws leaves the array at its old length.
    ++FCount;
}

// The array must not be empty. The message's values stay in the block, and shared ones can still
// be found for later messages.
void TEmailArray::pop_back()
{
    --FCount;
    FWide.erase(FCount);
}

TEmailArray::const_iterator TEmailArray::insert(const_iterator position, const TEmailView& email)
{
    // The position is kept as a number, and the values are copied, before either block can move.
    const size_t at = position.Index();
    const TEmail owned = email.Owned();
    if (FCount == FRecordCapacity)
        GrowRecords(std::max<size_t>(FRecordCapacity * 2, 16));
    std::memmove(static_cast<void*>(FRecords + at + 1), FRecords + at, (FCount - at) * sizeof(TRecord));
    // The side table is keyed by index, so the entries at or after the insertion point move up by
    // one with their records. A new map is built because shifting keys in place could overwrite
    // the next entry.
    if (!FWide.empty()) {
        std::unordered_map<size_t, TWide> moved;
        for (const auto& [i, wide] : FWide)
            moved.emplace(i >= at ? i + 1 : i, wide);
        FWide = std::move(moved);
    }
    ++FCount;
    Store(FRecords[at], at, owned);
    return { this, at };
}

// Replaces the message at index. Values that did not change are not written again, so setting only
// a flag or an offset does not grow the value block.
void TEmailArray::Set(size_t index, const TEmailView& email)
{
    const TEmail owned = email.Owned();
    Store(FRecords[index], index, owned, true);
}

void TEmailArray::SetMessageEnd(size_t index, int64_t messageEnd)
{
    TRecord& r = FRecords[index];
    // A wide record stays wide, even when the new end would fit.
    if (r.Flags & kWide) {
        FWide.at(index).MessageEnd = messageEnd;
        return;
    }
    TEmailView e = (*this)[index];
    if (messageEnd == 0
        || (messageEnd >= e.MessageStart && messageEnd - e.MessageStart < static_cast<int64_t>(kEndUnknown))) {
        // The usual case changes this one field and leaves the values alone. With a start of 1000,
        // an end of 5000 is stored as 4000.
        r.Length = messageEnd == 0 ? kEndUnknown : static_cast<uint32_t>(messageEnd - e.MessageStart);
        return;
    }
    // The message outgrew its block: it goes to the side table.
    e.MessageEnd = messageEnd;
    // The view points into the value block, which Store may move as it appends, so it is copied
    // first.
    const TEmail owned = e.Owned();
    Store(r, index, owned);
}

// Exchanges two messages without touching their values: the records carry their references along,
// and only side-table entries need new keys.
void TEmailArray::Swap(size_t a, size_t b)
{
    if (a == b)
        return;
    std::swap(FRecords[a], FRecords[b]);
    const auto wa = FWide.find(a);
    const auto wb = FWide.find(b);
    // Both entries are copied out before the erases, which invalidate the iterators to them.
    std::optional<TWide> atA, atB;
    if (wa != FWide.end())
        atA = wa->second;
    if (wb != FWide.end())
        atB = wb->second;
    FWide.erase(a);
    FWide.erase(b);
    if (atA)
        FWide[b] = *atA;
    if (atB)
        FWide[a] = *atB;
}

// Counts the records and value bytes in use, not the capacity reserved for them; the hash table
// counts with its free slots.
size_t TEmailArray::MemoryBytes() const
{
    return FCount * sizeof(TRecord) + FByteCount + FShared.size() * sizeof(uint64_t)
        + FWide.size() * (sizeof(TWide) + 32);
}

// Compares the unpacked messages, not the raw records: equal messages can have different
// references in two arrays, depending on the order their values were added.
bool operator==(const TEmailArray& a, const TEmailArray& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i].SameAs(b[i]))
            return false;
    return true;
}

} // namespace quillmend
