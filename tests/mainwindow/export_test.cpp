// "Export Selected" on the real main window, with the folder chooser and the message boxes faked.

#include "support/exportsupport.h"
#include "widgets/progressdialog.h"
#include "windowfixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmend {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

const char* const kBodies[] = { "zero", "one", "two", "three", "four", "five", "six", "seven" };

// Eight messages. Message 3 carries the expunged flag in several cases and a body of 4 KiB.
TMailBuilder EightMessages()
{
    TMailBuilder mail;
    for (int n = 0; n < 8; ++n) {
        THeaders headers = { { "X-Mozilla-Status", "0009" } };
        std::string body = std::string(kBodies[n]) + "\r\n";
        if (n == 3) {
            headers.push_back({ "X-Note", "msg_flag_expunged" });
            headers.push_back({ "X-Other", "Msg_Flag_Expunged, MSG_FLAG_EXPUNGED" });
            body += std::string(4096, 'x') + "\r\n";
        }
        headers.push_back({ "Subject", "message " + std::to_string(n) });
        mail.Add(headers, body, "From - Mon Jan 0" + std::to_string(n % 9 + 1) + " 10:00:00 2024");
    }
    return mail;
}

const TMailBuilder kMail = EightMessages();

std::string MailText()
{
    return kMail.Text();
}

// What RecoveredEmail<n>.eml must hold: the message byte for byte but for the flag.
std::string Exported(int n)
{
    if (n != 3) {
        const TEmail& message = kMail.Emails()[static_cast<size_t>(n)];
        return MailText().substr(
            static_cast<size_t>(message.MessageStart), static_cast<size_t>(message.MessageEnd - message.MessageStart));
    }
    return "From - Mon Jan 04 10:00:00 2024\r\n"
           "X-Mozilla-Status: 0009\r\n"
           "X-Note: MSG_FLAG_MARKED\r\n"
           "X-Other: MSG_FLAG_MARKED, MSG_FLAG_MARKED\r\n"
           "Subject: message 3\r\n"
           "\r\n"
           "three\r\n"
        + std::string(4096, 'x') + "\r\n";
}

std::string EmlName(int n)
{
    return "RecoveredEmail" + std::to_string(n) + ".eml";
}

bool AnyProgressWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<TProgressDialog*>(window))
            return true;
    return false;
}

class ExportTest : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        fs::create_directory(Out);
        Open(MailPath);
        ASSERT_EQ(Form->Emails().size(), kMail.Emails().size());
    }

    // Lists the messages last to first: "Item Num" sorted descending.
    void ReverseList() const
    {
        Form->SortByColumn(TFoundEmailsModel::ItemNum);
        if (Form->SortState().Ascending)
            Form->SortByColumn(TFoundEmailsModel::ItemNum);
        ASSERT_EQ(Captions(), (QStringList { "7", "6", "5", "4", "3", "2", "1", "0" }));
    }
    // Checks the rows with these captions through the list's model, as a click on a check box does.
    void Check(const std::set<int>& captions) const
    {
        QAbstractItemModel* rows = List()->model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex caption = rows->index(row, TFoundEmailsModel::ItemNum);
            if (captions.count(caption.data().toString().toInt())) {
                ASSERT_TRUE(rows->setData(caption, Qt::Checked, Qt::CheckStateRole));
            }
        }
    }
    // Presses "Export Selected" and answers the folder chooser with folder ("" cancels).
    void Export(const std::string& folder)
    {
        if (!folder.empty())
            Dialogs.FolderAnswers.push_back(folder);
        ClickButton("sbExport");
    }
    std::string Eml(int n) const { return (fs::path(Out) / EmlName(n)).string(); }
    // One box, which says how many of the checked messages were written where.
    void ExpectSuccessBoxOnly(int Written) const
    {
        EXPECT_THAT(Dialogs.Errors, IsEmpty());
        ASSERT_EQ(Dialogs.Informations.size(), 1u);
        EXPECT_EQ(Dialogs.Informations[0].Caption, "Information");
        EXPECT_EQ(Dialogs.Informations[0].Text,
            QString("%1 of %1 messages were exported to \"%2\".").arg(Written).arg(QString::fromStdString(Out)));
    }
    void ExpectWindowBackToNormal() const
    {
        EXPECT_TRUE(Form->isEnabled());
        EXPECT_FALSE(AnyProgressWindow()) << "the export's progress window was left behind";
    }

    const std::string MailPath = Dir.Write("mail/Inbox", MailText());
    const std::string Out = (Dir.Path() / "out").string();
};

TEST_F(ExportTest, ChecksRowsAreWrittenUnderTheirNumbersByteForByteWhateverTheListOrder)
{
    // A file of the user's own under the probe's name must survive the probe.
    const std::string usersCheckDat = Dir.Write("out/check.DAT", "the user's own");
    ReverseList();
    Check({ 3, 7 });

    bool shownWhileRunning = false;
    bool disabledWhileRunning = false;
    QString progressCaption;
    Dialogs.OnSelectFolder = [&] {
        // Runs at the export's first pump of the event loop.
        QTimer::singleShot(0, [&] {
            disabledWhileRunning = !Form->isEnabled();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (qobject_cast<TProgressDialog*>(window) && window->isVisible()) {
                    shownWhileRunning = true;
                    progressCaption = window->windowTitle();
                }
        });
    };
    Export(Out);

    ASSERT_EQ(Dialogs.FolderRequests.size(), 1u);
    EXPECT_EQ(Dialogs.FolderRequests[0].Title, "Select Where To Save Recovered Emails");
    EXPECT_EQ(Dialogs.FolderRequests[0].InitialFolder, "");
    EXPECT_TRUE(Dialogs.FolderRequests[0].AllowNewFolder);
    EXPECT_THAT(FolderEntries(Out), ElementsAre("RecoveredEmail3.eml", "RecoveredEmail7.eml", "check.DAT"));
    EXPECT_EQ(ReadWholeFile(Eml(3)), Exported(3));
    EXPECT_EQ(ReadWholeFile(Eml(7)), Exported(7));
    EXPECT_EQ(ReadWholeFile(usersCheckDat), "the user's own");
    EXPECT_EQ(ReadWholeFile(MailPath), MailText());
    ExpectSuccessBoxOnly(2);
    EXPECT_TRUE(shownWhileRunning);
    EXPECT_TRUE(disabledWhileRunning);
    EXPECT_EQ(progressCaption, "Please Wait Exporting Emails");
    ExpectWindowBackToNormal();
}

// The progress window says where the messages go and how many are done; the closing box offers
// the folder, opened through the desktop on request, and is no offer when nothing was written.
TEST_F(ExportTest, TheProgressCountsTheMessagesAndTheBoxOffersToOpenTheFolder)
{
    Check({ 1, 2, 4 });
    QString label;
    Dialogs.OnSelectFolder = [&] {
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (qobject_cast<TProgressDialog*>(window) && window->isVisible())
                    label = window->findChild<QLabel*>("lblActivity")->text();
        });
    };
    Dialogs.OpenFolderAnswers.push_back(true);
    Export(Out);
    EXPECT_EQ(label, QString("Exporting to \"%1\": 0 of 3 messages").arg(QString::fromStdString(Out)));
    ASSERT_EQ(Dialogs.Results.size(), 1u);
    EXPECT_EQ(Dialogs.Urls, std::vector<QUrl> { QUrl::fromLocalFile(QString::fromStdString(Out)) });

    // Cancelled before the first message, into another folder: nothing there to open.
    const std::string other = (Dir.Path() / "other").string();
    fs::create_directory(other);
    Dialogs.ScriptProgress("Please Wait Exporting Emails", 0);
    Export(other);
    EXPECT_THAT(FolderEntries(other), IsEmpty());
    EXPECT_EQ(Dialogs.Results.size(), 1u);
    ASSERT_EQ(Dialogs.Informations.size(), 2u);
    EXPECT_TRUE(Dialogs.Informations[1].Text.startsWith("Export cancelled: 0 of 3"))
        << Dialogs.Informations[1].Text.toStdString();
}

TEST_F(ExportTest, NeverWritesOverAnotherFileAndExportingTwiceChangesNothing)
{
    // Another mail file's export (or a file the user edited) under message 0's name, and a
    // symbolic link under message 2's: both stay as they are.
    const std::string theirs = "an export of another mail file\r\n" + std::string(10000, 'o');
    Dir.Write("out/" + EmlName(0), theirs);
    fs::create_symlink(MailPath, Eml(2));
    Check({ 0, 2, 5 });
    Export(Out);
    ASSERT_EQ(Dialogs.Informations.size(), 1u);
    EXPECT_EQ(Dialogs.Informations[0].Text.toStdString(),
        "3 of 3 messages were exported to \"" + Out
            + "\".\n\n2 messages were written under new names, because files "
              "with other contents already had their names:\nRecoveredEmail0 (2).eml\nRecoveredEmail2 (2).eml");
    Export(Out);

    EXPECT_THAT(FolderEntries(Out),
        ElementsAre("RecoveredEmail0 (2).eml", "RecoveredEmail0.eml", "RecoveredEmail2 (2).eml", "RecoveredEmail2.eml",
            "RecoveredEmail5.eml"));
    EXPECT_EQ(ReadWholeFile(Eml(0)), theirs);
    EXPECT_EQ(ReadWholeFile(Out + "/RecoveredEmail0 (2).eml"), Exported(0));
    EXPECT_TRUE(fs::is_symlink(Eml(2)));
    EXPECT_EQ(ReadWholeFile(Out + "/RecoveredEmail2 (2).eml"), Exported(2));
    EXPECT_EQ(ReadWholeFile(Eml(5)), Exported(5));
    EXPECT_EQ(ReadWholeFile(MailPath), MailText());
    ASSERT_EQ(Dialogs.Informations.size(), 2u);
    EXPECT_EQ(Dialogs.Informations[1].Text.toStdString(),
        "Nothing new was written to \"" + Out
            + "\".\n\n3 messages were already in the folder with the same "
              "contents and were left as they were.");
    EXPECT_THAT(Dialogs.Errors, IsEmpty());
}

TEST_F(ExportTest, CancelledFolderChoiceDoesNothing)
{
    Check({ 1 });
    Export("");
    EXPECT_EQ(Dialogs.FolderRequests.size(), 1u);
    EXPECT_THAT(Dialogs.Errors, IsEmpty());
    EXPECT_THAT(Dialogs.Informations, IsEmpty());
    EXPECT_THAT(FolderEntries(Out), IsEmpty());
    ExpectWindowBackToNormal();
}

TEST_F(ExportTest, UnwritableFolderGivesTheErrorBoxAndNoFile)
{
    // Tests may run as root, who may write anywhere: a folder below a regular file cannot exist.
    const std::string plainFile = Dir.Write("out/plain", "not a folder");
    Check({ 1, 3 });
    Export(plainFile + "/below");

    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_EQ(Dialogs.Errors[0].Caption, "Error");
    // The box says which folder, and the system's reason.
    EXPECT_EQ(Dialogs.Errors[0].Text.toStdString(),
        "Cannot Write To Output Folder ,Please Select A Writeable Folder\n\nCannot create files in folder \""
            + plainFile + "/below\". " + std::strerror(ENOTDIR));
    EXPECT_THAT(Dialogs.Informations, IsEmpty());
    EXPECT_THAT(FolderEntries(Out), ElementsAre("plain"));
    ExpectWindowBackToNormal();
}

TEST_F(ExportTest, NothingCheckedSaysSoAndAsksForNoFolder)
{
    const QString noneChecked = "No message is checked. Check the messages to export (or press Quick Select All), "
                                "then press Export Selected.";
    int flushes = 0;
    Form->SetFileSystemSync([&](int) {
        ++flushes;
        return 0;
    });
    // No row selected either (with one, the window offers it).
    List()->selectionModel()->clear();
    Export(Out);
    // And on a window that has no file at all.
    TMainWindow empty(Dialogs);
    empty.ExportChecked();

    EXPECT_THAT(Dialogs.FolderRequests, IsEmpty());
    ASSERT_EQ(Dialogs.Informations.size(), 2u);
    for (const auto& box : Dialogs.Informations) {
        EXPECT_EQ(box.Caption, "Information");
        EXPECT_EQ(box.Text, noneChecked);
    }
    EXPECT_THAT(Dialogs.Errors, IsEmpty());
    EXPECT_EQ(flushes, 0) << "nothing was written, so nothing is flushed";
    EXPECT_THAT(FolderEntries(Out), IsEmpty());
    ExpectWindowBackToNormal();
}

TEST_F(ExportTest, CancelKeepsTheFilesWrittenAndSaysHowMany)
{
    Check({ 0, 1, 2, 3, 4, 5, 6, 7 });
    // Cancel is pressed at the export's first pump: the export stops before the next message,
    // and the box counts exactly the files that are there, each one whole.
    Dialogs.OnSelectFolder = [&] {
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<TProgressDialog*>(window); progress && progress->isVisible()) {
                    auto* cancel = progress->findChild<QPushButton*>("btnCancel");
                    ASSERT_TRUE(cancel && cancel->isVisible());
                    cancel->click();
                }
        });
    };
    Export(Out);

    const std::vector<std::string> written = FolderEntries(Out);
    ASSERT_LT(written.size(), 8u);
    for (size_t n = 0; n < written.size(); ++n) {
        EXPECT_EQ(written[n], EmlName(static_cast<int>(n)));
        EXPECT_EQ(ReadWholeFile(Eml(static_cast<int>(n))), Exported(static_cast<int>(n)));
    }
    EXPECT_THAT(Dialogs.Errors, IsEmpty());
    ASSERT_EQ(Dialogs.Informations.size(), 1u);
    EXPECT_EQ(Dialogs.Informations[0].Text,
        QString("Export cancelled: %1 of 8 messages were exported to \"%2\"; the files written are kept.")
            .arg(written.size())
            .arg(QString::fromStdString(Out)));
    ExpectWindowBackToNormal();
}

// The user stops the export after three messages: those three stay, whole and flushed to disk,
// and the box says how many of how many were exported.
TEST_F(ExportTest, ACancelledExportKeepsTheFilesWrittenFlushesThemAndSaysSo)
{
    CountFlushes();
    Dialogs.ScriptProgress("Please Wait Exporting Emails", 3);
    Check({ 0, 1, 2, 3, 4, 5, 6, 7 });
    Export(Out);

    EXPECT_THAT(FolderEntries(Out), ElementsAre(EmlName(0), EmlName(1), EmlName(2)));
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(ReadWholeFile(Eml(n)), Exported(n));
    EXPECT_EQ(Flushes, 1);
    EXPECT_THAT(Dialogs.Errors, IsEmpty());
    ASSERT_EQ(Dialogs.Informations.size(), 1u);
    EXPECT_EQ(Dialogs.Informations[0].Text,
        QString("Export cancelled: 3 of 8 messages were exported to \"%1\"; the files written are kept.")
            .arg(QString::fromStdString(Out)));
    ExpectWindowBackToNormal();
}

TEST_F(ExportTest, FailedMessagesAreSkippedAndReportedInsteadOfSuccess)
{
    struct TCase {
        const char* Name;
        std::function<void()> Fault; // makes message Failing fail
        int Failing;
        const char* Reason;
        rlim_t SizeLimit = RLIM_INFINITY;
    };
    const TCase cases[] = {
        // Message 3 is the only one larger than 2 KiB: its write fails part way, as on a full disk.
        { "a write fails part way", [] {}, 3, "File too large", 2048 },
        { "the mail file shrank since it was listed",
            [this] { fs::resize_file(MailPath, fs::file_size(MailPath) - 5); }, 7,
            "The mail file changed since it was listed" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(Out);
        fs::create_directory(Out);
        Dir.Write("mail/Inbox", MailText());
        Dialogs.Errors.clear();
        Dialogs.Informations.clear();
        ReverseList();
        Check({ 1, 3, 5, 7 });
        c.Fault();
        const std::string mailBefore = ReadWholeFile(MailPath);
        {
            std::optional<TFileSizeLimit> limit;
            if (c.SizeLimit != RLIM_INFINITY)
                limit.emplace(c.SizeLimit);
            Export(Out);
        }

        ASSERT_EQ(Dialogs.Errors.size(), 1u);
        EXPECT_THAT(Dialogs.Informations, IsEmpty());
        EXPECT_EQ(Dialogs.Errors[0].Caption, "Error");
        const std::string text = Dialogs.Errors[0].Text.toStdString();
        EXPECT_THAT(text, HasSubstr("1 of 4 messages could not be exported to \"" + Out + "\""));
        EXPECT_THAT(text, HasSubstr(EmlName(c.Failing) + ": "));
        EXPECT_THAT(text, HasSubstr(c.Reason));
        EXPECT_THAT(text, HasSubstr("The rest were exported."));
        // The others are written all the same.
        for (int n : { 1, 3, 5, 7 }) {
            if (n != c.Failing) {
                EXPECT_EQ(ReadWholeFile(Eml(n)), Exported(n)) << n;
            }
        }
        EXPECT_FALSE(fs::exists(Eml(c.Failing)));
        EXPECT_EQ(FolderEntries(Out).size(), 3u) << "a partial or temporary file was left";
        EXPECT_EQ(ReadWholeFile(MailPath), mailBefore);
        ExpectWindowBackToNormal();
    }
}

TEST_F(ExportTest, AFailingWriteLeavesNoPartialFileAndTheBoxNamesTheFirstFewInListOrder)
{
    ReverseList();
    Check({ 0, 1, 2, 3, 4, 5, 6, 7 });
    {
        // Every message is larger than this: each write fails part way, as on a full disk.
        TFileSizeLimit limit(16);
        Export(Out);
    }
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    const std::string text = Dialogs.Errors[0].Text.toStdString();
    EXPECT_THAT(text, HasSubstr("8 of 8 messages could not be exported"));
    // Listed last to first as the list stands, five of them, then a count of the rest.
    const size_t at7 = text.find(EmlName(7)), at3 = text.find(EmlName(3)), at4 = text.find(EmlName(4));
    EXPECT_LT(at7, at4);
    EXPECT_LT(at4, at3);
    EXPECT_THAT(text, HasSubstr("File too large"));
    EXPECT_THAT(text, Not(HasSubstr(EmlName(2))));
    EXPECT_THAT(text, HasSubstr("and 3 more"));
    EXPECT_THAT(text, Not(HasSubstr("The rest were exported.")));
    EXPECT_THAT(FolderEntries(Out), IsEmpty()) << "a partial or temporary file was left";
    ExpectWindowBackToNormal();
}

// The flush to disk (syncfs, through the window's seam) comes once, after the last file is
// written and before the box that says the export worked.
TEST_F(ExportTest, TheFilesAreFlushedToDiskOnceBeforeTheSuccessBox)
{
    Check({ 1, 3 });
    std::vector<std::vector<std::string>> entriesAtFlush;
    size_t boxesAtFlush = 0;
    bool onTheFolder = false;
    Form->SetFileSystemSync([&](int handle) {
        entriesAtFlush.push_back(FolderEntries(Out));
        boxesAtFlush = Dialogs.Informations.size() + Dialogs.Errors.size();
        struct stat byHandle, byPath;
        onTheFolder = ::fstat(handle, &byHandle) == 0 && ::stat(Out.c_str(), &byPath) == 0
            && byHandle.st_dev == byPath.st_dev && byHandle.st_ino == byPath.st_ino;
        return ::syncfs(handle);
    });
    Export(Out);

    ASSERT_EQ(entriesAtFlush.size(), 1u);
    EXPECT_THAT(entriesAtFlush[0], ElementsAre("RecoveredEmail1.eml", "RecoveredEmail3.eml"));
    EXPECT_EQ(boxesAtFlush, 0u);
    EXPECT_TRUE(onTheFolder);
    ExpectSuccessBoxOnly(2);
}

TEST_F(ExportTest, AFailedFlushToDiskGivesTheErrorBoxInsteadOfSuccess)
{
    const std::string notOnDisk = "The exported files in \"" + Out
        + "\" may not be safely on disk: flushing them to disk failed. " + std::strerror(EIO);
    Form->SetFileSystemSync([](int) {
        errno = EIO;
        return -1;
    });
    Check({ 1, 3 });
    Export(Out);

    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_THAT(Dialogs.Informations, IsEmpty());
    EXPECT_EQ(Dialogs.Errors[0].Caption, "Error");
    EXPECT_EQ(Dialogs.Errors[0].Text.toStdString(), notOnDisk);
    // The files are written all the same; only their way to the disk is in doubt.
    EXPECT_EQ(ReadWholeFile(Eml(1)), Exported(1));
    EXPECT_EQ(ReadWholeFile(Eml(3)), Exported(3));
    ExpectWindowBackToNormal();

    // Beside messages that failed, the box says both.
    Dialogs.Errors.clear();
    fs::remove(Eml(1));
    fs::remove(Eml(3));
    {
        TFileSizeLimit limit(2048); // message 3 is the only one larger
        Export(Out);
    }
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_THAT(Dialogs.Informations, IsEmpty());
    const std::string text = Dialogs.Errors[0].Text.toStdString();
    EXPECT_THAT(text, HasSubstr("1 of 2 messages could not be exported to \"" + Out + "\""));
    EXPECT_THAT(text, HasSubstr("The rest were exported.\n\n" + notOnDisk));
    ExpectWindowBackToNormal();
}

TEST_F(ExportTest, AMailFileThatIsGoneShowsTheOpenErrorAndNoSuccess)
{
    Check({ 2 });
    fs::remove(MailPath);
    Export(Out);

    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_EQ(Dialogs.Errors[0].Caption, "Quillmend");
    EXPECT_THAT(Dialogs.Errors[0].Text.toStdString(), HasSubstr("Cannot open file \"" + MailPath + "\"."));
    EXPECT_THAT(Dialogs.Informations, IsEmpty());
    EXPECT_THAT(FolderEntries(Out), IsEmpty());
    ExpectWindowBackToNormal();
}

} // namespace

} // namespace quillmend
