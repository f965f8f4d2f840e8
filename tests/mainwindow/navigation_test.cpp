// Working in the window: the preview follows the current row, the keyboard, opening files into
// the tree, the status bar, the sort kept through the filter, cancelling a scan, and the layout
// remembered for the next start.

#include "widgets/progressdialog.h"
#include "windowfixture.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <filesystem>

namespace quillmend {

namespace {

// Four messages; bodies 1 and 3 hold "kiwi", message 2 is expunged.
std::string FourMessages()
{
    TMailBuilder mail;
    const char* const subjects[] = { "delta", "alpha", "charlie", "bravo" };
    for (int i = 0; i < 4; ++i) {
        THeaders headers = ListHeaders("Mon, 1 Jan 2007 10:00:00 +0000", "a@x", subjects[i]);
        if (i == 2)
            headers.push_back({ "X-Mozilla-Status", "0009" });
        mail.Add(headers, i % 2 ? "kiwi " + std::to_string(i) + "\r\n" : "plain " + std::to_string(i) + "\r\n");
    }
    return mail.Text();
}

QString PreviewOf(int i)
{
    return QString(i % 2 ? "\nkiwi %1\n" : "\nplain %1\n").arg(i);
}

class TNavigationTest : public TMainWindowFixture {
protected:
    QLineEdit* Keyword() const { return Control<QLineEdit>("txtFilter"); }
    QString Status() const { return Form->StatusText(); }
    void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = {}) const
    {
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        target->setFocus();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(TNavigationTest, PreviewFollowsTheCurrentRowAndEveryNewListStartsAtItsFirstRow)
{
    const std::string first = Dir.Write("First", FourMessages());
    Open(first);
    EXPECT_EQ(List()->currentIndex().row(), 0);
    EXPECT_EQ(Preview(), PreviewOf(0));
    // The keyboard moves the current row, and the preview with it.
    Key(List(), Qt::Key_Down);
    EXPECT_EQ(Preview(), PreviewOf(1));
    Key(List(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Preview(), PreviewOf(3));

    // Whatever lists the rows anew makes its first row current, and previews it.
    const std::pair<std::function<void()>, QString> relists[] = {
        { [&] { Keyword()->setText("kiwi"), Click(Control<QPushButton>("btnApplyFilter")); }, PreviewOf(1) },
        { [&] { Click(Control<QPushButton>("btnClearFilter")); }, PreviewOf(0) },
        { [&] { Control<QCheckBox>("chkDeletedOnly")->click(); }, PreviewOf(2) },
        // "Deleted only" still on: the other file's message is a deleted one.
        { [&] {
             THeaders deleted = ListHeaders("d", "f", "s");
             deleted.push_back({ "X-Mozilla-Status", "0009" });
             Open(Dir.Write("Second", TMailBuilder().Add(deleted, "other\r\n").Text()));
         },
            "\nother\n" },
    };
    for (const auto& [relist, preview] : relists) {
        ClickRow(List()->model()->rowCount() - 1);
        relist();
        EXPECT_EQ(List()->currentIndex().row(), 0);
        EXPECT_EQ(Preview(), preview);
    }
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(TNavigationTest, KeyboardAppliesTheFilterTogglesAndChecksRowsOpensAndQuits)
{
    Open(Dir.Write("Inbox", FourMessages()));
    Keyword()->setText("kiwi");
    Key(Keyword(), Qt::Key_Return);
    EXPECT_TRUE(Form->FilterOn());
    EXPECT_EQ(Captions(), QStringList({ "1", "3" }));

    // Space toggles the current row's check box, whichever cell of the row is current.
    List()->setCurrentIndex(Index(1, TFoundEmailsModel::Subject));
    Key(List(), Qt::Key_Space);
    EXPECT_EQ(Index(1).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    Key(List(), Qt::Key_Space);
    EXPECT_EQ(Index(1).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);

    // Ctrl+A checks every listed row; in the keyword box it selects the text as always.
    Key(List(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Form->FoundEmails()->CheckedCount(), 2);
    // The checks stay with their messages when the filter is cleared.
    Click(Control<QPushButton>("btnClearFilter"));
    Key(Keyword(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Form->FoundEmails()->CheckedCount(), 2);
    EXPECT_EQ(Keyword()->selectedText(), "kiwi");

    Key(List(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Dialogs.OpenFileRequests.size(), 2u);
    Key(List(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(TNavigationTest, TreeGetsOneNodePerFileOpenedAndASummaryFileOpensItsMailFile)
{
    const std::string inbox = Dir.Write("Inbox", FourMessages());
    const std::string summary = Dir.Write("Inbox.msf", "// <!-- <mdb:mork:z v=\"1.4\"/> -->\r\n");
    Open(inbox);
    Open(inbox);
    ASSERT_EQ(TreeFiles(), std::vector<std::string> { inbox });

    // Picking the summary file opens the mail file beside it: the same node, the same list.
    Open(summary);
    EXPECT_EQ(TreeFiles(), std::vector<std::string> { inbox });
    EXPECT_EQ(Form->CurrentFile(), inbox);
    EXPECT_EQ(Captions(), QStringList({ "0", "1", "2", "3" }));

    // A file the automatic scan found is selected there rather than added again.
    const std::string work = Dir.Write("Work", FourMessages());
    Form->SetMailFileSearch([&](IMessagePump*) { return std::vector<std::string> { work }; });
    ClickButton("sbAutoScan");
    Open(work);
    const std::vector<std::string> files = TreeFiles();
    EXPECT_EQ(std::count(files.begin(), files.end(), work), 1);
    EXPECT_EQ(TMailFileTree::NodePath(Tree()->currentItem()), work);
    EXPECT_EQ(Form->CurrentFile(), work);

    // A summary file without its mail file holds no message: a box says so, the list and the
    // tree stay as they were.
    const std::string lonely = Dir.Write("Lonely.msf", "// <!-- <mdb:mork:z v=\"1.4\"/> -->\r\n");
    Open(lonely);
    EXPECT_EQ(Form->CurrentFile(), work);
    EXPECT_EQ(Form->FindFileNode(lonely), nullptr);
    EXPECT_EQ(Form->FindFileNode(lonely.substr(0, lonely.size() - 4)), nullptr);
    ASSERT_FALSE(Dialogs.Informations.empty());
    EXPECT_EQ(Dialogs.Informations.back().Text,
        QString::fromStdString("\"" + lonely
            + "\" holds no messages: it is empty or not a mail file. Open the "
              "mail file itself, the one without .msf."));
}

TEST_F(TNavigationTest, StatusBarCountsListedInFileCheckedAndDeletedAndTellsTheFilterAndLoad)
{
    EXPECT_EQ(Status(), "0 listed / 0 in file / 0 checked / 0 deleted");
    Open(Dir.Write("Inbox", FourMessages()));
    EXPECT_TRUE(Status().startsWith("Loaded in ")) << Status().toStdString();
    EXPECT_TRUE(Status().endsWith(" s | 4 listed / 4 in file / 0 checked / 1 deleted")) << Status().toStdString();
    Form->FoundEmails()->setData(Index(3), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(Status().endsWith("4 listed / 4 in file / 1 checked / 1 deleted")) << Status().toStdString();

    Keyword()->setText("kiwi");
    Click(Control<QPushButton>("btnApplyFilter"));
    EXPECT_TRUE(Status().startsWith("Keyword \"kiwi\": 2 matches | Loaded in ")) << Status().toStdString();
    // Message 3 holds "kiwi": listed again, still checked.
    EXPECT_TRUE(Status().endsWith("2 listed / 4 in file / 1 checked / 1 deleted")) << Status().toStdString();
}

TEST_F(TNavigationTest, HeaderShowsTheSortArrowAndApplyAndClearKeepTheSort)
{
    Open(Dir.Write("Inbox", FourMessages()));
    QHeaderView* header = List()->horizontalHeader();
    EXPECT_FALSE(header->isSortIndicatorShown());
    Form->SortByColumn(TFoundEmailsModel::Subject); // descending
    Form->SortByColumn(TFoundEmailsModel::Subject); // ascending
    EXPECT_EQ(Captions(), QStringList({ "1", "3", "2", "0" }));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), TFoundEmailsModel::Subject);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);

    Keyword()->setText("kiwi");
    Click(Control<QPushButton>("btnApplyFilter"));
    EXPECT_EQ(Captions(), QStringList({ "1", "3" }));
    Control<QCheckBox>("chkDeletedOnly")->click();
    Control<QCheckBox>("chkDeletedOnly")->click();
    Click(Control<QPushButton>("btnClearFilter"));
    EXPECT_EQ(Captions(), QStringList({ "1", "3", "2", "0" }));
    EXPECT_TRUE(header->isSortIndicatorShown());

    // Another file lists in file order, and the arrow goes.
    ClickNode(Form->FindFileNode((Dir.Path() / "Inbox").string()));
    EXPECT_EQ(Captions(), QStringList({ "0", "1", "2", "3" }));
    EXPECT_FALSE(header->isSortIndicatorShown());
}

TEST_F(TNavigationTest, CancelledScanKeepsTheFileAndListAsTheyWere)
{
    const std::string first = Dir.Write("First", FourMessages());
    Open(first);
    ClickRow(1);
    // Cancel is pressed at the scan's first pump.
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<TProgressDialog*>(window); progress && progress->isVisible())
                progress->findChild<QPushButton*>("btnCancel")->click();
    });
    Open(Dir.Write("Second", TMailBuilder().Add(ListHeaders("d", "f", "s"), "other\r\n").Text()));

    EXPECT_EQ(Form->CurrentFile(), first);
    EXPECT_EQ(Captions(), QStringList({ "0", "1", "2", "3" }));
    EXPECT_EQ(Preview(), PreviewOf(1));
    EXPECT_EQ(TreeFiles(), std::vector<std::string> { first });
    EXPECT_TRUE(Status().startsWith("Scan of \"" + QString::fromStdString((Dir.Path() / "Second").string())
        + "\" cancelled: the list is as it was."))
        << Status().toStdString();
    EXPECT_TRUE(Dialogs.Errors.empty());
    EXPECT_TRUE(Form->isEnabled());
}

TEST_F(TNavigationTest, SizeSplittersAndColumnWidthsAreRememberedForTheNextStart)
{
    auto* files = Control<QSplitter>("splFiles");
    auto* messages = Control<QSplitter>("splMessages");
    Form->resize(1000, 700);
    files->setSizes({ 250, 743 });
    messages->setSizes({ 400, 200 });
    List()->setColumnWidth(TFoundEmailsModel::From, 321);
    QCoreApplication::processEvents();
    const QSize size = Form->size();
    const QList<int> fileSizes = files->sizes();
    const QList<int> messageSizes = messages->sizes();
    Form->close();

    TMainWindow next(Dialogs);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(next.size(), size);
    EXPECT_EQ(next.findChild<QSplitter*>("splFiles")->sizes(), fileSizes);
    EXPECT_EQ(next.findChild<QSplitter*>("splMessages")->sizes(), messageSizes);
    EXPECT_EQ(next.findChild<QTableView*>("lvFoundEmails")->columnWidth(TFoundEmailsModel::From), 321);
}

} // namespace

TEST_F(TNavigationTest, BytesInNoMessageAreListedAsFragmentsOrSaidNeverHidden)
{
    const std::string message = "From - Mon Jan 01 00:00:00 2007\r\nSubject: kept\r\n\r\nbody\r\n";
    struct TCase {
        const char* Name;
        std::string Bytes;
        QStringList Statuses; // of the rows, in file order
        QString Note; // the status bar holds it
    } cases[] = {
        // Text before the first separator line: a row of its own.
        { "text-first", "Some text the client left before any separator\r\n\r\n" + message, { "Fragment", "" },
            "50 bytes of the file lie in no message" },
        // A block of NUL holds no text: no row, but the bytes are counted.
        { "nul-first", std::string(65535, '\0') + "\n" + message, { "" }, "65536 bytes of the file lie in no message" },
        // A message saved without a separator line: a box says what it is, the list stays.
        { "saved.eml", "Subject: alone\r\nFrom: a@example.org\r\n\r\nbody\r\n", { "" },
            "holds no separator line (\"From ...\"), so no message in it can be listed" },
        // An empty file: the same.
        { "empty", "", { "" }, "holds no messages: it is empty or not a mail file" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Dir.Write(c.Name, c.Bytes);
        Open(path);
        EXPECT_EQ(Column(TFoundEmailsModel::Status), c.Statuses);
        const bool listed = Form->CurrentFile() == path;
        EXPECT_EQ(Form->FindFileNode(path) != nullptr, listed);
        const QString said = listed ? Status() : Dialogs.Informations.back().Text;
        EXPECT_TRUE(said.contains(c.Note)) << said.toStdString();
    }
}

} // namespace quillmend
