/*
 * Runs the folder chooser with a real QFileDialog and checks the path it returns. SelectFolder
 * blocks in the dialog's modal loop, so each test first queues an action with WhenDialogOpens or
 * ChooseTyped and then calls SelectFolder, which runs the action from inside that loop. One test
 * instead passes a function that takes the place of the loop and looks at the dialog as it was set
 * up.
 */
#include "widgets/folderchooser.h"

#include "support/tempdir.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quillmend {

namespace {

// Acts on the folder dialog once its modal loop runs, as a user would: the real exec() runs
// and the test does not wait for anyone.
void WhenDialogOpens(std::function<void(QFileDialog&)> act)
{
    // The timer can fire before the dialog is the active modal widget; the action then queues
    // itself again until it is. It is copied into the timer, so it outlives this call.
    QTimer::singleShot(0, [act] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            act(*dialog);
        else
            WhenDialogOpens(act);
    });
}

// Types a path into the dialog's name field and confirms it.
void ChooseTyped(const std::string& path)
{
    WhenDialogOpens([path](QFileDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(path));
        // accept is protected in QFileDialog but public in QDialog; the call through the base
        // still reaches the override, as it is virtual.
        static_cast<QDialog&>(dialog).accept(); // QFileDialog::accept checks the folder
    });
}

const QString Title = QStringLiteral("Select Where To Save Recovered Emails");

} // namespace

TEST(FolderChooser, CancelGivesAnEmptyResult)
{
    TFolderChooser chooser;
    TTempDir dir;
    WhenDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(chooser.SelectFolder(Title, dir.Path().string(), true), "");
}

TEST(FolderChooser, RootKeepsItsSeparatorOtherFoldersHaveNone)
{
    TFolderChooser chooser;
    TTempDir dir;
    const std::string sub = (dir.Path() / "sub").string();
    std::filesystem::create_directory(sub);

    ChooseTyped("/");
    EXPECT_EQ(chooser.SelectFolder(Title, "", true), "/");
    ChooseTyped(sub + "/");
    // The typed path ends in a slash and the result does not; for "/" above, cutting it would
    // leave nothing.
    EXPECT_EQ(chooser.SelectFolder(Title, "", true), sub);
    ChooseTyped(sub);
    EXPECT_EQ(chooser.SelectFolder(Title, "", false), sub);
}

TEST(FolderChooser, OpensDirectoryOnlyWithTheTitleAndTheStartFolderSelected)
{
    TFolderChooser chooser;
    TTempDir dir;
    const std::string start = (dir.Path() / "start").string();
    std::filesystem::create_directory(start);
    // A file whose name begins like the folder's lies beside it; the selection must still be the
    // folder alone.
    dir.Write("start-file.txt", "x");

    QString title, shownFolder;
    QStringList selected;
    bool directoryOnly = false;
    const std::string chosen = chooser.SelectFolder(Title, start, true, [&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        directoryOnly = dialog.fileMode() == QFileDialog::Directory && dialog.testOption(QFileDialog::ShowDirsOnly);
        shownFolder = dialog.directory().absolutePath();
        selected = dialog.selectedFiles();
        // Returned as the dialog's result, so SelectFolder gives an empty path as after a cancel.
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(chosen, "");
    EXPECT_EQ(title, Title);
    EXPECT_TRUE(directoryOnly);
    // The dialog shows the parent, with the start folder selected in it.
    EXPECT_EQ(shownFolder.toStdString(), dir.Path().string());
    EXPECT_EQ(selected, QStringList { QString::fromStdString(start) });
    EXPECT_EQ(chooser.StartFolder(), start);

    // Confirming straight away takes the start folder.
    WhenDialogOpens([](QFileDialog& dialog) { static_cast<QDialog&>(dialog).accept(); });
    EXPECT_EQ(chooser.SelectFolder(Title, start, true), start);
}

TEST(FolderChooser, NewFolderActionOnlyWhenAllowed)
{
    TFolderChooser chooser;
    for (const bool allow : { true, false }) {
        // Both start at the wrong answer, so the checks fail if the action never runs.
        bool buttonShown = !allow, readOnly = allow;
        WhenDialogOpens([&](QFileDialog& dialog) {
            auto* button = dialog.findChild<QToolButton*>(QStringLiteral("newFolderButton"));
            buttonShown = button && button->isVisible();
            readOnly = dialog.testOption(QFileDialog::ReadOnly);
            dialog.reject();
        });
        chooser.SelectFolder(Title, "", allow);
        EXPECT_EQ(buttonShown, allow) << "allowed: " << allow;
        EXPECT_EQ(readOnly, !allow) << "allowed: " << allow;
    }
}

} // namespace quillmend
