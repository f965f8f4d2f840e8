#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillmend {

// Header values read from a mail file are kept up to this many bytes (one more than any view
// shows of a value, so a cut value shows as a long one) and cut there: no header costs more
// than a small fixed amount of memory, however long it is in the file.
constexpr size_t MaxHeaderValue = (size_t { 64 } << 10) + 1;

// One message of a mail file: the four header values the list shows, byte for byte as found
// (unfolded, the space after the colon still in front, each at most MaxHeaderValue bytes), the
// message's Thunderbird status, and where the message lies in the file.
// The whole message is [MessageStart, MessageEnd); its body is [BodyStart, MessageEnd).
struct TEmail {
    std::string From;
    std::string To;
    std::string Subject;
    std::string Date;
    int64_t MessageStart = 0; // first byte of the separator line ("From - ...", "From sender date")
    int64_t BodyStart = 0; // first byte (CR or LF) of the empty line that closes the header block; 0 if none
    int64_t MessageEnd = 0; // one past the message's last byte; 0 while not yet known
    // The first X-Mozilla-Status (low 16 bits of the message flags) and X-Mozilla-Status2 (the
    // high bits, unshifted) of the header block, read as hexadecimal; empty when the header is
    // absent or its value is not 1 to 8 hexadecimal digits.
    std::optional<uint32_t> MozillaStatus;
    std::optional<uint32_t> MozillaStatus2;
    // A digest of the separator line and the header block's start, Thunderbird's status lines
    // left out (THeaderDigest): what proves, before the message is read again, that its bytes
    // still stand at its offset.
    uint64_t Digest = 0;
    bool ValuesCut = false; // a header value was longer than the index keeps and was cut
    // Not a message: a stretch of text that lies in no message (before the first separator
    // line), listed so that it is not lost. No header values; read and exported as it is.
    bool Fragment = false;

    bool operator==(const TEmail&) const = default;
};

// The four header values a record keeps, by name: for code that picks one of them (the scanner
// by the header line it reads, the list by its column).
enum class THeaderValue { From, To, Subject, Date };
inline constexpr std::string TEmail::*kHeaderValueMembers[]
    = { &TEmail::From, &TEmail::To, &TEmail::Subject, &TEmail::Date };

inline std::string& HeaderValue(TEmail& email, THeaderValue which)
{
    return email.*kHeaderValueMembers[static_cast<size_t>(which)];
}
inline const std::string& HeaderValue(const TEmail& email, THeaderValue which)
{
    return email.*kHeaderValueMembers[static_cast<size_t>(which)];
}

// The Date value of a record as read from the index: a view of the index's bytes, or, for a date
// the index keeps packed (as it keeps most: PackDate), the text made again from it and held in
// this object. So its text can be read from a named object only, never from a temporary one,
// whose text would be gone by the time the view is read.
class TDateText {
public:
    TDateText() = default;
    TDateText(std::string_view text) // NOLINT(google-explicit-constructor): a view of it
        : FText(text)
    {
    }
    TDateText(const std::string& text) // NOLINT(google-explicit-constructor)
        : FText(text)
    {
    }
    TDateText(const char* text) // NOLINT(google-explicit-constructor)
        : FText(text)
    {
    }
    // The text of a packed date, made here (it takes at most kInline bytes).
    static constexpr size_t kInline = 48;
    static TDateText Packed(uint64_t packed);
    TDateText(const TDateText& other) { *this = other; }
    TDateText& operator=(const TDateText& other);

    std::string_view Text() const& { return FText; }
    std::string_view Text() const&& = delete;
    operator std::string_view() const& { return FText; } // NOLINT(google-explicit-constructor)
    operator std::string_view() const&& = delete;
    bool empty() const { return FText.empty(); }
    size_t size() const { return FText.size(); }
    friend bool operator==(const TDateText& a, const TDateText& b) { return a.FText == b.FText; }
    friend bool operator==(const TDateText& a, std::string_view b) { return a.FText == b; }
    friend bool operator==(const TDateText& a, const std::string& b) { return a.FText == b; }
    friend bool operator==(const TDateText& a, const char* b) { return a.FText == b; }

private:
    bool Inline() const { return FText.data() == FInline; }
    std::string_view FText;
    char FInline[kInline];
};

// A record of the index as read from it: the fields of TEmail, the header values as views of the
// index's own bytes (valid while the index lives and is not changed; the Date is its own text
// where the index keeps it packed). It converts to a TEmail where an owning copy is needed.
struct TEmailView {
    std::string_view From;
    std::string_view To;
    std::string_view Subject;
    TDateText Date;
    int64_t MessageStart = 0;
    int64_t BodyStart = 0;
    int64_t MessageEnd = 0;
    std::optional<uint32_t> MozillaStatus;
    std::optional<uint32_t> MozillaStatus2;
    uint64_t Digest = 0;
    bool ValuesCut = false;
    bool Fragment = false;

    TEmailView() = default;
    TEmailView(const TEmail& email); // NOLINT(google-explicit-constructor): a view of it
    TEmailView(const TEmailView&) = default;
    // Only a named view can be assigned to: an index's element is a value, and assigning to it
    // would change nothing.
    TEmailView& operator=(const TEmailView&) & = default;

    operator TEmail() const { return Owned(); } // NOLINT(google-explicit-constructor)
    TEmail Owned() const;
    // Field by field, the header values byte for byte.
    bool SameAs(const TEmailView& other) const;
    friend bool operator==(const TEmailView& a, const TEmailView& b) { return a.SameAs(b); }
    friend bool operator==(const TEmailView& a, const TEmail& b) { return a.SameAs(b); }
};

// A value of a record: valid while the record (and, but for a packed Date, its index) lives.
inline std::string_view HeaderValue(const TEmailView& email, THeaderValue which)
{
    switch (which) {
    case THeaderValue::From:
        return email.From;
    case THeaderValue::To:
        return email.To;
    case THeaderValue::Subject:
        return email.Subject;
    default:
        return email.Date;
    }
}
// A temporary record's Date would be gone before its value is read.
std::string_view HeaderValue(const TEmailView&& email, THeaderValue which) = delete;

// The message index, in file order; a record's position is the message's number.
//
// A few million messages must fit in little memory, so a record is a fixed block of 40 bytes and
// the header values lie in one byte store beside the records, each value once: a From or To
// value that repeats (the user's own address, a mailing list) is stored the first time only and
// shared by reference after that, and a Date written the usual way is stored packed in 10 bytes
// instead of its text's 32 (PackDate). Offsets are kept relative to the message's start where they
// fit; a record whose offsets or status values do not fit its block keeps them in a side table.
// Records are added whole (push_back) and changed through the setters; reading one gives a
// TEmailView.
class TEmailArray {
public:
    using value_type = TEmailView;
    using size_type = size_t;
    using reference = TEmailView;
    using const_reference = TEmailView;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = TEmailView;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TEmailView;

        const_iterator() = default;
        const_iterator(const TEmailArray* array, size_t index)
            : FArray(array)
            , FIndex(index)
        {
        }
        TEmailView operator*() const { return (*FArray)[FIndex]; }
        TEmailView operator[](difference_type n) const { return (*FArray)[FIndex + static_cast<size_t>(n)]; }
        const_iterator& operator++()
        {
            ++FIndex;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++FIndex;
            return old;
        }
        const_iterator& operator--()
        {
            --FIndex;
            return *this;
        }
        const_iterator operator--(int)
        {
            const_iterator old = *this;
            --FIndex;
            return old;
        }
        const_iterator& operator+=(difference_type n)
        {
            FIndex += static_cast<size_t>(n);
            return *this;
        }
        const_iterator& operator-=(difference_type n)
        {
            FIndex -= static_cast<size_t>(n);
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b)
        {
            return static_cast<difference_type>(a.FIndex) - static_cast<difference_type>(b.FIndex);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.FIndex == b.FIndex; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.FIndex <=> b.FIndex; }
        size_t Index() const { return FIndex; }

    private:
        const TEmailArray* FArray = nullptr;
        size_t FIndex = 0;
    };
    using iterator = const_iterator;

    TEmailArray();
    TEmailArray(std::initializer_list<TEmailView> emails);
    TEmailArray(const TEmailArray& other);
    TEmailArray(TEmailArray&& other) noexcept;
    TEmailArray& operator=(const TEmailArray& other);
    TEmailArray& operator=(TEmailArray&& other) noexcept;
    ~TEmailArray();

    size_t size() const { return FCount; }
    bool empty() const { return FCount == 0; }
    size_t capacity() const { return FRecordCapacity; }
    // Room for count records (and, by the bytes an ordinary message's values take, their values)
    // from the start, so that the index is not moved as it grows.
    void reserve(size_t count);
    // Room for the index of a mail file of fileSize bytes.
    void ReserveForFile(int64_t fileSize);
    void clear();

    TEmailView operator[](size_t index) const;
    TEmailView at(size_t index) const; // throws std::out_of_range past the end
    // Asks the processor to fetch a record's block, or (once its block is near) the bytes of its
    // values, ahead of a pass over many records that reads each little, in an order of its own.
    void PrefetchRecord(size_t index) const { __builtin_prefetch(FRecords + index); }
    void PrefetchValues(size_t index) const
    {
        const TRecord& r = FRecords[index];
        for (size_t at = 0; at < 3; ++at)
            __builtin_prefetch(FBytes + Ref(r, at));
    }
    // One header value of a record, without the rest: for code that reads one column of many.
    // From, To or Subject: a Date may be packed, and has no bytes of its own to view (DateOf).
    std::string_view Value(size_t index, THeaderValue which) const
    {
        if (which == THeaderValue::Date)
            throw std::invalid_argument("a record's Date is read with DateOf");
        return ValueAt(Ref(FRecords[index], static_cast<size_t>(which)));
    }
    TDateText DateOf(size_t index) const { return DateAt(DateRef(FRecords[index])); }
    TEmailView front() const { return (*this)[0]; }
    TEmailView back() const { return (*this)[FCount - 1]; }
    const_iterator begin() const { return { this, 0 }; }
    const_iterator end() const { return { this, FCount }; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    void push_back(const TEmailView& email);
    void emplace_back(const TEmailView& email) { push_back(email); }
    void pop_back();
    // Inserts before position (a record of the index, or end()); moves the records after it.
    const_iterator insert(const_iterator position, const TEmailView& email);
    template <class TIterator> void insert(const_iterator position, TIterator first, TIterator last)
    {
        if (position != end()) {
            TEmailArray rest(*this, position.Index());
            for (; first != last; ++first)
                push_back(*first);
            for (const TEmailView email : rest)
                push_back(email);
            return;
        }
        for (; first != last; ++first)
            push_back(*first);
    }

    // Replaces a record. A value it holds already is kept where it is; its other old values stay
    // in the byte store (a record changes seldom, and a disk scan's row shown from a better copy
    // keeps the same values however many copies come).
    void Set(size_t index, const TEmailView& email);
    void SetMessageEnd(size_t index, int64_t messageEnd);
    void Swap(size_t a, size_t b);

    // The byte store every value but a packed Date is a view of: the bytes after a value are the
    // store's too.
    std::string_view ByteStore() const { return { FBytes, FByteCount }; }
    // Bytes the index holds (records, values, the side tables), for measurements.
    size_t MemoryBytes() const;

    friend bool operator==(const TEmailArray& a, const TEmailArray& b);

private:
    // A record's block: 40 bytes, 4-byte aligned. The Date's bytes follow the Subject's in the
    // byte store, so only three values have their place in the block.
    struct TRecord {
        uint32_t DigestLow, DigestHigh;
        uint32_t StartLow; // MessageStart, 40 bits
        uint32_t Length; // MessageEnd - MessageStart; kEndUnknown: MessageEnd is 0
        uint32_t ValueLow[3]; // From's, To's and Subject's offsets in FBytes, 40 bits each
        uint16_t Status; // X-Mozilla-Status
        uint16_t Status2; // X-Mozilla-Status2 shifted down 16 bits (its low 16 bits are 0)
        uint8_t StartHigh;
        uint8_t Flags;
        uint8_t ValueHigh[3];
        uint8_t Body[3]; // BodyStart - MessageStart + 1, 24 bits, low byte first; 0: BodyStart is 0
    };
    static_assert(sizeof(TRecord) == 40);
    static uint64_t Ref(const TRecord& r, size_t which)
    {
        return r.ValueLow[which] | uint64_t { r.ValueHigh[which] } << 32;
    }
    // Where the Date's bytes lie: after the Subject's.
    uint64_t DateRef(const TRecord& r) const
    {
        const uint64_t subject = Ref(r, 2);
        const std::string_view text = ValueAt(subject);
        return static_cast<uint64_t>(text.data() + text.size() - FBytes);
    }
    // What a record keeps apart when its offsets or status values do not fit its block.
    struct TWide {
        int64_t MessageStart, BodyStart, MessageEnd;
        std::optional<uint32_t> MozillaStatus, MozillaStatus2;
    };
    // The records from index on of other (for insert).
    TEmailArray(const TEmailArray& other, size_t from);
    // Keep: a value equal to the record's own is kept where it is (Set).
    void Store(TRecord& record, size_t index, const TEmailView& email, bool keep = false);
    // Always: an empty value too gets its bytes (its length), as a Subject must, for the Date after it.
    uint64_t AddValue(std::string_view value, bool shared, bool always = false);
    uint64_t AddDate(std::string_view value);
    // A packed Date's bytes: a length of 0 written in two bytes (which no other value's length
    // is), then the packed number, low byte first.
    static constexpr char kPackedTag[2] = { '\x80', '\x00' };
    static constexpr size_t kPackedBytes = sizeof(kPackedTag) + sizeof(uint64_t);
    TDateText DateAt(uint64_t ref) const;
    std::string_view ValueAt(uint64_t ref) const
    {
        if (ref == 0)
            return {};
        const char* p = FBytes + ref;
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(*p++);
            length |= static_cast<size_t>(byte & 0x7F) << shift;
            if (byte < 0x80)
                break;
        }
        return { p, length };
    }
    void GrowRecords(size_t count);
    void GrowBytes(size_t more);
    void GrowShared();
    void CopyFrom(const TEmailArray& other);
    void Release() noexcept;

    TRecord* FRecords = nullptr;
    size_t FCount = 0;
    size_t FRecordCapacity = 0;
    char* FBytes = nullptr; // the values: each a length (7 bits a byte, low first), then its bytes
    size_t FByteCount = 0;
    size_t FByteCapacity = 0;
    std::vector<uint64_t> FShared; // hash slots of the shared values: their offset + 1, or 0
    size_t FSharedCount = 0;
    std::unordered_map<size_t, TWide> FWide; // records whose offsets do not fit their block
};

} // namespace quillmend
