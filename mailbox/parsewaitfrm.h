#pragma once

#include "mailbox/emailparser.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmParseWait;
}

// The small borderless window that shows how far a scan has come.
class TfrmParseWait : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParseWait(int max);
    ~TfrmParseWait() override;

    void SetProgress(int position);
    int Position() const;
    int Maximum() const;

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmParseWait> ui;
    int FMax;
};

// Shows the scan progress window while a scan runs and lets Qt process its events.
class TParseWaitProgress : public IScanProgress {
public:
    TParseWaitProgress();
    ~TParseWaitProgress() override;

    void Open(int max) override;
    void SetProgress(int position) override;
    void Close() noexcept override;
    void ProcessMessages() override;

    // The window while a scan runs, else null.
    TfrmParseWait* Window() const { return FWindow.get(); }

private:
    std::unique_ptr<TfrmParseWait> FWindow;
};
