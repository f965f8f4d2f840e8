#include "widgets/placement.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace quillmend {

void CentreOverMainWindow(QWidget* window)
{
    QWidget* mainWindow = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != window && top->isVisible() && qobject_cast<QMainWindow*>(top)) {
            mainWindow = top;
            break;
        }
    }
    QRect area;
    if (mainWindow) {
        area = mainWindow->frameGeometry();
        // The window manager then keeps the window above the main window, as a dialog of it.
        if (window->windowHandle() && mainWindow->windowHandle())
            window->windowHandle()->setTransientParent(mainWindow->windowHandle());
    }
    if (area.isNull() && window->screen())
        area = window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

} // namespace quillmend
