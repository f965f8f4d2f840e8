#include "widgets/qtpump.h"

#include <QCoreApplication>

void TQtMessagePump::ProcessMessages() { QCoreApplication::processEvents(); }
