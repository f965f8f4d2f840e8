#include "widgets/busydialog.h"

#include "ui_busydialog.h"
#include "widgets/busyindicator.h"
#include "widgets/placement.h"

#include <QCloseEvent>

namespace quillmend {

TBusyDialog::TBusyDialog(QWidget* Parent)
    : QDialog(Parent)
    , ui(std::make_unique<Ui::TBusyDialog>())
{
    ui->setupUi(this);
    // A frame and title as every dialog has, but no close button: the search cannot stop halfway.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(504, 103);
    FIndicator = std::make_unique<TBusyIndicator>(ui->pbwait);
    FIndicator->Start();
}

TBusyDialog::~TBusyDialog() = default;

QProgressBar* TBusyDialog::Bar() const
{
    return ui->pbwait;
}

void TBusyDialog::showEvent(QShowEvent* Event)
{
    CentreOverMainWindow(this);
    QDialog::showEvent(Event);
}

void TBusyDialog::closeEvent(QCloseEvent* Event)
{
    FIndicator->Stop();
    QDialog::closeEvent(Event);
}

} // namespace quillmend
