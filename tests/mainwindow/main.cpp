// The window tests need the application object before any widget exists, and the same start-up
// as the program: title, locale, upper-casing table.

#include "mainwindow/application.h"
#include "platform/ansi.h"

#include <gtest/gtest.h>

using namespace quillmend;

int main(int argc, char** argv)
{
    // No test may ever need a display, also when the test list is read without the test's
    // environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Quillmend"));
    InitAnsiUpperTable();
    return RUN_ALL_TESTS();
}
