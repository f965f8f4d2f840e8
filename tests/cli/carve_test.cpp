// "quillmend carve": messages found in a disk image written by the test, the real program run as
// a process without a display.

#include "cli/programrun.h"
#include "mailbox/emailparser.h"
#include "platform/fileio.h"
#include "support/mailbuilder.h"
#include "support/tempdir.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmend {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

constexpr size_t kSector = 512;

TProgramRun Quillmend(const std::vector<std::string>& args)
{
    return RunProgram(QUILLMEND_PROGRAM, args);
}

// One message with its separator line in front. There is no Date header, so the date columns of a
// listing stay empty. The tests rely on status 0009 being listed as deleted and 0001 as normal.
std::string Message(
    const std::string& id, const std::string& subject, const std::string& status, const std::string& body)
{
    return TMailBuilder()
        .Add({ { "From", "ann@example.org" }, { "To", "bob@example.org" }, { "Subject", subject },
                 { "Message-ID", "<" + id + "@example.org>" }, { "X-Mozilla-Status", status } },
            body)
        .Text();
}

// Bytes no mail holds: NUL and control bytes all through.
std::string Garbage(size_t sectors)
{
    // A generator with a fixed seed, so each run sees the same image and a shorter stretch is the
    // beginning of a longer one. The shift takes higher bits of the state, since the lowest bits
    // of such a generator repeat after a few steps.
    std::string bytes(sectors * kSector, '\0');
    uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

// Text padded with NUL bytes to a whole sector, as a file's last block lies on a disk.
std::string Padded(std::string text)
{
    // Rounds up to whole sectors: 600 bytes become 1024, while exactly 512 stay 512 without an
    // extra sector.
    text.resize((text.size() + kSector - 1) / kSector * kSector, '\0');
    return text;
}

// A disk image: garbage, a deleted message (also in the live mail file), garbage, a message
// found twice, a long message whose third sector was zeroed (overwritten), and a message stored
// as a file of its own (no separator line).
struct TImage {
    std::string Deleted = Message("deleted", "only on disk?", "0009", "the deleted one\r\n");
    std::string Twice = Message("twice", "found twice", "0001", "two copies\r\n");
    // Cuts off the separator and the two bytes of its line end, so that the text starts at the
    // first header.
    std::string File
        = Message("file", "a file", "0009", "a file's body\r\n").substr(TMailBuilder::kSeparator.size() + 2);
    std::string Long;
    std::string Bytes;

    TImage()
    {
        // 40 lines of 101 bytes make 4040, so the message runs well past its third sector and the
        // damage below falls in the body, with the headers still readable.
        std::string longBody;
        for (int line = 0; line < 40; ++line)
            longBody += std::string(99, static_cast<char>('a' + line % 26)) + "\r\n";
        Long = Message("long", "cut short", "0001", longBody);
        std::string damaged = Padded(Long);
        // Zeroes bytes 1024 to 1535 of the padded copy; Long itself stays whole.
        std::fill(damaged.begin() + 2 * kSector, damaged.begin() + 3 * kSector, '\0');
        // Every part is a whole number of sectors, so each message starts on a sector boundary,
        // the first at 4 * 512 = 2048. The order here gives the numbers the tests select by: 0
        // deleted, 1 found twice, 2 cut short, 3 the file.
        Bytes = Garbage(4) + Padded(Deleted) + Garbage(2) + Padded(Twice) + Garbage(1) + Padded(Twice) + Garbage(3)
            + damaged + Garbage(2) + Padded(File) + Garbage(1);
    }
};

// Splits at every tab and keeps empty fields, so that columns can be checked by position: "a", two
// tabs and "b" give three fields, the middle one empty. What follows the last tab is added after
// the loop.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// The members are initialized in the order they are declared: the folder and the image must stay
// ahead of the two paths, whose files are written from them. The mail file holds the deleted
// message alone, so no other row may be marked as being in it.
class Carve : public ::testing::Test {
protected:
    TTempDir Dir;
    TImage Image;
    std::string ImagePath = Dir.Write("disk.img", Image.Bytes);
    std::string MailFile = Dir.Write("Inbox", Image.Deleted);
};

TEST_F(Carve, ListsEachMessageOnceWithWhereItWasFoundAndWhatIsKnownOfIt)
{
    const TProgramRun run = Quillmend({ "carve", ImagePath, "--mail-file", MailFile });
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = Lines(run.Out);
    // The header and four messages: the two copies of one message share a row.
    ASSERT_EQ(lines.size(), 5u) << run.Out;
    EXPECT_EQ(lines[0],
        "number\tstatus\tdate\tfrom\tto\tsubject\tdate_utc\toffset\tcopies\tdamaged_end\tversion\tin_mail_file\t"
        "kind");
    const std::string deletedAt = std::to_string(4 * kSector);
    // The offset expected is that of the first copy: past the garbage, the padded deleted message
    // and two more sectors. With a deleted message of one sector that is 2048 + 512 + 1024 = 3584.
    const std::string twiceAt = std::to_string(4 * kSector + Padded(Image.Deleted).size() + 2 * kSector);
    EXPECT_EQ(Fields(lines[1]),
        (std::vector<std::string> { "0", "deleted", "", "ann@example.org", "bob@example.org", "only on disk?", "",
            deletedAt, "1", "false", "false", "true", "mail file" }));
    EXPECT_EQ(Fields(lines[2]),
        (std::vector<std::string> { "1", "normal", "", "ann@example.org", "bob@example.org", "found twice", "", twiceAt,
            "2", "false", "false", "false", "mail file" }));
    const std::vector<std::string> cut = Fields(lines[3]);
    // Stops the test here if columns are missing, as the checks below index up to field 12.
    ASSERT_EQ(cut.size(), 13u);
    EXPECT_EQ(cut[5], "cut short");
    EXPECT_EQ(cut[9], "true"); // ends at the zeroed sector
    const std::vector<std::string> file = Fields(lines[4]);
    ASSERT_EQ(file.size(), 13u);
    EXPECT_EQ(file[5], "a file");
    EXPECT_EQ(file[12], "file");
}

TEST_F(Carve, JsonAndCsvCarryTheSameColumns)
{
    const TProgramRun json = Quillmend({ "carve", ImagePath, "--format", "json" });
    ASSERT_EQ(json.Status, 0) << json.Err;
    const std::vector<std::string> objects = Lines(json.Out);
    // One object per line and no header, hence four lines where the table has five. Without
    // --mail-file, no message can be marked as being in one.
    ASSERT_EQ(objects.size(), 4u);
    QJsonParseError error {};
    const QJsonObject twice = QJsonDocument::fromJson(QByteArray::fromStdString(objects[1]), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << objects[1];
    EXPECT_EQ(twice["subject"].toString(), "found twice");
    EXPECT_EQ(twice["copies"].toInt(), 2);
    EXPECT_EQ(twice["offset"].toInteger(), twice["message_start"].toInteger());
    EXPECT_FALSE(twice["damaged_end"].toBool());
    EXPECT_FALSE(twice["in_mail_file"].toBool());
    EXPECT_EQ(twice["kind"].toString(), "mail file");

    const TProgramRun csv = Quillmend({ "carve", ImagePath, "--format", "csv" });
    ASSERT_EQ(csv.Status, 0) << csv.Err;
    EXPECT_THAT(csv.Out,
        ::testing::StartsWith("number,status,date,from,to,subject,date_utc,offset,copies,damaged_end,version,"
                              "in_mail_file,kind\r\n"));
}

TEST_F(Carve, ExportsTheSelectedMessagesByteForByte)
{
    const fs::path out = Dir.Path() / "out";
    fs::create_directory(out);
    // The numbers are given in reverse to show that a file is named after the message's number,
    // not its place in the selection. The exported bytes keep the separator line and the status as
    // found, and leave out the NUL padding.
    const TProgramRun run = Quillmend({ "carve", ImagePath, "--to", out.string(), "--numbers", "1,0" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_THAT(run.Out, HasSubstr("2 of 2 messages exported"));
    EXPECT_EQ(ReadWholeFile((out / "RecoveredEmail0.eml").string()), Image.Deleted);
    EXPECT_EQ(ReadWholeFile((out / "RecoveredEmail1.eml").string()), Image.Twice);
    // The image is only read.
    EXPECT_EQ(ReadWholeFile(ImagePath), Image.Bytes);
    // Exported again: the files are there already, and it says so as `export` does.
    const TProgramRun again = Quillmend({ "carve", ImagePath, "--to", out.string(), "--numbers", "1,0" });
    ASSERT_EQ(again.Status, 0) << again.Err;
    EXPECT_THAT(again.Out, HasSubstr("2 were already there with the same contents"));
}

// --restore-to writes the selected messages into one new mail folder as `restore` does: a
// message found as a file gets a separator line, deleted flags are cleared, the mail file reader
// reads each message back whole.
TEST_F(Carve, RestoresTheSelectedMessagesIntoOneNewMailFolder)
{
    const fs::path profile = Dir.Path() / "profile";
    fs::create_directories(profile / "Mail" / "Local Folders");
    // Message 3 is asked for before message 0, and the new folder must hold them in that order.
    // Given a profile, the program puts the folder under Mail/Local Folders and names it after the
    // image.
    const TProgramRun run = Quillmend({ "carve", ImagePath, "--restore-to", profile.string(), "--numbers", "3,0" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string restored = (profile / "Mail" / "Local Folders" / "disk.img (recovered)").string();
    ASSERT_TRUE(fs::exists(restored)) << run.Out;
    const TReadOnlyFile file(restored);
    const TEmailArray emails = TEmailParser().ParseFile(file);
    ASSERT_EQ(emails.size(), 2u);
    const std::string text = ReadWholeFile(restored);
    const auto bytes = [&](const TEmail& e) {
        return text.substr(static_cast<size_t>(e.MessageStart), static_cast<size_t>(e.MessageEnd - e.MessageStart));
    };
    // The parser keeps the space that follows the header's colon.
    EXPECT_EQ(emails[0].Subject, " a file");
    EXPECT_EQ(emails[1].Subject, " only on disk?");
    std::string file0 = Image.File, deleted = Image.Deleted;
    // The replacement is as long as the status it replaces, so the rest of the message must match
    // byte for byte. Message 0 already has its separator line and must not get a second one.
    file0.replace(file0.find("0009"), 4, "0001");
    deleted.replace(deleted.find("0009"), 4, "0001");
    EXPECT_EQ(bytes(emails[0]), "From - \r\n" + file0);
    EXPECT_EQ(bytes(emails[1]), deleted);
    EXPECT_EQ(ReadWholeFile(ImagePath), Image.Bytes) << "the image is only read";

    // Into a plain folder, and the same messages again: never over the first file.
    const TProgramRun again = Quillmend({ "carve", ImagePath, "--restore-to", Dir.Path().string(), "--all" });
    ASSERT_EQ(again.Status, 0) << again.Err;
    EXPECT_EQ(TEmailParser().ParseFile(TReadOnlyFile((Dir.Path() / "disk.img (recovered)").string())).size(), 4u);
}

// More rows than carve holds in memory (65,536): the rows past them are listed, exported and
// restored from its temporary file as the first ones are; and when the temporary folder cannot
// be written, the scan keeps them in memory and says so once.
TEST(CarveManyRows, RowsPastTheBoundInMemoryAreListedExportedAndRestoredWhole)
{
    // 64 more than 65,536, so rows 65536 to 65599 lie past the bound.
    constexpr size_t kRows = 65600;
    TTempDir dir;
    TMailBuilder mail;
    for (size_t i = 0; i < kRows; ++i)
        mail.Add({ { "Subject", "n" + std::to_string(i) } }, "body " + std::to_string(i) + "\r\n");
    const std::string image = dir.Write("many.img", std::string(4096, '\0') + mail.Text() + std::string(4096, '\0'));
    // The builder's positions count from the start of its own text, not of the image, where 4096
    // NUL bytes come first.
    const auto bytes = [&](size_t i) {
        const TEmail& e = mail.Emails()[i];
        return mail.Text().substr(
            static_cast<size_t>(e.MessageStart), static_cast<size_t>(e.MessageEnd - e.MessageStart));
    };

    const fs::path out = dir.Path() / "out";
    fs::create_directory(out);
    // The range straddles the bound: 65535 is the last row held in memory and 65536 the first past
    // it, while 7 lies far inside.
    const TProgramRun exported = Quillmend({ "carve", image, "--to", out.string(), "--numbers", "65535-65537,7" });
    ASSERT_EQ(exported.Status, 0) << exported.Err;
    EXPECT_THAT(exported.Out, HasSubstr("4 of 4 messages exported"));
    for (const size_t i : { size_t { 7 }, size_t { 65535 }, size_t { 65536 }, size_t { 65537 } })
        EXPECT_EQ(ReadWholeFile((out / ("RecoveredEmail" + std::to_string(i) + ".eml")).string()), bytes(i)) << i;

    const std::string target = (dir.Path() / "restored").string();
    // Nothing stands at the target yet, so it becomes the mail folder file itself. The selection
    // jumps from past the bound to inside it and back, and the messages must come out in that
    // order.
    const TProgramRun restored = Quillmend({ "carve", image, "--restore-to", target, "--numbers", "65599,3,65598" });
    ASSERT_EQ(restored.Status, 0) << restored.Err;
    EXPECT_EQ(ReadWholeFile(target), bytes(65599) + bytes(3) + bytes(65598));

    // No temporary file can be made in a folder that does not exist, so the listing has to do
    // without one and still succeed.
    const std::string missing = (dir.Path() / "no-such-folder").string();
    const TProgramRun listed
        = RunProgram(QUILLMEND_PROGRAM, { "carve", image }, {}, RLIM_INFINITY, false, { "TMPDIR=" + missing });
    ASSERT_EQ(listed.Status, 0) << listed.Err;
    const std::vector<std::string> lines = Lines(listed.Out);
    ASSERT_EQ(lines.size(), kRows + 1);
    EXPECT_THAT(lines.back(), HasSubstr("n65599"));
    EXPECT_THAT(listed.Err, HasSubstr(missing));
    // 64 rows lie past the bound, so a warning repeated for each of them would show here.
    EXPECT_EQ(Lines(listed.Err).size(), 1u) << listed.Err;
    EXPECT_THAT(listed.Err, HasSubstr("kept what it found in memory"));
}

TEST_F(Carve, BadUsageAndSourcesThatCannotBeReadEndWithStatusTwo)
{
    // Each case pairs arguments with a part of the error text they must produce. Apart from the
    // last case and the two made-up image names, the image exists, so it is the options that are
    // refused.
    const struct {
        std::vector<std::string> Args;
        const char* Says;
    } cases[] = {
        { { "carve" }, "No disk image" },
        { { "carve", "a.img", "b.img" }, "More than one" },
        { { "carve", ImagePath, "--all" }, "goes with --to" },
        { { "carve", ImagePath, "--to", Dir.Path().string() }, "Say which messages" },
        { { "carve", ImagePath, "--restore-to", Dir.Path().string() }, "Say which messages" },
        { { "carve", ImagePath, "--restore-to", Dir.Path().string(), "--to", Dir.Path().string(), "--all" },
            "--restore-to" },
        { { "carve", ImagePath, "--format", "xml" }, "Unknown format" },
        { { "carve", (Dir.Path() / "missing.img").string() }, "missing.img" },
    };
    for (const auto& c : cases) {
        const TProgramRun run = Quillmend(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Says;
        EXPECT_THAT(run.Err, HasSubstr(c.Says));
        // Nothing may reach standard output, not even the header, so a script reading it gets no
        // partial listing.
        EXPECT_TRUE(run.Out.empty()) << c.Says;
    }
}

TEST_F(Carve, ASourceWithoutTheRightToReadItSaysHowToGetIt)
{
    ASSERT_EQ(::chmod(ImagePath.c_str(), 0600), 0);
    TProgramRun run;
    // Mode 0 shuts out the file's owner too, but not root. For root the mode stays 0600, which
    // shuts out the other user the program is then run as.
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(ImagePath.c_str(), 0), 0);
        run = Quillmend({ "carve", ImagePath });
    } else if (fs::exists("/usr/bin/setpriv")) {
        // Root reads every file: the program runs as nobody instead.
        run = RunProgram("/usr/bin/setpriv",
            { "--reuid=65534", "--regid=65534", "--clear-groups", QUILLMEND_PROGRAM, "carve", ImagePath });
    } else {
        // Skipping also leaves the test, so the checks below never look at a run that did not take
        // place.
        GTEST_SKIP() << "root reads every file and setpriv is missing";
    }
    EXPECT_EQ(run.Status, 2);
    EXPECT_THAT(run.Err, HasSubstr(ImagePath));
    EXPECT_THAT(run.Err, HasSubstr("Permission denied"));
    EXPECT_THAT(run.Err, HasSubstr("run Quillmend as root"));
    EXPECT_TRUE(run.Out.empty());
}

} // namespace

} // namespace quillmend
