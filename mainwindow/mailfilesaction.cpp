#include "mainwindow/mailfilesaction.h"

#include "mailbox/batchresult.h"
#include "mailbox/emailrange.h"
#include "mainwindow/localtext.h"
#include "mainwindow/messagelist.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace quillmend {

TMailFilesAction::TMailFilesAction(IDialogs& Dialogs, TMessageList& List)
    : FDialogs(Dialogs)
    , FList(List)
{
}

TFilesListed TMailFilesAction::Run(
    const std::vector<std::string>& Paths, const TMessageFilter& Filter, const std::function<void()>& Shown) const
{
    const std::unique_ptr<IProgress> progress
        = FDialogs.NewProgress(QCoreApplication::translate("quillmend::TMailFilesAction", "Reading Mail Files"),
            QCoreApplication::translate("quillmend::TMailFilesAction", "Reading mail files ......"), true);
    return ListMailFiles(Paths, progress.get(), [&](const TListedSource& SoFar, size_t First, size_t Count) {
        if (FList.Model()->Emails() != SoFar.Emails)
            FList.Show(SoFar);
        else
            FList.Model()->SetParts(SoFar.Parts);
        if (!Filter.Keyword)
            for (size_t num = First; num < First + Count; ++num)
                if (!Filter.DeletedOnly || MarkedDeleted((*SoFar.Emails)[num]))
                    FList.Add(num);
        FList.ShowPending();
        if (Shown)
            Shown();
    });
}

QString TMailFilesAction::Note(const TFilesListed& Listed, double Seconds)
{
    const QLocale locale;
    const int messages = static_cast<int>(Listed.Listed.Emails->size());
    const int fileCount = static_cast<int>(Listed.Files.size());
    const QString files
        = QCoreApplication::translate("quillmend::TMailFilesAction", "%Ln mail files", nullptr, fileCount);
    const QString failed = locale.toString(static_cast<qulonglong>(Listed.Counts.Failed));
    // %n is the number of messages; the mail files are said by "%Ln mail files" above.
    if (Listed.Counts.Cancelled) {
        const QString done = locale.toString(static_cast<qulonglong>(Listed.Counts.Done));
        return Listed.Counts.Failed > 0
            ? QCoreApplication::translate("quillmend::TMailFilesAction",
                "Cancelled after %1 of %2: %Ln messages listed; %3 could not be read whole",
                "%2: \"3 mail files\"; %3: how many of the mail files", messages)
                  .arg(done, files, failed)
            : QCoreApplication::translate("quillmend::TMailFilesAction",
                "Cancelled after %1 of %2: %Ln messages listed", "%2: \"3 mail files\"", messages)
                  .arg(done, files);
    }
    const QString seconds = locale.toString(Seconds, 'f', 2);
    return Listed.Counts.Failed > 0 ? QCoreApplication::translate("quillmend::TMailFilesAction",
               "%Ln messages of %1 loaded in %2 s; %3 could not be read whole",
               "%1: \"3 mail files\"; %3: how many of the mail files", messages)
                                          .arg(files, seconds, failed)
                                    : QCoreApplication::translate("quillmend::TMailFilesAction",
                                        "%Ln messages of %1 loaded in %2 s", "%1: \"3 mail files\"", messages)
                                          .arg(files, seconds);
}

QString TMailFilesAction::ProblemsText(const TFilesListed& Listed)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < Listed.Files.size(); ++i) {
        const TFileOutcome& file = Listed.Files[i];
        const std::string& path = file.Path;
        // "%1" the mail file, "%2" what the core says about it (English, as the core writes it).
        const auto line = [&path](const char* Text, const std::string& Said) {
            return QCoreApplication::translate("quillmend::TMailFilesAction", Text)
                .arg(LocalText(path), LocalText(Said))
                .toLocal8Bit()
                .toStdString();
        };
        if (!file.Error.empty())
            lines.push_back(line(QT_TRANSLATE_NOOP("quillmend::TMailFilesAction", "%1: not read: %2"), file.Error));
        else if (!file.Problem.empty())
            lines.push_back(line(QT_TRANSLATE_NOOP("quillmend::TMailFilesAction",
                                     "%1: read in part, the messages before the error are listed: %2"),
                file.Problem));
        else if (!file.WithoutSeparator.empty())
            lines.push_back(line(
                QT_TRANSLATE_NOOP("quillmend::TMailFilesAction", "%1: no message listed: %2"), file.WithoutSeparator));
    }
    if (lines.empty())
        return {};
    const int notWhole = static_cast<int>(lines.size());
    return QCoreApplication::translate("quillmend::TMailFilesAction",
        "%Ln of the %1 mail files could not be read whole; the messages of the others are listed.\n%2",
        "%1: how many mail files were listed; %2: one line for each file not read whole", notWhole)
        .arg(QLocale().toString(static_cast<qulonglong>(Listed.Files.size())), LocalText(NamedInBox(lines)));
}

} // namespace quillmend
