#include "widgets/parsewaitfrm.h"

#include "ui_parsewaitfrm.h"
#include "widgets/placement.h"

#include <QCoreApplication>

namespace quillmend {

TfrmParseWait::TfrmParseWait(int max, const QString& Caption, const QString& Label)
    : QDialog(nullptr), ui(std::make_unique<Ui::TfrmParseWait>()), FMax(max)
{
    ui->setupUi(this);
    if (!Caption.isEmpty())
        setWindowTitle(Caption);
    if (!Label.isEmpty())
        ui->Label1->setText(Label);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(504, 122);
    FormCreate();
}

TfrmParseWait::~TfrmParseWait() = default;

void TfrmParseWait::FormCreate()
{
    ui->pbwait->setMaximum(FMax);
    ui->pbwait->setMinimum(0);
    ui->pbwait->setValue(0);
}

void TfrmParseWait::SetProgress(int position)
{
    ui->pbwait->setValue(position);
    QCoreApplication::processEvents();
}

int TfrmParseWait::Position() const { return ui->pbwait->value(); }
int TfrmParseWait::Maximum() const { return ui->pbwait->maximum(); }

TParseWaitProgress::TParseWaitProgress() = default;
TParseWaitProgress::TParseWaitProgress(const QString& Caption, const QString& Label)
    : FCaption(Caption), FLabel(Label)
{
}
TParseWaitProgress::~TParseWaitProgress() = default;

void TParseWaitProgress::Open(int max)
{
    FWindow = std::make_unique<TfrmParseWait>(max, FCaption, FLabel);
    CentreOverMainWindow(FWindow.get());
    FWindow->show();
}

void TParseWaitProgress::SetProgress(int position)
{
    if (FWindow)
        FWindow->SetProgress(position);
}

void TParseWaitProgress::Close() noexcept
{
    if (FWindow) {
        FWindow->close();
        FWindow.reset();
    }
}

void TParseWaitProgress::ProcessMessages() { QCoreApplication::processEvents(); }

} // namespace quillmend
