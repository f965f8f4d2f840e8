/*
 * Checks the please-wait dialog through its real widgets and a running Qt event loop. The bar is
 * moved by the dialog's indicator, which already runs after construction, so the tests pump events
 * with PumpUntil to see it advance. They also cover that a reject leaves the dialog open, where it
 * appears, and that closing it ends the movement.
 */
#include "widgets/busydialog.h"

#include "widgets/busyindicator.h"

#include "pumpuntil.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <gtest/gtest.h>

namespace quillmend {

TEST(BusyDialog, HasItsLayoutAndStartsItsBarAtCreation)
{
    TBusyDialog form;
    // Framed and titled like any dialog, but nothing to close it with: the search cannot stop.
    EXPECT_FALSE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form.size(), QSize(504, 103));
    EXPECT_EQ(form.windowTitle(), "Please Wait.....");
    const auto* label = form.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Please Wait ......");
    EXPECT_EQ(label->pos(), QPoint(16, 24));
    QProgressBar* bar = form.findChild<QProgressBar*>("pbwait");
    ASSERT_EQ(bar, form.Bar());
    EXPECT_EQ(bar->geometry(), QRect(16, 48, 465, 17));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(form.Indicator().Running());
    EXPECT_TRUE(PumpUntil([&] { return bar->value() > 0; }));
    // Escape does nothing: the search cannot stop halfway.
    form.show();
    // QDialog calls reject() for the Escape key, so this stands for the key press.
    form.reject();
    EXPECT_TRUE(form.isVisible());
}

TEST(BusyDialog, ShowsCentredOverTheMainWindow)
{
    QMainWindow main;
    main.setGeometry(100, 80, 900, 600);
    main.show();
    TBusyDialog form;
    form.show();
    // The two centres may differ by 2 pixels in all, which leaves room for rounding when sizes are
    // odd.
    EXPECT_LE((form.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
}

TEST(BusyDialog, ClosingStopsTheBar)
{
    TBusyDialog form;
    form.show();
    ASSERT_TRUE(PumpUntil([&] { return form.Bar()->value() > 0; }));
    form.close();
    EXPECT_FALSE(form.Indicator().Running());
    const int valueAtClose = form.Bar()->value();
    // The condition is never true, so this just processes events for two intervals, enough for a
    // step that is still due to show itself.
    PumpUntil([] { return false; }, 2 * TBusyIndicator::DefaultInterval);
    EXPECT_EQ(form.Bar()->value(), valueAtClose) << "the bar moved after the window closed";
}

} // namespace quillmend
