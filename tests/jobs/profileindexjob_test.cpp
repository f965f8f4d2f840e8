#include "jobs/exportjob.h"
#include "jobs/profileindexjob.h"
#include "mailbox/emailparser.h"
#include "support/mailbuilder.h"
#include "support/tempdir.h"
#include "support/testprofile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <thread>

namespace quillmend {

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A progress whose user asks to stop from the first question on.
class TStoppingProgress : public IProgress {
public:
    void Open(const std::string& label, int64_t total) override
    {
        OpenedWith = label;
        Total = total;
    }
    void Step(int64_t) override { }
    void Label(const std::string& text) override { LastLabel = text; }
    bool Cancelled() override { return Stop; }
    void Close() noexcept override { Closed = true; }
    void ProcessMessages() override { }

    bool Stop = false;
    std::string OpenedWith, LastLabel;
    int64_t Total = 0;
    bool Closed = false;
};

// What the parallel job handed over, by position.
std::map<size_t, TFileIndexed> Collect(
    const std::vector<std::string>& files, TFilesIndexed& result, IProgress* progress = nullptr, unsigned threads = 0)
{
    std::map<size_t, TFileIndexed> handed;
    const std::thread::id caller = std::this_thread::get_id();
    result = IndexMailFiles(
        files,
        [&](TFileIndexed&& file) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            EXPECT_FALSE(handed.contains(file.Position)) << file.Path;
            handed.emplace(file.Position, std::move(file));
        },
        progress, threads);
    return handed;
}

} // namespace

// Each file's index is the one the single-file index gives; a file that cannot be read is
// reported with its error and the others are still indexed, whatever the number of threads.
TEST(IndexMailFiles, GivesEachFileItsOwnIndexAndReportsBrokenFilesApart)
{
    const TTempDir dir;
    const TTestProfile profile(dir);
    std::vector<std::string> files;
    for (const TTestProfileFile& file : profile.MailFiles())
        files.push_back(profile.PathOf(file));
    const std::string missing = (dir.Path() / "missing").string();
    const std::string folder = dir.Path().string();
    files.insert(files.begin() + 2, missing);
    files.push_back(folder);
    files.push_back(FixturePath("thunderbird-windows-crlf.mbox"));
    for (const unsigned threads : { 0U, 1U, 2U, 7U }) {
        TFilesIndexed result;
        TStoppingProgress progress;
        const std::map<size_t, TFileIndexed> handed = Collect(files, result, &progress, threads);
        ASSERT_EQ(handed.size(), files.size()) << threads;
        EXPECT_EQ(result.Done, files.size());
        EXPECT_EQ(result.Failed, 2u);
        EXPECT_FALSE(result.Cancelled);
        EXPECT_TRUE(progress.Closed);
        EXPECT_EQ(progress.Total, static_cast<int64_t>(files.size()));
        size_t messages = 0;
        for (const auto& [position, file] : handed) {
            EXPECT_EQ(file.Path, files[position]);
            if (file.Path == missing || file.Path == folder) {
                EXPECT_THAT(file.Error, HasSubstr(file.Path));
                EXPECT_THAT(*file.Index.Listed.Emails, IsEmpty());
                continue;
            }
            EXPECT_THAT(file.Error, IsEmpty()) << file.Path;
            const TIndexResult single = IndexMailFile(file.Path);
            EXPECT_EQ(*file.Index.Listed.Emails, *single.Listed.Emails) << file.Path;
            EXPECT_EQ(file.Index.Listed.Identity, single.Listed.Identity) << file.Path;
            messages += single.Listed.Emails->size();
        }
        EXPECT_EQ(result.Messages, messages);
        EXPECT_THAT(
            progress.LastLabel, HasSubstr(std::to_string(files.size()) + " of " + std::to_string(files.size())));
    }
}

// Stopped, the job hands over whole indexes only, and says whether files were left.
TEST(IndexMailFiles, CancelKeepsTheFilesDone)
{
    const TTempDir dir;
    TMailBuilder mail;
    for (int i = 0; i < 20000; ++i)
        mail.Add({ { "Subject", "message " + std::to_string(i) } }, "body\r\n");
    std::vector<std::string> files;
    for (int i = 0; i < 12; ++i)
        files.push_back(dir.Write("f" + std::to_string(i), mail.Text()));
    TStoppingProgress progress;
    progress.Stop = true;
    TFilesIndexed result;
    const std::map<size_t, TFileIndexed> handed = Collect(files, result, &progress, 2);
    EXPECT_EQ(handed.size(), result.Done);
    EXPECT_EQ(result.Cancelled, result.Done < files.size());
    for (const auto& [position, file] : handed) {
        EXPECT_FALSE(file.Index.Cancelled);
        EXPECT_EQ(file.Index.Listed.Emails->size(), 20000u) << file.Path;
    }
    EXPECT_TRUE(progress.Closed);
}

// A restore from several mail files makes one new mail file; a source replaced since it was
// indexed fails its own messages, named by their numbers in the combined list.
TEST(RestoreListed, SeveralSourcesGoIntoOneFileAndAChangedOneFailsAlone)
{
    const TTempDir dir;
    const TTestProfile profile(dir);
    std::vector<TListedSource> listed;
    std::vector<std::string> subjects;
    std::vector<TBatchItem> items;
    size_t number = 0;
    for (size_t source = 0; source < 3; ++source) {
        const TTestProfileFile& file = profile.MailFiles()[source];
        listed.push_back(IndexMailFile(profile.PathOf(file)).Listed);
        for (size_t num = 0; num < file.Subjects.size(); ++num, ++number) {
            items.push_back({ source, num, number });
            if (source != 1)
                subjects.push_back(file.Subjects[num]);
        }
    }
    // The second source is replaced by a copy (another file) after it was indexed.
    const std::string second = listed[1].Path;
    fs::copy_file(second, second + ".new");
    fs::rename(second + ".new", second);
    fs::create_directory(dir.Path() / "out");
    const std::string target = RestoreTargetForMany((dir.Path() / "out").string(), std::chrono::system_clock::now());
    EXPECT_THAT(target, ::testing::MatchesRegex(".*/out/Recovered [0-9]{4}-[0-9]{2}-[0-9]{2}"));
    const TRestoreResult result = RestoreListed(listed, items, target);
    EXPECT_EQ(result.Written, items.size() - 1);
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].Num, 2u); // the second source's message, the third of all
    EXPECT_THAT(result.CheckFailure, IsEmpty());
    const TEmailArray back = TEmailParser().ParseFile(result.File.Path);
    ASSERT_EQ(back.size(), subjects.size());
    for (size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i].Subject, " " + subjects[i]);
}

} // namespace quillmend
