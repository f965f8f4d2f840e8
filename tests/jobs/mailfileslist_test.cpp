#include "discovery/profilemail.h"
#include "jobs/exportjob.h"
#include "jobs/mailfileslist.h"
#include "mailbox/emailparser.h"
#include "support/mailbuilder.h"
#include "support/tempdir.h"
#include "support/testprofile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

namespace quillmend {

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The user asks to stop once the list has been told of StopAfter files.
class TStopAfterFiles : public IProgress {
public:
    void Open(const std::string&, int64_t) override { }
    void Step(int64_t) override { }
    void Label(const std::string& text) override { LastLabel = text; }
    bool Cancelled() override { return Stop; }
    void Close() noexcept override { }
    void ProcessMessages() override { }
    bool Stop = false;
    std::string LastLabel;
};

std::string Trimmed(std::string_view value)
{
    return std::string(value.empty() || value.front() != ' ' ? value : value.substr(1));
}

// The profile's mail files, with a missing one and a folder (neither can be read) among them.
struct TListedProfile {
    TTempDir Dir;
    TTestProfile Profile { Dir };
    std::vector<std::string> Paths;
    std::vector<const TTestProfileFile*> FileOf; // of each path; null for the two broken ones
    size_t Missing = 0, Folder = 0;

    TListedProfile()
    {
        for (const TTestProfileFile& file : Profile.MailFiles()) {
            Paths.push_back(Profile.PathOf(file));
            FileOf.push_back(&file);
        }
        Missing = 2;
        Paths.insert(Paths.begin() + static_cast<std::ptrdiff_t>(Missing), (Dir.Path() / "missing").string());
        FileOf.insert(FileOf.begin() + static_cast<std::ptrdiff_t>(Missing), nullptr);
        Folder = Paths.size();
        Paths.push_back(Dir.Path().string());
        FileOf.push_back(nullptr);
    }
};

} // namespace

// One list holds every message of every file once, file after file in the order given whatever
// order the threads finish them in, each with its file (and so its folder and account); the
// files that cannot be read are told apart and stop no other. While it runs, each file done is
// told with its own messages.
TEST(ListMailFiles, HoldsEveryMessageOnceInTheOrderGivenWithItsFolderAndTellsBrokenFilesApart)
{
    const TListedProfile given;
    for (const unsigned threads : { 1U, 2U, 7U }) {
        SCOPED_TRACE(threads);
        std::map<std::string, std::vector<std::string>> told; // subjects by path, as each file was done
        const TFilesListed listed = ListMailFiles(
            given.Paths, nullptr,
            [&](const TListedSource& soFar, size_t first, size_t count) {
                const std::string& path = soFar.Parts.back().Path;
                EXPECT_FALSE(told.contains(path));
                for (size_t num = first; num < first + count; ++num) {
                    EXPECT_EQ(soFar.PathOf(num), path);
                    told[path].push_back(Trimmed((*soFar.Emails)[num].Subject));
                }
            },
            threads);
        ASSERT_EQ(listed.Listed.Parts.size(), given.Paths.size());
        ASSERT_EQ(listed.Files.size(), given.Paths.size());
        EXPECT_FALSE(listed.Counts.Cancelled);
        EXPECT_EQ(listed.Counts.Done, given.Paths.size());
        size_t num = 0;
        for (size_t i = 0; i < given.Paths.size(); ++i) {
            const TListedPart& part = listed.Listed.Parts[i];
            EXPECT_EQ(part.Path, given.Paths[i]);
            EXPECT_EQ(part.First, num);
            const TTestProfileFile* file = given.FileOf[i];
            if (!file) {
                EXPECT_EQ(part.Count, 0u);
                EXPECT_FALSE(listed.Files[i].Error.empty()) << part.Path;
                continue;
            }
            EXPECT_TRUE(listed.Files[i].Error.empty()) << listed.Files[i].Error;
            const TMailFolderName name = MailFolderNameOf(part.Path);
            EXPECT_EQ(name.Folder, file->Folder);
            EXPECT_EQ(name.Account, file->Account);
            std::vector<std::string> subjects;
            for (size_t m = part.First; m < part.First + part.Count; ++m) {
                EXPECT_EQ(listed.Listed.PartOf(m), i);
                subjects.push_back(Trimmed((*listed.Listed.Emails)[m].Subject));
            }
            EXPECT_THAT(subjects, ElementsAreArray(file->Subjects)) << part.Path;
            EXPECT_THAT(told[part.Path], ElementsAreArray(file->Subjects));
            num += part.Count;
        }
        EXPECT_EQ(listed.Listed.Emails->size(), num);
        EXPECT_EQ(listed.Counts.Messages, num);
        EXPECT_THAT(listed.Files[given.Missing].Error, HasSubstr("missing"));
    }
}

// A cancel keeps the files done, in the order given, and only they list messages.
TEST(ListMailFiles, CancelKeepsTheFilesDone)
{
    const TListedProfile given;
    TStopAfterFiles progress;
    const TFilesListed listed = ListMailFiles(
        given.Paths, &progress, [&](const TListedSource&, size_t, size_t) { progress.Stop = true; }, 1);
    // The one thread may finish every file before the stop is seen (a loaded machine): then the
    // list is whole and not cancelled. Either way the files done are kept, each in its place.
    ASSERT_GE(listed.Counts.Done, 1u);
    EXPECT_EQ(listed.Counts.Cancelled, listed.Counts.Done < given.Paths.size());
    size_t done = 0, messages = 0;
    for (size_t i = 0; i < given.Paths.size(); ++i) {
        const TListedPart& part = listed.Listed.Parts[i];
        EXPECT_EQ(part.Path, given.Paths[i]);
        EXPECT_EQ(part.First, messages);
        if (!listed.Files[i].Done) {
            EXPECT_EQ(part.Count, 0u);
            continue;
        }
        ++done;
        if (given.FileOf[i]) {
            EXPECT_EQ(part.Count, given.FileOf[i]->Subjects.size());
        }
        messages += part.Count;
    }
    EXPECT_EQ(done, listed.Counts.Done);
    EXPECT_EQ(listed.Listed.Emails->size(), messages);
    EXPECT_THAT(progress.LastLabel, HasSubstr("mail files"));
}

// Export and restore from the one list read each message from its own file: the files are named
// by the list's numbers, and a restore from several folders makes one folder "Recovered <day>".
// A file replaced since it was listed fails its own messages only, in export, restore, search
// and view: never another message's bytes.
TEST(ListMailFiles, ExportRestoreAndSearchReadEachMessageFromItsOwnFileAndRefuseAChangedOne)
{
    const TListedProfile given;
    const TFilesListed listed = ListMailFiles(given.Paths);
    const TListedSource& list = listed.Listed;
    // The first message of each of three files, and the second of the first.
    const std::vector<size_t> parts { 0, 1, 7 };
    std::vector<size_t> nums;
    for (const size_t part : parts)
        nums.push_back(list.Parts[part].First);
    nums.push_back(list.Parts[0].First + 1);
    const auto bytesOf = [&](size_t num) {
        const TEmail& email = (*list.Emails)[num];
        const std::string text = ReadWholeFile(list.PathOf(num));
        return text.substr(
            static_cast<size_t>(email.MessageStart), static_cast<size_t>(email.MessageEnd - email.MessageStart));
    };

    const fs::path out = given.Dir.Path() / "out";
    fs::create_directories(out);
    const TBatchResult exported = ExportListed(list, nums, out.string(), nullptr, [](int) { return 0; });
    EXPECT_TRUE(exported.AllDone());
    for (const size_t num : nums)
        EXPECT_EQ(ReadWholeFile((out / ("RecoveredEmail" + std::to_string(num) + ".eml")).string()), bytesOf(num));

    const auto day = std::chrono::system_clock::now();
    const std::string target = RestoreFolderTarget(out.string(), list, nums, day);
    EXPECT_EQ(fs::path(target).filename().string(), RecoveredFolderName(day));
    EXPECT_EQ(
        fs::path(RestoreFolderTarget(out.string(), list, { nums[0], nums[3] }, day)).filename(), "Inbox (recovered)");
    const TRestoreResult restored = RestoreListed(list, nums, target, nullptr, [](int) { return 0; });
    EXPECT_TRUE(restored.AllDone());
    std::string expected;
    for (const size_t num : nums)
        expected += bytesOf(num);
    EXPECT_EQ(ReadWholeFile(restored.File.Path), expected);

    // Inbox/Work is replaced, as a compaction does, by a new file renamed over it whose first
    // message stands where the listed one did.
    const std::string work = list.Parts[1].Path;
    fs::rename(given.Dir.Write("compacted",
                   TMailBuilder().Add({ { "Subject", "another message" } }, "body of work report\r\n").Text()),
        work);
    const fs::path again = given.Dir.Path() / "again";
    fs::create_directories(again);
    const TBatchResult refused = ExportListed(list, nums, again.string(), nullptr, [](int) { return 0; });
    EXPECT_EQ(refused.Written, nums.size() - 1);
    ASSERT_EQ(refused.Failures.size(), 1u);
    EXPECT_EQ(refused.Failures[0].Num, nums[1]);
    EXPECT_FALSE(fs::exists(again / ("RecoveredEmail" + std::to_string(nums[1]) + ".eml")));
    EXPECT_THROW(list.OpenOf(nums[1]), EFileError);
    EXPECT_NO_THROW(list.OpenOf(nums[0]));

    std::vector<size_t> all(list.Emails->size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    TMessageFilter filter;
    filter.Keyword = "body of";
    std::vector<TPartNotSearched> notSearched;
    const TFilterResult found = FilterListed(list, all, filter, nullptr, {}, &notSearched);
    ASSERT_EQ(notSearched.size(), 1u);
    EXPECT_EQ(notSearched[0].Part, 1u);
    std::vector<size_t> expectedNums;
    for (size_t num = 0; num < all.size(); ++num)
        if (list.PartOf(num) != 1)
            expectedNums.push_back(num);
    EXPECT_EQ(found.Nums, expectedNums);
}

// A per-message folder among mail files is listed as one part per message file, in its place in
// the order given whatever order the threads finish in; each part names the folder, Given and
// Paths say which source each part is of, and a search, a restore's name and a file replaced
// since treat each message file on its own.
TEST(ListMailFiles, APerMessageFolderIsOnePartPerMessageFileInItsPlace)
{
    const TTempDir dir;
    const std::string first = dir.Write(
        "Mail/Local Folders/Drafts", TMailBuilder().Add({ { "Subject", "draft" } }, "body of draft\r\n").Text());
    const std::string inbox = (dir.Path() / "Mail/Local Folders/Inbox").string();
    const std::vector<std::string> files
        = { dir.Write("Mail/Local Folders/Inbox/cur/1.eml", "Subject: one\r\n\r\nbody of one\r\n"),
              dir.Write("Mail/Local Folders/Inbox/cur/2.eml", "X-Mozilla-Status: 0009\r\nSubject: two\r\n\r\nbody\r\n"),
              dir.Write("Mail/Local Folders/Inbox/new/3.eml", "Subject: three\r\n\r\nbody of three\r\n") };
    fs::create_directories(dir.Path() / "Mail/Local Folders/Empty/cur");
    fs::create_directories(dir.Path() / "Mail/Local Folders/Empty/new");
    const std::string empty = (dir.Path() / "Mail/Local Folders/Empty").string();
    const std::string last = dir.Write(
        "Mail/Local Folders/Trash", TMailBuilder().Add({ { "Subject", "trash" } }, "body of trash\r\n").Text());
    const std::vector<std::string> paths = { first, inbox, empty, last };
    for (const unsigned threads : { 1U, 4U }) {
        SCOPED_TRACE(threads);
        const TFilesListed listed = ListMailFiles(paths, nullptr, {}, threads);
        const TListedSource& list = listed.Listed;
        std::vector<std::string> rows;
        for (size_t num = 0; num < list.Emails->size(); ++num) {
            const TListedPart& part = list.Parts[list.PartOf(num)];
            rows.push_back(Trimmed((*list.Emails)[num].Subject) + " " + part.Path + " " + part.Source());
        }
        EXPECT_THAT(rows,
            ElementsAreArray({ "draft " + first + " " + first, "one " + files[0] + " " + inbox,
                "two " + files[1] + " " + inbox, "three " + files[2] + " " + inbox, "trash " + last + " " + last }));
        EXPECT_THAT(listed.Given, ElementsAreArray({ 0u, 1u, 1u, 1u, 3u }));
        EXPECT_EQ(list.Parts[2].Count, 1u);
        EXPECT_EQ(list.DeletedCount, 1u);
        EXPECT_THAT(list.Paths(), ElementsAreArray({ first, inbox, last }));
        EXPECT_EQ(listed.Files[1].Path, inbox);
        EXPECT_TRUE(listed.Files[1].Error.empty()) << listed.Files[1].Error;
        EXPECT_EQ(listed.Counts.Messages, 5u);
    }

    TFilesListed listed = ListMailFiles(paths);
    const TListedSource& list = listed.Listed;
    const auto day = std::chrono::system_clock::now();
    EXPECT_EQ(fs::path(RestoreFolderTarget(dir.Path().string(), list, { 1, 3 }, day)).filename(), "Inbox (recovered)");
    EXPECT_EQ(
        fs::path(RestoreFolderTarget(dir.Path().string(), list, { 0, 1 }, day)).filename(), RecoveredFolderName(day));

    // The second message file is replaced by another: only its message is refused.
    fs::rename(dir.Write("other", "Subject: two\r\n\r\nbody of someone else\r\n"), files[1]);
    EXPECT_THROW(list.OpenOf(2), EFileError);
    TMessageFilter filter;
    filter.Keyword = "body of";
    std::vector<TPartNotSearched> notSearched;
    const TFilterResult found = FilterListed(list, { 0, 1, 2, 3, 4 }, filter, nullptr, {}, &notSearched);
    EXPECT_THAT(found.Nums, ElementsAreArray({ 0u, 1u, 3u, 4u }));
    ASSERT_EQ(notSearched.size(), 1u);
    EXPECT_EQ(notSearched[0].Part, 2u);
}

} // namespace quillmend
