// "All mail files": the messages of every mail file of the tree in one list, with their folder;
// filter, view, checks, export and restore work on it as on one file, each message read from its
// own mail file and checked to still stand there.
#include "jobs/exportjob.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace quillmend {

namespace {

namespace fs = std::filesystem;

// A message of the test's mail files: its folder, subject and whether Thunderbird deleted it.
struct TTestMessage {
    const char* Folder;
    const char* Subject;
    bool Deleted;
};

// Two accounts, a nested folder; in the order the tree lists the files.
const TTestMessage kMessages[] = {
    { "Inbox", "inbox hello", false },
    { "Inbox", "inbox deleted zebra", true },
    { "Inbox/Work", "work report", false },
    { "Inbox/Work", "work deleted plan", true },
    { "Inbox/Work", "work zebra", false },
    { "INBOX", "imap deleted lunch", true },
};
const char* const kFiles[][2] = {
    { "Inbox", "profile/Mail/Local Folders/Inbox" },
    { "Inbox/Work", "profile/Mail/Local Folders/Inbox.sbd/Work" },
    { "INBOX", "profile/ImapMail/mail.example.com/INBOX" },
};

class TAllMailFilesTest : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        Form->SetHomeFolder((Dir.Path() / "home").string());
        CountFlushes();
        for (const auto& [folder, relative] : kFiles) {
            TMailBuilder mail;
            for (const TTestMessage& message : kMessages)
                if (std::string(message.Folder) == folder)
                    mail.Add(
                        { { "Date", "Mon, 1 Jan 2024 10:00:00 +0000" }, { "From", "ann@example.org" },
                            { "Subject", message.Subject }, { "X-Mozilla-Status", message.Deleted ? "0009" : "0001" } },
                        std::string("body of ") + message.Subject + "\r\n");
            Paths.push_back(Dir.Write(relative, mail.Text()));
            Open(Paths.back());
        }
        ClickNode(Form->AllFilesNode());
        ASSERT_TRUE(Form->Listed().Several());
    }
    // The shown rows as "folder: subject", top to bottom.
    QStringList Rows() const
    {
        QStringList rows;
        const QStringList folders = Column(TFoundEmailsModel::Folder);
        const QStringList subjects = Column(TFoundEmailsModel::Subject);
        for (qsizetype i = 0; i < folders.size(); ++i)
            rows << folders[i] + ": " + subjects[i];
        return rows;
    }
    static QStringList Expected(bool DeletedOnly)
    {
        QStringList rows;
        for (const TTestMessage& message : kMessages)
            if (!DeletedOnly || message.Deleted)
                rows << QString::fromLatin1(message.Folder) + ": " + QString::fromLatin1(message.Subject);
        return rows;
    }
    // The bytes of the message of the list numbered Num, from its own mail file.
    std::string MessageBytes(size_t Num) const
    {
        const TEmail& email = Form->Emails().at(Num);
        return ReadWholeFile(Form->Listed().PathOf(Num))
            .substr(
                static_cast<size_t>(email.MessageStart), static_cast<size_t>(email.MessageEnd - email.MessageStart));
    }
    void Check(int Row) const { List()->model()->setData(Index(Row), Qt::Checked, Qt::CheckStateRole); }

    std::vector<std::string> Paths;
};

} // namespace

// Every message of every file once, file after file, with its folder as Thunderbird names it
// (account and file in the tooltip); "Deleted only" lists the deleted ones of all folders; the
// Folder column sorts; each row shows its own message.
TEST_F(TAllMailFilesTest, ListsEveryMessageOnceWithItsFolderAndFiltersSortsAndShowsThemAsOneFile)
{
    EXPECT_EQ(Rows(), Expected(false));
    EXPECT_EQ(Captions(), (QStringList { "0", "1", "2", "3", "4", "5" }));
    EXPECT_FALSE(List()->horizontalHeader()->isSectionHidden(TFoundEmailsModel::Folder));
    const QString tip = Index(5, TFoundEmailsModel::Folder).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains("mail.example.com")) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QString::fromStdString(Paths[2]))) << tip.toStdString();
    EXPECT_EQ(Form->windowTitle(), "All mail files - Quillmend");
    EXPECT_TRUE(Form->StatusText().contains("6 messages of 3 mail files loaded in "))
        << Form->StatusText().toStdString();
    EXPECT_TRUE(Form->StatusText().endsWith("6 listed / 6 in 3 files / 0 checked / 3 deleted"))
        << Form->StatusText().toStdString();
    EXPECT_TRUE(Dialogs.Errors.empty());

    for (int row = 0; row < 6; ++row) {
        ClickRow(row);
        EXPECT_TRUE(Preview().contains(QString("body of ") + kMessages[row].Subject)) << row;
    }

    Click(Control<QCheckBox>("chkDeletedOnly"));
    EXPECT_EQ(Rows(), Expected(true));
    // The body keyword, raw and decoded, over every folder (Deleted only still on).
    Control<QLineEdit>("txtFilter")->setText("zebra");
    Click(Control<QPushButton>("btnApplyFilter"));
    EXPECT_EQ(Rows(), QStringList { "Inbox: inbox deleted zebra" });
    Click(Control<QCheckBox>("chkDeletedOnly"));
    EXPECT_EQ(Rows(), (QStringList { "Inbox: inbox deleted zebra", "Inbox/Work: work zebra" }));
    Click(Control<QPushButton>("btnClearFilter"));
    Control<QCheckBox>("chkDecodedSearch")->setChecked(true);
    Control<QLineEdit>("txtFilter")->setText("ZEBRA");
    Click(Control<QPushButton>("btnApplyFilter"));
    EXPECT_EQ(Rows(), (QStringList { "Inbox: inbox deleted zebra", "Inbox/Work: work zebra" }));
    Click(Control<QPushButton>("btnClearFilter"));
    // The instant search finds a message by its folder too, a word in each column or both in one.
    Control<QCheckBox>("chkDecodedSearch")->setChecked(false);
    const std::pair<const char*, QStringList> searches[] = {
        { "inbox/WORK", { "Inbox/Work: work report", "Inbox/Work: work deleted plan", "Inbox/Work: work zebra" } },
        { "zebra inbox/", { "Inbox/Work: work zebra" } },
        { "hello inbox/", {} },
        { "imap inbox", { "INBOX: imap deleted lunch" } },
    };
    for (const auto& [typed, rows] : searches) {
        Control<QLineEdit>("txtSearch")->setText(typed);
        EXPECT_EQ(Rows(), rows) << typed;
    }
    Control<QLineEdit>("txtSearch")->clear();
    EXPECT_EQ(Rows(), Expected(false));

    Form->SortByColumn(TFoundEmailsModel::Folder);
    const QStringList ascending { "Inbox", "Inbox", "INBOX", "Inbox/Work", "Inbox/Work", "Inbox/Work" };
    const QStringList descending { "Inbox/Work", "Inbox/Work", "Inbox/Work", "Inbox", "Inbox", "INBOX" };
    EXPECT_EQ(Column(TFoundEmailsModel::Folder), Form->SortState().Ascending ? ascending : descending);
    Form->SortByColumn(TFoundEmailsModel::Folder);
    EXPECT_EQ(Column(TFoundEmailsModel::Folder), Form->SortState().Ascending ? ascending : descending);

    // A file's own list hides the Folder column again; Enter on a node lists it as a click does.
    ClickNode(Form->FindFileNode(Paths[0]));
    EXPECT_TRUE(List()->horizontalHeader()->isSectionHidden(TFoundEmailsModel::Folder));
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Tree()->setFocus();
    Tree()->setCurrentItem(Form->AllFilesNode());
    QTest::keyClick(Tree(), Qt::Key_Return);
    EXPECT_TRUE(Form->Listed().Several());
    EXPECT_EQ(Rows(), Expected(false));
}

// At the smallest usual window the combined list keeps Subject in view: Folder gives up width
// with From and To, and all three get it back when the window grows.
TEST_F(TAllMailFilesTest, SubjectStaysInViewAtASmallWindow)
{
    QHeaderView* header = List()->horizontalHeader();
    const int folderWidth = List()->columnWidth(TFoundEmailsModel::Folder);
    Form->resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_FALSE(header->isSectionHidden(TFoundEmailsModel::Folder));
    EXPECT_LT(header->sectionViewportPosition(TFoundEmailsModel::Subject) + 100, List()->viewport()->width());
    EXPECT_LT(List()->columnWidth(TFoundEmailsModel::Folder), folderWidth);
    Form->resize(1000, 640);
    QCoreApplication::processEvents();
    EXPECT_EQ(List()->columnWidth(TFoundEmailsModel::Folder), folderWidth);
}

// At a wide window From, To and Folder get more room, Subject still the most; back at the first
// size they have their first widths again.
TEST_F(TAllMailFilesTest, FromToAndFolderGrowAtAWideWindow)
{
    const int columns[] = { TFoundEmailsModel::From, TFoundEmailsModel::To, TFoundEmailsModel::Folder };
    std::vector<int> first;
    for (const int column : columns)
        first.push_back(List()->columnWidth(column));
    Form->resize(1600, 800);
    QCoreApplication::processEvents();
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_GT(List()->columnWidth(columns[i]), first[i]) << columns[i];
    EXPECT_GE(List()->columnWidth(TFoundEmailsModel::Subject), 400);
    Form->resize(1000, 640);
    QCoreApplication::processEvents();
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(List()->columnWidth(columns[i]), first[i]) << columns[i];
}

// "Deleted only" before anything is listed lists the deleted messages of every mail file.
TEST_F(TAllMailFilesTest, DeletedOnlyWithNothingListedListsTheDeletedOfEveryFolder)
{
    Form = std::make_unique<TMainWindow>(Dialogs);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Form->SetMailFileSearch([this](IProgress*) { return Paths; });
    ClickButton("sbAutoScan");
    ASSERT_TRUE(Form->Listed().Empty());
    Click(Control<QCheckBox>("chkDeletedOnly"));
    EXPECT_EQ(Rows(), Expected(true));
}

// A check belongs to its message: it stays through a filter and shows in the message's own
// file's list and back, and two files' messages at the same place are told apart.
TEST_F(TAllMailFilesTest, ChecksBelongToMessagesAcrossTheCombinedListAndEachFilesList)
{
    Check(2); // Inbox/Work's first message
    Click(Control<QCheckBox>("chkDeletedOnly"));
    Click(Control<QCheckBox>("chkDeletedOnly"));
    EXPECT_EQ(Column(TFoundEmailsModel::ItemNum, Qt::CheckStateRole), (QStringList { "0", "0", "2", "0", "0", "0" }));
    ClickNode(Form->FindFileNode(Paths[1]));
    EXPECT_EQ(Column(TFoundEmailsModel::ItemNum, Qt::CheckStateRole), (QStringList { "2", "0", "0" }));
    ClickNode(Form->FindFileNode(Paths[0]));
    EXPECT_EQ(Column(TFoundEmailsModel::ItemNum, Qt::CheckStateRole), (QStringList { "0", "0" }));
    Check(1);
    ClickNode(Form->AllFilesNode());
    EXPECT_EQ(Column(TFoundEmailsModel::ItemNum, Qt::CheckStateRole), (QStringList { "0", "2", "2", "0", "0", "0" }));
}

// Export names each file by the list's number and writes its own message's bytes; a restore from
// several folders makes one new folder "Recovered <day>" holding them in the list's order.
TEST_F(TAllMailFilesTest, ExportAndRestoreTakeEachMessageFromItsOwnFile)
{
    for (const int row : { 1, 3, 5 })
        Check(row);
    const fs::path out = Dir.Path() / "out";
    fs::create_directories(out);
    Dialogs.FolderAnswers.push_back(out.string());
    ClickButton("sbExport");
    for (const size_t num : { 1, 3, 5 })
        EXPECT_EQ(ReadWholeFile((out / ("RecoveredEmail" + std::to_string(num) + ".eml")).string()), MessageBytes(num))
            << num;

    const fs::path folder = Dir.Path() / "restored";
    fs::create_directories(folder);
    Dialogs.FolderAnswers.push_back(folder.string());
    ClickButton("sbRestore");
    const fs::path restored = folder / RecoveredFolderName(std::chrono::system_clock::now());
    ASSERT_TRUE(fs::exists(restored)) << Dialogs.Informations.back().Text.toStdString();
    const std::string text = ReadWholeFile(restored.string());
    size_t at = 0;
    for (const size_t num : { 1, 3, 5 }) {
        const size_t found = text.find(std::string("Subject: ") + kMessages[num].Subject, at);
        ASSERT_NE(found, std::string::npos) << num;
        at = found;
    }
    EXPECT_EQ(text.find("X-Mozilla-Status: 0009"), std::string::npos);
}

// A file of the list replaced since it was listed (a compaction) is marked apart: its rows show
// no message and its messages are not written, the other files' still are; F5 reads the files
// again as they are now.
TEST_F(TAllMailFilesTest, AChangedFileIsMarkedApartAndNeverShowsOrWritesAnotherMessage)
{
    const std::string fresh = Dir.Write("compacted",
        TMailBuilder()
            .Add({ { "Subject", "compacted one" } }, "body of compacted one\r\n")
            .Add({ { "Subject", "compacted two" } }, "body of compacted two\r\n")
            .Add({ { "Subject", "compacted three" } }, "body of compacted three\r\n")
            .Text());
    ASSERT_EQ(std::rename(fresh.c_str(), Paths[1].c_str()), 0);
    ClickRow(3);
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_TRUE(Form->Stale());
    EXPECT_EQ(Form->StaleParts(), (std::set<size_t> { 1 }));
    EXPECT_TRUE(Control<QLabel>("lblStatusStale")->text().contains("Inbox/Work"));
    EXPECT_FALSE(Preview().contains("compacted"));
    ClickRow(4);
    EXPECT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_FALSE(Preview().contains("compacted"));
    ClickRow(5);
    EXPECT_TRUE(Preview().contains("body of imap deleted lunch"));

    for (const int row : { 0, 3, 5 })
        Check(row);
    const fs::path out = Dir.Path() / "out";
    fs::create_directories(out);
    Dialogs.FolderAnswers.push_back(out.string());
    ClickButton("sbExport");
    EXPECT_TRUE(fs::exists(out / "RecoveredEmail0.eml"));
    EXPECT_FALSE(fs::exists(out / "RecoveredEmail3.eml"));
    EXPECT_TRUE(fs::exists(out / "RecoveredEmail5.eml"));

    // The export's box names the message it refused; a search then leaves the changed file out
    // and says nothing new of it.
    ASSERT_EQ(Dialogs.Errors.size(), 2u);
    EXPECT_TRUE(Dialogs.Errors[1].Text.contains("RecoveredEmail3.eml: The mail file changed"))
        << Dialogs.Errors[1].Text.toStdString();
    Control<QLineEdit>("txtFilter")->setText("body of");
    Click(Control<QPushButton>("btnApplyFilter"));
    EXPECT_EQ(Column(TFoundEmailsModel::Folder), (QStringList { "Inbox", "Inbox", "INBOX" }));
    EXPECT_EQ(Dialogs.Errors.size(), 2u);
    Click(Control<QPushButton>("btnClearFilter"));

    Form->Reload();
    EXPECT_FALSE(Form->Stale());
    EXPECT_EQ(Column(TFoundEmailsModel::Subject),
        (QStringList { "inbox hello", "inbox deleted zebra", "compacted one", "compacted two", "compacted three",
            "imap deleted lunch" }));
}

// A file that cannot be read is said plainly and the others are listed.
TEST_F(TAllMailFilesTest, AFileThatCannotBeReadIsSaidAndTheOthersAreListed)
{
    fs::remove(Paths[0]);
    ClickNode(Form->AllFilesNode());
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_TRUE(Dialogs.Errors[0].Text.contains(QString::fromStdString(Paths[0])))
        << Dialogs.Errors[0].Text.toStdString();
    EXPECT_TRUE(Dialogs.Errors[0].Text.contains("1 of the 3 mail files")) << Dialogs.Errors[0].Text.toStdString();
    EXPECT_EQ(Column(TFoundEmailsModel::Subject),
        (QStringList { "work report", "work deleted plan", "work zebra", "imap deleted lunch" }));
    EXPECT_TRUE(Form->isEnabled());
}

} // namespace quillmend
