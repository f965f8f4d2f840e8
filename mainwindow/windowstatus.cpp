/*
 * Builds the labels of a status bar and fills them with the texts and counts its callers pass in.
 * The labels hold the only state: each Show call replaces one label's text, in whatever order the
 * calls come, and Text reads the labels back. The warning, the stale mark and the carve text leave
 * the bar while empty, but the note stays, as the one label that stretches over the spare width.
 */
#include "mainwindow/windowstatus.h"

#include "widgets/elidedlabel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QStringList>

namespace quillmend {

TWindowStatus::TWindowStatus(QStatusBar* Bar)
    : FWarning(new TElidedLabel(Bar))
    , FStale(new TElidedLabel(Bar))
    , FNote(new TElidedLabel(Bar))
    , FCarveInfo(new TElidedLabel(Bar))
    , FCounts(new QLabel(Bar))
{
    FWarning->setObjectName(QStringLiteral("lblStatusWarning"));
    FWarning->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    FStale->setObjectName(QStringLiteral("lblStatusStale"));
    FStale->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    FNote->setObjectName(QStringLiteral("lblStatusNote"));
    FCarveInfo->setObjectName(QStringLiteral("lblStatusCarve"));
    FCounts->setObjectName(QStringLiteral("lblStatusCounts"));
    Bar->addWidget(FWarning);
    Bar->addWidget(FStale);
    Bar->addWidget(FNote, 1);
    Bar->addWidget(FCarveInfo);
    // A permanent widget sits at the right and is not covered by the bar's temporary messages.
    Bar->addPermanentWidget(FCounts);
    Bar->setSizeGripEnabled(true);
    ShowOrHide(FWarning, {});
    ShowOrHide(FStale, {});
    ShowOrHide(FCarveInfo, {});
}

void TWindowStatus::ShowCounts(int Listed, size_t InFile, int Checked, size_t Deleted, size_t Files)
{
    // One file: its count says "in file"; several: how many files, with the plural form for it.
    const QLocale locale;
    const int files = static_cast<int>(Files);
    // Zero files take the plural text too. translate fills %Ln from the file count and leaves %1
    // to %4 for arg below.
    const QString counts = Files == 1
        ? QCoreApplication::translate("quillmend::TWindowStatus", "%1 listed / %2 in file / %3 checked / %4 deleted",
            "the status bar's counts of messages")
        : QCoreApplication::translate("quillmend::TWindowStatus",
            "%1 listed / %2 in %Ln files / %3 checked / %4 deleted", "the status bar's counts of messages", files);
    FCounts->setText(counts.arg(locale.toString(Listed), locale.toString(static_cast<qulonglong>(InFile)),
        locale.toString(Checked), locale.toString(static_cast<qulonglong>(Deleted))));
}

void TWindowStatus::ShowNote(const QString& Text)
{
    FNote->SetFullText(Text);
}

void TWindowStatus::ShowCarveInfo(const QString& Text)
{
    ShowOrHide(FCarveInfo, Text);
}

void TWindowStatus::ShowWarning(const QString& Text)
{
    ShowOrHide(FWarning, Text);
}

void TWindowStatus::ShowStale(const QString& Text)
{
    ShowOrHide(FStale, Text);
}

void TWindowStatus::ShowOrHide(TElidedLabel* Label, const QString& Text)
{
    Label->SetFullText(Text);
    // Decided by the text passed in, not by what the label shows once shortened.
    Label->setVisible(!Text.isEmpty());
}

QString TWindowStatus::Text() const
{
    QStringList parts;
    // An empty mark or note brings no separator: note "A" and counts "B" give "A | B". The warning
    // and carve text are left out.
    for (const QLabel* label : { FStale, FNote })
        if (!label->text().isEmpty())
            parts << label->text();
    parts << FCounts->text();
    return parts.join(QStringLiteral(" | "));
}

} // namespace quillmend
