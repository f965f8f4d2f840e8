/*
 * Runs the calling thread's pending Qt events, then returns.
 */
#include "widgets/qtpump.h"

#include <QCoreApplication>

namespace quillmend {

void TQtMessagePump::ProcessMessages()
{
    // User input is included, so handlers may re-enter the caller.
    QCoreApplication::processEvents();
}

} // namespace quillmend
