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

    // Shows `text` where the box stands. A box too low for its text grows downward, and a box
    // that would stand past an edge of its window is moved inside it, so that nothing of what it
    // says is cut off.
    void showText(const QString &text);

    // Hint and instruction boxes stand over other controls. Such a box gives way to the user's
    // work: it hides itself as soon as the user presses a mouse button, turns the wheel or types
    // on a control it covers (a list's scroll bar counts as the list). Message boxes stay their
    // time.
    void setGivesWayToWork(bool gives);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool covers(const QWidget *control) const;
    void growToText();
    void keepInsideWindow();

    bool m_givesWayToWork = false;
    bool m_watching = false;
};

// Shows `text` in a message label in the tone's colour.
void showMessage(QLabel *label, const QString &text, Tone tone = Tone::Error);

}  // namespace gui::ui
