// The command line over many mail files: named ones, or every mail file of a profile.

#include "cli/programrun.h"
#include "mailbox/emailparser.h"
#include "mailbox/emailrange.h"
#include "support/tempdir.h"
#include "support/testprofile.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace quillmend {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

TProgramRun Quillmend(const std::vector<std::string>& args, const std::string& home = {})
{
    return RunProgram(QUILLMEND_PROGRAM, args, home);
}

// A row of the TSV list as the test expects it: number, subject and folder; the rest as a
// message of the profile has them (from ann, no date, to or status).
std::string Row(size_t number, const std::string& subject, const std::string& folder)
{
    return std::to_string(number) + "\tnormal\t\tann@example.org\t\t" + subject + "\t\t" + folder;
}

const std::string kHeading = "number\tstatus\tdate\tfrom\tto\tsubject\tdate_utc\tfolder";

class Profile : public ::testing::Test {
protected:
    TTempDir FDir;
    TTestProfile FProfile { FDir };
    std::string FOut = (FDir.Path() / "out").string();
    void SetUp() override { fs::create_directory(FOut); }

    // The rows of the files, numbered on through them; folder: the file's path below the
    // profile's Mail or ImapMail folder, or the path itself.
    std::vector<std::string> Rows(
        const std::vector<TTestProfileFile>& files, bool pathAsFolder, const std::string& keyword = {}) const
    {
        std::vector<std::string> rows = { kHeading };
        size_t number = 0;
        for (const TTestProfileFile& file : files)
            for (const std::string& subject : file.Subjects) {
                if (keyword.empty() || subject.find(keyword) != std::string::npos)
                    rows.push_back(Row(number, subject, pathAsFolder ? FProfile.PathOf(file) : file.Relative));
                ++number;
            }
        return rows;
    }
};

} // namespace

// The profile's list is the union of its mail files' lists, in the listing's order, with the
// folder each message is in; the default profile is the one profiles.ini marks.
TEST_F(Profile, ListOverAProfileIsTheUnionOfItsMailFilesWithTheirFolders)
{
    const TProgramRun run = Quillmend({ "list", "--profile", FProfile.Folder() });
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_THAT(run.Err, IsEmpty());
    EXPECT_THAT(Lines(run.Out), ElementsAreArray(Rows(FProfile.MailFiles(), false)));

    const TTempDir home;
    home.Write(".thunderbird/profiles.ini",
        "[Profile0]\nName=other\nIsRelative=1\nPath=other\n\n[Profile1]\nName=mine\nIsRelative=0\nPath="
            + FProfile.Folder() + "\nDefault=1\n");
    home.Write(".thunderbird/other/prefs.js", "");
    const TProgramRun byDefault = Quillmend({ "list", "--profile" }, home.Path().string());
    EXPECT_EQ(byDefault.Status, 0) << byDefault.Err;
    EXPECT_EQ(byDefault.Out, run.Out);

    const TTempDir empty;
    const TProgramRun none = Quillmend({ "list", "--profile" }, empty.Path().string());
    EXPECT_EQ(none.Status, 2);
    EXPECT_THAT(none.Err, HasSubstr("No Thunderbird profile found"));
    EXPECT_THAT(none.Out, IsEmpty());

    // JSON carries the folder as a key of its own, CSV as the last column.
    const TProgramRun json = Quillmend({ "list", "--profile", FProfile.Folder(), "--format", "json" });
    const std::vector<std::string> lines = Lines(json.Out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(lines.back())).object().value("folder").toString(),
        QString::fromStdString(FProfile.MailFiles().back().Relative));
    const TProgramRun csv = Quillmend({ "list", "--profile", FProfile.Folder(), "--format", "csv" });
    EXPECT_THAT(csv.Out, ::testing::StartsWith("number,status,date,from,to,subject,date_utc,folder\r\n"));
    EXPECT_THAT(csv.Out, HasSubstr(",Local Folders/Inbox.sbd/Work\r\n"));
}

// Mail files named: their folder is the path given; one that cannot be read is named on stderr,
// the others are still listed, and the status is 1.
TEST_F(Profile, NamedMailFilesAreListedTogetherAndABrokenOneStopsNoOther)
{
    const std::vector<TTestProfileFile>& all = FProfile.MailFiles();
    const std::vector<TTestProfileFile> two = { all[5], all[0] };
    const TProgramRun run = Quillmend({ "list", FProfile.PathOf(two[0]), FProfile.PathOf(two[1]) });
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_THAT(Lines(run.Out), ElementsAreArray(Rows(two, true)));

    const std::string missing = (FDir.Path() / "missing").string();
    const TProgramRun broken = Quillmend({ "list", FProfile.PathOf(two[0]), missing, FProfile.PathOf(two[1]) });
    EXPECT_EQ(broken.Status, 1);
    EXPECT_THAT(broken.Err, HasSubstr(missing));
    EXPECT_THAT(Lines(broken.Out), ElementsAreArray(Rows(two, true)));
}

// search finds the messages whose body holds the keyword in every mail file of the profile.
TEST_F(Profile, SearchFindsTheMessagesInEveryFolder)
{
    for (const std::vector<std::string>& extra : { std::vector<std::string> {}, { "--decoded" } }) {
        std::vector<std::string> args = { "search", "REPORT", "--profile", FProfile.Folder() };
        args.insert(args.end(), extra.begin(), extra.end());
        const TProgramRun run = Quillmend(args);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_THAT(Lines(run.Out), ElementsAreArray(Rows(FProfile.MailFiles(), false, "report")));
    }
    const TProgramRun nothing = Quillmend({ "search", "no such words", "--profile", FProfile.Folder() });
    EXPECT_EQ(nothing.Status, 0);
    EXPECT_THAT(Lines(nothing.Out), ElementsAreArray({ kHeading }));
}

// A restore from three folders writes one new folder holding their messages in the order
// selected; --numbers counts through the combined list.
TEST_F(Profile, RestoreFromThreeFoldersMakesOneFolder)
{
    const std::vector<TTestProfileFile>& all = FProfile.MailFiles();
    const TProgramRun run = Quillmend({ "restore", FProfile.PathOf(all[0]), FProfile.PathOf(all[1]),
        FProfile.PathOf(all[7]), "--to", FOut, "--numbers", "3,0-1" });
    EXPECT_EQ(run.Status, 0) << run.Err;
    std::vector<fs::path> made;
    for (const fs::directory_entry& entry : fs::directory_iterator(FOut))
        made.push_back(entry.path());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_THAT(made[0].filename().string(), ::testing::MatchesRegex("Recovered [0-9]{4}-[0-9]{2}-[0-9]{2}"));
    const TEmailArray back = TEmailParser().ParseFile(made[0].string());
    std::vector<std::string> subjects;
    for (const TEmail& email : back)
        subjects.push_back(email.Subject);
    EXPECT_THAT(subjects, ElementsAreArray({ " list digest", " local inbox one", " local inbox two" }));

    const TProgramRun past
        = Quillmend({ "export", FProfile.PathOf(all[0]), FProfile.PathOf(all[1]), "--to", FOut, "--numbers", "3" });
    EXPECT_EQ(past.Status, 2);
    EXPECT_THAT(past.Err, HasSubstr("There is no message 3"));
}

// A per-message folder (cur/ and new/) is one source of the profile's list, with its folder
// column; search, export and restore take it as they take a mail file, each message read from
// its own file (the first line of a file is a header line, not a separator line) and restored
// with a separator line before it.
TEST_F(Profile, APerMessageFolderIsOneSourceOfTheProfileAndOfSearchExportAndRestore)
{
    const std::string saved = FProfile.Folder() + "/Mail/Local Folders/Saved";
    const std::vector<std::string> files = { FDir.Write(saved.substr(FDir.Path().string().size() + 1) + "/cur/1.eml",
                                                 "X-Mozilla-Status: 0009\nFrom: ann@example.org\nSubject: saved "
                                                 "deleted\n\nthe needle\n"),
        FDir.Write(saved.substr(FDir.Path().string().size() + 1) + "/cur/2.eml",
            "From: ann@example.org\nSubject: saved kept\n\nno word\n"),
        FDir.Write(saved.substr(FDir.Path().string().size() + 1) + "/new/3.eml",
            "Subject: zebra on the first line\nFrom: ann@example.org\n\nneedle again\n") };
    // Subject and folder of each row below the heading.
    const auto rows = [](const TProgramRun& run) {
        std::vector<std::string> found;
        for (const std::string& line : Lines(run.Out)) {
            std::vector<std::string> cells;
            for (size_t at = 0;; ++at) {
                const size_t tab = line.find('\t', at);
                cells.push_back(line.substr(at, tab - at));
                if (tab == std::string::npos)
                    break;
                at = tab;
            }
            if (cells.size() == 8 && cells[0] != "number")
                found.push_back(cells[5] + " @ " + cells[7]);
        }
        return found;
    };
    const TProgramRun search = Quillmend({ "search", "needle", "--profile", FProfile.Folder() });
    EXPECT_EQ(search.Status, 0) << search.Err;
    EXPECT_THAT(rows(search),
        ElementsAreArray({ "saved deleted @ Local Folders/Saved", "zebra on the first line @ Local Folders/Saved" }));
    size_t messages = 0;
    for (const TTestProfileFile& file : FProfile.MailFiles())
        messages += file.Subjects.size();
    EXPECT_EQ(rows(Quillmend({ "list", "--profile", FProfile.Folder() })).size(), messages + 3);

    const TProgramRun decoded = Quillmend({ "search", "ZEBRA", "--decoded", saved });
    EXPECT_EQ(decoded.Status, 0) << decoded.Err;
    EXPECT_THAT(rows(decoded), ElementsAreArray({ "zebra on the first line @ " + saved }));

    const TProgramRun exported = Quillmend({ "export", saved, "--to", FOut, "--all" });
    EXPECT_EQ(exported.Status, 0) << exported.Err;
    for (size_t num = 0; num < files.size(); ++num)
        EXPECT_EQ(ReadWholeFile(FOut + "/RecoveredEmail" + std::to_string(num) + ".eml"), ReadWholeFile(files[num]));

    const TProgramRun restored = Quillmend({ "restore", saved, "--to", FOut, "--deleted" });
    EXPECT_EQ(restored.Status, 0) << restored.Err;
    const std::string mailFolder = FOut + "/Saved (recovered)";
    const TEmailArray back = TEmailParser().ParseFile(mailFolder);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].Subject, " saved deleted");
    EXPECT_FALSE(MarkedDeleted(back[0]));
    EXPECT_THAT(ReadWholeFile(mailFolder), ::testing::StartsWith("From "));
    EXPECT_THAT(ReadWholeFile(mailFolder), HasSubstr("\n\nthe needle\n"));
}

} // namespace quillmend
