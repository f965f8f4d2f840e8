// The command line as the user runs it: the real program as a process, without a display.

#include "cli/programrun.h"
#include "mailbox/emailparser.h"
#include "mailbox/emailrange.h"
#include "support/exportsupport.h"
#include "support/mailbuilder.h"
#include "support/tempdir.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace quillmend {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

TProgramRun Quillmend(const std::vector<std::string>& args, const std::string& home = {},
    rlim_t fileSizeLimit = RLIM_INFINITY, bool interrupted = false)
{
    return RunProgram(QUILLMEND_PROGRAM, args, home, fileSizeLimit, interrupted);
}

// Four messages: a deleted one (X-Mozilla-Status 0x0008), one with an encoded, comma- and
// quote-laden subject, a deleted one by X-Mozilla-Status2 with a folded subject, and a plain
// one with a long subject.
const std::string LongSubject(300, 's');

std::string MailText()
{
    TMailBuilder mail;
    mail.Add({ { "From", "Alice <alice@example.org>" }, { "To", "Bob <bob@example.org>" }, { "Subject", "first" },
                 { "Date", "Mon, 1 Jan 2024 10:00:00 +0000" }, { "X-Mozilla-Status", "0009" } },
            "apple pie\r\n")
        .Add({ { "From", "=?UTF-8?B?SsO2cmc=?= <j@example.org>" }, { "To", "x@example.org" },
                 { "Subject", "He said \"hi\", then left" }, { "X-Mozilla-Status", "0001" } },
            "pear\r\n")
        .Add({ { "Subject", "folded\r\n subject" }, { "X-Mozilla-Status2", "00200000" } }, "APPLE tart\r\n")
        .Add({ { "Subject", LongSubject } }, "plum\r\n");
    return mail.Text();
}

// The bytes of message number of the file, as our reader finds them.
std::string MessageBytes(const std::string& path, size_t number)
{
    const TEmail email = TEmailParser().ParseFile(path).at(number);
    return ReadWholeFile(path).substr(
        static_cast<size_t>(email.MessageStart), static_cast<size_t>(email.MessageEnd - email.MessageStart));
}

// An RFC 4180 reader, written apart from the program's writer: records of fields, quoted
// fields holding commas, doubled quotes, CR and LF.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text)
{
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& field = records.back().back();
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            if (i + 1 < text.size())
                records.emplace_back(1);
        } else {
            field += c;
        }
    }
    return records;
}

// The entries below a folder: a file's bytes and modification time, a link's target, a folder's name.
std::map<std::string, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::pair<std::string, fs::file_time_type>> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        auto& [bytes, time] = entries[fs::relative(entry.path(), folder).string()];
        if (entry.is_symlink()) {
            bytes = "-> " + fs::read_symlink(entry.path()).string();
            continue;
        }
        if (entry.is_regular_file()) { // a folder's time changes with the new entry in it
            bytes = ReadWholeFile(entry.path().string());
            time = entry.last_write_time();
        }
    }
    return entries;
}

class CommandLine : public ::testing::Test {
protected:
    TTempDir FDir;
    std::string FMail = FDir.Write("Inbox", MailText());
    std::string FOut = (FDir.Path() / "out").string();
    void SetUp() override { fs::create_directory(FOut); }
};

} // namespace

TEST_F(CommandLine, ListPrintsEveryMessageInFileOrderDecodedAndWhole)
{
    const TProgramRun run = Quillmend({ "list", FMail });
    EXPECT_EQ(run.Status, 0);
    EXPECT_THAT(run.Err, IsEmpty()); // no progress: stderr is not a terminal
    EXPECT_THAT(Lines(run.Out),
        ElementsAre("number\tstatus\tdate\tfrom\tto\tsubject\tdate_utc",
            "0\tdeleted\tMon, 1 Jan 2024 10:00:00 +0000\tAlice <alice@example.org>\tBob "
            "<bob@example.org>\tfirst\t2024-01-01T10:00:00Z",
            "1\tnormal\t\tJ\xc3\xb6rg <j@example.org>\tx@example.org\tHe said \"hi\", then left\t",
            "2\tdeleted\t\t\t\tfolded subject\t", "3\tnormal\t\t\t\t" + LongSubject + "\t"));
}

// A list long enough to be made in blocks on several threads comes out in file order, each row
// once and whole, for one mail file and for two (numbered on through the second, each row with
// its folder); the subjects are encoded words, so every row is decoded.
TEST_F(CommandLine, ALongListComesOutInFileOrderEachRowOnce)
{
    constexpr size_t kCount = 3 * 2048 + 5;
    TMailBuilder mail;
    for (size_t i = 0; i < kCount; ++i)
        mail.Add({ { "Subject", "=?UTF-8?Q?M=C3=BCller_" + std::to_string(i) + "?=" } }, "body\r\n");
    const std::string path = FDir.Write("Long", mail.Text());
    const auto expectRows = [&](const std::vector<std::string>& args, size_t files) {
        const TProgramRun run = Quillmend(args);
        EXPECT_EQ(run.Status, 0) << run.Err;
        const std::vector<std::string> lines = Lines(run.Out);
        ASSERT_EQ(lines.size(), files * kCount + 1);
        for (size_t row = 0; row < files * kCount; ++row) {
            std::string expected
                = std::to_string(row) + "\tnormal\t\t\t\tM\xc3\xbcller " + std::to_string(row % kCount) + "\t";
            if (files > 1)
                expected += "\t" + path;
            ASSERT_EQ(lines[row + 1], expected);
        }
    };
    expectRows({ "list", path }, 1);
    expectRows({ "list", path, path }, 2);
}

// A folder stored one file per message lists its messages as a mail file's, with the file of
// each; --deleted and --keyword read each message in its own file.
TEST_F(CommandLine, ListOfAPerMessageFolderNamesEachMessagesFile)
{
    FDir.Write("Trash/cur/2.eml", "X-Mozilla-Status: 0009\r\nSubject: gone\r\n\r\nthe word needle\r\n");
    FDir.Write("Trash/cur/1.eml", "Subject: kept\r\nFrom: ann@example.org\r\n\r\nno word\r\n");
    FDir.Write("Trash/new/3.eml", "Subject: new\r\n\r\nneedle too\r\n");
    const std::string trash = (FDir.Path() / "Trash").string();
    const TProgramRun run = Quillmend({ "list", trash });
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_THAT(Lines(run.Out),
        ElementsAre("number\tstatus\tdate\tfrom\tto\tsubject\tdate_utc\tfile",
            "0\tnormal\t\tann@example.org\t\tkept\t\tcur/1.eml", "1\tdeleted\t\t\t\tgone\t\tcur/2.eml",
            "2\tnormal\t\t\t\tnew\t\tnew/3.eml"));
    EXPECT_THAT(Lines(Quillmend({ "list", trash, "--deleted", "--keyword", "NEEDLE" }).Out),
        ElementsAre("number\tstatus\tdate\tfrom\tto\tsubject\tdate_utc\tfile", "1\tdeleted\t\t\t\tgone\t\tcur/2.eml"));
}

// Text before the first separator line is a row of its own, status "fragment", and stderr says
// how many bytes lie in no message; a file without any separator line says what it looks like
// and ends with status 1 instead of listing nothing.
TEST_F(CommandLine, ListShowsBytesInNoMessageAsAFragmentAndNamesAFileWithoutSeparatorLines)
{
    const std::string junk = std::string(4096, '\0') + "Subject: lost\r\n\r\nthe first message's text\r\n";
    const std::string mail = FDir.Write("Damaged", junk + MailText());
    const TProgramRun list = Quillmend({ "list", mail });
    EXPECT_EQ(list.Status, 0);
    EXPECT_THAT(list.Err, HasSubstr(std::to_string(junk.size()) + " bytes of " + mail + " lie in no message"));
    const std::vector<std::string> rows = Lines(list.Out);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1], "0\tfragment\t\t\t\t\t");
    EXPECT_THAT(rows[2], HasSubstr("\tfirst\t"));
    for (const char* format : { "csv", "json" })
        EXPECT_THAT(Quillmend({ "list", "--format", format, mail }).Out, HasSubstr("fragment"));

    const std::string crOnly = FDir.Write("Mac", "From - Mon Jan 01 00:00:00 2007\rSubject: a\r\rbody\r");
    const TProgramRun cr = Quillmend({ "list", crOnly });
    EXPECT_EQ(cr.Status, 1);
    EXPECT_THAT(cr.Err, HasSubstr("holds no separator line"));
    EXPECT_THAT(cr.Err, HasSubstr("CR only"));
}

TEST_F(CommandLine, ListCsvQuotesCommasQuotesAndLineBreaksAsRfc4180)
{
    const TProgramRun run = Quillmend({ "list", FMail, "--format", "csv" });
    EXPECT_EQ(run.Status, 0);
    const auto records = ReadCsv(run.Out);
    ASSERT_EQ(records.size(), 5u) << run.Out;
    EXPECT_THAT(records[0], ElementsAre("number", "status", "date", "from", "to", "subject", "date_utc"));
    EXPECT_THAT(records[1],
        ElementsAre("0", "deleted", "Mon, 1 Jan 2024 10:00:00 +0000", "Alice <alice@example.org>",
            "Bob <bob@example.org>", "first", "2024-01-01T10:00:00Z"));
    EXPECT_THAT(records[2],
        ElementsAre(
            "1", "normal", "", "J\xc3\xb6rg <j@example.org>", "x@example.org", "He said \"hi\", then left", ""));
    EXPECT_THAT(records[3], ElementsAre("2", "deleted", "", "", "", "folded subject", ""));
    EXPECT_EQ(records[4][5], LongSubject);
}

TEST_F(CommandLine, ListJsonIsOneValidObjectPerLineWithTheRawBytesAndOffsets)
{
    const TProgramRun run = Quillmend({ "list", "--format=json", FMail });
    EXPECT_EQ(run.Status, 0);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), 4u);
    const TEmailArray emails = TEmailParser().ParseFile(FMail);
    for (size_t i = 0; i < lines.size(); ++i) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(lines[i]), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << lines[i];
        const QJsonObject row = doc.object();
        EXPECT_EQ(row["number"].toInt(), static_cast<int>(i));
        EXPECT_EQ(row["status"].toString(), MarkedDeleted(emails[i]) ? "deleted" : "normal");
        EXPECT_EQ(row["message_start"].toInteger(), emails[i].MessageStart);
        EXPECT_EQ(row["body_start"].toInteger(), emails[i].BodyStart);
        EXPECT_EQ(row["message_end"].toInteger(), emails[i].MessageEnd);
        const TEmail email = emails[i];
        const std::map<const char*, const std::string*> raw = { { "raw_from", &email.From }, { "raw_to", &email.To },
            { "raw_subject", &email.Subject }, { "raw_date", &email.Date } };
        for (const auto& [key, bytes] : raw)
            EXPECT_EQ(QByteArray::fromBase64(row[key].toString().toLatin1()).toStdString(), *bytes) << key;
    }
    const QJsonObject second = QJsonDocument::fromJson(QByteArray::fromStdString(lines[1])).object();
    EXPECT_EQ(second["from"].toString(), QString::fromUtf8("J\xc3\xb6rg <j@example.org>"));
    EXPECT_EQ(second["subject"].toString(), "He said \"hi\", then left");
    EXPECT_TRUE(second["date_utc"].isNull());
    const QJsonObject first = QJsonDocument::fromJson(QByteArray::fromStdString(lines[0])).object();
    EXPECT_EQ(first["date"].toString(), "Mon, 1 Jan 2024 10:00:00 +0000");
    EXPECT_EQ(first["date_utc"].toString(), "2024-01-01T10:00:00Z");
    EXPECT_EQ(
        QJsonDocument::fromJson(QByteArray::fromStdString(lines[2])).object()["x_mozilla_status2"].toInt(), 0x00200000);
}

TEST_F(CommandLine, AClosedStandardOutputEndsTheListQuietly)
{
    // As `quillmend list X --decoded | head` once head has gone: the pipe's reader is closed,
    // and SIGPIPE is ignored (as a shell or a library may leave it), so the write fails with EPIPE.
    for (const std::vector<std::string>& options : { std::vector<std::string> {},
             std::vector<std::string> { "--keyword", "pie", "--decoded" }, { "--format", "json" } }) {
        std::vector<std::string> args = { QUILLMEND_PROGRAM, "list", FMail };
        args.insert(args.end(), options.begin(), options.end());
        int out[2], err[2];
        ASSERT_EQ(pipe(out), 0);
        ASSERT_EQ(pipe(err), 0);
        close(out[0]);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGPIPE, SIG_IGN);
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            std::vector<char*> argv;
            for (std::string& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        std::string errors;
        char block[4096];
        for (ssize_t n; (n = read(err[0], block, sizeof block)) > 0;)
            errors.append(block, static_cast<size_t>(n));
        close(err[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << errors;
        EXPECT_THAT(errors, IsEmpty());
    }
}

TEST_F(CommandLine, ListKeepsTheMessagesTheFiltersSelect)
{
    const struct {
        std::vector<std::string> Options;
        std::vector<std::string> Numbers;
    } cases[] = {
        { { "--deleted" }, { "0", "2" } },
        { { "--keyword", "apple" }, { "0", "2" } },
        { { "--keyword", "PEAR" }, { "1" } },
        { { "--keyword", "apple", "--deleted" }, { "0", "2" } },
        { { "--keyword", "nowhere" }, {} },
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = { "list", FMail };
        args.insert(args.end(), c.Options.begin(), c.Options.end());
        const TProgramRun run = Quillmend(args);
        EXPECT_EQ(run.Status, 0);
        std::vector<std::string> numbers;
        for (const std::string& line : Lines(run.Out))
            if (line.find('\t') != std::string::npos && !line.starts_with("number"))
                numbers.push_back(line.substr(0, line.find('\t')));
        EXPECT_EQ(numbers, c.Numbers) << testing::PrintToString(c.Options);
    }
}

TEST_F(CommandLine, DecodedFindsWordsOnlyTheDecodedTextHolds)
{
    // "Müller" is in the body only as quoted-printable, "Grüße" in the subject only as an encoded word.
    const std::string mail = FDir.Write("Encoded",
        "From - Mon Jan  1 09:00:05 2024\n"
        "Subject: =?UTF-8?Q?Gr=C3=BC=C3=9Fe?=\n"
        "Content-Type: text/plain; charset=UTF-8\n"
        "Content-Transfer-Encoding: quoted-printable\n\n"
        "Dear M=C3=BCller,\n"
        "From - Tue Jan  2 09:00:05 2024\n"
        "Subject: plain\n\nnothing here\n");
    const struct {
        std::vector<std::string> Options;
        size_t Rows;
    } cases[] = {
        { { "--keyword", "MÜLLER" }, 0 },
        { { "--keyword", "MÜLLER", "--decoded" }, 1 },
        { { "--keyword", "grüße", "--decoded" }, 1 },
        { { "--keyword", "nothing", "--decoded" }, 1 },
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = { "list", mail };
        args.insert(args.end(), c.Options.begin(), c.Options.end());
        const TProgramRun run = Quillmend(args);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(Lines(run.Out).size(), c.Rows + 1) << testing::PrintToString(c.Options); // a heading line first
    }
}

TEST_F(CommandLine, ExportWritesEachSelectedMessageAsTheWindowDoes)
{
    const struct {
        std::vector<std::string> Selection;
        std::vector<std::string> Files;
    } cases[] = {
        { { "--all" }, { "RecoveredEmail0.eml", "RecoveredEmail1.eml", "RecoveredEmail2.eml", "RecoveredEmail3.eml" } },
        { { "--deleted" }, { "RecoveredEmail0.eml", "RecoveredEmail2.eml" } },
        { { "--numbers", "3,1-2" }, { "RecoveredEmail1.eml", "RecoveredEmail2.eml", "RecoveredEmail3.eml" } },
        { { "--all", "--keyword", "apple" }, { "RecoveredEmail0.eml", "RecoveredEmail2.eml" } },
    };
    for (const auto& c : cases) {
        fs::remove_all(FOut);
        fs::create_directory(FOut);
        std::vector<std::string> args = { "export", FMail, "--to", FOut };
        args.insert(args.end(), c.Selection.begin(), c.Selection.end());
        const TProgramRun run = Quillmend(args);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_THAT(FolderEntries(FOut), ElementsAreArray(c.Files)) << testing::PrintToString(c.Selection);
    }
    EXPECT_EQ(ReadWholeFile(FOut + "/RecoveredEmail2.eml"), MessageBytes(FMail, 2));
    // Again: the same files are there, nothing is written twice.
    const TProgramRun again = Quillmend({ "export", FMail, "--to", FOut, "--all", "--keyword", "apple" });
    EXPECT_EQ(again.Status, 0);
    EXPECT_THAT(again.Out, HasSubstr("2 were already there"));
    EXPECT_EQ(FolderEntries(FOut).size(), 2u);
}

TEST_F(CommandLine, BadUsageIsStatusTwoAndWritesNothing)
{
    const std::vector<std::vector<std::string>> cases = {
        { "export", FMail, "--to", FOut }, // no selection
        { "export", FMail, "--to", FOut, "--all", "--deleted" }, // two selections
        { "restore", FMail, "--to", FOut }, // no selection
        { "export", FMail, "--all" }, // nowhere to write
        { "export", FMail, "--to", FOut, "--numbers", "2-1" }, // a backward range
        { "export", FMail, "--to", FOut, "--numbers", "1,9" }, // no message 9
        { "export", FMail, "--to", FMail, "--all" }, // not a folder
        { "list", FMail, "--format", "xml" }, // no such format
        { "list", FMail, "--bogus" }, // unknown option
        { "list", FMail, "--keyword" }, // option without value
        { "list", FMail, "--decoded" }, // a decoded search of no keyword
        { "list" }, // no mail file
        { "list", FMail, "--profile", FOut }, // mail files and a profile
        { "list", "--profile", FOut }, // a profile without mail files
        { "scan", (FDir.Path() / "nowhere").string() }, // no such folder
    };
    for (const auto& args : cases) {
        const TProgramRun run = Quillmend(args);
        EXPECT_EQ(run.Status, 2) << testing::PrintToString(args);
        EXPECT_THAT(run.Err, HasSubstr("quillmend: ")) << testing::PrintToString(args);
    }
    EXPECT_THAT(FolderEntries(FOut), IsEmpty());
    const TProgramRun unknown = Quillmend({ "list", FMail, "--bogus" });
    EXPECT_THAT(unknown.Err, HasSubstr("Unknown option \"--bogus\""));
    // Without a command too: not taken for a mail file to open in the window.
    const TProgramRun noCommand = Quillmend({ "--bogus" });
    EXPECT_EQ(noCommand.Status, 2);
    EXPECT_THAT(noCommand.Err, HasSubstr("Unknown option \"--bogus\""));
}

// A number past the last message says how many there are, in the singular for one, naming the
// file or the per-message folder when there is only one.
TEST_F(CommandLine, ANumberPastTheLastMessageSaysHowManyThereAre)
{
    const std::string one = FDir.Write("One", "From - Mon Jan  1 00:00:00 2024\r\nSubject: a\r\n\r\nbody\r\n");
    FDir.Write("Trash/cur/1.eml", "Subject: kept\r\n\r\nbody\r\n");
    const std::string trash = (FDir.Path() / "Trash").string();
    fs::create_directory(FDir.Path() / "Trash" / "new");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        { { one }, "There is no message 5 in \"" + one + "\": it holds 1 message, numbered from 0." },
        { { trash }, "There is no message 5 in \"" + trash + "\": it holds 1 message, numbered from 0." },
        { { one, trash }, "There is no message 5: the 2 mail files hold 2 messages, numbered from 0." },
    };
    for (const auto& [operands, said] : cases) {
        std::vector<std::string> args = { "export" };
        args.insert(args.end(), operands.begin(), operands.end());
        args.insert(args.end(), { "--to", FOut, "--numbers", "5" });
        const TProgramRun run = Quillmend(args);
        EXPECT_EQ(run.Status, 2) << testing::PrintToString(args);
        EXPECT_THAT(run.Err, HasSubstr(said)) << run.Err;
    }
    EXPECT_THAT(FolderEntries(FOut), IsEmpty());
}

TEST_F(CommandLine, AMailFileThatCannotBeOpenedIsStatusTwo)
{
    const std::string missing = (FDir.Path() / "Missing").string();
    for (const std::vector<std::string>& args :
        { std::vector<std::string> { "list", missing }, { "export", missing, "--to", FOut, "--all" },
            { "restore", missing, "--to", FOut, "--all" }, { "list", FDir.Path().string() } }) {
        const TProgramRun run = Quillmend(args);
        EXPECT_EQ(run.Status, 2) << testing::PrintToString(args);
        EXPECT_THAT(run.Err, HasSubstr("Cannot open file")) << testing::PrintToString(args);
    }
    EXPECT_THAT(FolderEntries(FOut), IsEmpty());
}

// A full disk (a file size limit in the child): every message that does not fit is named, the
// ones that do are written whole, nothing partial is left; a restore writes nothing at all.
TEST_F(CommandLine, AFailingWriteIsStatusOneWithEachMessageNamed)
{
    const rlim_t limit = 200; // message 3 (its long subject) does not fit, message 1 does
    ASSERT_GT(MessageBytes(FMail, 3).size(), limit);
    ASSERT_LT(MessageBytes(FMail, 1).size(), limit);
    const TProgramRun exported = Quillmend({ "export", FMail, "--to", FOut, "--numbers", "3,1" }, {}, limit);
    EXPECT_EQ(exported.Status, 1);
    EXPECT_THAT(exported.Err, HasSubstr("message 3: Cannot write file"));
    EXPECT_THAT(FolderEntries(FOut), ElementsAre("RecoveredEmail1.eml"));
    EXPECT_EQ(ReadWholeFile(FOut + "/RecoveredEmail1.eml"), MessageBytes(FMail, 1));

    const TProgramRun restored = Quillmend({ "restore", FMail, "--to", FOut, "--all" }, {}, limit);
    EXPECT_EQ(restored.Status, 1);
    EXPECT_THAT(restored.Err, HasSubstr("Nothing was written"));
    EXPECT_THAT(FolderEntries(FOut), ElementsAre("RecoveredEmail1.eml"));
}

// Ctrl+C during an export or a restore stops it between two messages: what was written is kept
// and flushed (the jobs' tests show that with a cancel after some messages), and the command says
// so on stderr and ends with status 1. The Ctrl+C here comes before the first message.
TEST_F(CommandLine, CtrlCCancelsExportAndRestoreSayingSoWithStatusOne)
{
    const TProgramRun exported = Quillmend({ "export", FMail, "--to", FOut, "--all" }, {}, RLIM_INFINITY, true);
    EXPECT_EQ(exported.Status, 1);
    EXPECT_EQ(exported.Out, "0 of 4 messages exported to \"" + FOut + "\".\n");
    EXPECT_EQ(exported.Err,
        "quillmend: Export cancelled: 0 of 4 messages were exported to \"" + FOut
            + "\"; the files written are kept and flushed.\n");

    const TProgramRun restored = Quillmend({ "restore", FMail, "--to", FOut, "--all" }, {}, RLIM_INFINITY, true);
    EXPECT_EQ(restored.Status, 1);
    EXPECT_EQ(restored.Out, "");
    EXPECT_EQ(restored.Err,
        "quillmend: Restore cancelled: 0 of 4 messages were restored into the new mail folder \"" + FOut
            + "/Inbox (recovered)\"; the messages written are kept and flushed.\n");
    EXPECT_THAT(FolderEntries(FOut), IsEmpty());
}

TEST_F(CommandLine, ListOfTheSummaryFileListsTheMailFileBesideIt)
{
    FDir.Write("Inbox.msf", "// the summary file");
    const TProgramRun bySummary = Quillmend({ "list", FMail + ".msf" });
    EXPECT_EQ(bySummary.Status, 0) << bySummary.Err;
    EXPECT_EQ(bySummary.Out, Quillmend({ "list", FMail }).Out);
    EXPECT_EQ(std::count(bySummary.Out.begin(), bySummary.Out.end(), '\n'), 5);
}

// Restore into the profile the mail file belongs to, with Thunderbird (this test's process)
// holding the profile: one new mail file, the deleted messages in it no longer marked deleted,
// nothing else in the profile changed.
TEST_F(CommandLine, RestoreAddsOneMailFolderToTheProfileAndChangesNothingElse)
{
    const fs::path profile = FDir.Path() / "home/.thunderbird/abcd.default";
    const std::string inbox = FDir.Write("home/.thunderbird/abcd.default/Mail/Local Folders/Inbox", MailText());
    FDir.Write("home/.thunderbird/abcd.default/Mail/Local Folders/Inbox.msf", "// summary");
    FDir.Write("home/.thunderbird/abcd.default/prefs.js", "user_pref(\"a\", 1);");
    fs::create_symlink("127.0.1.1:+" + std::to_string(::getpid()), profile / "lock");
    const auto before = Snapshot(profile);

    const std::string localFolders = (profile / "Mail/Local Folders").string();
    const TProgramRun run
        = Quillmend({ "restore", inbox, "--deleted", "--to", localFolders }, (FDir.Path() / "home").string());
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_THAT(run.Out, HasSubstr("2 of 2 messages restored"));
    EXPECT_THAT(run.Out, HasSubstr("restart it to see the new folder"));
    // The same again: that folder is already there, nothing new to see.
    const TProgramRun same
        = Quillmend({ "restore", inbox, "--deleted", "--to", localFolders }, (FDir.Path() / "home").string());
    EXPECT_EQ(same.Status, 0) << same.Err;
    EXPECT_THAT(same.Out, HasSubstr("Nothing was written."));
    EXPECT_THAT(same.Out, Not(HasSubstr("restart")));

    auto after = Snapshot(profile);
    ASSERT_EQ(after.erase("Mail/Local Folders/Inbox (recovered)"), 1u);
    EXPECT_EQ(after, before);

    const std::string restored = localFolders + "/Inbox (recovered)";
    const TEmailArray back = TEmailParser().ParseFile(restored);
    const TEmailArray source = TEmailParser().ParseFile(inbox);
    ASSERT_EQ(back.size(), 2u);
    for (size_t i = 0; i < back.size(); ++i) {
        const TEmail& was = source[i == 0 ? 0 : 2];
        EXPECT_EQ(back[i].Subject, was.Subject);
        EXPECT_EQ(back[i].From, was.From);
        EXPECT_EQ(back[i].MessageEnd - back[i].MessageStart, was.MessageEnd - was.MessageStart); // same length
        EXPECT_FALSE(MarkedDeleted(back[i]));
    }
    std::string expected = MessageBytes(inbox, 0) + MessageBytes(inbox, 2);
    expected.replace(expected.find("X-Mozilla-Status: 0009"), 22, "X-Mozilla-Status: 0001");
    expected.replace(expected.find("X-Mozilla-Status2: 00200000"), 27, "X-Mozilla-Status2: 00000000");
    EXPECT_EQ(ReadWholeFile(restored), expected);

    // Given a file name, the file is that name; never over another file.
    const TProgramRun named = Quillmend({ "restore", inbox, "--numbers", "1", "--to", FOut + "/Mine" });
    EXPECT_EQ(named.Status, 0) << named.Err;
    const TProgramRun again = Quillmend({ "restore", inbox, "--numbers", "3", "--to", FOut + "/Mine" });
    EXPECT_EQ(again.Status, 0) << again.Err;
    EXPECT_THAT(FolderEntries(FOut), ElementsAre("Mine", "Mine (2)"));
    EXPECT_EQ(ReadWholeFile(FOut + "/Mine (2)"), MessageBytes(inbox, 3));
}

TEST_F(CommandLine, ScanPrintsTheMailFilesBesideTheirSummaryFiles)
{
    FDir.Write("tree/Mail/Inbox", "");
    FDir.Write("tree/Mail/Inbox.msf", "");
    FDir.Write("tree/Mail/Inbox.sbd/Old", "");
    FDir.Write("tree/Mail/Inbox.sbd/Old.msf", "");
    FDir.Write("tree/Mail/Lonely.msf", ""); // no mail file beside it
    const TProgramRun run = Quillmend({ "scan", (FDir.Path() / "tree").string() });
    EXPECT_EQ(run.Status, 0);
    EXPECT_THAT(Lines(run.Out),
        ElementsAre((FDir.Path() / "tree/Mail/Inbox").string(), (FDir.Path() / "tree/Mail/Inbox.sbd/Old").string()));
}

// Everything that is not a command is the window program's: the program puts it in its own place
// with the same arguments. A stand-in window program beside a copy of the program prints them.
TEST_F(CommandLine, NoCommandStartsTheWindowProgramBesideItWithTheSameArguments)
{
    const fs::path program = FDir.Path() / "bin/quillmend";
    fs::create_directories(program.parent_path());
    fs::copy_file(QUILLMEND_PROGRAM, program);
    FDir.Write("bin/" QUILLMEND_WINDOW_FOLDER "/quillmend-window", "#!/bin/sh\necho \"$0|$*\"\nexit 7\n");
    fs::permissions(program.parent_path() / QUILLMEND_WINDOW_FOLDER / "quillmend-window", fs::perms::owner_all);
    for (const std::vector<std::string>& args :
        { std::vector<std::string> {}, { FMail }, { FMail, FMail + ".msf" }, { "-platform", "offscreen", FMail } }) {
        const TProgramRun run = RunProgram(program.string(), args);
        EXPECT_EQ(run.Status, 7) << run.Err;
        std::string joined;
        for (const std::string& arg : args)
            joined += (joined.empty() ? "" : " ") + arg;
        EXPECT_THAT(run.Out, ::testing::EndsWith("quillmend-window|" + joined + "\n"));
    }
    // A typing error never starts the window.
    const TProgramRun typo = RunProgram(program.string(), { "lsit", FMail });
    EXPECT_EQ(typo.Status, 2);
    EXPECT_EQ(typo.Out, "");
    EXPECT_EQ(typo.Err, "quillmend: unknown command 'lsit'; did you mean 'list'?\n");
}

TEST_F(CommandLine, ScanPrintsANameHoldingALineBreakOrAnEscapeOnOneLine)
{
    FDir.Write("tree/Two\nlines", "");
    FDir.Write("tree/Two\nlines.msf", "");
    FDir.Write("tree/\x1b[2Jclear", "");
    FDir.Write("tree/\x1b[2Jclear.msf", "");
    const TProgramRun run = Quillmend({ "scan", (FDir.Path() / "tree").string() });
    EXPECT_EQ(run.Status, 0);
    const std::string tree = (FDir.Path() / "tree").string();
    EXPECT_THAT(
        Lines(run.Out), ::testing::UnorderedElementsAre("$'" + tree + "/Two\\nlines'", "$'" + tree + "/\\e[2Jclear'"));
}

// The program links neither GMime, ICU nor libxml2 and opens the decoding module beside the window
// program only when a value needs it: a list of plain values and dates of the usual form runs
// without the module (a copy of the program with none beside it lists the same rows), and the
// loader never reads those libraries. A charset beside UTF-8 and Windows-1252, a date of another
// form and the search in decoded text open the module: without it they fail naming it, with it
// the encoded word is decoded.
TEST_F(CommandLine, OnlyWhatNeedsDecodingOpensTheDecodingModule)
{
    TMailBuilder plainMail;
    plainMail
        .Add({ { "From", "Anna Smith <anna@example.org>" }, { "To", "bob@example.com" }, { "Subject", "Notes" },
                 { "Date", "Mon, 15 Jan 2024 10:00:00 +0100 (CET)" }, { "X-Mozilla-Status", "0001" } },
            "Hi Bob\r\n")
        .Add({ { "From", "=?UTF-8?B?SsO2cmc=?= <j@example.org>" }, { "Subject", "=?ISO-8859-1?Q?caf=E9?=" },
                 { "Date", "15 Jan 2024 10:00 -0800" } },
            "pear\r\n");
    const std::string plain = FDir.Write("Plain", plainMail.Text());
    TMailBuilder koi8;
    koi8.Add({ { "Subject", "=?KOI8-R?B?8NLJ18XU?=" }, { "Date", "Mon, 15 Jan 2024 10:00:00 +0100" } }, "x\r\n");
    const std::string encoded = FDir.Write("Encoded", koi8.Text());
    TMailBuilder oddDate;
    oddDate.Add({ { "Subject", "x" }, { "Date", "Mon, 15 Jan 24 10:00:00 EST" } }, "x\r\n");
    const std::string odd = FDir.Write("OddDate", oddDate.Text());

    const fs::path copy = FDir.Path() / "bin/quillmend";
    fs::create_directories(copy.parent_path());
    fs::copy_file(QUILLMEND_PROGRAM, copy);
    const std::string module
        = (fs::path(QUILLMEND_PROGRAM).parent_path() / QUILLMEND_WINDOW_FOLDER / "quillmend-mime.so").string();
    ASSERT_TRUE(fs::exists(module));

    for (const char* format : { "tsv", "json" }) {
        const TProgramRun real = Quillmend({ "list", plain, "--format", format });
        const TProgramRun alone = RunProgram(copy.string(), { "list", plain, "--format", format });
        EXPECT_EQ(real.Status, 0);
        EXPECT_EQ(alone.Status, 0) << alone.Err;
        EXPECT_EQ(alone.Out, real.Out);
    }
    EXPECT_THAT(Lines(Quillmend({ "list", plain }).Out),
        ElementsAre(::testing::_,
            "0\tnormal\tMon, 15 Jan 2024 10:00:00 +0100 (CET)\tAnna Smith <anna@example.org>\tbob@example.com\tNotes\t"
            "2024-01-15T09:00:00Z",
            "1\tnormal\t15 Jan 2024 10:00 -0800\tJ\xc3\xb6rg <j@example.org>\t\tcaf\xc3\xa9\t2024-01-15T18:00:00Z"));

    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>> {
             { "list", encoded }, { "list", odd }, { "list", plain, "--keyword", "pear", "--decoded" } }) {
        const TProgramRun alone = RunProgram(copy.string(), args);
        EXPECT_EQ(alone.Status, 1) << args[1];
        EXPECT_THAT(alone.Err, HasSubstr("Cannot load the program's module")) << args[1];
        EXPECT_THAT(alone.Err, HasSubstr("quillmend-mime.so")) << args[1];
    }

    // What the system's loader reads, as it reports it on stderr (LD_DEBUG=files).
    ::setenv("LD_DEBUG", "files", 1);
    const TProgramRun plainRun = Quillmend({ "list", plain });
    const TProgramRun encodedRun = Quillmend({ "list", encoded });
    ::unsetenv("LD_DEBUG");
    for (const char* library : { "quillmend-mime.so", "libgmime", "libglib", "libicuuc", "libxml2" })
        EXPECT_THAT(plainRun.Err, ::testing::Not(HasSubstr(library))) << plainRun.Err;
    EXPECT_THAT(encodedRun.Err, HasSubstr("file=" + module));
    EXPECT_THAT(encodedRun.Err, HasSubstr("libgmime"));
    EXPECT_EQ(encodedRun.Status, 0);
    EXPECT_THAT(encodedRun.Out, HasSubstr("\t\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82\t")); // Привет
}

TEST(CommandLineHelp, HelpAndVersionNeedNoMailFile)
{
    const TProgramRun help = Quillmend({ "--help" });
    EXPECT_EQ(help.Status, 0);
    for (const char* command : { "quillmend list", "quillmend export", "quillmend restore", "quillmend scan" })
        EXPECT_THAT(help.Out, HasSubstr(command));
    const TProgramRun listHelp = Quillmend({ "list", "--help" });
    EXPECT_EQ(listHelp.Status, 0);
    EXPECT_THAT(listHelp.Out, HasSubstr("--format"));
    const TProgramRun version = Quillmend({ "--version" });
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "quillmend " QUILLMEND_VERSION "\n");
}

} // namespace quillmend
