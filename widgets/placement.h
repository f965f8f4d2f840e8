#pragma once

class QWidget;

namespace quillmend {

// Centres a window over the application's main window (the visible top-level main window) and
// keeps it above that window; centres it over the screen when there is none yet. Call it when
// the window is about to show (from its showEvent), once its frame exists.
void CentreOverMainWindow(QWidget* window);

} // namespace quillmend
