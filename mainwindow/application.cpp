#include "mainwindow/application.h"

#include "mainwindow/qtdialogs.h"
#include "platform/heap.h"
#include "platform/messagecatalog.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>
#include <exception>

#ifndef QUILLMEND_WINDOW_LOCALE_FOLDER
#define QUILLMEND_WINDOW_LOCALE_FOLDER "../../share/locale"
#endif

namespace quillmend {

namespace {

// The text of the exception being handled; error texts carry file paths as bytes.
QString CurrentExceptionText()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return TApplication::tr("An unexpected error occurred.");
    }
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , FQtDialogs(std::make_unique<TQtDialogs>())
    , FDialogs(FQtDialogs.get())
    , FCatalogFolder(QFile::encodeName(applicationDirPath()).toStdString() + "/" QUILLMEND_WINDOW_LOCALE_FOLDER)
{
    // A hundred thousand listed messages: the sorts' and listings' temporaries must not stay.
    KeepHeapSmall();
}

TApplication::~TApplication() = default;

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException();
        return false;
    }
}

bool TApplication::LoadTranslations(const QLocale& Locale)
{
    for (std::unique_ptr<QTranslator>* translator : { &FTranslator, &FQtTranslator }) {
        if (*translator)
            removeTranslator(translator->get());
        translator->reset();
    }
    // English until a translation is found; the core's texts then follow its language.
    FLanguage.clear();
    OpenMessageCatalogIn(kMessageDomain, FCatalogFolder, std::string());
    // Embedded in the program (translations/, built by lrelease); load() tries each of the
    // locale's languages in the user's order, "de_AT" falling back to "de".
    auto own = std::make_unique<QTranslator>();
    if (!own->load(Locale, QStringLiteral("quillmend"), QStringLiteral("_"), QStringLiteral(":/i18n"))
        || own->language().startsWith(u"en")) {
        // English, the sources' own language, or none of ours fits: the English file holds only
        // the plural forms ("1 message", "2 messages"); Qt's own texts stay as they are.
        if (own->load(QStringLiteral(":/i18n/quillmend_en.qm"))) {
            installTranslator(own.get());
            FTranslator = std::move(own);
        }
        return false;
    }
    installTranslator(own.get());
    FLanguage = QLocale::languageToCode(QLocale(own->language()).language());
    OpenMessageCatalogIn(kMessageDomain, FCatalogFolder, FLanguage.toStdString());
    FTranslator = std::move(own);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(Locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(qt.get());
        FQtTranslator = std::move(qt);
    }
    return true;
}

void TApplication::SetDialogs(IDialogs* Dialogs)
{
    FDialogs = Dialogs ? Dialogs : FQtDialogs.get();
}

void TApplication::ShowException() noexcept
{
    try {
        FDialogs->ShowError(activeWindow(), applicationDisplayName(), CurrentExceptionText());
    } catch (...) {
        // The error box itself failed (out of memory): nothing is left to tell the user with.
    }
}

void ShowApplicationException() noexcept
{
    if (auto* app = qobject_cast<TApplication*>(QCoreApplication::instance()))
        app->ShowException();
    else
        qCritical("%s", qPrintable(CurrentExceptionText()));
}

} // namespace quillmend
