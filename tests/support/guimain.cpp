// The main of every window test program: windows are made on Qt's offscreen platform (also when
// the test list is read at build time) and never reach a real display.
#include "platform/casetable.h"

#include <gtest/gtest.h>

#include <QApplication>

using namespace quillmend;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitLocaleUpperTable();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
