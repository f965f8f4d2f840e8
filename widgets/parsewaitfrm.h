#pragma once

#include "mailbox/emailparser.h"

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class TfrmParseWait;
}

namespace quillmend {

// The small borderless window that shows how far a scan has come. Other long work (the export)
// shows its progress in the same window with a caption and label of its own; empty ones keep
// the scan's.
class TfrmParseWait : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParseWait(int max, const QString& Caption = {}, const QString& Label = {});
    ~TfrmParseWait() override;

    void SetProgress(int position);
    int Position() const;
    int Maximum() const;

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmParseWait> ui;
    int FMax;
};

// Shows the progress window while a scan (or an export) runs and lets Qt process its events.
class TParseWaitProgress : public IScanProgress {
public:
    TParseWaitProgress();
    // The window opens with this caption and label (see TfrmParseWait).
    TParseWaitProgress(const QString& Caption, const QString& Label);
    ~TParseWaitProgress() override;

    void Open(int max) override;
    void SetProgress(int position) override;
    void Close() noexcept override;
    void ProcessMessages() override;

    // The window between Open and Close, else null.
    TfrmParseWait* Window() const { return FWindow.get(); }

private:
    std::unique_ptr<TfrmParseWait> FWindow;
    QString FCaption;
    QString FLabel;
};

} // namespace quillmend
