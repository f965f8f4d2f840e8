/*
 * Drives a main window by clicks, keys, resizes and menu actions, and checks what its tree, list,
 * filter, message view, title and dialogs then hold. A test builds mail text, writes it below the
 * fixture's folder and opens it through the window; helpers such as Captions and Column read the
 * result back from the list's model. Dialogs stands in for the user: it records requests, errors
 * and notices, which the tests count. The keyword filter carries state from step to step, since
 * Apply locks the keyword box until Clear. Checks on geometry need the pending events processed
 * after a resize, and checks on keys need the window active first.
 */
#include "widgets/showndate.h"
#include "windowfixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <filesystem>
#include <stdexcept>

namespace quillmend {

namespace {

// Three messages; "hello" stands in the first and third bodies in two cases, and in the second
// message's Subject only.
const std::string kKeywordInBodiesAndSubject
    = TMailBuilder()
          .Add(ListHeaders("Mon, 1 Jan 2007 10:00:00 +0000", "ann@example.org", "Greetings", "bob@example.org"),
              "Well, hello there.\r\n")
          .Add(ListHeaders("Tue, 2 Jan 2007 11:00:00 +0000", "bob@example.org", "HELLO back", "ann@example.org"),
              "Nothing to see.\r\n")
          .Add(ListHeaders("Wed, 3 Jan 2007 12:00:00 +0000", "cy@example.org", "Again", "ann@example.org"),
              "Hello again, zebra.\r\n")
          .Text();

// The second message's header block never closes: the third separator follows its headers.
// Its body is empty, so it never matches on text that stands earlier in the file.
const std::string kUnclosedHeaderBlock = TMailBuilder()
                                             .Add(ListHeaders("d0", "a@x", "first", "b@x"), "the needle is here\r\n")
                                             .AddRaw("From - Mon Jan 01 00:00:00 2007\r\n"
                                                     "Subject: open header block\r\n"
                                                     "To: nobody@x\r\n")
                                             .Add(ListHeaders("d2", "a@x", "third", "b@x"), "plain\r\n")
                                             .Text();

// Gives count messages with subjects "message 0" to "message count-1", all with the same one-line
// body, so that a test can tell files apart by their row counts alone. Date, sender and recipient
// are bare letters: these lists are counted and scrolled, their headers are not compared.
std::string ManyMessages(int count)
{
    TMailBuilder mail;
    for (int i = 0; i < count; ++i)
        mail.Add(ListHeaders("d", "f", "message " + std::to_string(i), "t"), "body\r\n");
    return mail.Text();
}

// Adds short names for the three controls of the keyword filter. They look the control up by its
// object name at each call, so renaming a control in the window means changing it here and in the
// tests that ask for it directly.
class MainWindowTest : public TMainWindowFixture {
protected:
    QLineEdit* Keyword() const { return Control<QLineEdit>("txtFilter"); }
    QPushButton* Apply() const { return Control<QPushButton>("btnApplyFilter"); }
    QPushButton* Clear() const { return Control<QPushButton>("btnClearFilter"); }

    // Works as a user would: the text goes into the box and Apply is clicked. Apply is disabled
    // while a filter is on, so a second keyword needs a click on Clear first; otherwise the new
    // text would stand in the box without being applied.
    void ApplyFilter(const QString& keyword)
    {
        Keyword()->setText(keyword);
        Click(Apply());
    }
};

TEST_F(MainWindowTest, StartsWithAnEmptyAllMailFilesNodeAnEmptyListAndAResizableWindow)
{
    // Asserted rather than expected, because the next line takes the top item and the checks after
    // it use it.
    ASSERT_EQ(Tree()->topLevelItemCount(), 1);
    QTreeWidgetItem* all = Tree()->topLevelItem(0);
    EXPECT_EQ(all->text(0), "All mail files");
    EXPECT_EQ(Form->FileTree().AllFilesNode(), all);
    EXPECT_EQ(all->childCount(), 0);
    EXPECT_FALSE(all->icon(0).isNull());
    // The top node's name is shown whole, also before any mail file is listed.
    EXPECT_GE(Tree()->visualItemRect(all).width(), Tree()->fontMetrics().horizontalAdvance(all->text(0)));
    EXPECT_EQ(List()->model()->rowCount(), 0);
    EXPECT_TRUE(Preview().isEmpty());
    EXPECT_TRUE(Control<QPlainTextEdit>("txtPlain")->toPlainText().isEmpty());
    EXPECT_TRUE(Form->Emails().empty());
    EXPECT_TRUE(Form->CurrentFile().empty());
    EXPECT_FALSE(Form->FilterOn());
    // With no filter on, Apply can be used and Clear cannot. The filter tests below check that the
    // two buttons swap these states with FilterOn.
    EXPECT_TRUE(Apply()->isEnabled());
    EXPECT_FALSE(Clear()->isEnabled());

    EXPECT_EQ(Form->windowTitle(), "Quillmend");
    EXPECT_EQ(Form->size(), QSize(1000, 640));
    EXPECT_TRUE(Form->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Larger, the list and the preview take the room.
    const QSize listSize = List()->size();
    Form->resize(1400, 900);
    // The resize reaches the layouts through events. Without this the list could still have its
    // old size when it is compared.
    QCoreApplication::processEvents();
    EXPECT_GT(List()->width(), listSize.width());
    EXPECT_GT(List()->height(), listSize.height());
}

// Checks the window at its default 1000 by 640, then at 800 by 500, back at 1000 by 640 and small
// again, because the column widths have to follow in both directions. The file is opened before
// the measuring so that the list has rows and a message in the view.
TEST_F(MainWindowTest, EveryColumnAndEveryToolShowsAtTheDefaultSizeAndTheWindowShrinksTo800By500)
{
    // Every toolbar button with its glyph and caption, in a row at the top, each in a menu too.
    const char* const buttons[][2] = { { "sbAutoScan", "Auto Scan For Files" }, { "sbOpenFile", "Open File" },
        { "sbSelectAll", "Quick Select All" }, { "sbDeselectAll", "Quick Deselect All" },
        { "sbExport", "Export Selected" }, { "sbRestore", "Restore As Mail Folder" },
        { "sbScanDisk", "Scan Disk Or Image" } };
    // Holds the right edge of the button before. Starting at -1 lets the first button stand at x =
    // 0; after that a button has to start beyond the one to its left, which proves order and no
    // overlap in one check.
    int right = -1;
    for (const auto& [name, caption] : buttons) {
        SCOPED_TRACE(name);
        auto* button = Control<QToolButton>(name);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->text(), caption);
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_GT(button->x(), right);
        right = button->geometry().right();
        // A QToolButton adds its default action to itself, so the button already counts as one
        // associated object. Fewer than two therefore means that nothing else carries the action.
        EXPECT_FALSE(button->defaultAction()->associatedObjects().size() < 2) << "in no menu";
    }
    // The list shows every column without scrolling, Subject included.
    const std::string path = Dir.Write("Inbox", kKeywordInBodiesAndSubject);
    Open(path);
    QHeaderView* header = List()->horizontalHeader();
    // The header's length is the sum of its column widths. No larger than the viewport, it leaves
    // nothing to scroll to sideways.
    EXPECT_LE(header->length(), List()->viewport()->width());
    EXPECT_GE(List()->columnWidth(TFoundEmailsModel::Subject), 150);
    // The first row is current, so its message shows at once.
    EXPECT_EQ(List()->currentIndex().row(), 0);
    EXPECT_FALSE(Preview().isEmpty());

    // A long status text never widens the window: it is cut with "…", whole in the tooltip.
    Control<QLabel>("lblStatusNote")->setText(QString(400, QLatin1Char('n')));
    QCoreApplication::processEvents();
    // Still the default width, although 400 letters are far wider than the status line's share of
    // it. A label that asked for its full text width would have pushed the window wider here.
    EXPECT_EQ(Form->width(), 1000);

    Form->resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(Form->size(), QSize(800, 500));
    EXPECT_TRUE(List()->isVisible());
    // The list keeps the larger share of the height, and Subject stays in view: From and To
    // give up width for it, and get it back when the window grows.
    EXPECT_GT(List()->height(), Form->MessageView()->height());
    // Room for nine rows of the default height, measured in the list's own row height so that the
    // check holds with another font.
    EXPECT_GE(List()->height(), 9 * List()->verticalHeader()->defaultSectionSize());
    // At least 100 pixels of Subject have to be in view. With a viewport 700 wide, for example,
    // the column must start left of 600.
    EXPECT_LT(header->sectionViewportPosition(TFoundEmailsModel::Subject) + 100, List()->viewport()->width());
    // Kept from the small size, to show below that From is wider again at 1000 by 640. Without the
    // growing step, a column that shrinks once and stays narrow would pass.
    const int narrowFrom = List()->columnWidth(TFoundEmailsModel::From);
    Form->resize(1000, 640);
    QCoreApplication::processEvents();
    EXPECT_GT(List()->columnWidth(TFoundEmailsModel::From), narrowFrom);
    // Small again, as the filter row has to fit at the narrow width too: its right edge is
    // compared with the central widget's width below.
    Form->resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Control<QWidget>("txtFilter")->isVisible());
    EXPECT_TRUE(Control<QWidget>("btnClearFilter")->isVisible());
    EXPECT_LE(Control<QWidget>("Filter")->geometry().right(), Form->centralWidget()->width());
}

TEST_F(MainWindowTest, FilterControlsStandInOneRowAboveTheList)
{
    // The filter's controls, in their order: keyword, "Search decoded text", "Deleted only", Apply, Clear.
    QWidget* filter = Control<QWidget>("Filter");
    int right = -1;
    for (const char* name :
        { "txtFilterLabel", "txtFilter", "chkDecodedSearch", "chkDeletedOnly", "btnApplyFilter", "btnClearFilter" }) {
        SCOPED_TRACE(name);
        QWidget* control = Control<QWidget>(name);
        // The x positions compared below are relative to the parent, so they say something about
        // order only when all six controls share one.
        EXPECT_EQ(control->parentWidget(), filter);
        EXPECT_GT(control->x(), right);
        right = control->geometry().right();
    }
    // The filter row and the list may have different parents, so both tops are turned into window
    // coordinates before they are compared.
    EXPECT_LT(filter->mapTo(Form.get(), QPoint()).y(), List()->mapTo(Form.get(), QPoint()).y());
    EXPECT_EQ(Control<QPushButton>("btnApplyFilter")->text(), "Apply");
    EXPECT_EQ(Control<QPushButton>("btnClearFilter")->text(), "Clear");
    EXPECT_EQ(Control<QCheckBox>("chkDeletedOnly")->text(), "&Deleted only");
    EXPECT_EQ(Control<QLabel>("txtFilterLabel")->buddy(), Control<QWidget>("txtFilter"));

    // "Status" shows beside "Item Num", "Folder" (of a list of several mail files) before
    // "Subject"; columns can be moved (Item Num stays first).
    const QStringList headers { "Item Num", "Date", "From", "To", "Subject", "Status", "Folder" };
    // Indexed by the model's column, the value being the place on screen. Status is model column 5
    // and stands at place 1, Folder is column 6 at place 5, and Subject is column 4 at place 6,
    // the last. A new column needs an entry here and in the headers above.
    const int visualOrder[] = { 0, 2, 3, 4, 6, 1, 5 };
    QHeaderView* header = List()->horizontalHeader();
    for (int column = 0; column < headers.size(); ++column) {
        EXPECT_EQ(List()->model()->headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_EQ(header->visualIndex(column), visualOrder[column]) << column;
    }
    EXPECT_TRUE(header->sectionsMovable());
    EXPECT_FALSE(header->isFirstSectionMovable());
    // The sample goes through ShownDate, the form the list shows, and is measured in the list's
    // font. Checking against the raw header text would ask for far more room than the column
    // needs.
    EXPECT_GE(List()->columnWidth(TFoundEmailsModel::Date),
        List()->fontMetrics().horizontalAdvance(ShownDate("Wed, 29 Dec 2099 22:58:58 +0000")));

    // Every action in a menu, with an access key and a shortcut.
    struct TMenuItem {
        const char* Name;
        const char* Text;
        QKeySequence Shortcut;
    };
    const TMenuItem items[] = {
        { "actOpenFile", "&Open File...", QKeySequence(Qt::CTRL | Qt::Key_O) },
        { "actAutoScan", "&Auto Scan For Files", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O) },
        { "actScanDisk", "&Scan Disk Or Image...", QKeySequence(Qt::CTRL | Qt::Key_D) },
        { "actExport", "&Export Selected...", QKeySequence(Qt::CTRL | Qt::Key_E) },
        { "actRestore", "Restore As &Mail Folder...", QKeySequence(Qt::CTRL | Qt::Key_R) },
        { "actReload", "&Reload", QKeySequence(Qt::Key_F5) },
        { "actCheckAll", "Check &All Listed", QKeySequence(Qt::CTRL | Qt::Key_A) },
        { "actUncheckAll", "&Uncheck All", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A) },
        { "actFind", "&Find...", QKeySequence(Qt::CTRL | Qt::Key_F) },
        { "actExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q) },
        { "actHelp", "&Quillmend Help", QKeySequence(Qt::Key_F1) },
    };
    for (const TMenuItem& item : items) {
        SCOPED_TRACE(item.Name);
        EXPECT_EQ(Control<QAction>(item.Name)->text(), item.Text);
        EXPECT_EQ(Control<QAction>(item.Name)->shortcut(), item.Shortcut);
    }
    QStringList menus;
    for (const QAction* menu : Form->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({ "&File", "&Edit", "&Help" }));
}

// Follows one opening from end to end: the request to the file dialog, the node in the tree, the
// cells of the list and the state of the window.
TEST_F(MainWindowTest, OpenFileListsMessagesInFileOrder)
{
    const std::string path = Dir.Write("Inbox", kKeywordInBodiesAndSubject);
    Open(path);

    ASSERT_EQ(Dialogs.OpenFileRequests.size(), 1u);
    EXPECT_EQ(Dialogs.OpenFileRequests[0].Title, "Open MSF File");
    EXPECT_EQ(Dialogs.OpenFileRequests[0].Filter, "Thunderbird Mail File (*)");
    EXPECT_EQ(Dialogs.OpenFileRequests[0].Directory, "/");

    ASSERT_EQ(TreeFiles(), std::vector<std::string> { path });
    QTreeWidgetItem* node = Form->FindFileNode(path);
    // The node is used right below, so a file missing from the tree has to end the test here
    // instead of crashing it.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(TMailFileTree::NodePath(node), path);
    EXPECT_TRUE(node->isSelected());
    EXPECT_TRUE(node->parent()->isExpanded());
    EXPECT_TRUE(Form->FileTree().AllFilesNode()->isExpanded());

    EXPECT_EQ(Captions(), QStringList({ "0", "1", "2" }));
    // The hours match those in the headers because the headers say +0000 and the test program sets
    // its zone to UTC. In another zone "10:00" would move.
    EXPECT_EQ(
        Column(TFoundEmailsModel::Date), QStringList({ "2007-01-01 10:00", "2007-01-02 11:00", "2007-01-03 12:00" }));
    // The tooltip keeps the Date header as written, zone included, while the cell shows the
    // shortened local form.
    EXPECT_EQ(Column(TFoundEmailsModel::Date, Qt::ToolTipRole),
        QStringList(
            { "Mon, 1 Jan 2007 10:00:00 +0000", "Tue, 2 Jan 2007 11:00:00 +0000", "Wed, 3 Jan 2007 12:00:00 +0000" }));
    EXPECT_EQ(Column(TFoundEmailsModel::From), QStringList({ "ann@example.org", "bob@example.org", "cy@example.org" }));
    EXPECT_EQ(Column(TFoundEmailsModel::To), QStringList({ "bob@example.org", "ann@example.org", "ann@example.org" }));
    EXPECT_EQ(Column(TFoundEmailsModel::Subject), QStringList({ "Greetings", "HELLO back", "Again" }));
    const QModelIndex first = List()->model()->index(0, 0);
    EXPECT_EQ(first.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    EXPECT_FALSE(first.data(Qt::DecorationRole).value<QIcon>().isNull());

    EXPECT_EQ(Form->CurrentFile(), path);
    EXPECT_EQ(Form->Emails().size(), 3u);
    EXPECT_TRUE(Form->isEnabled());
}

// Clicks the button itself instead of using Open, so no path is named. The dialog is asked once,
// and after that neither the tree, the current file nor the errors may have changed.
TEST_F(MainWindowTest, CancelledOpenChangesNothing)
{
    Click(Control<QToolButton>("sbOpenFile"));
    EXPECT_EQ(Dialogs.OpenFileRequests.size(), 1u);
    EXPECT_TRUE(TreeFiles().empty());
    EXPECT_TRUE(Form->CurrentFile().empty());
    EXPECT_TRUE(Dialogs.Errors.empty());
}

// Reading a mail file says which file it is, its size, how far the reading is and, once it can
// tell, the time left.
TEST_F(MainWindowTest, ReadingAMailFileShowsTheFileItsSizeAndHowFarItIs)
{
    // Keeps the label texts and ignores the rest of the progress interface. It writes into a
    // vector of the test's, because the window gets the object as a unique_ptr and the test keeps
    // no hold on it.
    struct TLabels : IProgress {
        explicit TLabels(std::vector<std::string>& Shown)
            : FShown(Shown)
        {
        }
        void Open(const std::string&, int64_t) override { }
        void Step(int64_t) override { }
        void Label(const std::string& Text) override { FShown.push_back(Text); }
        // Answering true would ask the reading to stop, and the 200 rows expected at the end need
        // it to run through.
        bool Cancelled() override { return false; }
        void Close() noexcept override { }
        void ProcessMessages() override { }
        std::vector<std::string>& FShown;
    };
    std::vector<std::string> shown;
    Dialogs.ProgressFor = [&](const QString& Caption) -> std::unique_ptr<IProgress> {
        // The progress with an empty caption gets the recorder; one with a caption gets null.
        return Caption.isEmpty() ? std::make_unique<TLabels>(shown) : nullptr;
    };
    const std::string path = Dir.Write("Archive", ManyMessages(200));
    Open(path);
    // Taking the front of an empty vector is undefined, so the test stops here if no label came.
    ASSERT_FALSE(shown.empty());
    // Formatted with the same default locale and from the real file size, so the expected text
    // follows when the generated messages change length.
    const std::string size = QLocale().formattedDataSize(std::filesystem::file_size(path)).toStdString();
    EXPECT_EQ(shown.front(), "Reading \"Archive\" (" + size + "): 0%");
    EXPECT_EQ(List()->model()->rowCount(), 200);
}

TEST_F(MainWindowTest, LongListOpensWithItsFirstRowCurrentAndHomeAndEndGoToItsEnds)
{
    Open(Dir.Write("Archive", ManyMessages(200)));
    ASSERT_EQ(List()->model()->rowCount(), 200);
    const QScrollBar* bar = List()->verticalScrollBar();
    // Proves that 200 rows do not fit in the view. Otherwise the scroll bar's start and end would
    // be the same value and the checks below would say nothing.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(List()->currentIndex().row(), 0);

    Form->activateWindow();
    // Keyboard focus depends on the window being active, so the focus set next could be lost
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_End);
    // Rows count from 0, so the last of 200 is 199.
    EXPECT_EQ(List()->currentIndex().row(), 199);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(List(), Qt::Key_Home);
    EXPECT_EQ(List()->currentIndex().row(), 0);
    EXPECT_EQ(bar->value(), 0);
    // Tab leaves the list for the next pane instead of moving along the row's cells.
    QTest::keyClick(List(), Qt::Key_Tab);
    EXPECT_FALSE(List()->hasFocus());
}

// Runs the cases on one open file, applying and clearing the filter in turn. A case that left the
// filter on would leave Apply disabled for the next one.
TEST_F(MainWindowTest, FilterListsMessagesWhoseBodyHoldsTheKeyword)
{
    struct TCase {
        const char* Keyword;
        QStringList Captions;
    };
    const TCase cases[] = {
        { "HELLO", { "0", "2" } }, // any case, in the body only, never the Subject
        { "hello", { "0", "2" } },
        { "zEbRa", { "2" } }, // captions keep the messages' positions in the file
        { "Greetings", {} }, // Subject only
        { "bob@example.org", {} }, // header block only
        { "absent", {} },
    };
    Open(Dir.Write("Inbox", kKeywordInBodiesAndSubject));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Keyword);
        ApplyFilter(QString::fromLatin1(c.Keyword));
        EXPECT_EQ(Captions(), c.Captions);
        EXPECT_TRUE(Form->FilterOn());
        // The filter narrows the list and not the index: all three messages stay in Emails, which
        // is why captions can keep the file positions and Clear can bring back the rest.
        EXPECT_EQ(Form->Emails().size(), 3u);
        EXPECT_FALSE(Apply()->isEnabled());
        EXPECT_TRUE(Clear()->isEnabled());
        EXPECT_FALSE(Keyword()->isEnabled());
        EXPECT_TRUE(Form->isEnabled());

        // Ends the case and is itself under test: the full list and the first state of the buttons
        // and the box have to come back after a keyword without matches too.
        Click(Clear());
        EXPECT_EQ(Captions(), QStringList({ "0", "1", "2" }));
        EXPECT_FALSE(Form->FilterOn());
        EXPECT_TRUE(Apply()->isEnabled());
        EXPECT_FALSE(Clear()->isEnabled());
        EXPECT_TRUE(Keyword()->isEnabled());
    }
}

// An empty keyword must not switch the filter on, as that would lock the box with nothing to
// search for. The list stays whole and the controls keep their unfiltered state.
TEST_F(MainWindowTest, EmptyKeywordChangesNothing)
{
    Open(Dir.Write("Inbox", kKeywordInBodiesAndSubject));
    ApplyFilter(QString());
    EXPECT_FALSE(Form->FilterOn());
    EXPECT_TRUE(Apply()->isEnabled());
    EXPECT_FALSE(Clear()->isEnabled());
    EXPECT_TRUE(Keyword()->isEnabled());
    EXPECT_EQ(Captions(), QStringList({ "0", "1", "2" }));
}

// The filter goes on before a file is there, so its state must not depend on one. The file opened
// next then has to be listed through it without another click on Apply.
TEST_F(MainWindowTest, AppliedFilterHoldsForTheNextFileAndSkipsUnclosedHeaderBlocks)
{
    ApplyFilter("NEEDLE"); // no file yet: only the filter state changes
    EXPECT_TRUE(Form->FilterOn());
    EXPECT_TRUE(Form->CurrentFile().empty());

    Open(Dir.Write("Unclosed", kUnclosedHeaderBlock));
    ASSERT_EQ(Form->Emails().size(), 3u);
    // 0 is also the offset of the file's first byte. A search of message 1 from there would run
    // over message 0's body, "the needle is here", and list "1" as well; the expected list below
    // holds "0" alone.
    ASSERT_EQ(Form->Emails()[1].BodyStart, 0); // the index keeps the unclosed block as it is
    EXPECT_EQ(Captions(), QStringList({ "0" }));
}

// Tries a path that does not exist and one that is a folder. Both must fail before anything of the
// listed file is replaced: its path, its three messages and its rows are checked after the error.
TEST_F(MainWindowTest, FileThatCannotBeOpenedShowsTheErrorAndKeepsTheCurrentFile)
{
    const std::string good = Dir.Write("Inbox", kKeywordInBodiesAndSubject);
    const std::string missing = (Dir.Path() / "Gone").string();
    const std::string folder = (Dir.Path() / "Folder").string();
    std::filesystem::create_directory(folder);
    for (const std::string& bad : { missing, folder }) {
        SCOPED_TRACE(bad);
        // Cleared in each round, so that the count of one below belongs to this path and not to
        // the one before.
        Dialogs.Errors.clear();
        Open(good);
        Open(bad);
        ASSERT_EQ(Dialogs.Errors.size(), 1u);
        EXPECT_EQ(Dialogs.Errors[0].Caption, "Quillmend");
        // Compares the start only, up to the fixed words and the path. What follows is the reason,
        // which differs between a missing file and a folder.
        EXPECT_TRUE(Dialogs.Errors[0].Text.startsWith("Cannot open file \"" + QString::fromStdString(bad) + "\". "))
            << Dialogs.Errors[0].Text.toStdString();
        EXPECT_TRUE(Form->isEnabled());
        EXPECT_EQ(Form->CurrentFile(), good);
        EXPECT_EQ(Form->Emails().size(), 3u);
        EXPECT_EQ(Captions(), QStringList({ "0", "1", "2" }));
        // No node for the file that did not open; the good file's one node stays selected.
        ASSERT_EQ(TreeFiles(), std::vector<std::string> { good });
        EXPECT_EQ(TMailFileTree::NodePath(Tree()->currentItem()), good);
    }
}

// The file is removed after it was listed, and Apply then meets the error, because filtering reads
// the file again. The filter stays on although the load failed, so the box must stay locked and
// Clear usable, or there would be no way back.
TEST_F(MainWindowTest, FailedLoadUnderTheFilterKeepsTheKeywordLocked)
{
    const std::string path = Dir.Write("Inbox", kKeywordInBodiesAndSubject);
    Open(path);
    std::filesystem::remove(path);
    ApplyFilter("hello");
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_TRUE(Form->FilterOn());
    EXPECT_FALSE(Keyword()->isEnabled());
    EXPECT_TRUE(Clear()->isEnabled());
    EXPECT_TRUE(Form->isEnabled());
}

TEST_F(MainWindowTest, TreeClicksOnGroupNodesListTheirFilesAndOnFileNodesReload)
{
    const std::string first = Dir.Write("First", kKeywordInBodiesAndSubject);
    const std::string second = Dir.Write("Second", ManyMessages(5));
    Open(first);
    Open(second);
    ASSERT_EQ(Form->CurrentFile(), second);

    // "All mail files" and the node of the folder holding both list both files' messages.
    for (QTreeWidgetItem* root : { Form->FileTree().AllFilesNode(), Form->FindFileNode(first)->parent() }) {
        ClickNode(root);
        // The row count is the sum of both files, 3 + 5 = 8, so a list holding just the clicked
        // folder's first or last file fails.
        EXPECT_TRUE(Form->Listed().Several());
        EXPECT_EQ(List()->model()->rowCount(), 3 + 5);
    }

    QTreeWidgetItem* firstNode = Form->FindFileNode(first);
    ClickNode(firstNode);
    EXPECT_EQ(Form->CurrentFile(), first);
    EXPECT_EQ(Captions(), QStringList({ "0", "1", "2" }));

    // A click on the current file's node reads the file again.
    Dir.Write("First", kKeywordInBodiesAndSubject + ManyMessages(1));
    ClickNode(firstNode);
    // Three messages and the one appended give captions 0 to 3. A list kept from the earlier click
    // would still end at 2.
    EXPECT_EQ(Captions(), QStringList({ "0", "1", "2", "3" }));

    // A node whose file has gone says so, greys and leaves the window usable.
    std::filesystem::remove(first);
    ClickNode(firstNode);
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_EQ(Dialogs.Errors[0].Caption, "Mail File Gone");
    EXPECT_TRUE(Dialogs.Errors[0].Text.startsWith("\"" + QString::fromStdString(first) + "\" is gone"));
    EXPECT_TRUE(TMailFileTree::Gone(firstNode));
    EXPECT_TRUE(Form->isEnabled());
    // The four messages of the last good reading stay: finding the file gone must not empty the
    // index.
    EXPECT_EQ(Form->Emails().size(), 4u);
}

TEST_F(MainWindowTest, F1OpensTheBuiltInGuideFromAnywhereInTheWindowAndAboutNamesTheVersion)
{
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    // F1 has to work whichever of the three has the focus, also the text box and the list, which
    // take many keys for themselves.
    for (QWidget* focus :
        { static_cast<QWidget*>(Keyword()), static_cast<QWidget*>(List()), static_cast<QWidget*>(Tree()) }) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        auto* help = Form->findChild<QDialog*>("frmHelp");
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        // Closed in each round, so that the next F1 has to show the window again and is not
        // satisfied by one still open.
        help->close();
    }
    ASSERT_NE(Form->findChild<QTextBrowser*>("txtHelp"), nullptr);
    // One window, shown again; offline: nothing goes to a browser.
    EXPECT_EQ(Form->findChildren<QDialog*>("frmHelp").size(), 1);
    EXPECT_TRUE(Dialogs.Urls.empty());
    const QString guide = Form->findChild<QTextBrowser*>("txtHelp")->toPlainText();
    for (const char* words : { "Auto Scan For Files", "quillmend list (MAILFILE", "Exit status" })
        EXPECT_TRUE(guide.contains(QLatin1String(words))) << words;
    // The guide must leave this word out, so a section with such a heading cannot slip into the
    // window's help.
    EXPECT_FALSE(guide.contains(QLatin1String("Contributing")));

    Control<QAction>("actAbout")->trigger();
    ASSERT_EQ(Dialogs.Informations.size(), 1u);
    // QUILLMEND_VERSION is joined to the text before it by the compiler, so it has to be defined
    // as a string literal.
    EXPECT_TRUE(Dialogs.Informations[0].Text.contains(QLatin1String("Quillmend " QUILLMEND_VERSION)));
    EXPECT_TRUE(Dialogs.Informations[0].Text.contains(QLatin1String("GMime")));
}

TEST_F(MainWindowTest, TheTitleNamesTheListedFolderAndCtrlFGoesToTheSearchField)
{
    Open(Dir.Write("Inbox", kKeywordInBodiesAndSubject));
    EXPECT_EQ(Form->windowTitle(), "Inbox - Quillmend");
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_F, Qt::ControlModifier);
    // Checks the focus before the next key moves it on, so that the two shortcuts are told apart:
    // Ctrl+F leads to the search field, Alt+K to the keyword box.
    EXPECT_TRUE(Control<QLineEdit>("txtSearch")->hasFocus());
    // The keyword box keeps its own key.
    QTest::keyClick(Form.get(), Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(Keyword()->hasFocus());
}

TEST_F(MainWindowTest, ExitClosesTheWindow)
{
    Control<QAction>("actExit")->trigger();
    EXPECT_FALSE(Form->isVisible());
}

// An object whose event handler fails.
class TFailingHandler : public QObject {
protected:
    // Throws for QEvent::User alone; other events go on to QObject, so the object can live and be
    // destroyed normally.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("Cannot open file \"x\". Permission denied");
        return QObject::event(e);
    }
};

// Posts the failing event twice: a second error box proves that the event loop went on after the
// first exception. The queue owns posted events and deletes them, so the test does not.
TEST_F(MainWindowTest, ExceptionLeavingAnEventHandlerShowsTheStandardErrorBoxAndGoesOn)
{
    TFailingHandler handler;
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    ASSERT_EQ(Dialogs.Errors.size(), 2u);
    EXPECT_EQ(Dialogs.Errors[0].Caption, "Quillmend");
    // The box shows the exception's own text unchanged, with nothing put before or after it.
    EXPECT_EQ(Dialogs.Errors[0].Text, "Cannot open file \"x\". Permission denied");

    // An int is no std::exception and has no text of its own. It must still be caught and shown as
    // a third error, with some words in the box.
    RunHandler([] { throw 42; });
    ASSERT_EQ(Dialogs.Errors.size(), 3u);
    EXPECT_FALSE(Dialogs.Errors[2].Text.isEmpty());
}

} // namespace

} // namespace quillmend
