#include "gui/ui/notice_box.h"

#include "gui/ui/colours.h"
#include "gui/ui/twips.h"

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
    show();
    raise();
}

void NoticeBox::mousePressEvent(QMouseEvent *event)
{
    hide();
    QLabel::mousePressEvent(event);
}

void showMessage(QLabel *label, const QString &text, Tone tone)
{
    setTextColour(label, toneColour(tone));
    label->setText(text);
    label->show();
    label->raise();
}

}  // namespace gui::ui
