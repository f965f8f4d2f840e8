#pragma once

// A main window on the offscreen platform with every dialog faked, and helpers that drive it as
// the user would: clicks go through the application object.

#include "fakedialogs.h"
#include "mainwindow/application.h"
#include "mainwindow/foundemailsmodel.h"
#include "mainwindow/mainwindow.h"
#include "support/mailbuilder.h"
#include "support/tempdir.h"
#include "widgets/messageview.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>
#include <stdexcept>
#include <string>

namespace quillmend {

// The header lines the message list shows, for TMailBuilder::Add.
inline THeaders ListHeaders(const std::string& date, const std::string& from, const std::string& subject,
    const std::string& to = "user@example.org")
{
    return { { "Date", date }, { "From", from }, { "To", to }, { "Subject", subject } };
}

class TMainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts from the window's defaults.
        QSettings().clear();
        App()->SetDialogs(&Dialogs);
        Form = std::make_unique<TMainWindow>(Dialogs);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }
    void TearDown() override
    {
        Form.reset();
        App()->SetDialogs(nullptr);
    }

    static TApplication* App() { return qobject_cast<TApplication*>(QCoreApplication::instance()); }

    template <class T> T* Control(const char* name) const
    {
        T* control = Form->findChild<T*>(QString::fromLatin1(name));
        if (!control)
            throw std::logic_error(std::string("no control ") + name);
        return control;
    }
    QTreeWidget* Tree() const { return Control<QTreeWidget>("tvFiles"); }
    // Every mail file the tree holds, in its order.
    std::vector<std::string> TreeFiles() const { return Form->FileTree().RememberedFiles(); }
    QTableView* List() const { return Control<QTableView>("lvFoundEmails"); }
    // The message view's "Source" tab: the whole message, header block and body (the tab is
    // shown, since its text is read only when it is).
    QPlainTextEdit* SourceBox() const
    {
        Form->MessageView()->Tabs()->setCurrentIndex(1);
        return Control<QPlainTextEdit>("txtSource");
    }
    // The body on the Source tab as the preview always showed it: from the empty line that
    // ends the header block; empty when there is none.
    QString Preview() const
    {
        const QString source = SourceBox()->toPlainText();
        const qsizetype end = source.indexOf(u"\n\n");
        return end < 0 ? QString() : source.mid(end + 1);
    }

    static void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void ClickButton(const char* name) const { Click(Control<QToolButton>(name)); }
    void ClickNode(QTreeWidgetItem* node) const
    {
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, Tree()->visualItemRect(node).center());
    }
    void Open(const std::string& path)
    {
        Dialogs.OpenFileAnswers.push_back(QFile::decodeName(QByteArray::fromStdString(path)));
        ClickButton("sbOpenFile");
    }

    QModelIndex Index(int row, int column = 0) const { return List()->model()->index(row, column); }
    // A click on a row's "Date" text.
    void ClickRow(int row) const
    {
        List()->scrollTo(Index(row, TFoundEmailsModel::Date));
        QTest::mouseClick(
            List()->viewport(), Qt::LeftButton, {}, List()->visualRect(Index(row, TFoundEmailsModel::Date)).center());
    }

    // The texts of one column of the list, top to bottom.
    QStringList Column(int column, int role = Qt::DisplayRole) const
    {
        QStringList texts;
        const QAbstractItemModel* model = List()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data(role).toString();
        return texts;
    }
    QStringList Captions() const { return Column(TFoundEmailsModel::ItemNum); }

    // Counts the flushes of the folder an export or restore writes to, instead of flushing.
    void CountFlushes()
    {
        Form->SetFileSystemSync([this](int) {
            ++Flushes;
            return 0;
        });
    }

    TTempDir Dir;
    TFakeDialogs Dialogs;
    int Flushes = 0;
    std::unique_ptr<TMainWindow> Form;
};

} // namespace quillmend
