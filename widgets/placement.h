#pragma once

class QWidget;

namespace quillmend {


// Centres a window over the application's main window (the visible top-level main window), or
// over the screen when there is none yet.
void CentreOverMainWindow(QWidget* window);

} // namespace quillmend
