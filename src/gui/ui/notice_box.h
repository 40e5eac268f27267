#pragma once

// The small boxes in which the windows tell the user something: a hint about the control under
// the pointer, an error, a question, progress. Shown in place with a tone colour and hidden
// again by the window's timer or by a click on the box. Nothing in the program raises a dialog.

#include <QLabel>

namespace gui::ui {

enum class Tone
{
    Error,     // red
    Question,  // green
    Hint,      // purple
    Info,      // blue
};

QColor toneColour(Tone tone);

class NoticeBox final : public QLabel
{
    Q_OBJECT
public:
    // A hidden box named `name` (the window's name for it, e.g. "Text5").
    NoticeBox(const QString &name, Tone tone, QWidget *parent);

    void setTone(Tone tone);

    // Shows `text` at left, top (twips); a height of 0 keeps the box's height.
    void showAt(const QString &text, int left, int top, int height = 0);

    // Shows `text` where the box stands.
    void showText(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// Shows `text` in a message label in the tone's colour.
void showMessage(QLabel *label, const QString &text, Tone tone = Tone::Error);

}  // namespace gui::ui
