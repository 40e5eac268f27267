#include "gui/ui/notice_box.h"

#include "gui/ui/colours.h"
#include "gui/ui/twips.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

namespace gui::ui {

QColor toneColour(Tone tone)
{
    switch (tone) {
    case Tone::Error:
        return paletteColour(12);
    case Tone::Question:
        return paletteColour(2);
    case Tone::Hint:
        return paletteColour(5);
    case Tone::Info:
        return paletteColour(1);
    }
    return paletteColour(0);
}

NoticeBox::NoticeBox(const QString &name, Tone tone, QWidget *parent) : QLabel(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMargin(2);
    setBackColour(this, Qt::white);
    setTone(tone);
    hide();
}

void NoticeBox::setTone(Tone tone)
{
    setTextColour(this, toneColour(tone));
}

void NoticeBox::showAt(const QString &text, int left, int top, int height)
{
    if (height > 0)
        setFixedHeight(toPixels(height));
    moveTwips(this, left, top);
    showText(text);
}

void NoticeBox::showText(const QString &text)
{
    setText(text);
    growToText();
    keepInsideWindow();
    show();
    raise();
}

void NoticeBox::setGivesWayToWork(bool gives)
{
    m_givesWayToWork = gives;
}

void NoticeBox::growToText()
{
    if (!wordWrap())
        return;
    // A box laid out for a shorter text, or for another font's line height, grows downward
    // until its last line shows whole.
    const int needed = heightForWidth(width());
    if (needed <= height())
        return;
    if (minimumHeight() == maximumHeight())
        setFixedHeight(needed);
    else
        resize(width(), needed);
}

void NoticeBox::keepInsideWindow()
{
    const QWidget *window = parentWidget();
    if (!window)
        return;
    // Right and bottom edges first, so that a box larger than its window keeps its start in view.
    const int left = std::max(0, std::min(x(), window->width() - width()));
    const int top = std::max(0, std::min(y(), window->height() - height()));
    if (left != x() || top != y())
        move(left, top);
}

void NoticeBox::mousePressEvent(QMouseEvent *event)
{
    hide();
    QLabel::mousePressEvent(event);
}

void NoticeBox::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (m_givesWayToWork && !m_watching) {
        qApp->installEventFilter(this);
        m_watching = true;
    }
}

void NoticeBox::hideEvent(QHideEvent *event)
{
    if (m_watching) {
        qApp->removeEventFilter(this);
        m_watching = false;
    }
    QLabel::hideEvent(event);
}

bool NoticeBox::covers(const QWidget *control) const
{
    const QWidget *parent = parentWidget();
    const QWidget *top = window();
    if (!parent || control == this || control->window() != top)
        return false;
    // Places are compared in the window's coordinates: the box may stand in a part of the window
    // (a client area under a menu bar) that does not hold the control, and a key no control
    // takes goes on to the window itself.
    const QRect box(mapTo(top, QPoint(0, 0)), size());
    // The control or one of its parents (a list for its scroll bar or viewport) lies under the
    // box; the box's parent and the window do not count.
    for (const QWidget *w = control; w && w != parent && w != top; w = w->parentWidget()) {
        if (QRect(w->mapTo(top, QPoint(0, 0)), w->size()).intersects(box))
            return true;
    }
    return false;
}

bool NoticeBox::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        if (auto *control = qobject_cast<QWidget *>(watched);
            control && isVisible() && covers(control))
            hide();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(watched, event);
}

void showMessage(QLabel *label, const QString &text, Tone tone)
{
    setTextColour(label, toneColour(tone));
    label->setText(text);
    label->show();
    label->raise();
}

}  // namespace gui::ui
