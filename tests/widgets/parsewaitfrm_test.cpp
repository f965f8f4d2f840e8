/*
 * Checks the scan progress window, both on its own and through TParseWaitProgress, which opens and
 * closes it around a piece of work. Cancelling only sets a flag that the work has to ask for; the
 * window stays until Close. The flag is kept by the progress object, so it can be read after the
 * window is gone. The last test lets TEmailParser drive the progress over a real file.
 */
#include "widgets/parsewaitfrm.h"

#include "mailbox/emailparser.h"
#include "support/mailbuilder.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace quillmend {

TEST(ScanProgressWindow, IsASmallFramedDialogWithItsBar)
{
    TfrmParseWait window(100);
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

    window.SetProgress(42);
    EXPECT_EQ(window.Position(), 42);
    // Without work that can stop there is nothing to cancel: Escape does nothing.
    EXPECT_FALSE(window.findChild<QPushButton*>("btnCancel")->isVisibleTo(&window));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    // QDialog calls reject() for Escape; a window made without the cancel option must not count it
    // as a request to stop.
    window.reject();
    EXPECT_FALSE(window.Cancelled());
}

TEST(ScanProgressWindow, CancelButtonEscapeAndTheFramesCloseButtonAllOnlyAskToStop)
{
    for (const char* how : { "button", "escape", "close" }) {
        SCOPED_TRACE(how);
        // The third argument allows cancelling; it brings the Cancel button and the frame's close
        // button, both absent in the test above.
        TParseWaitProgress progress(QString(), QString(), true);
        progress.Open(100);
        // Valid from Open to Close, so the loop uses window and cancel only before
        // progress.Close().
        TfrmParseWait* window = progress.Window();
        EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
        auto* cancel = window->findChild<QPushButton*>("btnCancel");
        ASSERT_TRUE(cancel->isVisibleTo(window));
        EXPECT_EQ(cancel->text(), "Cancel");
        EXPECT_FALSE(progress.Cancelled());
        if (std::string(how) == "button")
            cancel->click();
        else if (std::string(how) == "escape")
            window->reject();
        else
            window->close(); // as from the frame: the window stays until the work ends
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(progress.Cancelled());
        progress.Close();
        EXPECT_TRUE(progress.Cancelled()) << "the answer outlives the window";
    }
}

TEST(ScanProgressWindow, IsShownDuringTheScanAndGoneAfterItAlsoOnError)
{
    TTempDir dir;
    TMailBuilder mail;
    for (int i = 0; i < 1000; ++i)
        mail.Add({ { "Subject", "s" } }, "body\r\n");
    // 1000 small messages, one index entry for each, so the count below shows that the scan ran to
    // its end.
    const std::string path = dir.Write("Inbox", mail.Text());

    TParseWaitProgress progress;
    EXPECT_EQ(TEmailParser(&progress).ParseFile(path).size(), 1000u);
    EXPECT_EQ(progress.Window(), nullptr);

    // The missing file makes ParseFile throw.
    EXPECT_THROW(TEmailParser(&progress).ParseFile((dir.Path() / "missing").string()), std::exception);
    EXPECT_EQ(progress.Window(), nullptr);
    // A null Window() shows only that the pointer was dropped; this list also holds hidden
    // windows, so one that was never destroyed would be found.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TfrmParseWait*>(w)) << "a scan progress window was left behind";
}

} // namespace quillmend
