// "quillmend carve": messages found in a disk image written by the test, the real program run as
// a process without a display.

#include "cli/programrun.h"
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

// Builds a disk image whose contents are known byte for byte, then checks what the carve command
// lists, exports and refuses. TImage assembles the image from Message, Padded and Garbage; the
// Carve fixture writes it to a temporary folder beside a mail file that holds just the deleted
// message. Each test passes arguments to Quillmend and compares exit status, output and files with
// the strings TImage keeps. kSector ties both sides together: the image is laid out in whole
// sectors, and the expected offsets are computed from the same constant.
constexpr size_t kSector = 512;

TProgramRun Quillmend(const std::vector<std::string>& args)
{
    return RunProgram(QUILLMEND_PROGRAM, args);
}

// Sender and recipient are fixed because the listing test expects them literally. No Date header
// is given, so that test expects the date and date_utc columns to be empty.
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
    std::string bytes(sectors * kSector, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be reproduced. The unsigned
    // arithmetic wraps at 32 bits, which is well defined.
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
    // Rounds up to a multiple of kSector: 600 bytes give (600 + 511) / 512 * 512 = 1024, while
    // exactly 512 stay 512 and gain no extra sector.
    text.resize((text.size() + kSector - 1) / kSector * kSector, '\0');
    return text;
}

// A disk image: garbage, a deleted message (also in the live mail file), garbage, a message
// found twice, and a long message whose third sector was zeroed (overwritten).
struct TImage {
    // In the status values, 0009 carries the bit 0008 that 0001 lacks; the listing test expects
    // "deleted" for the first and "normal" for the second.
    std::string Deleted = Message("deleted", "only on disk?", "0009", "the deleted one\r\n");
    std::string Twice = Message("twice", "found twice", "0001", "two copies\r\n");
    std::string Long;
    std::string Bytes;

    TImage()
    {
        std::string longBody;
        // Forty lines of 101 bytes make a body of 4040 bytes, so the message is sure to reach
        // beyond the third sector, which is zeroed below.
        for (int line = 0; line < 40; ++line)
            longBody += std::string(99, static_cast<char>('a' + line % 26)) + "\r\n";
        Long = Message("long", "cut short", "0001", longBody);
        std::string damaged = Padded(Long);
        // Clears bytes 1024 to 1535 of the padded copy only; Long itself stays intact.
        std::fill(damaged.begin() + 2 * kSector, damaged.begin() + 3 * kSector, '\0');
        // Every piece is a whole number of sectors, so each message starts on a sector boundary.
        // Changing the order or the garbage counts moves the offsets that the listing test
        // computes.
        Bytes = Garbage(4) + Padded(Deleted) + Garbage(2) + Padded(Twice) + Garbage(1) + Padded(Twice) + Garbage(3)
            + damaged + Garbage(2);
    }
};

// Splits at tabs and keeps empty fields, so column positions hold: "a\t\tb" gives "a", "" and "b".
// A line without a tab gives one field.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// The order of the members matters: Dir and Image must be initialised before the two paths, whose
// initialisers use them to write the files.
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
    ASSERT_EQ(lines.size(), 4u) << run.Out;
    EXPECT_EQ(lines[0],
        "number\tstatus\tdate\tfrom\tto\tsubject\tdate_utc\toffset\tcopies\tdamaged_end\tversion\tin_mail_file");
    // Four garbage sectors come first, so the deleted message starts at 4 * 512 = 2048.
    const std::string deletedAt = std::to_string(4 * kSector);
    // This is the first of the two copies: the one listed row carries its offset and a copies
    // count of 2.
    const std::string twiceAt = std::to_string(4 * kSector + Padded(Image.Deleted).size() + 2 * kSector);
    EXPECT_EQ(Fields(lines[1]),
        (std::vector<std::string> { "0", "deleted", "", "ann@example.org", "bob@example.org", "only on disk?", "",
            deletedAt, "1", "false", "false", "true" }));
    EXPECT_EQ(Fields(lines[2]),
        (std::vector<std::string> { "1", "normal", "", "ann@example.org", "bob@example.org", "found twice", "", twiceAt,
            "2", "false", "false", "false" }));
    const std::vector<std::string> cut = Fields(lines[3]);
    // Stops the test here if columns are missing, since the indexes below would otherwise run past
    // the end.
    ASSERT_EQ(cut.size(), 12u);
    EXPECT_EQ(cut[5], "cut short");
    EXPECT_EQ(cut[9], "true"); // ends at the zeroed sector
}

TEST_F(Carve, JsonAndCsvCarryTheSameColumns)
{
    const TProgramRun json = Quillmend({ "carve", ImagePath, "--format", "json" });
    ASSERT_EQ(json.Status, 0) << json.Err;
    const std::vector<std::string> objects = Lines(json.Out);
    // One object per line and no header row, so three lines here against four in the tab-separated
    // list, and index 1 is the message found twice.
    ASSERT_EQ(objects.size(), 3u);
    QJsonParseError error {};
    const QJsonObject twice = QJsonDocument::fromJson(QByteArray::fromStdString(objects[1]), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << objects[1];
    EXPECT_EQ(twice["subject"].toString(), "found twice");
    EXPECT_EQ(twice["copies"].toInt(), 2);
    EXPECT_EQ(twice["offset"].toInteger(), twice["message_start"].toInteger());
    EXPECT_FALSE(twice["damaged_end"].toBool());
    EXPECT_FALSE(twice["in_mail_file"].toBool());

    const TProgramRun csv = Quillmend({ "carve", ImagePath, "--format", "csv" });
    ASSERT_EQ(csv.Status, 0) << csv.Err;
    EXPECT_THAT(csv.Out,
        ::testing::StartsWith("number,status,date,from,to,subject,date_utc,offset,copies,damaged_end,version,"
                              "in_mail_file\r\n"));
}

TEST_F(Carve, ExportsTheSelectedMessagesByteForByte)
{
    const fs::path out = Dir.Path() / "out";
    fs::create_directory(out);
    // The numbers are those of the listing and are given out of order on purpose: each file is
    // named after its message's number, not its place in the argument.
    const TProgramRun run = Quillmend({ "carve", ImagePath, "--to", out.string(), "--numbers", "1,0" });
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_THAT(run.Out, HasSubstr("2 of 2 messages exported"));
    // Equality also shows that the padding NULs after the message are left out and its CRLF line
    // ends are kept.
    EXPECT_EQ(ReadWholeFile((out / "RecoveredEmail0.eml").string()), Image.Deleted);
    EXPECT_EQ(ReadWholeFile((out / "RecoveredEmail1.eml").string()), Image.Twice);
    // The image is only read.
    EXPECT_EQ(ReadWholeFile(ImagePath), Image.Bytes);
    // Exported again: the files are there already, and it says so as `export` does.
    const TProgramRun again = Quillmend({ "carve", ImagePath, "--to", out.string(), "--numbers", "1,0" });
    ASSERT_EQ(again.Status, 0) << again.Err;
    EXPECT_THAT(again.Out, HasSubstr("2 were already there with the same contents"));
}

TEST_F(Carve, BadUsageAndSourcesThatCannotBeReadEndWithStatusTwo)
{
    // Each row pairs a command line with a piece of the expected error text, which also labels the
    // row in failure messages.
    const struct {
        std::vector<std::string> Args;
        const char* Says;
    } cases[] = {
        { { "carve" }, "No disk image" },
        { { "carve", "a.img", "b.img" }, "More than one" },
        { { "carve", ImagePath, "--all" }, "goes with --to" },
        { { "carve", ImagePath, "--to", Dir.Path().string() }, "Say which messages" },
        { { "carve", ImagePath, "--format", "xml" }, "Unknown format" },
        { { "carve", (Dir.Path() / "missing.img").string() }, "missing.img" },
    };
    for (const auto& c : cases) {
        const TProgramRun run = Quillmend(c.Args);
        EXPECT_EQ(run.Status, 2) << c.Says;
        EXPECT_THAT(run.Err, HasSubstr(c.Says));
        // Errors belong on the error stream alone, so a script reading the output never takes one
        // for a listing.
        EXPECT_TRUE(run.Out.empty()) << c.Says;
    }
}

TEST_F(Carve, ASourceWithoutTheRightToReadItSaysHowToGetIt)
{
    // Leaves reading to the owner alone, which is enough to shut out the other user in the root
    // branch; without root, the next step takes the owner's right away too.
    ASSERT_EQ(::chmod(ImagePath.c_str(), 0600), 0);
    TProgramRun run;
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(ImagePath.c_str(), 0), 0);
        run = Quillmend({ "carve", ImagePath });
    } else if (fs::exists("/usr/bin/setpriv")) {
        // Root reads every file: the program runs as nobody instead.
        run = RunProgram("/usr/bin/setpriv",
            { "--reuid=65534", "--regid=65534", "--clear-groups", QUILLMEND_PROGRAM, "carve", ImagePath });
    } else {
        // Skipping returns from the test, so the checks below never see a run that was not
        // started.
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
