#pragma once

// Draws the results list's lines as usual and, on a line of the table of grades that carries a
// mark, the mark in the blank columns after its grade ("<  12 >"). The mark lives in the item's
// data, not in its text, so that what is saved, copied and printed stays the report.

#include "gui/results/fit_marks.h"

#include <QColor>
#include <QStyledItemDelegate>

namespace gui::results {

// The item data role that holds a line's FitMark as an int; no data, no mark.
inline constexpr int kFitMarkRole = Qt::UserRole + 1;

// The mark's word and colour, the same in the list, its legend and the statistics window.
QString markText(FitMark mark);
QColor markColour(FitMark mark);

// A mark drawn as a small framed word, centred in `box`, in `font` made smaller when the word
// would not fit.
void paintMark(QPainter &painter, const QRect &box, FitMark mark, QFont font);

class FitMarkDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

}  // namespace gui::results
