#pragma once

#include <QToolButton>

namespace quillmend {

// A toolbar button with its glyph above a caption that wraps onto a second line when it does not
// fit the button's width (a tool button would cut it short with an ellipsis instead).
class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};

} // namespace quillmend
