#pragma once

#include <QApplication>
#include <memory>
#include <string>

class QLocale;
class QTranslator;

namespace quillmend {

class IDialogs;
class TQtDialogs;

// The application object. It owns the standard error box: an exception that escapes an event
// handler is shown there, captioned with the application's title, and the program goes on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The last line of defence: Qt is not exception safe, so nothing may unwind out of here.
    bool notify(QObject* receiver, QEvent* event) override;

    // Where the standard error box is shown; null restores the Qt message box.
    void SetDialogs(IDialogs* Dialogs);
    // Call from within a catch block: shows the text of the exception being handled.
    void ShowException() noexcept;

    // The window's texts in Locale's language (the program passes QLocale::system()), with Qt's
    // own texts (standard buttons, file dialogs) from the system's Qt translations when they
    // are installed; English when Quillmend has no translation for that language (C included),
    // so a window never mixes two languages. Windows built afterwards show the new language:
    // the program calls this before it builds any, so setupUi's own retranslateUi does it.
    // True when a translation of Quillmend's was loaded.
    // The core's texts (errors, result boxes, progress labels) follow in the same language,
    // from the gettext catalogs in CatalogFolder().
    bool LoadTranslations(const QLocale& Locale);
    // The language of the translation loaded ("de"), empty for English: what else the window
    // shows in the user's language (the built-in guide) follows the translation, not the locale.
    const QString& Language() const { return FLanguage; }
    // Where the catalogs are (<folder>/<lang>/LC_MESSAGES/quillmend.mo): fixed relative to the
    // window program (libexec/quillmend/ -> share/locale/); tests point it at the build tree's.
    const std::string& CatalogFolder() const { return FCatalogFolder; }
    void SetCatalogFolder(const std::string& Folder) { FCatalogFolder = Folder; }

private:
    std::unique_ptr<TQtDialogs> FQtDialogs;
    IDialogs* FDialogs;
    std::unique_ptr<QTranslator> FTranslator; // Quillmend's own
    std::unique_ptr<QTranslator> FQtTranslator; // Qt's, for its standard buttons and dialogs
    std::string FCatalogFolder;
    QString FLanguage;
};

// Shows the exception being handled in the standard error box (from within a catch block).
void ShowApplicationException() noexcept;

// Runs an event handler so that no exception leaves it into Qt's signal machinery.
template <class THandler> void RunHandler(THandler&& Handler) noexcept
{
    try {
        Handler();
    } catch (...) {
        ShowApplicationException();
    }
}

} // namespace quillmend
