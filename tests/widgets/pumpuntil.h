#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <chrono>

namespace quillmend {

// Processes events until Done() holds or a generous deadline passes; returns Done().
template <typename TDone> bool PumpUntil(TDone Done, std::chrono::milliseconds Limit = std::chrono::seconds(10))
{
    QElapsedTimer clock;
    clock.start();
    while (!Done() && clock.elapsed() < Limit.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return Done();
}

} // namespace quillmend
