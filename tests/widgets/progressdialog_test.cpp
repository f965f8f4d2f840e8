/*
 * Drives the progress dialog through its life: Open() shows it with a range, Step() and Label()
 * update it, and Close() hides it. The first two tests call these directly, once without and once
 * with cancelling enabled by the constructor's third argument. A cancel request only sets a flag
 * that Cancelled() reports, so the job has to poll it and end the window itself. The last test
 * hands the dialog to the mail parser, which opens and closes it around a scan.
 */
#include "widgets/progressdialog.h"

#include "mailbox/emailparser.h"
#include "support/mailbuilder.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace quillmend {

TEST(ProgressDialog, IsASmallFramedDialogWithItsBar)
{
    TProgressDialog window;
    window.Open("Scanning", 100);
    EXPECT_TRUE(window.isVisible());
    // The title comes from the constructor's defaults, not from the caption given to Open().
    EXPECT_EQ(window.windowTitle(), "Please Wait Scanning File");
    EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(window.size(), QSize(504, 122));
    const auto* bar = window.findChild<QProgressBar*>("pbwait");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(16, 48, 465, 17));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    const auto* label = window.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Please Wait ......");
    EXPECT_EQ(label->pos(), QPoint(16, 24));

    window.Step(42);
    EXPECT_EQ(window.Position(), 42);
    window.Label("2 minutes left");
    EXPECT_EQ(label->text(), "2 minutes left");
    // A long folder name gives way in the middle: the counts at the end stay in view.
    const std::string longer = "Exporting to \"/home/ann/" + std::string(200, 'x') + "\": 12 of 340 messages";
    window.Label(longer);
    EXPECT_TRUE(label->text().startsWith("Exporting to \"/home/ann/")) << label->text().toStdString();
    EXPECT_TRUE(label->text().endsWith("12 of 340 messages")) << label->text().toStdString();
    // Measured in the label's own font, so the check holds whatever font the platform supplies.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    EXPECT_EQ(label->toolTip().toStdString(), longer);
    // Without work that can stop there is nothing to cancel: Escape does nothing.
    EXPECT_FALSE(window.findChild<QPushButton*>("btnCancel")->isVisibleTo(&window));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    // QDialog calls reject() for Escape, so no key event has to be sent; the base version would
    // hide the window.
    window.reject();
    EXPECT_FALSE(window.Cancelled());
    EXPECT_TRUE(window.isVisible());
    window.Close();
    EXPECT_FALSE(window.isVisible());
}

TEST(ProgressDialog, CancelButtonEscapeAndTheFramesCloseButtonAllOnlyAskToStop)
{
    // Each route gets a window of its own, so a flag set by one cannot make the next one pass.
    for (const char* how : { "button", "escape", "close" }) {
        SCOPED_TRACE(how);
        TProgressDialog window(QStringLiteral("Exporting"), QStringLiteral("Please Wait Exporting ......"), true);
        window.Open("Exporting", 100);
        EXPECT_EQ(window.windowTitle(), "Exporting");
        EXPECT_EQ(window.findChild<QLabel*>()->text(), "Please Wait Exporting ......");
        EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
        auto* cancel = window.findChild<QPushButton*>("btnCancel");
        ASSERT_TRUE(cancel->isVisibleTo(&window));
        EXPECT_EQ(cancel->text(), "Cancel");
        EXPECT_FALSE(window.Cancelled());
        if (std::string(how) == "button")
            cancel->click();
        else if (std::string(how) == "escape")
            window.reject();
        else
            window.close(); // as from the frame: the window stays until the work ends
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.Cancelled());
        EXPECT_EQ(window.findChild<QLabel*>()->text(), "Cancelling ......");
        // Close() is the dialog's own and does hide it, unlike QWidget's close() above, which
        // differs only in case.
        window.Close();
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(window.Cancelled()) << "the answer outlives the window";
        // The next job starts afresh.
        window.Open("Restoring", 10);
        // Open() is what clears the flag; left set, it would stop the second job at its first
        // check.
        EXPECT_FALSE(window.Cancelled());
        EXPECT_EQ(window.findChild<QLabel*>()->text(), "Please Wait Exporting ......");
        // A button still disabled from the first job would leave the second without it.
        EXPECT_TRUE(cancel->isEnabled());
        window.Close();
    }
}

TEST(ProgressDialog, IsShownDuringTheScanAndGoneAfterItAlsoOnError)
{
    TTempDir dir;
    TMailBuilder mail;
    for (int i = 0; i < 1000; ++i)
        mail.Add({ { "Subject", "s" } }, "body\r\n");
    const std::string path = dir.Write("Inbox", mail.Text());

    TProgressDialog progress;
    EXPECT_EQ(TEmailParser(&progress).ParseFile(path).size(), 1000u);
    EXPECT_FALSE(progress.isVisible());

    // Nothing was written under this name, so the parse throws, and the dialog must be hidden on
    // that path too.
    EXPECT_THROW(TEmailParser(&progress).ParseFile((dir.Path() / "missing").string()), std::exception);
    EXPECT_FALSE(progress.isVisible());
}

} // namespace quillmend
