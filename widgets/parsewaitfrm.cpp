/*
 * Shows the progress of work that runs on the window's own thread, so the window repaints and
 * takes clicks only when SetProgress or ProcessMessages pumps Qt's events. A cancel merely sets a
 * flag, which the work has to poll through Cancelled. Open builds a fresh window for a job, and
 * Close saves that window's flag before destroying it, so the answer outlives the window.
 */
#include "widgets/parsewaitfrm.h"

#include "ui_parsewaitfrm.h"
#include "widgets/placement.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace quillmend {

TfrmParseWait::TfrmParseWait(int max, const QString& Caption, const QString& Label, bool Cancellable)
    : QDialog(nullptr)
    , ui(std::make_unique<Ui::TfrmParseWait>())
    , FMax(max)
    , FCancellable(Cancellable)
{
    ui->setupUi(this);
    if (!Caption.isEmpty())
        setWindowTitle(Caption);
    if (!Label.isEmpty())
        ui->Label1->setText(Label);
    // A frame and title as every dialog has; a close button only where closing cancels.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (FCancellable)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    ui->btnCancel->setVisible(FCancellable);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TfrmParseWait::Cancel);
    setFixedSize(504, 122);
    FormCreate();
}

TfrmParseWait::~TfrmParseWait() = default;

void TfrmParseWait::FormCreate()
{
    // With FMax 0 both ends of the range are 0, and the bar shows a busy indicator instead of a
    // share done.
    ui->pbwait->setMaximum(FMax);
    ui->pbwait->setMinimum(0);
    ui->pbwait->setValue(0);
}

void TfrmParseWait::SetProgress(int position)
{
    ui->pbwait->setValue(position);
    // Handlers run inside this call, so a cancel may be recorded, or other slots run, before the
    // work continues.
    QCoreApplication::processEvents();
}

int TfrmParseWait::Position() const
{
    return ui->pbwait->value();
}
int TfrmParseWait::Maximum() const
{
    return ui->pbwait->maximum();
}

void TfrmParseWait::Cancel()
{
    if (!FCancellable || FCancelled)
        return;
    FCancelled = true;
    ui->btnCancel->setEnabled(false);
    ui->Label1->setText(QStringLiteral("Cancelling ......"));
}

// QDialog's own reject would hide the window while the work still runs, so it is not called.
void TfrmParseWait::reject()
{
    Cancel();
}

void TfrmParseWait::showEvent(QShowEvent* Event)
{
    CentreOverMainWindow(this);
    QDialog::showEvent(Event);
}

void TfrmParseWait::Finish()
{
    FFinished = true;
    close();
}

void TfrmParseWait::SetLabel(const QString& text)
{
    ui->Label1->setText(text);
}

void TfrmParseWait::closeEvent(QCloseEvent* Event)
{
    // The window goes when the work ends; a close before that (from the frame) is a request to
    // stop the work.
    if (!FFinished) {
        Cancel();
        Event->ignore();
        return;
    }
    QDialog::closeEvent(Event);
}

TParseWaitProgress::TParseWaitProgress() = default;
TParseWaitProgress::TParseWaitProgress(const QString& Caption, const QString& Label, bool Cancellable)
    : FCaption(Caption)
    , FLabel(Label)
    , FCancellable(Cancellable)
{
}
TParseWaitProgress::~TParseWaitProgress() = default;

void TParseWaitProgress::Open(int max)
{
    // Clears the answer of an earlier job, so one object can serve several in turn.
    FCancelled = false;
    FWindow = std::make_unique<TfrmParseWait>(max, FCaption, FLabel, FCancellable);
    FWindow->show();
}

void TParseWaitProgress::Open(const std::string&, int64_t total)
{
    Open(static_cast<int>(total));
}

void TParseWaitProgress::Label(const std::string& text)
{
    if (FWindow)
        FWindow->SetLabel(QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size())));
}

void TParseWaitProgress::SetProgress(int position)
{
    if (FWindow)
        FWindow->SetProgress(position);
}

void TParseWaitProgress::Close() noexcept
{
    if (FWindow) {
        // Read before Finish: its close reaches QDialog::closeEvent, which calls reject and
        // through it Cancel, and that would mark completed work as cancelled.
        FCancelled = FCancelled || FWindow->Cancelled();
        FWindow->Finish();
        FWindow.reset();
    }
}

void TParseWaitProgress::ProcessMessages()
{
    QCoreApplication::processEvents();
}

bool TParseWaitProgress::Cancelled()
{
    // Once true, the answer holds until the next Open; without a window, the value saved by Close
    // is returned.
    if (FWindow)
        FCancelled = FCancelled || FWindow->Cancelled();
    return FCancelled;
}

} // namespace quillmend
