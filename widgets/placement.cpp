#include "widgets/placement.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace quillmend {

void CentreOverMainWindow(QWidget* window)
{
    QRect area;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != window && top->isVisible() && qobject_cast<QMainWindow*>(top)) {
            area = top->frameGeometry();
            break;
        }
    }
    if (area.isNull() && window->screen())
        area = window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

} // namespace quillmend
