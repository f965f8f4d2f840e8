#pragma once

#include "platform/progress.h"

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class TProgressDialog;
}

namespace quillmend {

// The small window that shows how far a long job has come, framed and titled like any dialog
// and centred over the main window. It is the window's side of IProgress: a job opens it (it
// shows), steps it and closes it (it hides). Each job gives it a caption and label of its own;
// empty ones keep the scan's. A job that can stop halfway asks for a Cancel button: pressing it
// (or Escape, or the frame's close button) only records the wish, which the job reads through
// Cancelled() at its next safe place.
class TProgressDialog : public QDialog, public IProgress {
    Q_OBJECT
public:
    explicit TProgressDialog(const QString& Caption = {}, const QString& Label = {}, bool Cancellable = false);
    ~TProgressDialog() override;

    // The job starts: the bar runs from 0 to total, the label is this window's own (the job's
    // is not shown), and an earlier cancel is forgotten.
    void Open(const std::string& label, int64_t total) override;
    void Step(int64_t done) override;
    // What the job does now, in place of the label.
    void Label(const std::string& text) override;
    // True from the moment the user pressed Cancel, also after the window closed.
    bool Cancelled() override { return FCancelled; }
    // The job ended: the window hides.
    void Close() noexcept override;
    void ProcessMessages() override;

    int Position() const;
    int Maximum() const;

public slots:
    // Escape and the frame's close button: a cancel when the job can stop, else nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void Cancel();

    std::unique_ptr<Ui::TProgressDialog> ui;
    QString FLabel; // the label the window opens with
    bool FCancellable;
    bool FCancelled = false;
    bool FFinished = false;
};

} // namespace quillmend
