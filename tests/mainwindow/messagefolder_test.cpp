// A folder Thunderbird stores one file per message (cur/ and new/ in it), found by Auto Scan or
// opened: one node in the tree, its messages listed as a mail file's with the folder's name,
// each shown, exported and restored from its own file, and refused once that file changed.
#include "mailbox/emailparser.h"
#include "mailbox/emailrange.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace quillmend {

namespace {

namespace fs = std::filesystem;

// The message files of the folder, in the order their names list them.
struct TMessageFile {
    const char* Relative; // below the folder
    const char* Subject;
    const char* Status; // X-Mozilla-Status, or null: none (a message not yet seen by Thunderbird)
};
const TMessageFile kFolder[] = {
    { "cur/1700000001.M1P7.host:2,S", "folder first", "0001" },
    { "cur/1700000002.M2P7.host:2,ST", "folder deleted", "0009" },
    { "new/1700000003.M3P7.host", "folder new", nullptr },
};

class TMessageFolderTest : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        Form->SetHomeFolder((Dir.Path() / "home").string());
        Dir.Write("home/.thunderbird/profiles.ini", "[Profile0]\nName=default\nIsRelative=1\nPath=abcd.default\n");
        const std::string local = std::string(kProfile) + "/Mail/Local Folders/";
        Trash = Dir.Write(local + "Trash",
            TMailBuilder()
                .Add(ListHeaders("Mon, 1 Jan 2024 09:00:00 +0000", "ann@example.org", "trash one"), "trash body\r\n")
                .Text());
        Dir.Write(local + "Inbox.msf", "// a summary file");
        int minute = 0;
        for (const TMessageFile& file : kFolder) {
            std::string text = std::string(file.Status ? "X-Mozilla-Status: " + std::string(file.Status) + "\n" : "")
                + "Date: Mon, 1 Jan 2024 10:0" + std::to_string(minute++)
                + ":00 +0000\nFrom: bob@example.org\nSubject: " + file.Subject + "\nMessage-ID: <" + file.Subject
                + "@example.org>\n\nbody of " + file.Subject + "\n";
            Files.push_back(Dir.Write(local + "Inbox/" + file.Relative, text));
        }
        // A message being written: never listed.
        Dir.Write(local + "Inbox/tmp/1700000004.M4P7.host", "Subject: half");
        Inbox = (Dir.Path() / local / "Inbox").string();
        // The drive search finds the folder by its summary file too: it is listed once.
        Form->SetMailFileSearch([this](IProgress*) { return std::vector<std::string> { Inbox, Trash }; });
        ClickButton("sbAutoScan");
    }
    void Check(int Row) const { List()->model()->setData(Index(Row), Qt::Checked, Qt::CheckStateRole); }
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

    static constexpr const char* kProfile = "home/.thunderbird/abcd.default";
    std::string Inbox;
    std::string Trash;
    std::vector<std::string> Files;
};

} // namespace

// Auto Scan lists the folder once, named as Thunderbird names it; clicked, it lists each
// message file once (tmp/ left out) with the folder's name and its deleted mark, each row shows
// its own file's bytes; "All mail files" holds them beside the mail file's; the tree keeps the
// folder across a restart.
TEST_F(TMessageFolderTest, AutoScanListsTheFolderOnceAndEachRowShowsItsOwnFile)
{
    EXPECT_EQ(TreeFiles(), (std::vector<std::string> { Inbox, Trash }));
    QTreeWidgetItem* node = Form->FindFileNode(Inbox);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->parent()->text(0), "Local Folders");
    ClickNode(node);
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].Text.toStdString();
    EXPECT_EQ(Rows(), (QStringList { "Inbox: folder first", "Inbox: folder deleted", "Inbox: folder new" }));
    EXPECT_TRUE(node->text(0).startsWith("Inbox (3, 1 deleted)")) << node->text(0).toStdString();
    EXPECT_TRUE(Form->StatusText().endsWith("3 listed / 3 in file / 0 checked / 1 deleted"))
        << Form->StatusText().toStdString();
    for (int row = 0; row < 3; ++row) {
        ClickRow(row);
        EXPECT_EQ(SourceBox()->toPlainText().toStdString(), ReadWholeFile(Files[static_cast<size_t>(row)])) << row;
    }
    Click(Control<QCheckBox>("chkDeletedOnly"));
    EXPECT_EQ(Rows(), QStringList { "Inbox: folder deleted" });
    Click(Control<QCheckBox>("chkDeletedOnly"));

    ClickNode(Form->AllFilesNode());
    EXPECT_EQ(Rows(),
        (QStringList { "Inbox: folder first", "Inbox: folder deleted", "Inbox: folder new", "Trash: trash one" }));
    EXPECT_TRUE(Form->StatusText().endsWith("in 2 files / 0 checked / 1 deleted")) << Form->StatusText().toStdString();

    // A second Auto Scan adds nothing; a restart shows the folder where it was.
    ClickButton("sbAutoScan");
    EXPECT_EQ(TreeFiles(), (std::vector<std::string> { Inbox, Trash }));
    Form.reset();
    Form = std::make_unique<TMainWindow>(Dialogs);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    EXPECT_EQ(TreeFiles(), (std::vector<std::string> { Inbox, Trash }));
    ClickNode(Form->FindFileNode(Inbox));
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), (QStringList { "folder first", "folder deleted", "folder new" }));
}

// Export writes each message file's bytes; a restore puts them into one new mail folder named
// after the folder, which the mail file reader reads back message by message, separator lines
// added and the deleted one undeleted; the folder itself is left as it was.
TEST_F(TMessageFolderTest, ExportWritesEachFilesBytesAndRestoreMakesOneMailFolderOfThem)
{
    ClickNode(Form->FindFileNode(Inbox));
    for (int row = 0; row < 3; ++row)
        Check(row);
    const fs::path out = Dir.Path() / "out";
    fs::create_directories(out);
    Dialogs.FolderAnswers.push_back(out.string());
    ClickButton("sbExport");
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].Text.toStdString();
    for (size_t num = 0; num < 3; ++num)
        EXPECT_EQ(ReadWholeFile((out / ("RecoveredEmail" + std::to_string(num) + ".eml")).string()),
            ReadWholeFile(Files[num]))
            << num;

    Dialogs.ChoiceAnswers.push_back(0); // the profile's Local Folders
    ClickButton("sbRestore");
    ASSERT_TRUE(Dialogs.Errors.empty()) << Dialogs.Errors[0].Text.toStdString();
    const fs::path restored = fs::path(Inbox).parent_path() / "Inbox (recovered)";
    ASSERT_TRUE(fs::is_regular_file(restored));
    const std::string text = ReadWholeFile(restored.string());
    const TEmailArray back = TEmailParser().ParseFile(restored.string());
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_FALSE(MarkedDeleted(back[i])) << i;
        const std::string message = text.substr(
            static_cast<size_t>(back[i].MessageStart), static_cast<size_t>(back[i].MessageEnd - back[i].MessageStart));
        EXPECT_TRUE(message.starts_with("From ")) << message;
        EXPECT_NE(message.find(std::string("Subject: ") + kFolder[i].Subject + "\n"), std::string::npos) << message;
        EXPECT_NE(message.find(std::string("\n\nbody of ") + kFolder[i].Subject + "\n"), std::string::npos) << message;
    }
    // Read-only: the message files are as they were.
    EXPECT_NE(ReadWholeFile(Files[1]).find("X-Mozilla-Status: 0009"), std::string::npos);
}

// A message file replaced (a new file renamed over it) or rewritten in place since it was listed
// is refused: its row shows no other text and its export writes nothing; the others still go.
TEST_F(TMessageFolderTest, AMessageFileChangedSinceListedIsRefusedAndTheOthersStillGo)
{
    ClickNode(Form->FindFileNode(Inbox));
    const std::string fresh = Dir.Write("fresh", "Subject: someone else\n\nother bytes\n");
    ASSERT_EQ(std::rename(fresh.c_str(), Files[0].c_str()), 0);
    {
        // Same length, same file: only the header block's digest tells.
        std::string text = ReadWholeFile(Files[2]);
        std::replace(text.begin(), text.end(), 'n', 'm');
        std::FILE* file = std::fopen(Files[2].c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    for (const int row : { 1, 0, 2 }) {
        ClickRow(row);
        EXPECT_FALSE(SourceBox()->toPlainText().contains("other bytes")) << row;
        EXPECT_FALSE(SourceBox()->toPlainText().contains("folder mew")) << row;
    }
    EXPECT_FALSE(Dialogs.Errors.empty());
    EXPECT_EQ(Form->StaleParts(), (std::set<size_t> { 0, 2 })); // each message file is told apart
    EXPECT_TRUE(Form->StatusText().contains("Changed or gone since listed: Inbox ("))
        << Form->StatusText().toStdString();
    const size_t errorsBefore = Dialogs.Errors.size();
    for (int row = 0; row < 3; ++row)
        Check(row);
    const fs::path out = Dir.Path() / "out";
    fs::create_directories(out);
    Dialogs.FolderAnswers.push_back(out.string());
    ClickButton("sbExport");
    EXPECT_FALSE(fs::exists(out / "RecoveredEmail0.eml"));
    EXPECT_EQ(ReadWholeFile((out / "RecoveredEmail1.eml").string()), ReadWholeFile(Files[1]));
    EXPECT_FALSE(fs::exists(out / "RecoveredEmail2.eml"));
    ASSERT_GT(Dialogs.Errors.size(), errorsBefore);
}

// A folder opened with File > Open Folder or dropped on the window gets its node and lists its
// messages; a folder without cur/ and new/ is said plainly and gets none.
TEST_F(TMessageFolderTest, AFolderOpenedOrDroppedGetsItsNodeAndAPlainFolderIsSaid)
{
    const fs::path copy = Dir.Path() / "elsewhere" / "Archive";
    fs::create_directories(copy.parent_path());
    fs::copy(Inbox, copy, fs::copy_options::recursive);
    Dialogs.FolderAnswers.push_back(copy.string() + "/");
    Form->findChild<QAction*>("actOpenFolder")->trigger();
    ASSERT_NE(Form->FindFileNode(copy.string()), nullptr);
    EXPECT_EQ(Rows(), (QStringList { "Archive: folder first", "Archive: folder deleted", "Archive: folder new" }));

    const fs::path plain = Dir.Path() / "plain";
    fs::create_directories(plain / "cur");
    Dialogs.FolderAnswers.push_back(plain.string());
    Form->findChild<QAction*>("actOpenFolder")->trigger();
    ASSERT_EQ(Dialogs.Informations.size(), 1u);
    EXPECT_TRUE(Dialogs.Informations[0].Text.contains("cur and new")) << Dialogs.Informations[0].Text.toStdString();
    EXPECT_EQ(Form->FindFileNode(plain.string()), nullptr);

    const fs::path dropped = Dir.Path() / "dropped" / "Sent";
    fs::create_directories(dropped.parent_path());
    fs::copy(Inbox, dropped, fs::copy_options::recursive);
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(QString::fromStdString(dropped.string())) });
    const QPoint centre = Form->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Form.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Form.get(), &drop);
    ASSERT_NE(Form->FindFileNode(dropped.string()), nullptr);
    EXPECT_EQ(Column(TFoundEmailsModel::Folder), (QStringList { "Sent", "Sent", "Sent" }));
}

} // namespace quillmend
