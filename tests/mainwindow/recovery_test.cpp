// Opening a mail file handed over by the desktop, restoring into a Thunderbird profile and
// scanning a disk image, on the real main window with the dialogs faked.

#include "cli/programrun.h"
#include "mailbox/emailparser.h"
#include "mailbox/emailrange.h"
#include "support/exportsupport.h"
#include "windowfixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace quillmend {

namespace fs = std::filesystem;

namespace {

// Three messages, the second marked deleted.
std::string ThreeMessages()
{
    TMailBuilder mail;
    for (int n = 0; n < 3; ++n) {
        THeaders headers = { { "X-Mozilla-Status", n == 1 ? "0009" : "0001" } };
        for (const auto& header :
            ListHeaders("Mon, 1 Jan 2007 10:00:00 +0000", "ann@example.org", "message " + std::to_string(n)))
            headers.push_back(header);
        mail.Add(headers, "body " + std::to_string(n) + "\r\n");
    }
    return mail.Text();
}

class OpenByPathTest : public TMainWindowFixture {
protected:
    // Sends what the desktop sends when files are dropped on the window; true when accepted.
    bool Drop(const QList<QUrl>& urls)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(urls);
        const QPoint centre = Form->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(centre, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &drop);
        return drop.isAccepted();
    }
    QStringList AddedNodes() const
    {
        QStringList paths;
        for (const std::string& path : TreeFiles())
            paths << QString::fromStdString(path);
        return paths;
    }
};

TEST_F(OpenByPathTest, OpenMailFileListsTheFileAndAddsOneNodeAsOpenFileDoes)
{
    const std::string inbox = Dir.Write("Mail/Inbox", ThreeMessages());
    Dir.Write("Mail/Inbox.msf", "summary");

    // The summary file stands for the mail file beside it, as in the open-file dialog.
    ASSERT_TRUE(Form->OpenMailFile(inbox + ".msf"));
    EXPECT_EQ(Form->CurrentFile(), inbox);
    EXPECT_EQ(Captions(), (QStringList { "0", "1", "2" }));
    EXPECT_EQ(Tree()->currentItem(), Form->FindFileNode(inbox));
    // Opened again (also through the button): still one node.
    ASSERT_TRUE(Form->OpenMailFile(inbox));
    Open(inbox);
    EXPECT_EQ(AddedNodes(), QStringList { QString::fromStdString(inbox) });
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(OpenByPathTest, AMailFileDroppedOnTheWindowOpens)
{
    const std::string inbox = Dir.Write("Inbox", ThreeMessages());
    const std::string other = Dir.Write("Other", ThreeMessages());

    // Only local files are taken; of several, the first.
    EXPECT_FALSE(Drop({ QUrl(QStringLiteral("https://example.org/Inbox")) }));
    EXPECT_TRUE(Form->CurrentFile().empty());
    ASSERT_TRUE(Drop({ QUrl(QStringLiteral("https://example.org/x")),
        QUrl::fromLocalFile(QString::fromStdString(inbox)), QUrl::fromLocalFile(QString::fromStdString(other)) }));
    EXPECT_EQ(Form->CurrentFile(), inbox);
    EXPECT_EQ(Captions().size(), 3);
    EXPECT_EQ(AddedNodes(), QStringList { QString::fromStdString(inbox) });
}

TEST_F(OpenByPathTest, ADroppedFileThatCannotBeOpenedIsReportedAndTheListStays)
{
    const std::string inbox = Dir.Write("Inbox", ThreeMessages());
    ASSERT_TRUE(Form->OpenMailFile(inbox));
    ASSERT_TRUE(Drop({ QUrl::fromLocalFile(QString::fromStdString((Dir.Path() / "missing").string())) }));
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_EQ(Form->CurrentFile(), inbox);
    EXPECT_EQ(Captions().size(), 3);
    EXPECT_EQ(AddedNodes().size(), 1);
}

// A fake home holding one Thunderbird profile that a live process (this test) holds, and a
// mail file listed in the window.
class RestoreTest : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        Dir.Write(std::string(kProfile) + "/prefs.js", "user_pref(\"x\", 1);\n");
        fs::create_directories(LocalFolders());
        fs::create_symlink("127.0.0.1:+" + std::to_string(::getpid()), Dir.Path() / kProfile / "lock");
        Form->SetHomeFolder((Dir.Path() / "home").string());
        Inbox = Dir.Write("mail/Inbox", ThreeMessages());
        ASSERT_TRUE(Form->OpenMailFile(Inbox));
    }
    fs::path LocalFolders() const { return Dir.Path() / kProfile / "Mail" / "Local Folders"; }
    void Check(int row)
    {
        Form->FoundEmails()->setData(Index(row, TFoundEmailsModel::ItemNum), Qt::Checked, Qt::CheckStateRole);
    }
    // The subjects of a mail file as our own reader reads it; every message must show as normal mail.
    static std::vector<std::string> RestoredSubjects(const fs::path& file)
    {
        std::vector<std::string> subjects;
        for (const TEmail& email : TEmailParser().ParseFile(file.string())) {
            EXPECT_FALSE(MarkedDeleted(email)) << email.Subject;
            subjects.push_back(email.Subject.substr(email.Subject.find_first_not_of(' ')));
        }
        return subjects;
    }
    QString Warning() const { return Control<QLabel>("lblStatusWarning")->text(); }

    static constexpr const char* kProfile = "home/.thunderbird/abcd.default-release";
    std::string Inbox;
};

TEST_F(RestoreTest, TheCheckedMessagesGoIntoTheProfilesLocalFoldersAsOneNewMailFolder)
{
    // Sorted by subject, descending: the restored folder follows the list's order.
    for (int click = 0; click < 2 && Column(TFoundEmailsModel::Subject).front() != "message 2"; ++click)
        Form->SortByColumn(TFoundEmailsModel::Subject);
    ASSERT_EQ(Column(TFoundEmailsModel::Subject), (QStringList { "message 2", "message 1", "message 0" }));
    Check(0);
    Check(1);
    Dialogs.ChoiceAnswers.push_back(0);
    Dialogs.OpenFolderAnswers.push_back(true);
    ClickButton("sbRestore");

    ASSERT_EQ(Dialogs.ChoiceRequests.size(), 1u);
    const QStringList items = Dialogs.ChoiceRequests[0].Items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0].startsWith(QString::fromStdString(LocalFolders().string()))) << items[0].toStdString();
    EXPECT_EQ(items[1], "Other folder...");
    EXPECT_TRUE(Dialogs.FolderRequests.empty());
    EXPECT_TRUE(Dialogs.Questions.empty());
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].Text.toStdString();
    const fs::path restored = LocalFolders() / "Inbox (recovered)";
    EXPECT_EQ(RestoredSubjects(restored), (std::vector<std::string> { "message 2", "message 1" }));
    // Nothing else in the profile changed; no .msf: Thunderbird builds it.
    EXPECT_EQ(FolderEntries(LocalFolders()), std::vector<std::string> { "Inbox (recovered)" });
    EXPECT_EQ(ReadWholeFile((Dir.Path() / kProfile / "prefs.js").string()), "user_pref(\"x\", 1);\n");
    ASSERT_EQ(Dialogs.Informations.size(), 1u);
    const QString done = Dialogs.Informations[0].Text;
    EXPECT_TRUE(done.contains(QString::fromStdString(restored.string()))) << done.toStdString();
    EXPECT_TRUE(done.contains("2 of 2 messages")) << done.toStdString();
    EXPECT_TRUE(done.contains("restart Thunderbird")) << done.toStdString();
    // "Open Folder" in the box: the folder that holds the new mail folder, in the file manager.
    EXPECT_EQ(Dialogs.Results.size(), 1u);
    EXPECT_EQ(Dialogs.Urls, std::vector<QUrl> { QUrl::fromLocalFile(QString::fromStdString(LocalFolders().string())) });

    // The same again through the menu: the very same folder is there, nothing is written.
    Dialogs.ChoiceAnswers.push_back(0);
    Form->findChild<QAction*>("actRestore")->trigger();
    EXPECT_EQ(FolderEntries(LocalFolders()), std::vector<std::string> { "Inbox (recovered)" });
    ASSERT_EQ(Dialogs.Informations.size(), 2u);
    EXPECT_TRUE(Dialogs.Informations[1].Text.contains("already there")) << Dialogs.Informations[1].Text.toStdString();
}

TEST_F(RestoreTest, WithNothingCheckedItAsksToTakeAllListedAndNeverReplacesAFile)
{
    // No row selected either; No: nothing is asked further and nothing written.
    List()->selectionModel()->clear();
    ClickButton("sbRestore");
    ASSERT_EQ(Dialogs.Questions.size(), 1u);
    EXPECT_TRUE(Dialogs.Questions[0].Text.contains("3 listed")) << Dialogs.Questions[0].Text.toStdString();
    EXPECT_TRUE(Dialogs.ChoiceRequests.empty());

    // Yes, into another folder that already has a file of the name.
    const fs::path other = Dir.Path() / "other";
    Dir.Write("other/Inbox (recovered)", "someone else's file");
    Dialogs.YesNoAnswers.push_back(true);
    Dialogs.ChoiceAnswers.push_back(1); // "Other folder..."
    Dialogs.FolderAnswers.push_back(other.string());
    ClickButton("sbRestore");

    ASSERT_EQ(Dialogs.FolderRequests.size(), 1u);
    EXPECT_EQ(ReadWholeFile((other / "Inbox (recovered)").string()), "someone else's file");
    EXPECT_EQ(RestoredSubjects(other / "Inbox (recovered) (2)"),
        (std::vector<std::string> { "message 0", "message 1", "message 2" }));
    EXPECT_TRUE(FolderEntries(LocalFolders()).empty());
    ASSERT_EQ(Dialogs.Informations.size(), 1u);
    EXPECT_TRUE(Dialogs.Informations[0].Text.contains("3 of 3 messages"));
    EXPECT_FALSE(Dialogs.Informations[0].Text.contains("restart")); // not a profile's folder
}

// The user stops the restore after two of three messages: the new mail folder holds those two,
// flushed to disk, and the box says so.
TEST_F(RestoreTest, ACancelledRestoreKeepsTheMessagesWrittenFlushesThemAndSaysSo)
{
    CountFlushes();
    Dialogs.ScriptProgress("Please Wait Restoring Emails", 2);
    ClickButton("sbSelectAll");
    Dialogs.ChoiceAnswers.push_back(0);
    ClickButton("sbRestore");

    const fs::path restored = LocalFolders() / "Inbox (recovered)";
    EXPECT_EQ(RestoredSubjects(restored), (std::vector<std::string> { "message 0", "message 1" }));
    EXPECT_EQ(Flushes, 1);
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].Text.toStdString();
    ASSERT_EQ(Dialogs.Informations.size(), 1u);
    const QString said = Dialogs.Informations[0].Text;
    EXPECT_TRUE(said.startsWith(QString("Restore cancelled: 2 of 3 messages were restored into the new mail folder "
                                        "\"%1\"; the messages written are kept.")
                                    .arg(QString::fromStdString(restored.string()))))
        << said.toStdString();
    EXPECT_TRUE(Form->isEnabled());
}

TEST_F(RestoreTest, TheStatusBarWarnsWhileThunderbirdRunsWithAProfile)
{
    EXPECT_TRUE(Warning().contains("compact")) << Warning().toStdString();
    // Thunderbird quits and starts again while the window is open: the warning follows.
    auto* watch = Form->findChild<QTimer*>("tmrThunderbirdLock");
    ASSERT_NE(watch, nullptr);
    watch->setInterval(1);
    const fs::path lock = Dir.Path() / kProfile / "lock";
    const fs::path target = fs::read_symlink(lock);
    fs::remove(lock);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Warning().isEmpty(); }));
    fs::create_symlink(target, lock);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Warning().isEmpty(); }));
}

// A disk image: garbage, a deleted message that the listed mail file still holds, garbage, a
// message found twice, garbage.
class ScanDiskTest : public TMainWindowFixture {
protected:
    static constexpr size_t kSector = 512;
    static std::string Message(
        const std::string& id, const std::string& subject, const std::string& status, const std::string& body)
    {
        return TMailBuilder()
            .Add({ { "From", "ann@example.org" }, { "To", "bob@example.org" }, { "Subject", subject },
                     { "Message-ID", "<" + id + "@example.org>" }, { "X-Mozilla-Status", status } },
                body)
            .Text();
    }
    static std::string Garbage(size_t sectors)
    {
        std::string bytes(sectors * kSector, '\0');
        uint32_t state = 777;
        for (char& c : bytes) {
            state = state * 1103515245u + 12345u;
            c = static_cast<char>(state >> 16);
        }
        return bytes;
    }
    static std::string Padded(std::string text)
    {
        text.resize((text.size() + kSector - 1) / kSector * kSector, '\0');
        return text;
    }
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        Form->SetHomeFolder((Dir.Path() / "home").string()); // no Thunderbird profile
        Form->SetSystemRoot((Dir.Path() / "no-disks").string()); // the image file is asked for at once
        Inbox = Dir.Write("Inbox", Deleted);
        ASSERT_TRUE(Form->OpenMailFile(Inbox));
        Image = Dir.Write("disk.img",
            Garbage(4) + Padded(Deleted) + Garbage(2) + Padded(Twice) + Garbage(1) + Padded(Twice) + Garbage(2));
        Dialogs.OpenFileAnswers.push_back(QString::fromStdString(Image));
        ClickButton("sbScanDisk");
        ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].Text.toStdString();
    }
    void Check(int row)
    {
        Form->FoundEmails()->setData(Index(row, TFoundEmailsModel::ItemNum), Qt::Checked, Qt::CheckStateRole);
    }
    // Opens the list header's right-click menu and picks Caption there ("": none); returns what it offered.
    QStringList HeaderMenu(const QString& Caption)
    {
        QStringList offered;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                offered << action->text();
                if (action->text() == Caption)
                    action->trigger();
            }
            menu->close();
        });
        emit List()->horizontalHeader()->customContextMenuRequested(QPoint(10, 5));
        return offered;
    }

    const std::string Deleted = Message("deleted", "only on disk?", "0009", "the deleted one\r\n");
    const std::string Twice = Message("twice", "found twice", "0001", "two copies\r\n");
    std::string Inbox;
    std::string Image;
};

TEST_F(ScanDiskTest, TheFoundMessagesAreListedOnceWithWhatTheCarvingKnowsOfThem)
{
    ASSERT_EQ(Dialogs.OpenFileRequests.size(), 1u);
    EXPECT_TRUE(Dialogs.OpenFileRequests[0].Devices); // only this dialog offers devices
    EXPECT_EQ(Form->CurrentFile(), Image);
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), (QStringList { "only on disk?", "found twice" }));
    EXPECT_EQ(Column(TFoundEmailsModel::Status), (QStringList { "Deleted", "" }));
    EXPECT_TRUE(Form->StatusText().contains("2 messages found, 1 only on disk")) << Form->StatusText().toStdString();

    ClickRow(1);
    EXPECT_EQ(Form->CarveInfoText(),
        QStringLiteral("Found at byte %1, 2 copies, only on disk")
            .arg(4 * kSector + Padded(Deleted).size() + 2 * kSector));
    EXPECT_TRUE(Preview().contains("two copies")) << Preview().toStdString();
    ClickRow(0);
    EXPECT_EQ(Form->CarveInfoText(), QStringLiteral("Found at byte %1, 1 copy, also in a mail file").arg(4 * kSector));

    // The keyword filter works on the found messages; the image is never read as a mail file.
    Control<QLineEdit>("txtFilter")->setText("TWO COPIES");
    Click(Control<QPushButton>("btnApplyFilter"));
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), QStringList { "found twice" });
    Click(Control<QPushButton>("btnClearFilter"));
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), (QStringList { "only on disk?", "found twice" }));
    ClickRow(0);
    EXPECT_FALSE(Form->CarveInfoText().isEmpty());

    // Back to the mail file: its rows carry no carving extras.
    ClickNode(Form->FindFileNode(Inbox));
    EXPECT_EQ(Form->CurrentFile(), Inbox);
    ClickRow(0);
    EXPECT_TRUE(Form->CarveInfoText().isEmpty());
}

// What the carving knows of each row stands in columns of its own, sortable, hideable from the
// header's menu and never shown for a mail file; "Only on disk" lists only what no mail file holds.
TEST_F(ScanDiskTest, TheCarvingsColumnsAndTheOnlyOnDiskFilterShowWhatIsOnlyOnTheDisk)
{
    const QString twiceAt = QLocale().toString(static_cast<qint64>(4 * kSector + Padded(Deleted).size() + 2 * kSector));
    EXPECT_EQ(Column(TFoundEmailsModel::WhereFound), (QStringList { QLocale().toString(4 * kSector), twiceAt }));
    EXPECT_EQ(Column(TFoundEmailsModel::Copies), (QStringList { "1", "2" }));
    EXPECT_EQ(Column(TFoundEmailsModel::OnlyOnDisk), (QStringList { "", "Yes" }));
    EXPECT_EQ(Column(TFoundEmailsModel::DamagedEnd), (QStringList { "", "" }));
    QHeaderView* header = List()->horizontalHeader();
    for (int column = TFoundEmailsModel::WhereFound; column <= TFoundEmailsModel::DamagedEnd; ++column)
        EXPECT_FALSE(header->isSectionHidden(column)) << column;

    // Sorted as numbers: most copies first, then by offset up and down.
    Form->SortByColumn(TFoundEmailsModel::Copies);
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), (QStringList { "found twice", "only on disk?" }));
    Form->SortByColumn(TFoundEmailsModel::Copies);
    Form->SortByColumn(TFoundEmailsModel::WhereFound);
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), (QStringList { "only on disk?", "found twice" }));
    Form->SortByColumn(TFoundEmailsModel::WhereFound);
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), (QStringList { "found twice", "only on disk?" }));

    auto* onlyOnDisk = Control<QCheckBox>("chkOnlyOnDisk");
    ASSERT_TRUE(onlyOnDisk->isEnabled());
    Click(onlyOnDisk);
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), QStringList { "found twice" });
    Click(onlyOnDisk);
    EXPECT_EQ(Column(TFoundEmailsModel::Subject).size(), 2);

    // A column hidden from the header's menu stays hidden over a mail file's list and back; the
    // mail file's menu does not offer the carving's columns.
    EXPECT_TRUE(HeaderMenu("Copies").contains("Where found"));
    EXPECT_TRUE(header->isSectionHidden(TFoundEmailsModel::Copies));
    ClickNode(Form->FindFileNode(Inbox));
    ASSERT_EQ(Form->CurrentFile(), Inbox);
    EXPECT_FALSE(onlyOnDisk->isEnabled());
    for (int column = TFoundEmailsModel::WhereFound; column <= TFoundEmailsModel::DamagedEnd; ++column)
        EXPECT_TRUE(header->isSectionHidden(column)) << column;
    EXPECT_EQ(Column(TFoundEmailsModel::WhereFound), QStringList { "" });
    EXPECT_EQ(HeaderMenu(""), (QStringList { "Date", "From", "To", "Subject", "Status", "Folder" }));
    ClickNode(Form->FindScanNode(Image));
    EXPECT_TRUE(header->isSectionHidden(TFoundEmailsModel::Copies));
    EXPECT_FALSE(header->isSectionHidden(TFoundEmailsModel::WhereFound));
}

// The picker names each disk and partition by size, model and label; an image file can still
// be chosen, and Cancel scans nothing.
TEST_F(ScanDiskTest, ThePickerNamesTheDisksAndPartitionsAndStillTakesAnImageFile)
{
    TTempDir system;
    system.Write("sys/block/sdz/size", "31116288\n");
    system.Write("sys/block/sdz/removable", "1\n");
    system.Write("sys/block/sdz/device/model", "Cruzer Blade\n");
    system.Write("sys/block/sdz/sdz1/size", "31114240\n");
    system.Write("sys/block/sdz/sdz1/partition", "1\n");
    fs::create_directories(system.Path() / "dev/disk/by-label");
    fs::create_symlink("../../sdz1", system.Path() / "dev/disk/by-label/STICK");
    Form->SetSystemRoot(system.Path().string());
    const size_t asked = Dialogs.OpenFileRequests.size();

    ClickButton("sbScanDisk"); // cancelled
    ASSERT_EQ(Dialogs.ChoiceRequests.size(), 1u);
    EXPECT_EQ(Dialogs.ChoiceRequests[0].Items,
        (QStringList { "sdz: 15.9 GB removable disk, Cruzer Blade", "    sdz1: 15.9 GB partition \"STICK\"",
            "A disk image file..." }));
    EXPECT_EQ(Dialogs.OpenFileRequests.size(), asked);

    Dialogs.ChoiceAnswers.push_back(2);
    Dialogs.OpenFileAnswers.push_back(QString::fromStdString(Image));
    ClickButton("sbScanDisk");
    EXPECT_EQ(Dialogs.OpenFileRequests.size(), asked + 1);
    EXPECT_EQ(Form->CurrentFile(), Image);
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), (QStringList { "only on disk?", "found twice" }));
}

// The scan has a node of its own; a click on it lists what was found again without a new scan.
TEST_F(ScanDiskTest, TheScanIsANodeOfTheTreeThatListsItAgainWithoutScanning)
{
    QTreeWidgetItem* node = Form->FindScanNode(Image);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0), "disk.img");
    EXPECT_EQ(Tree()->currentItem(), node);
    EXPECT_EQ(Form->FindFileNode(Image), nullptr) << "a disk is never offered as a mail file";
    Check(1);

    ClickNode(Form->FindFileNode(Inbox));
    ASSERT_EQ(Form->CurrentFile(), Inbox);
    int scans = 0;
    Dialogs.ProgressFor = [&](const QString& Caption) -> std::unique_ptr<IProgress> {
        scans += Caption == "Scanning Disk Or Image";
        return nullptr;
    };
    ClickNode(node);
    EXPECT_EQ(scans, 0);
    EXPECT_EQ(Form->CurrentFile(), Image);
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), (QStringList { "only on disk?", "found twice" }));
    EXPECT_EQ(Column(TFoundEmailsModel::Copies), (QStringList { "1", "2" }));
    EXPECT_EQ(Form->FoundEmails()->CheckedCount(), 1) << "the check came back with the scan";
    EXPECT_TRUE(Form->StatusText().contains("2 messages found, 1 only on disk")) << Form->StatusText().toStdString();
    ClickRow(1);
    EXPECT_TRUE(Preview().contains("two copies")) << Preview().toStdString();

    // Scanned again, the same node is used.
    Dialogs.ProgressFor = nullptr;
    Dialogs.OpenFileAnswers.push_back(QString::fromStdString(Image));
    ClickButton("sbScanDisk");
    EXPECT_EQ(Form->FindScanNode(Image), node);
    EXPECT_EQ(node->parent()->childCount(), 1);
}

// Cancel during a scan keeps what the scan found up to then: listed, counted, in the tree.
TEST_F(ScanDiskTest, ACancelledScanListsWhatItFoundSoFar)
{
    // The first block of the scan holds two messages; a third lies past it.
    const std::string late = Message("late", "past the first block", "0001", "late\r\n");
    std::string bytes = ReadWholeFile(Image);
    bytes += Garbage((TCarver::DefaultBlockSize - bytes.size()) / kSector + 1) + Padded(late) + Garbage(1);
    const std::string big = Dir.Write("big.img", bytes);
    // Asked before each block: the second block is never read.
    Dialogs.ScriptProgress("Scanning Disk Or Image", 1);
    Dialogs.OpenFileAnswers.push_back(QString::fromStdString(big));
    ClickButton("sbScanDisk");

    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].Text.toStdString();
    EXPECT_EQ(Form->CurrentFile(), big);
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), (QStringList { "only on disk?", "found twice" }));
    EXPECT_TRUE(Form->StatusText().contains("Scan cancelled of")) << Form->StatusText().toStdString();
    EXPECT_TRUE(Form->StatusText().contains("2 messages found, 1 only on disk")) << Form->StatusText().toStdString();
    EXPECT_NE(Form->FindScanNode(big), nullptr);
    ClickRow(1);
    EXPECT_TRUE(Preview().contains("two copies")) << Preview().toStdString();

    // Scanned whole, the late one is found too.
    Dialogs.ProgressFor = nullptr;
    Form->Reload();
    EXPECT_EQ(
        Column(TFoundEmailsModel::Subject), (QStringList { "only on disk?", "found twice", "past the first block" }));
}

TEST_F(ScanDiskTest, AMailFileThatCannotBeReadIsNamedNotPassedOverSilently)
{
    // The listed mail file is gone: its messages cannot mark the found ones.
    fs::remove(Inbox);
    Dialogs.OpenFileAnswers.push_back(QString::fromStdString(Image));
    ClickButton("sbScanDisk");
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_TRUE(Dialogs.Errors[0].Text.startsWith("1 of the listed mail files could not be read"))
        << Dialogs.Errors[0].Text.toStdString();
    EXPECT_TRUE(Dialogs.Errors[0].Text.contains(QString::fromStdString(Inbox))) << Dialogs.Errors[0].Text.toStdString();
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), (QStringList { "only on disk?", "found twice" }));
    EXPECT_TRUE(Form->StatusText().contains("2 messages found, 2 only on disk")) << Form->StatusText().toStdString();
}

TEST_F(ScanDiskTest, FoundMessagesExportAndRestoreFromTheImageByteForByte)
{
    const fs::path out = Dir.Path() / "out";
    fs::create_directory(out);
    Check(1);
    Dialogs.FolderAnswers.push_back(out.string());
    ClickButton("sbExport");
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].Text.toStdString();
    EXPECT_EQ(ReadWholeFile((out / "RecoveredEmail1.eml").string()), Twice);
    ASSERT_EQ(Dialogs.Informations.size(), 1u);
    EXPECT_EQ(Dialogs.Informations[0].Text, QString("1 of 1 message was exported to \"%1\".").arg(out.c_str()));

    // All listed, into a folder of the user's: the image names the new mail folder.
    Form->FoundEmails()->setData(Index(1, TFoundEmailsModel::ItemNum), Qt::Unchecked, Qt::CheckStateRole);
    List()->selectionModel()->clear();
    Dialogs.YesNoAnswers.push_back(true);
    Dialogs.FolderAnswers.push_back(out.string());
    ClickButton("sbRestore");
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].Text.toStdString();
    EXPECT_TRUE(Dialogs.ChoiceRequests.empty()); // no profile to offer
    std::vector<std::string> subjects;
    for (const TEmail& email : TEmailParser().ParseFile((out / "disk.img (recovered)").string())) {
        EXPECT_FALSE(MarkedDeleted(email));
        subjects.push_back(email.Subject);
    }
    EXPECT_EQ(subjects, (std::vector<std::string> { " only on disk?", " found twice" }));
}

// A scan that fails halfway, after it showed the rows it found so far, leaves the window as it
// was before the scan: the same listed file, its rows with their checks, the current row and its
// preview, the tree's current node, the status bar.
TEST_F(ScanDiskTest, AScanThatFailsLeavesTheListTheListedFileAndTheTreeAsTheyWere)
{
    ClickNode(Form->FindFileNode(Inbox));
    ASSERT_EQ(Form->CurrentFile(), Inbox);
    Check(0);
    ClickRow(0);
    const QStringList subjects = Column(TFoundEmailsModel::Subject);
    const QString preview = Preview();
    const QString status = Form->StatusText();
    QTreeWidgetItem* node = Tree()->currentItem();
    ASSERT_EQ(node, Form->FindFileNode(Inbox));
    int listedDuringScan = 0;
    QObject::connect(Form->FoundEmails(), &QAbstractItemModel::rowsInserted, [&] { ++listedDuringScan; });
    // A step after the first fails, as a read error on the disk would.
    Dialogs.ScriptProgress("Scanning Disk Or Image", TScriptedProgress::kNever, 1);
    Dialogs.OpenFileAnswers.push_back(QString::fromStdString(Image));
    ClickButton("sbScanDisk");

    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_EQ(Dialogs.Errors[0].Text, "The disk could not be read.");
    EXPECT_GT(listedDuringScan, 1) << "the scan showed its own rows before it failed";
    EXPECT_EQ(Form->CurrentFile(), Inbox);
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), subjects);
    EXPECT_EQ(Form->FoundEmails()->CheckedCount(), 1);
    EXPECT_EQ(Index(0).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    EXPECT_EQ(List()->currentIndex().row(), 0);
    EXPECT_EQ(Preview(), preview);
    EXPECT_TRUE(Form->CarveInfoText().isEmpty());
    EXPECT_EQ(Tree()->currentItem(), node);
    EXPECT_EQ(Form->StatusText(), status);
    EXPECT_TRUE(Form->isEnabled());
}

// More rows than the copy index holds in memory (131,072) while the temporary folder cannot be
// written: every row is listed, and the scan's note says the rows were kept in memory.
class ScanDiskFullTemporaryFolderTest : public TMainWindowFixture { };

TEST_F(ScanDiskFullTemporaryFolderTest, EveryRowIsListedAndTheNoteSaysTheyWereKeptInMemory)
{
    constexpr int kRows = 131100;
    TMailBuilder mail;
    for (int i = 0; i < kRows; ++i)
        mail.Add({ { "Subject", "n" + std::to_string(i) } }, "body " + std::to_string(i) + "\r\n");
    const std::string image = Dir.Write("many.img", std::string(4096, '\0') + mail.Text() + std::string(4096, '\0'));
    Form->SetHomeFolder((Dir.Path() / "home").string());
    Form->SetSystemRoot((Dir.Path() / "no-disks").string());
    const std::string missing = (Dir.Path() / "no-such-folder").string();
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string before = tmpdir ? tmpdir : "";
    ::setenv("TMPDIR", missing.c_str(), 1);
    Dialogs.OpenFileAnswers.push_back(QString::fromStdString(image));
    ClickButton("sbScanDisk");
    tmpdir ? ::setenv("TMPDIR", before.c_str(), 1) : ::unsetenv("TMPDIR");
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].Text.toStdString();
    EXPECT_EQ(Form->FoundEmails()->rowCount(), kRows);
    const QString status = Form->StatusText();
    EXPECT_TRUE(status.contains(QLocale().toString(kRows) + " messages found")) << status.toStdString();
    EXPECT_TRUE(status.contains(QString::fromStdString(missing))) << status.toStdString();
    EXPECT_TRUE(status.contains("kept what it found in memory")) << status.toStdString();
}

// A scan that finds more rows than the window holds in memory: the rows past the bound are read
// back from the scan's temporary file wherever the window reads a row. Enough rows that a sort
// shares them out to two threads; the subjects run backwards, so a sort by Subject turns the
// list round, and two of the messages are in a listed mail file too.
class ScanPastTheBoundTest : public TMainWindowFixture {
protected:
    static constexpr int kRows = 17000;
    static constexpr size_t kInMemory = 1000;
    static constexpr size_t kAt = 4096; // where the mail file's text lies on the image
    static constexpr int kLate = 16990; // a row far past the bound

    static THeaders Headers(int i)
    {
        char subject[16];
        std::snprintf(subject, sizeof subject, "s%05d", kRows - 1 - i);
        return { { "From", "ann@example.org" }, { "Subject", subject },
            { "Message-ID", "<m" + std::to_string(i) + "@example.org>" },
            { "X-Mozilla-Status", i % 3 == 0 ? "0009" : "0001" } };
    }
    static std::string Body(int i) { return "body " + std::to_string(i) + " end\r\n"; }
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        Form->SetHomeFolder((Dir.Path() / "home").string());
        Form->SetSystemRoot((Dir.Path() / "no-disks").string());
        Form->SetScanRowsInMemory(kInMemory);
        for (int i = 0; i < kRows; ++i)
            Mail.Add(Headers(i), Body(i));
        TMailBuilder inbox;
        for (const int i : { 3, kLate })
            inbox.Add(Headers(i), Body(i));
        ASSERT_TRUE(Form->OpenMailFile(Dir.Write("Inbox", inbox.Text())));
        Image = Dir.Write("many.img", std::string(kAt, '\0') + Mail.Text() + std::string(4096, '\0'));
        Dialogs.OpenFileAnswers.push_back(QString::fromStdString(Image));
        ClickButton("sbScanDisk");
        ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].Text.toStdString();
    }
    // Message i's bytes as the image holds them.
    std::string Bytes(int i) const
    {
        const TEmailView e = Mail.Emails()[static_cast<size_t>(i)];
        return Mail.Text().substr(
            static_cast<size_t>(e.MessageStart), static_cast<size_t>(e.MessageEnd - e.MessageStart));
    }
    // The list's row that shows message Num, or -1.
    int RowOf(int Num) const
    {
        for (int row = 0; row < List()->model()->rowCount(); ++row)
            if (Index(row).data(TFoundEmailsModel::MessageNumberRole).toInt() == Num)
                return row;
        return -1;
    }

    TMailBuilder Mail;
    std::string Image;
};

TEST_F(ScanPastTheBoundTest, RowsPastTheBoundAreShownSortedPreviewedFilteredAndExportedByteForByte)
{
    ASSERT_NE(Form->Listed().Scan, nullptr);
    ASSERT_EQ(Form->Listed().Emails->size(), kInMemory);
    QStringList subjects;
    QStringList status;
    for (int i = 0; i < kRows; ++i) {
        subjects << QString::fromStdString(Headers(i)[1].second);
        status << (i % 3 == 0 ? "Deleted" : "");
    }
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), subjects);
    EXPECT_EQ(Column(TFoundEmailsModel::Status), status);
    const QString note = Form->StatusText();
    EXPECT_TRUE(note.contains(
        QLocale().toString(kRows) + " messages found, " + QLocale().toString(kRows - 2) + " only on disk"))
        << note.toStdString();

    // Sorted by Subject on two threads, down (the order found) then up: the list turned round,
    // the rows past the bound too.
    Form->SortByColumn(TFoundEmailsModel::Subject);
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), subjects);
    Form->SortByColumn(TFoundEmailsModel::Subject);
    std::reverse(subjects.begin(), subjects.end());
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), subjects);
    const int row = RowOf(kLate);
    ASSERT_EQ(row, kRows - 1 - kLate);
    ClickRow(row);
    EXPECT_TRUE(Preview().contains(QString::fromStdString(Body(kLate)).trimmed())) << Preview().toStdString();
    EXPECT_EQ(Form->CarveInfoText(),
        QStringLiteral("Found at byte %1, 1 copy, also in a mail file")
            .arg(kAt + static_cast<size_t>(Mail.Emails()[kLate].MessageStart)));

    // The instant search looks in the rows past the bound too (their values are in no index).
    auto* search = Control<QLineEdit>("txtSearch");
    search->setText(QString::fromStdString(Headers(kLate)[1].second));
    ASSERT_TRUE(QTest::qWaitFor([&] { return List()->model()->rowCount() == 1; }, 20000));
    EXPECT_EQ(Index(0).data(TFoundEmailsModel::MessageNumberRole).toInt(), kLate);
    search->clear();
    ASSERT_EQ(List()->model()->rowCount(), kRows);

    // Exported and restored from the image, byte for byte: a row past the bound and one in memory.
    Form->FoundEmails()->setData(Index(row, TFoundEmailsModel::ItemNum), Qt::Checked, Qt::CheckStateRole);
    Form->FoundEmails()->setData(Index(RowOf(1), TFoundEmailsModel::ItemNum), Qt::Checked, Qt::CheckStateRole);
    const fs::path out = Dir.Path() / "out";
    fs::create_directory(out);
    Dialogs.FolderAnswers.push_back(out.string());
    ClickButton("sbExport");
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].Text.toStdString();
    EXPECT_EQ(ReadWholeFile((out / ("RecoveredEmail" + std::to_string(kLate) + ".eml")).string()), Bytes(kLate));
    EXPECT_EQ(ReadWholeFile((out / "RecoveredEmail1.eml").string()), Bytes(1));
    Dialogs.FolderAnswers.push_back(out.string());
    ClickButton("sbRestore");
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].Text.toStdString();
    // In the list's order: the sort put the later message first.
    EXPECT_EQ(ReadWholeFile((out / "many.img (recovered)").string()), Bytes(kLate) + Bytes(1));
    // The command line's carve writes the same files.
    const fs::path cli = Dir.Path() / "cli";
    fs::create_directory(cli);
    const std::string numbers = std::to_string(kLate) + ",1";
    const TProgramRun exported
        = RunProgram(QUILLMEND_PROGRAM, { "carve", Image, "--to", cli.string(), "--numbers", numbers });
    ASSERT_EQ(exported.Status, 0) << exported.Err;
    for (const int i : { kLate, 1 }) {
        const std::string name = "RecoveredEmail" + std::to_string(i) + ".eml";
        EXPECT_EQ(ReadWholeFile((cli / name).string()), ReadWholeFile((out / name).string())) << i;
    }
    const std::string target = (cli / "restored").string();
    const TProgramRun restored
        = RunProgram(QUILLMEND_PROGRAM, { "carve", Image, "--restore-to", target, "--numbers", numbers });
    ASSERT_EQ(restored.Status, 0) << restored.Err;
    EXPECT_EQ(ReadWholeFile(target), ReadWholeFile((out / "many.img (recovered)").string()));

    // "Only on disk" and the keyword read the rows past the bound as well.
    Click(Control<QCheckBox>("chkOnlyOnDisk"));
    EXPECT_EQ(List()->model()->rowCount(), kRows - 2);
    EXPECT_EQ(RowOf(kLate), -1);
    Click(Control<QCheckBox>("chkOnlyOnDisk"));
    Control<QLineEdit>("txtFilter")->setText(QString::fromStdString(Body(16999)).trimmed());
    Click(Control<QPushButton>("btnApplyFilter"));
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), QStringList { "s00000" });
}

} // namespace

} // namespace quillmend
