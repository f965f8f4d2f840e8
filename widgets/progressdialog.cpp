#include "widgets/progressdialog.h"

#include "ui_progressdialog.h"
#include "widgets/placement.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace quillmend {

TProgressDialog::TProgressDialog(const QString& Caption, const QString& Label, bool Cancellable)
    : QDialog(nullptr)
    , ui(std::make_unique<Ui::TProgressDialog>())
    , FCancellable(Cancellable)
{
    ui->setupUi(this);
    if (!Caption.isEmpty())
        setWindowTitle(Caption);
    FLabel = Label.isEmpty() ? ui->lblActivity->text() : Label;
    ui->lblActivity->setText(FLabel);
    // A frame and title as every dialog has; a close button only where closing cancels.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (FCancellable)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    ui->btnCancel->setVisible(FCancellable);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TProgressDialog::Cancel);
    setFixedSize(504, 122);
    ui->pbwait->setRange(0, 0);
    ui->pbwait->setValue(0);
}

TProgressDialog::~TProgressDialog() = default;

void TProgressDialog::Open(const std::string&, int64_t total)
{
    FCancelled = false;
    FFinished = false;
    ui->btnCancel->setEnabled(true);
    ui->lblActivity->setText(FLabel);
    ui->pbwait->setRange(0, static_cast<int>(total));
    ui->pbwait->setValue(0);
    show();
}

void TProgressDialog::Step(int64_t done)
{
    ui->pbwait->setValue(static_cast<int>(done));
    QCoreApplication::processEvents();
}

void TProgressDialog::Label(const std::string& text)
{
    // A long folder name gives way in the middle: what the job is on starts the line, the counts
    // and the time left end it. The whole text is in the tooltip.
    const QString whole = QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
    ui->lblActivity->setText(
        ui->lblActivity->fontMetrics().elidedText(whole, Qt::ElideMiddle, ui->lblActivity->width()));
    ui->lblActivity->setToolTip(whole);
}

void TProgressDialog::Close() noexcept
{
    FFinished = true;
    // Hidden, not closed: QDialog answers a close with reject(), which here only cancels.
    hide();
}

void TProgressDialog::ProcessMessages()
{
    QCoreApplication::processEvents();
}

int TProgressDialog::Position() const
{
    return ui->pbwait->value();
}

int TProgressDialog::Maximum() const
{
    return ui->pbwait->maximum();
}

void TProgressDialog::Cancel()
{
    if (!FCancellable || FCancelled)
        return;
    FCancelled = true;
    ui->btnCancel->setEnabled(false);
    ui->lblActivity->setText(tr("Cancelling ......"));
}

void TProgressDialog::reject()
{
    Cancel();
}

void TProgressDialog::showEvent(QShowEvent* Event)
{
    CentreOverMainWindow(this);
    QDialog::showEvent(Event);
}

void TProgressDialog::closeEvent(QCloseEvent* Event)
{
    // The window goes when the job ends; a close before that (from the frame) is a request to
    // stop the job.
    if (!FFinished) {
        Cancel();
        Event->ignore();
        return;
    }
    QDialog::closeEvent(Event);
}

} // namespace quillmend
