/*
 * Gives each fit mark its word and colour and paints it as a tinted, centred word. The delegate
 * first draws the item as usual. It then reads kFitMarkRole and finds the run of spaces after the
 * first ">" in the line's text. It measures that run's pixel span with the item's font and paints
 * the mark there. A line with no mark data, no ">" or too narrow a gap is left as the style drew
 * it.
 */
#include "gui/results/fit_mark_delegate.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace gui::results {

// A value outside the two cases gets an empty word.
QString markText(FitMark mark)
{
    switch (mark) {
    case FitMark::TooFewPoints:
        return QStringLiteral("点不足");
    case FitMark::BestByAicc:
        return QStringLiteral("AICc");
    }
    return {};
}

QColor markColour(FitMark mark)
{
    switch (mark) {
    case FitMark::TooFewPoints:
        return QColor(192, 0, 0);
    case FitMark::BestByAicc:
        return QColor(0, 112, 0);
    }
    return Qt::black;
}

void paintMark(QPainter &painter, const QRect &box, FitMark mark, QFont font)
{
    const QString text = markText(mark);
    // The ratio of usable width (the box less 2 px) to the word's width. For example, a 40 px box
    // and a 76 px word give 0.5, so a 10-point font becomes 5 points. Dividing by at least 1
    // covers an empty word, and the size never drops below 1 point.
    const double fits =
        (box.width() - 2.0) / std::max(1, QFontMetrics(font).horizontalAdvance(text));
    if (fits < 1.0)
        font.setPointSizeF(std::max(1.0, font.pointSizeF() * fits));
    const QColor colour = markColour(mark);
    QColor fill = colour;
    fill.setAlpha(40);
    painter.save();
    // White goes down first, so the 40-alpha tint looks the same over any background the style
    // painted, such as a selection highlight.
    painter.fillRect(box, Qt::white);
    painter.fillRect(box, fill);
    painter.setPen(colour);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void FitMarkDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant mark = index.data(kFitMarkRole);
    if (!mark.isValid())
        return;
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString &text = item.text;
    // The blank columns between the grade's ">" and the Dev2 that follows it.
    const qsizetype close = text.indexOf(QLatin1Char('>'));
    if (close < 0)
        return;
    // next steps past every space after ">", so text.left(next) ends just before the text that
    // follows the blank run.
    qsizetype next = close + 1;
    while (next < text.size() && text[next] == QLatin1Char(' '))
        ++next;
    const QWidget *widget = item.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // Where the style puts the text: its item rectangle less the text margin on either side.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QFontMetrics metrics(item.font);
    const int left = textRect.left() + margin + metrics.horizontalAdvance(text.left(close + 1));
    const int right = textRect.left() + margin + metrics.horizontalAdvance(text.left(next));
    // A gap narrower than 8 pixels gets no mark.
    if (right - left < 8)
        return;
    // Inset from the gap: 1 px in from its left edge, 3 px narrower, and 1 px off the row's top
    // and bottom.
    const QRect box(left + 1, item.rect.top() + 1, right - left - 3, item.rect.height() - 2);
    paintMark(*painter, box, static_cast<FitMark>(mark.toInt()), item.font);
}

}  // namespace gui::results
