#pragma once

#include <QLabel>

namespace quillmend {

// A one-line label that never asks its layout for the width of its text: a text longer than the
// room it gets ends in "…", and the whole text is its tooltip. A status bar built of these keeps
// the window's width whatever it says.
class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget* Parent = nullptr);

    // The whole text: shown when it fits, elided otherwise, and the tooltip when elided.
    void SetFullText(const QString& Text);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void UpdateToolTip();
};

} // namespace quillmend
