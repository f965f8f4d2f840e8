#pragma once

// What the benchmarks that drive the (offscreen) main window share: the application start-up,
// a dialogs stand-in that reports instead of asking, and showing a window.

#include "mainwindow/application.h"
#include "mainwindow/dialogs.h"
#include "platform/casetable.h"
#include "widgets/progressdialog.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <string>

namespace quillmend {

// Reports any box instead of showing it and answers the folder chooser with Folder: nobody
// sits at the keyboard.
class TBenchDialogs : public IDialogs {
public:
    QString GetOpenFileName(QWidget*, const TOpenFileDialog&) override { return {}; }
    void ShowError(QWidget*, const QString& Caption, const QString& Text) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(Caption), qPrintable(Text));
        Failed = true;
    }
    void ShowInformation(QWidget*, const QString&, const QString&) override { }
    void OpenUrl(const QUrl&) override { }
    std::string SelectFolder(const QString&, const std::string&, bool) override { return Folder; }
    QString GetSaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
    int ChooseItem(QWidget*, const QString&, const QString&, const QStringList&) override { return -1; }
    std::unique_ptr<IProgress> NewProgress(const QString& Caption, const QString& Label, bool Cancellable) override
    {
        return std::make_unique<TProgressDialog>(Caption, Label, Cancellable);
    }
    std::string Folder;
    bool Failed = false;
};

// The program's application object, on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise.
class TBenchApplication : public TApplication {
public:
    TBenchApplication(int& argc, char** argv)
        : TApplication(Offscreen(argc), argv)
    {
        setApplicationName(QStringLiteral("Quillmend"));
        InitLocaleUpperTable();
        // The window's remembered layout goes to a folder of the run's own, never the user's, so
        // every run starts from the default layout.
        setOrganizationName(QStringLiteral("QuillmendBench"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, FSettings.path());
    }

private:
    QTemporaryDir FSettings;

    // Runs before the base is constructed, which is when Qt picks the platform.
    static int& Offscreen(int& argc)
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }
};

// Shows a window and waits until it is on the (offscreen) screen, as the user would see it.
inline void ShowWindow(QWidget& window)
{
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
}

} // namespace quillmend
