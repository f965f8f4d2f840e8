// A mail file changed since it was listed: every read of a message checks first that its bytes
// still stand where the list says, and refuses the message when they do not. What Thunderbird
// does to a shown folder without changing its messages (a status flag flipped in place, new mail
// appended) is no change.
#include "jobs/exportjob.h"
#include "jobs/filterjob.h"
#include "jobs/indexjob.h"
#include "mailbox/messagecheck.h"
#include "support/exportsupport.h"
#include "support/tempdir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace quillmend {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The subject goes in three times (header, message id, body), so "first" and "third" give messages
// of equal length and "second" one three bytes longer. Each call passes a four-digit status, so a
// different flag moves no offset.
std::string Message(const std::string& date, const std::string& subject, const std::string& status)
{
    return "From - " + date + "\r\nX-Mozilla-Status: " + status + "\r\nSubject: " + subject + "\r\nMessage-ID: <"
        + subject + "@example.org>\r\n\r\nbody of " + subject + " holds the word\r\n";
}

const std::string kFirst = Message("Mon Jan 01 10:00:00 2024", "first", "0001");
const std::string kSecond = Message("Tue Jan 02 10:00:00 2024", "second", "0001");
const std::string kThird = Message("Wed Jan 03 10:00:00 2024", "third", "0001");

void WriteInPlace(const std::string& path, const std::string& bytes)
{
    // Mode r+b writes over the old bytes without replacing the file, so the path keeps its inode.
    FILE* f = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    // Cuts off what is left of longer old content: first, third, third is three bytes shorter than
    // the listed first, second, third, whose last bytes would otherwise stay behind.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(bytes.size())), 0);
}

// One way the file can change between listing and reading; Apply runs after IndexMailFile and
// before the first read.
struct TChange {
    std::string What;
    std::function<void(const TTempDir&, const std::string&)> Apply;
    bool Refused; // the second message is refused
};

const std::vector<TChange>& Changes()
{
    static const std::vector<TChange> changes = {
        // The second message deleted by a compaction: the third now stands at its offset.
        { "rewritten in place",
            [](const TTempDir&, const std::string& path) { WriteInPlace(path, kFirst + kThird + kThird); }, true },
        { "renamed over",
            [](const TTempDir& dir, const std::string& path) {
                // Holds the same bytes as the row above, so the two rows differ in whether the
                // path keeps its file or gets another one.
                const std::string fresh = dir.Write("Inbox.new", kFirst + kThird + kThird);
                fs::rename(fresh, path);
            },
            true },
        { "shrunk", [](const TTempDir&, const std::string& path) { WriteInPlace(path, kFirst); }, true },
        { "a status flag flipped in place",
            [](const TTempDir&, const std::string& path) {
                // 0001 becomes 0009: the second message's bytes differ from those listed, but its
                // start and length do not.
                WriteInPlace(path, kFirst + Message("Tue Jan 02 10:00:00 2024", "second", "0009") + kThird);
            },
            false },
        { "mail appended",
            [](const TTempDir&, const std::string& path) {
                FILE* f = std::fopen(path.c_str(), "ab");
                const std::string more = Message("Thu Jan 04 10:00:00 2024", "fourth", "0000");
                std::fwrite(more.data(), 1, more.size(), f);
                std::fclose(f);
            },
            false },
    };
    return changes;
}

} // namespace

TEST(ChangedMailFile, ExportRestoreAndSearchRefuseAMessageThatNoLongerStandsAsListed)
{
    for (const TChange& change : Changes()) {
        SCOPED_TRACE(change.What);
        TTempDir dir;
        const std::string path = dir.Write("Inbox", kFirst + kSecond + kThird);
        // Taken before the change, so offsets and identity describe the old bytes.
        const TListedSource listed = IndexMailFile(path).Listed;
        ASSERT_EQ(listed.Emails->size(), 3u);
        change.Apply(dir, path);

        const fs::path out = dir.Path() / "out";
        fs::create_directory(out);
        // The numbers are zero-based places in Emails: 1 is the second message, the one the
        // refused changes hit.
        const TBatchResult exported = ExportListed(listed, { 1 }, out.string());
        const TRestoreResult restored = RestoreListed(listed, { 1 }, (out / "Inbox").string());
        TMessageFilter filter;
        // Every body ends in "holds the word", the third message's too, so an empty result below
        // comes from the refusal and not from a keyword that does not match.
        filter.Keyword = "word";
        // Opened after the change: in the rename row this is the new file, while listed.Identity
        // still comes from the old one.
        const TReadOnlyFile now(path);
        const TFilterResult found = FilterMessages(now, *listed.Emails, { 1 }, filter);
        const bool unchanged = ListedMessageUnchanged(now, listed.Identity, (*listed.Emails)[1]);

        if (change.Refused) {
            EXPECT_FALSE(unchanged);
            EXPECT_EQ(exported.Written, 0u);
            ASSERT_EQ(exported.Failures.size(), 1u);
            EXPECT_EQ(exported.Failures[0].Reason, MailFileChangedText);
            EXPECT_EQ(restored.Written, 0u);
            ASSERT_EQ(restored.Failures.size(), 1u);
            EXPECT_EQ(restored.Failures[0].Reason, MailFileChangedText);
            // A refused message must not leave even an empty output file behind.
            EXPECT_THAT(FolderEntries(out), IsEmpty());
            EXPECT_THAT(found.Nums, IsEmpty());
            ASSERT_EQ(found.NotRead.size(), 1u);
            EXPECT_EQ(found.NotRead[0].Reason, MailFileChangedText);
        } else {
            EXPECT_TRUE(unchanged);
            EXPECT_EQ(exported.Written, 1u);
            EXPECT_THAT(exported.Failures, IsEmpty());
            EXPECT_EQ(restored.Written, 1u);
            EXPECT_THAT(found.Nums, ElementsAre(1u));
        }
    }
}

TEST(ChangedMailFile, AFileGoneFromItsPathIsOneErrorBeforeAnythingIsWritten)
{
    TTempDir dir;
    const std::string path = dir.Write("Inbox", kFirst + kSecond);
    const TListedSource listed = IndexMailFile(path).Listed;
    fs::remove(path);
    const fs::path out = dir.Path() / "out";
    fs::create_directory(out);

    // Two messages are asked for, but the missing file raises once for the whole call instead of
    // giving one failure for each message.
    EXPECT_THROW(ExportListed(listed, { 0, 1 }, out.string()), EFOpenError);
    EXPECT_THAT(FolderEntries(out), IsEmpty());
}

} // namespace quillmend
