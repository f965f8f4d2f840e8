#pragma once

#include <QDialog>
#include <memory>

class QProgressBar;

namespace Ui {
class TBusyDialog;
}

namespace quillmend {

class TBusyIndicator;

// The busy window shown while the drives are searched: a label and a bar that keeps filling and
// starting over (TBusyIndicator), from creation until the window closes.
class TBusyDialog : public QDialog {
    Q_OBJECT
public:
    explicit TBusyDialog(QWidget* Parent = nullptr);
    ~TBusyDialog() override;

    QProgressBar* Bar() const;
    // The bar's mover; stopped once the window was closed.
    const TBusyIndicator& Indicator() const { return *FIndicator; }

public slots:
    // Escape does not close it: the search cannot stop halfway.
    void reject() override { }

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    std::unique_ptr<Ui::TBusyDialog> ui;
    std::unique_ptr<TBusyIndicator> FIndicator;
};

} // namespace quillmend
