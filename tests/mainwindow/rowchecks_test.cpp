// Check marks belong to messages: they survive filters, "Deleted only", another file listed in
// between; Space checks the selected rows; with nothing checked, Export and Restore offer the
// selected rows; the row menu copies and checks.

#include "windowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

namespace quillmend {

namespace {

// Six messages; bodies 1, 3 and 5 hold "kiwi", messages 4 and 5 are deleted.
std::string SixMessages()
{
    TMailBuilder mail;
    for (int i = 0; i < 6; ++i) {
        THeaders headers = ListHeaders(
            "Mon, 1 Jan 2007 10:00:00 +0000", "sender" + std::to_string(i) + "@x", "subject " + std::to_string(i));
        if (i >= 4)
            headers.push_back({ "X-Mozilla-Status", "0009" });
        mail.Add(headers, (i % 2 ? "kiwi " : "plain ") + std::to_string(i) + "\r\n");
    }
    return mail.Text();
}

class TRowChecksTest : public TMainWindowFixture {
protected:
    // The message numbers of the checked rows, in list order.
    QStringList CheckedCaptions() const
    {
        QStringList checked;
        const QAbstractItemModel* model = List()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, TFoundEmailsModel::ItemNum).data(Qt::CheckStateRole).value<Qt::CheckState>()
                == Qt::Checked)
                checked << model->index(row, TFoundEmailsModel::ItemNum).data().toString();
        return checked;
    }
    void Check(int row) const
    {
        List()->model()->setData(
            List()->model()->index(row, TFoundEmailsModel::ItemNum), Qt::Checked, Qt::CheckStateRole);
    }
    void SelectRows(int first, int last) const
    {
        const QModelIndex from = List()->model()->index(first, 0);
        const QModelIndex to = List()->model()->index(last, TFoundEmailsModel::ColumnCount - 1);
        List()->setCurrentIndex(from);
        List()->selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
    }
    void Key(int key) const
    {
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        List()->setFocus();
        QTest::keyClick(List(), static_cast<Qt::Key>(key));
    }
};

TEST_F(TRowChecksTest, ChecksStayWithTheirMessagesThroughFiltersDeletedOnlyAndAnotherFile)
{
    const std::string inbox = Dir.Write("Inbox", SixMessages());
    Open(inbox);
    Check(1);
    Check(4);
    ASSERT_EQ(CheckedCaptions(), QStringList({ "1", "4" }));

    Control<QLineEdit>("txtFilter")->setText("kiwi");
    Click(Control<QPushButton>("btnApplyFilter"));
    EXPECT_EQ(CheckedCaptions(), QStringList({ "1" }));
    Click(Control<QPushButton>("btnClearFilter"));
    EXPECT_EQ(CheckedCaptions(), QStringList({ "1", "4" }));
    Control<QCheckBox>("chkDeletedOnly")->click();
    EXPECT_EQ(CheckedCaptions(), QStringList({ "4" }));
    Control<QCheckBox>("chkDeletedOnly")->click();

    // Another file listed in between has checks of its own; the first file's come back.
    Open(Dir.Write("Other", SixMessages()));
    EXPECT_TRUE(CheckedCaptions().isEmpty());
    Check(0);
    Open(inbox);
    EXPECT_EQ(CheckedCaptions(), QStringList({ "1", "4" }));

    // A message that changed in the file is another message: its check does not carry over.
    std::string changed = SixMessages();
    changed.replace(changed.find("subject 1"), 9, "subject X");
    Dir.Write("Inbox", changed);
    Open(inbox);
    EXPECT_EQ(CheckedCaptions(), QStringList({ "4" }));

    // Uncheck All unchecks every message, also those the filter hides.
    Control<QLineEdit>("txtFilter")->setText("kiwi");
    Click(Control<QPushButton>("btnApplyFilter"));
    Control<QAction>("actUncheckAll")->trigger();
    Click(Control<QPushButton>("btnClearFilter"));
    EXPECT_TRUE(CheckedCaptions().isEmpty());
}

TEST_F(TRowChecksTest, SpaceChecksTheSelectedRowsAndTheRowMenuCopiesThem)
{
    Open(Dir.Write("Inbox", SixMessages()));
    SelectRows(1, 3);
    Key(Qt::Key_Space);
    EXPECT_EQ(CheckedCaptions(), QStringList({ "1", "2", "3" }));
    Key(Qt::Key_Space);
    EXPECT_TRUE(CheckedCaptions().isEmpty());
    SelectRows(2, 3);
    Control<QAction>("actCheckRows")->trigger();
    EXPECT_EQ(CheckedCaptions(), QStringList({ "2", "3" }));
    Control<QAction>("actUncheckRows")->trigger();
    EXPECT_TRUE(CheckedCaptions().isEmpty());

    Control<QAction>("actCopyRows")->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("2\t")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("subject 3")) << lines[1].toStdString();
    Control<QAction>("actCopySubject")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "subject 2");
    Control<QAction>("actCopyFrom")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "sender2@x");
    Control<QAction>("actShowInFolder")->trigger();
    ASSERT_EQ(Dialogs.Urls.size(), 1u);
    EXPECT_EQ(Dialogs.Urls[0], QUrl::fromLocalFile(QString::fromStdString(Dir.Path().string())));
}

TEST_F(TRowChecksTest, WithNothingCheckedExportAndRestoreOfferTheSelectedRows)
{
    Open(Dir.Write("Inbox", SixMessages()));
    CountFlushes();
    const std::string out = (Dir.Path() / "out").string();
    std::filesystem::create_directory(out);
    SelectRows(2, 3);

    // Declined: nothing is asked further, nothing written.
    Click(Control<QToolButton>("sbExport"));
    ASSERT_EQ(Dialogs.Questions.size(), 1u);
    EXPECT_EQ(Dialogs.Questions[0].Text, "No message is checked. Export the 2 selected messages?");
    EXPECT_TRUE(Dialogs.FolderRequests.empty());

    Dialogs.YesNoAnswers.push_back(true);
    Dialogs.FolderAnswers.push_back(out);
    Click(Control<QToolButton>("sbExport"));
    EXPECT_TRUE(std::filesystem::exists(out + "/RecoveredEmail2.eml"));
    EXPECT_TRUE(std::filesystem::exists(out + "/RecoveredEmail3.eml"));
    EXPECT_FALSE(std::filesystem::exists(out + "/RecoveredEmail0.eml"));

    // Restore offers the selected rows or every listed one.
    Click(Control<QToolButton>("sbRestore"));
    ASSERT_EQ(Dialogs.ChoiceRequests.size(), 1u);
    EXPECT_EQ(Dialogs.ChoiceRequests[0].Items, QStringList({ "the 2 selected messages", "all 6 listed messages" }));
}

} // namespace

} // namespace quillmend
