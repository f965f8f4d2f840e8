#pragma once

#include "platform/progress.h"

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class TfrmParseWait;
}

namespace quillmend {

// The small window that shows how far a scan has come, framed and titled like any dialog and
// centred over the main window. Other long work (the export) shows its progress in the same
// window with a caption and label of its own; empty ones keep the scan's. Work that can stop
// halfway asks for a Cancel button: pressing it (or closing the window) only records the wish,
// the work asks for it when it pumps messages.
class TfrmParseWait : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParseWait(int max, const QString& Caption = {}, const QString& Label = {}, bool Cancellable = false);
    ~TfrmParseWait() override;

    void SetProgress(int position);
    // What the work does now, in place of the label.
    void SetLabel(const QString& text);
    int Position() const;
    int Maximum() const;
    bool Cancelled() const { return FCancelled; }
    // Closes the window once the work has ended (any other close only asks to cancel).
    void Finish();

public slots:
    // Escape and the frame's close button: a cancel when the work can stop, else nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void FormCreate();
    void Cancel();

    std::unique_ptr<Ui::TfrmParseWait> ui;
    int FMax;
    bool FCancellable;
    bool FCancelled = false;
    bool FFinished = false;
};

// Shows the progress window while a scan (or an export) runs and lets Qt process its events.
// The window keeps its own caption and label: the job's label in Open is not shown, a Label
// later is.
class TParseWaitProgress : public IProgress {
public:
    TParseWaitProgress();
    // The window opens with this caption and label (see TfrmParseWait), with a Cancel button
    // when Cancellable.
    TParseWaitProgress(const QString& Caption, const QString& Label, bool Cancellable = false);
    ~TParseWaitProgress() override;

    void Open(int max);
    void SetProgress(int position);
    void Open(const std::string& label, int64_t total) override;
    void Step(int64_t done) override { SetProgress(static_cast<int>(done)); }
    void Label(const std::string& text) override;
    void Close() noexcept override;
    void ProcessMessages() override;
    // True from the moment the user pressed Cancel, also after the window closed.
    bool Cancelled() override;

    // The window between Open and Close, else null.
    TfrmParseWait* Window() const { return FWindow.get(); }

private:
    std::unique_ptr<TfrmParseWait> FWindow;
    QString FCaption;
    QString FLabel;
    bool FCancellable = false;
    bool FCancelled = false;
};

} // namespace quillmend
