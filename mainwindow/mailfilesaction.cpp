#include "mainwindow/mailfilesaction.h"

#include "mailbox/batchresult.h"
#include "mailbox/emailrange.h"
#include "mainwindow/localtext.h"
#include "mainwindow/messagelist.h"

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
        = FDialogs.NewProgress(QStringLiteral("Reading Mail Files"), QStringLiteral("Reading mail files ......"), true);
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
    const size_t files = Listed.Files.size();
    QString note = QStringLiteral("%1 messages of %2 mail files")
                       .arg(locale.toString(static_cast<qulonglong>(Listed.Listed.Emails->size())),
                           locale.toString(static_cast<qulonglong>(files)));
    if (Listed.Counts.Cancelled)
        note = QStringLiteral("Cancelled after %1 of %2 mail files: %3 messages listed")
                   .arg(locale.toString(static_cast<qulonglong>(Listed.Counts.Done)),
                       locale.toString(static_cast<qulonglong>(files)),
                       locale.toString(static_cast<qulonglong>(Listed.Listed.Emails->size())));
    else
        note += QStringLiteral(" loaded in %1 s").arg(locale.toString(Seconds, 'f', 2));
    if (Listed.Counts.Failed > 0)
        note += QStringLiteral("; %1 could not be read whole")
                    .arg(locale.toString(static_cast<qulonglong>(Listed.Counts.Failed)));
    return note;
}

QString TMailFilesAction::ProblemsText(const TFilesListed& Listed)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < Listed.Files.size(); ++i) {
        const TFileOutcome& file = Listed.Files[i];
        const std::string& path = file.Path;
        if (!file.Error.empty())
            lines.push_back(path + ": not read: " + file.Error);
        else if (!file.Problem.empty())
            lines.push_back(path + ": read in part, the messages before the error are listed: " + file.Problem);
        else if (!file.WithoutSeparator.empty())
            lines.push_back(path + ": no message listed: " + file.WithoutSeparator);
    }
    if (lines.empty())
        return {};
    return QStringLiteral("%1 of the %2 mail files could not be read whole; the messages of the others are listed.\n%3")
        .arg(QLocale().toString(static_cast<qulonglong>(lines.size())),
            QLocale().toString(static_cast<qulonglong>(Listed.Files.size())), LocalText(NamedInBox(lines)));
}

} // namespace quillmend
