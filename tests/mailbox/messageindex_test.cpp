#include "mailbox/messageindex.h"

#include "mailbox/packeddate.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace quillmend;

namespace {

constexpr int64_t kGiB = int64_t { 1 } << 30;

TEmail Record(std::string from, std::string subject, int64_t start, int64_t body, int64_t end)
{
    TEmail email;
    email.From = std::move(from);
    email.Subject = std::move(subject);
    email.MessageStart = start;
    email.BodyStart = body;
    email.MessageEnd = end;
    return email;
}

// Every byte value, so that a length or an end mark read from the store shows up as a fault.
std::string AllBytes(size_t length)
{
    std::string value(length, '\0');
    for (size_t i = 0; i < length; ++i)
        value[i] = static_cast<char>(i * 7 + 3);
    return value;
}

// Records at the edges of what a block holds, and past them (kept beside it).
std::vector<TEmail> EdgeRecords()
{
    std::vector<TEmail> records;
    records.push_back(TEmail {}); // all empty, all zero
    for (const size_t length :
        { size_t { 1 }, size_t { 127 }, size_t { 128 }, size_t { 16383 }, size_t { 16384 }, MaxHeaderValue }) {
        TEmail email = Record(AllBytes(length), AllBytes(length + 1), 100, 200, 300);
        email.To = " user@example.org";
        email.Date = AllBytes(length).substr(1);
        records.push_back(email);
    }
    TEmail status = Record(" a", " b", 0, 0, 10);
    status.Date = " Mon, 6 Jun 2014 16:01:00 +0100"; // kept packed
    status.MozillaStatus = 0xFFFF;
    status.MozillaStatus2 = 0x00200000;
    status.Digest = ~uint64_t { 0 };
    status.ValuesCut = true;
    records.push_back(status);
    status.MozillaStatus = 0x10000; // more than the block's 16 bits
    status.MozillaStatus2 = 0x00200001; // low bits set
    status.Fragment = true;
    records.push_back(status);
    status.MozillaStatus = 0;
    status.MozillaStatus2.reset();
    records.push_back(status);
    records.push_back(Record(" x", " y", 5 * kGiB, 5 * kGiB + 40, 5 * kGiB + 900)); // past 4 GiB
    records.push_back(Record(" x", " y", 100, 100, 100)); // empty line right at the start
    records.push_back(Record(" x", " y", 100, 0, 0)); // no body, end not yet known
    records.push_back(Record(" x", " y", 10, 10 + 5 * kGiB, 10 + 6 * kGiB)); // a 5 GiB header block
    records.push_back(Record(" x", " y", 10, 20, 10 + 5 * kGiB)); // a 5 GiB message
    records.push_back(Record(" x", " y", int64_t { 1 } << 50, (int64_t { 1 } << 50) + 1, int64_t { 1 } << 51));
    records.push_back(Record(" x", " y", 100, 50, 40)); // offsets out of order, as damage may leave them
    constexpr int64_t kBlockBody = (int64_t { 1 } << 24) - 2; // the longest header block a block holds
    records.push_back(Record(" x", " y", 10, 10 + kBlockBody, 20 + kBlockBody));
    records.push_back(Record(" x", " y", 10, 11 + kBlockBody, 20 + kBlockBody));
    TEmail untitled = Record(" x", "", 7, 8, 9); // an empty Subject, the Date after it packed or not
    untitled.Date = " 1 Jan 2000 00:00 -0000";
    records.push_back(untitled);
    untitled.Date = " 1 Jan 2000";
    records.push_back(untitled);
    untitled.Date.clear();
    records.push_back(untitled);
    // Offsets no file has, which a damaged record may still carry: kept as they are.
    records.push_back(Record(" x", " y", -5377, std::numeric_limits<int64_t>::max() - 2688, -1));
    constexpr int64_t kBlockStart = (int64_t { 1 } << 40) - 1; // the last start a block holds
    records.push_back(Record(" x", " y", kBlockStart, kBlockStart + 1, kBlockStart + 2));
    records.push_back(Record(" x", " y", kBlockStart + 1, kBlockStart + 2, kBlockStart + 3));
    return records;
}

void ExpectSame(const TEmailArray& emails, const std::vector<TEmail>& records)
{
    ASSERT_EQ(emails.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_TRUE(TEmail(emails[i]) == records[i]) << "record " << i;
}

} // namespace

TEST(EmailArray, EveryRecordReadsBackAsItWasAddedThroughCopiesMovesAndGrowth)
{
    const std::vector<TEmail> records = EdgeRecords();
    TEmailArray emails; // no room reserved: the store and the records grow
    for (const TEmail& email : records)
        emails.push_back(email);
    ExpectSame(emails, records);
    const TEmailArray copy = emails;
    TEmailArray moved = std::move(emails);
    ExpectSame(copy, records);
    ExpectSame(moved, records);
    EXPECT_TRUE(copy == moved);
    // A copy is of its own: adding to it leaves the other as it was.
    TEmailArray grown = copy;
    for (int i = 0; i < 5000; ++i)
        grown.push_back(Record(" s" + std::to_string(i), AllBytes(static_cast<size_t>(i % 300)), i, i + 1, i + 2));
    ExpectSame(copy, records);
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_TRUE(TEmail(grown[i]) == records[i]) << "record " << i;
    for (size_t i = 0; i < 5000; ++i) {
        ASSERT_EQ(grown[records.size() + i].From, " s" + std::to_string(i)); // 5000 shared values, each its own
        ASSERT_EQ(grown[records.size() + i].Subject, AllBytes(i % 300));
    }
    // A record of the index added to it again, while the store grows under it.
    for (size_t i = 0; i < records.size(); ++i)
        grown.push_back(grown[i]);
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_TRUE(TEmail(grown[grown.size() - records.size() + i]) == records[i]) << "record " << i;
}

TEST(EmailArray, AFromOrToValueThatRepeatsIsStoredOnceAndStaysApartFromItsNeighbours)
{
    const std::string list = " \"A mailing list\" <list@example.org>" + std::string(500, 'l');
    TEmailArray emails;
    emails.push_back(Record(list, " first", 0, 10, 20));
    const size_t one = emails.MemoryBytes();
    for (int i = 1; i < 1000; ++i) {
        TEmail email = Record(list, " s", i * 100, i * 100 + 10, i * 100 + 20);
        email.To = i % 2 ? list : list + "x"; // the same bytes as a From, and one byte more
        emails.push_back(email);
    }
    // 999 more records hold the long value 1999 times more; only two copies of it are stored.
    EXPECT_LT(emails.MemoryBytes() - one, 999 * (sizeof(TEmail) / 2) + 2 * list.size() + 64 * 1024);
    for (size_t i = 1; i < emails.size(); ++i) {
        ASSERT_EQ(emails[i].From, list);
        ASSERT_EQ(emails[i].To, i % 2 ? list : list + "x");
        ASSERT_EQ(emails[i].Subject, " s");
    }
    EXPECT_EQ(emails[0].To, "");
    EXPECT_EQ(emails[0].Subject, " first");
}

TEST(EmailArray, SettersInsertSwapAndPopKeepEachRecordWithItsOwnOffsets)
{
    const std::vector<TEmail> records = EdgeRecords();
    TEmailArray emails;
    std::vector<TEmail> expected;
    for (const TEmail& email : records) {
        emails.push_back(email);
        expected.push_back(email);
    }
    // The end found later: within the block, past 4 GiB, back to unknown; on a kept-apart record.
    const std::pair<size_t, int64_t> ends[]
        = { { 1, 1000 }, { 2, 100 + 5 * kGiB }, { 3, 0 }, { 11, 6 * kGiB }, { 12, 20 }, { 2, 150 } };
    for (const auto& [index, end] : ends) {
        emails.SetMessageEnd(index, end);
        expected[index].MessageEnd = end;
        ExpectSame(emails, expected);
    }
    emails.Set(4, records[11]);
    expected[4] = records[11];
    emails.Swap(0, 11);
    std::swap(expected[0], expected[11]);
    emails.Swap(4, 5);
    std::swap(expected[4], expected[5]);
    ExpectSame(emails, expected);
    TEmail fragment;
    fragment.MessageEnd = 7;
    fragment.Fragment = true;
    emails.insert(emails.begin(), fragment);
    expected.insert(expected.begin(), fragment);
    ExpectSame(emails, expected);
    // A kept-apart record popped leaves nothing behind for the next one at its place.
    while (!expected.back().MessageStart || expected.back().MessageStart < kGiB) {
        emails.pop_back();
        expected.pop_back();
    }
    emails.pop_back();
    expected.pop_back();
    emails.push_back(records[1]);
    expected.push_back(records[1]);
    ExpectSame(emails, expected);
    emails.clear();
    EXPECT_TRUE(emails.empty());
    emails.push_back(records[6]);
    ExpectSame(emails, { records[6] });
}

// A disk scan shows a row from each better copy it finds: its own values set again cost the
// store nothing, however many copies come; a value that changed is stored, the others kept.
TEST(EmailArray, ARecordSetAgainWithItsOwnValuesDoesNotGrowTheStore)
{
    const TEmail other = Record(" other", " s", 0, 10, 20);
    TEmail email = Record(" ann@example.org", AllBytes(1000), 100, 200, 300);
    email.Date = AllBytes(500);
    TEmailArray emails { other, email };
    const size_t bytes = emails.MemoryBytes();
    for (int copy = 0; copy < 1000; ++copy) {
        email.MessageEnd = 300 + copy;
        emails.Set(1, email);
    }
    EXPECT_EQ(emails.MemoryBytes(), bytes);
    ExpectSame(emails, { other, email });
    email.Subject = " changed";
    emails.Set(1, email);
    TEmail undated = email;
    undated.Date.clear();
    emails.Set(0, undated);
    ExpectSame(emails, { undated, email });
}

// Dates as mail programs write them are kept in 10 bytes instead of their text; any other date
// is kept as it is written. Either way the value reads back byte for byte.
TEST(EmailArray, ADateWrittenTheUsualWayIsKeptPackedAndEveryDateReadsBackByteForByte)
{
    const struct {
        const char* Date;
        bool Packed;
    } cases[] = {
        { " Mon, 6 Jun 2014 16:01:00 +0100", true },
        { " Sun, 31 Dec 2023 23:59:60 -1200", true },
        { " Tue, 06 Jan 2015 04:05:06 +0000", true }, // a day with its leading zero
        { " 6 Jun 2014 16:01 +0100", true }, // no weekday, no seconds
        { " Wed, 1 Jan 1000 00:00:00 +9959 (CEST)", true },
        { " Thu, 15 Aug 2006 23:56:07 +0000 (UTC)", true },
        { " Fri, 9 Feb 2024 10:00:00 -0800 (PST)", true },
        { "Mon, 6 Jun 2014 16:01:00 +0100", false }, // no space after the colon
        { "  Mon, 6 Jun 2014 16:01:00 +0100", false },
        { " Mon,  6 Jun 2014 16:01:00 +0100", false },
        { " Mon, 6 Jun 2014 16:01:00 GMT", false },
        { " Mon, 6 Jun 2014 16:01:00 +0100 (Mitteleuropäische Zeit)", false },
        { " Mon, 6 Jun 2014 16:01:00 +0100 ", false },
        { " mon, 6 jun 2014 16:01:00 +0100", false },
        { " Mon, 6 Jun 14 16:01:00 +0100", false },
        { " Mon, 6 Jun 0999 16:01:00 +0100", false },
        { " Mon, 32 Jun 2014 16:01:00 +0100", false },
        { " Mon, 0 Jun 2014 16:01:00 +0100", false },
        { " Mon, 006 Jun 2014 16:01:00 +0100", false },
        { " Mon, 6 Jun 2014 24:01:00 +0100", false },
        { " Mon, 6 Jun 2014 16:60:00 +0100", false },
        { " Mon, 6 Jun 2014 16:01:61 +0100", false },
        { " Mon, 6 Jun 2014 6:01:00 +0100", false },
        { " Mon, 6 Jun 2014 16:01:00 +01", false },
        { " Mon, 6 Jun 2014 16:01:00 +0160", false },
        { " Mon 6 Jun 2014 16:01:00 +0100", false },
        { " =?UTF-8?B?TW9uLCA2IEp1biAyMDE0?=", false },
        { " Mon, 6 Jun 2014 16:01:00 +0100\r", false },
        { "", false },
    };
    TEmailArray emails;
    std::vector<TEmail> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(PackDate(c.Date).has_value(), c.Packed) << c.Date;
        TEmail email = Record(" a@example.org", " s", static_cast<int64_t>(expected.size()) * 100, 0, 0);
        email.Date = c.Date;
        emails.push_back(email);
        expected.push_back(email);
    }
    ExpectSame(emails, expected);
    for (size_t i = 0; i < expected.size(); ++i) {
        const TDateText date = emails.DateOf(i);
        EXPECT_EQ(date.Text(), expected[i].Date);
    }
    EXPECT_THROW((void)emails.Value(0, THeaderValue::Date), std::invalid_argument);

    // A thousand records dated the usual way: each date costs its 10 bytes.
    TEmailArray dated;
    TEmail email = Record(" a@example.org", " s", 0, 0, 0);
    email.Date = cases[0].Date;
    dated.push_back(email);
    const size_t one = dated.MemoryBytes();
    for (int i = 1; i < 1000; ++i)
        dated.push_back(email);
    EXPECT_EQ(dated.MemoryBytes() - one, 999 * (40 + 3 + 10));
    EXPECT_EQ(dated[999].Date, cases[0].Date);
}
