// The window tests need the application object before any widget exists, and the same start-up
// as the program: title, locale, upper-casing table.

#include "mainwindow/application.h"
#include "platform/casetable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

using namespace quillmend;

int main(int argc, char** argv)
{
    // No test may ever need a display, also when the test list is read without the test's
    // environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Dates are shown in the user's zone and locale: the tests' own are UTC and the C locale.
    qputenv("TZ", "UTC");
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    // The test program is not where the window program is: the build tree's catalogs.
    app.SetCatalogFolder(QUILLMEND_LOCALE_FOLDER);
    QLocale::setDefault(QLocale::c());
    TApplication::setApplicationName(QStringLiteral("Quillmend"));
    InitLocaleUpperTable();
    // The window keeps its layout in the application's settings: here in a folder of the run's
    // own, never in the user's.
    const QTemporaryDir settingsFolder;
    TApplication::setOrganizationName(QStringLiteral("QuillmendTests"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    return RUN_ALL_TESTS();
}
