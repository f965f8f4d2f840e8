// The tree of mail files: shaped as Thunderbird's folder pane (accounts, folders nested through
// their ".sbd" folders, sorted), counts once indexed, remembered between runs with the files
// gone since greyed, and Auto Scan reading a profile's mail files whether or not a summary file
// stands beside them.

#include "support/testprofile.h"
#include "windowfixture.h"

#include <QLocale>
#include <filesystem>

namespace quillmend {

namespace {

const std::string kOneMessage = "From - Mon Jan 01 00:00:00 2007\r\nSubject: s\r\n\r\nbody\r\n";

class TFileTreeTest : public TMainWindowFixture {
protected:
    // The tree below "All mail files" as indented lines, a gone file's marked "(gone)".
    static QStringList Shape(const QTreeWidgetItem* Node, int Depth = 0)
    {
        QStringList lines;
        for (int i = 0; i < Node->childCount(); ++i) {
            const QTreeWidgetItem* child = Node->child(i);
            lines << QString(Depth * 2, ' ') + child->text(0) + (TMailFileTree::Gone(child) ? " (gone)" : "");
            lines << Shape(child, Depth + 1);
        }
        return lines;
    }
    QStringList Shape() const { return Shape(Form->FileTree().AllFilesNode()); }
    // Key pressed on the tree with Node current.
    void KeyOn(QTreeWidgetItem* Node, Qt::Key Key) const
    {
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Tree()->setFocus();
        Tree()->setCurrentItem(Node);
        QTest::keyClick(Tree(), Key);
    }
    // A home folder whose ~/.thunderbird names the profile at Profile.
    std::string HomeWith(const std::string& Profile) const
    {
        Dir.Write("home/.thunderbird/profiles.ini",
            "[Profile0]\nName=default\nIsRelative=0\nPath=" + Profile + "\nDefault=1\n");
        return (Dir.Path() / "home").string();
    }
};

TEST_F(TFileTreeTest, AutoScanListsEveryMailFileOfTheProfileNestedAndSortedWithTheDrivesOnes)
{
    const TTestProfile profile(Dir);
    // A folder of subfolders whose own mail file is not there (and no summary file for 2023).
    const std::string year = Dir.Write("profile/Mail/Local Folders/Archives.sbd/2023", kOneMessage);
    const std::string other = Dir.Write("old disk/Mail/Sent", kOneMessage);
    Form->SetHomeFolder(HomeWith(profile.Folder()));
    // The drives find a summary file's mail file of the profile again, and one elsewhere.
    const std::string inbox = profile.PathOf(profile.MailFiles()[0]);
    Form->SetMailFileSearch([&](IProgress*) { return std::vector<std::string> { inbox, other }; });
    ClickButton("sbAutoScan");

    EXPECT_EQ(Shape(),
        QStringList({ "imap.example.com", "  INBOX", "    Lists", "Local Folders", "  Inbox", "    Work", "      2024",
            "  Archives", "    2023", "  Inbox-old", "  Trash", "  Unsent Messages", "Mail", "  Sent" }));
    std::vector<std::string> expected;
    for (const int i : { 6, 7, 0, 1, 2 })
        expected.push_back(profile.PathOf(profile.MailFiles()[static_cast<size_t>(i)]));
    expected.push_back(year);
    for (const int i : { 3, 4, 5 })
        expected.push_back(profile.PathOf(profile.MailFiles()[static_cast<size_t>(i)]));
    expected.push_back(other);
    EXPECT_EQ(TreeFiles(), expected);

    // What each node stands for: a folder its own mail file (not its subfolders'), a folder
    // without a mail file of its own the files below it, an account, all of them.
    const TMailFileTree& tree = Form->FileTree();
    QTreeWidgetItem* localInbox = Form->FindFileNode(inbox);
    EXPECT_EQ(tree.FilesOf(localInbox), std::vector<std::string> { inbox });
    QTreeWidgetItem* archives = Form->FindFileNode(year)->parent();
    EXPECT_EQ(TMailFileTree::NodePath(archives), "");
    EXPECT_EQ(tree.FilesOf(archives), std::vector<std::string> { year });
    EXPECT_EQ(tree.FilesOf(localInbox->parent()), std::vector<std::string>(expected.begin() + 2, expected.end() - 1));
    EXPECT_EQ(tree.FilesOf(tree.AllFilesNode()), expected);
    EXPECT_EQ(tree.MailFiles(), expected);

    // A click on a folder without its mail file lists nothing; one on a mail file lists it.
    ClickNode(archives);
    EXPECT_TRUE(Form->CurrentFile().empty());
    ClickNode(Form->FindFileNode(year));
    EXPECT_EQ(Form->CurrentFile(), year);
}

TEST_F(TFileTreeTest, FileNodesShowTheirCountsOnceIndexed)
{
    const std::string inbox = Dir.Write("Mail/Local Folders/Inbox", kOneMessage + kOneMessage);
    const std::string trash = Dir.Write("Mail/Local Folders/Trash",
        TMailBuilder()
            .Add({ { "X-Mozilla-Status", "0009" }, { "Subject", "gone" } }, "b\r\n")
            .Add({ { "Subject", "kept" } }, "b\r\n")
            .Add({ { "X-Mozilla-Status2", "00200000" }, { "Subject", "expunged" } }, "b\r\n")
            .Text());
    Open(inbox);
    Open(trash);
    EXPECT_EQ(Shape(), QStringList({ "Local Folders", "  Inbox (2)", "  Trash (3, 2 deleted)" }));
    EXPECT_EQ(Form->FindFileNode(trash)->toolTip(0), QString::fromStdString(trash) + "\n3 messages, 2 of them deleted");

    // What the list of several files tells the tree, in the user's digits.
    Form->FileTree().ShowCounts(inbox, 1234, 12);
    const QLocale locale;
    EXPECT_EQ(Form->FindFileNode(inbox)->text(0),
        QStringLiteral("Inbox (%1, %2 deleted)").arg(locale.toString(1234), locale.toString(12)));
}

TEST_F(TFileTreeTest, FoldersOfTheSameNameAreToldApartByTheirAccountAndItsProfile)
{
    const std::string first = Dir.Write("one.default/Mail/Local Folders/Inbox", kOneMessage);
    const std::string second = Dir.Write("two.default/Mail/Local Folders/Inbox", kOneMessage);
    const std::string imap = Dir.Write("one.default/ImapMail/imap.example.com/Inbox", kOneMessage);
    const std::string disk = Dir.Write("disk/Mail/Inbox", kOneMessage);
    const std::string stick = Dir.Write("stick/Mail/Inbox", kOneMessage);
    for (const std::string& path : { first, second, imap, disk, stick })
        Open(path);
    EXPECT_EQ(Shape(),
        QStringList({ "imap.example.com", "  Inbox (1)", "Local Folders (one.default)", "  Inbox (1)",
            "Local Folders (two.default)", "  Inbox (1)", "Mail (disk)", "  Inbox (1)", "Mail (stick)",
            "  Inbox (1)" }));
    // The account node's tooltip names its folder.
    EXPECT_EQ(Form->FindFileNode(second)->parent()->toolTip(0),
        QString::fromStdString((Dir.Path() / "two.default/Mail/Local Folders").string()));
}

TEST_F(TFileTreeTest, TheTreeComesBackAfterARestartWithAFileGoneSinceGreyed)
{
    const std::string inbox = Dir.Write("profile/Mail/Local Folders/Inbox", kOneMessage);
    const std::string work = Dir.Write("profile/Mail/Local Folders/Inbox.sbd/Work", kOneMessage);
    // A name that is no UTF-8 comes back byte for byte.
    const std::string march = Dir.Write("profile/Mail/Local Folders/Archiv-M\xe4rz", kOneMessage);
    for (const std::string& path : { work, march, inbox })
        ASSERT_TRUE(Form->OpenMailFile(path));
    const std::vector<std::string> before = TreeFiles();
    ASSERT_EQ(before, (std::vector<std::string> { inbox, work, march }));

    // The window is closed, the folder deleted in the mail program, the window started again.
    Form->close();
    std::filesystem::remove(work);
    Form = std::make_unique<TMainWindow>(Dialogs);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));

    EXPECT_EQ(TreeFiles(), before);
    EXPECT_EQ(Shape(), QStringList({ "Local Folders", "  Inbox", "    Work (gone)", "  Archiv-M\uFFFDrz" }));
    QTreeWidgetItem* gone = Form->FindFileNode(work);
    EXPECT_TRUE(gone->toolTip(0).contains("This mail file is gone"));
    EXPECT_NE(gone->foreground(0).color(), Form->FindFileNode(inbox)->foreground(0).color());
    EXPECT_EQ(Form->FileTree().MailFiles(), (std::vector<std::string> { inbox, march }));

    // Selecting it says plainly that it is gone; the others list as before.
    ClickNode(gone);
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_EQ(Dialogs.Errors[0].Caption, "Mail File Gone");
    EXPECT_TRUE(Form->CurrentFile().empty());
    ClickNode(Form->FindFileNode(march));
    EXPECT_EQ(Form->CurrentFile(), march);
    EXPECT_EQ(Form->FindFileNode(march)->text(0), QString::fromUtf8("Archiv-M\uFFFDrz (1)"));

    // Once it is back, it is listed and no longer greyed.
    Dir.Write("profile/Mail/Local Folders/Inbox.sbd/Work", kOneMessage);
    ClickNode(gone);
    EXPECT_EQ(Form->CurrentFile(), work);
    EXPECT_FALSE(TMailFileTree::Gone(gone));
}

TEST_F(TFileTreeTest, EnterListsTheCurrentNodeAndDeleteTakesItsFilesOutOfTheTreeOnly)
{
    const std::string inbox = Dir.Write("profile/Mail/Local Folders/Inbox", kOneMessage);
    const std::string work = Dir.Write("profile/Mail/Local Folders/Inbox.sbd/Work", kOneMessage);
    const std::string sent = Dir.Write("profile/Mail/Local Folders/Sent", kOneMessage);
    const std::string other = Dir.Write("disk/Mail/Inbox", kOneMessage);
    for (const std::string& path : { inbox, work, sent, other })
        Open(path);
    KeyOn(Form->FindFileNode(sent), Qt::Key_Return);
    EXPECT_EQ(Form->CurrentFile(), sent);

    // A file node with subfolders keeps them under a plain node; an account goes whole.
    KeyOn(Form->FindFileNode(inbox), Qt::Key_Delete);
    EXPECT_EQ(
        Shape(), QStringList({ "Local Folders", "  Inbox", "    Work (1)", "  Sent (1)", "Mail", "  Inbox (1)" }));
    KeyOn(Form->FindFileNode(other)->parent(), Qt::Key_Delete);
    // The last file of a folder takes the folder with it.
    KeyOn(Form->FindFileNode(work), Qt::Key_Delete);
    EXPECT_EQ(Shape(), QStringList({ "Local Folders", "  Sent (1)" }));
    EXPECT_EQ(TWindowSettings::MailFiles(), std::vector<std::string> { sent });
    for (const std::string& path : { inbox, work, other })
        EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace

} // namespace quillmend
