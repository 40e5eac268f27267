/*
 * Reads properties off Qt widgets as text and compares them with what a scenario expects, giving
 * no outcome on a match and a Problem with the subject, the wanted value and the found value
 * otherwise. compareProperty picks a branch by property name. Helpers in the anonymous namespace
 * pull text, item counts, item texts and selections from the widget kinds they recognise, and
 * signal any other kind with an empty optional or a false ok flag. parseColour and showColour
 * translate between the scenario's colour spellings and QColor, sharing the 16-entry palette from
 * gui::ui.
 */
#include "control_properties.h"

#include "gui/ui/colours.h"
#include "gui/ui/twips.h"
#include "script_text.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace scenario {

namespace {

// Names accepted by isKnownProperty and listed in the message for an unknown property; they must
// stay in step with the branches of compareProperty, which turns any other name into a Problem.
const QStringList kProperties = {"text",   "caption", "visible", "enabled", "checked", "focused",
                                 "colour", "color",   "top",     "left",    "width",   "height",
                                 "font",   "count",   "item",    "selected"};

// The first matching cast wins, so order matters: a top-level QLabel reports its label text rather
// than its window title. Only widgets of none of these kinds fall back to a window's title, and
// other widgets give no value, which compareProperty turns into a Problem.
std::optional<QString> textOf(QWidget *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        return edit->toPlainText();
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        return edit->toPlainText();
    // An editable combo box is matched here, not as a QLineEdit, so the text in its edit field
    // comes through currentText.
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->currentText();
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return group->title();
    if (widget->isWindow())
        return widget->windowTitle();
    return std::nullopt;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Family, point size and an optional bold marker, e.g. a 10-point bold Sans gives "Sans 10 bold".
// QString::number drops a zero fraction, and a font sized in pixels reports a point size of -1.
QString showFont(const QFont &font)
{
    QString text = font.family() + ' ' + QString::number(font.pointSizeF());
    if (font.bold())
        text += QStringLiteral(" bold");
    return text;
}

// ok tells an empty list apart from a widget that has no items at all. For item views only the
// rows under the root index are counted, so children in a tree are left out.
int itemCount(QWidget *widget, bool &ok)
{
    ok = true;
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->count();
    if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model())
        return view->model()->rowCount(view->rootIndex());
    ok = false;
    return 0;
}

// Out-of-range or negative items give no value: the combo box checks bounds here, while a view's
// model returns an invalid index. A view item's text is the display data of its first column.
std::optional<QString> itemText(QWidget *widget, int item)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (item < 0 || item >= combo->count())
            return std::nullopt;
        return combo->itemText(item);
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()) {
        const QModelIndex index = view->model()->index(item, 0, view->rootIndex());
        if (!index.isValid())
            return std::nullopt;
        return index.data().toString();
    }
    return std::nullopt;
}

// The selected items: indexes joined by commas, or their texts when the scenario names texts.
std::optional<QString> selectedItems(QWidget *widget, bool asTexts)
{
    QList<int> rows;
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // A combo box with no current item (index -1) yields an empty selection, which equals an
        // empty expected value.
        if (combo->currentIndex() >= 0)
            rows.append(combo->currentIndex());
    } else if (auto *view = qobject_cast<QAbstractItemView *>(widget);
               view && view->selectionModel()) {
        // selectedRows lists the rows whose every column is selected. Sorting removes the order in
        // which they were picked, e.g. rows 3 then 1 give "1,3".
        for (const QModelIndex &index : view->selectionModel()->selectedRows())
            rows.append(index.row());
        std::sort(rows.begin(), rows.end());
    } else {
        return std::nullopt;
    }
    QStringList parts;
    for (int row : rows)
        parts.append(asTexts ? itemText(widget, row).value_or(QString()) : QString::number(row));
    return parts.join(',');
}

bool isIndexList(const QString &text)
{
    // Digits separated by commas, or nothing at all: the empty string matches, so an empty
    // expected selection is read as indexes and means nothing selected.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+(,\\d+)*)?$"));
    return pattern.match(text).hasMatch();
}

// Plain text equality, case and spaces included.
Outcome mismatch(const QString &subject, const QString &expected, const QString &found)
{
    if (expected == found)
        return std::nullopt;
    return Problem{subject, quoted(expected), quoted(found)};
}

}  // namespace

// Any text that parses as an integer is taken as a palette number, so "16" or "-1" give no colour
// instead of being tried as hex or a name.
std::optional<QColor> parseColour(const QString &text)
{
    bool ok = false;
    const int index = text.toInt(&ok);
    if (ok)
        return index >= 0 && index <= 15 ? std::optional(gui::ui::paletteColour(index))
                                         : std::nullopt;
    if (text.startsWith("&H", Qt::CaseInsensitive) && text.endsWith('&')) {
        // mid strips the leading &H and the closing &, e.g. "&H000000FF&" gives "000000FF", which
        // is read as hexadecimal 0xFF and passed to gui::ui::bgrColour.
        const unsigned long value = text.mid(2, text.size() - 3).toULong(&ok, 16);
        return ok ? std::optional(gui::ui::bgrColour(value)) : std::nullopt;
    }
    // Any other text goes to QColor::fromString, which accepts #rrggbb and colour names; text it
    // cannot read gives no colour.
    const QColor colour = QColor::fromString(text);
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

QString showColour(const QColor &colour)
{
    // The first palette entry with the same RGB wins. rgb() leaves alpha out of the comparison,
    // and colours outside the palette are written as #rrggbb by QColor::name.
    for (int index = 0; index <= 15; ++index) {
        if (gui::ui::paletteColour(index).rgb() == colour.rgb())
            return QString::number(index);
    }
    return colour.name();
}

bool isKnownProperty(const QString &property)
{
    return kProperties.contains(property);
}

Outcome compareProperty(QWidget *widget, const QString &subject, const QString &property, int item,
                        const QString &expected)
{
    // For a window, caption prefers the window title, so a top-level control answers with its
    // title here even where textOf would find text of its own.
    if (property == "text" || property == "caption") {
        const std::optional<QString> text = property == "caption" && widget->isWindow()
                                                ? std::optional(widget->windowTitle())
                                                : textOf(widget);
        if (!text)
            return Problem{subject, "a control that shows a text",
                           QStringLiteral("a %1").arg(widget->metaObject()->className())};
        return mismatch(subject, expected, *text);
    }
    if (property == "visible" || property == "enabled" || property == "checked" ||
        property == "focused") {
        // The expected value must be a yes/no switch before the widget is asked, so a malformed
        // value is reported whatever the widget is.
        const std::optional<bool> wanted = parseSwitch(expected);
        if (!wanted)
            return Problem{subject, "yes or no in the scenario", quoted(expected)};
        bool actual = false;
        if (property == "visible") {
            // isVisible is also false while any ancestor is hidden, not only when the control
            // itself is.
            actual = widget->isVisible();
        } else if (property == "enabled") {
            actual = widget->isEnabled();
        } else if (property == "focused") {
            // The control its window gives the keyboard to, whether or not the window is active.
            actual = widget->window()->focusWidget() == widget;
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // Only buttons answer checked; any other widget is a Problem rather than a no.
            actual = button->isChecked();
        } else {
            return Problem{subject, "a control that can be ticked",
                           QStringLiteral("a %1").arg(widget->metaObject()->className())};
        }
        if (actual == *wanted)
            return std::nullopt;
        return Problem{subject, yesNo(*wanted), yesNo(actual)};
    }
    if (property == "colour" || property == "color") {
        const std::optional<QColor> wanted = parseColour(expected);
        if (!wanted)
            return Problem{subject, "a colour (0..15, &H00BBGGRR&, #rrggbb or a name)",
                           quoted(expected)};
        // Colours are compared by RGB, so a palette number and its #rrggbb spelling match alike.
        // Both sides are reported through showColour, as a palette number when they have one.
        const QColor actual = gui::ui::textColour(widget);
        if (actual.rgb() == wanted->rgb())
            return std::nullopt;
        return Problem{subject, showColour(*wanted), showColour(actual)};
    }
    if (property == "top" || property == "left" || property == "width" || property == "height") {
        int pixels = 0;
        // x() and y() are relative to the parent widget. The pixels are converted to twips, and
        // the expected text must equal QString::number of that result.
        if (property == "top")
            pixels = widget->y();
        else if (property == "left")
            pixels = widget->x();
        else if (property == "width")
            pixels = widget->width();
        else
            pixels = widget->height();
        return mismatch(subject, expected, QString::number(gui::ui::toTwips(pixels)));
    }
    if (property == "font")
        return mismatch(subject, expected, showFont(widget->font()));
    if (property == "count") {
        bool ok = false;
        const int count = itemCount(widget, ok);
        // Widgets that are neither combo boxes nor item views with a model fail here instead of
        // comparing 0.
        if (!ok)
            return Problem{subject, "a list or combo box",
                           QStringLiteral("a %1").arg(widget->metaObject()->className())};
        return mismatch(subject, expected, QString::number(count));
    }
    if (property == "item") {
        // item is the N parsed by the caller; an N with no item there, negative included, is
        // reported as none.
        const std::optional<QString> text = itemText(widget, item);
        if (!text)
            return Problem{subject, QStringLiteral("an item %1").arg(item), "none"};
        return mismatch(subject, expected, *text);
    }
    if (property == "selected") {
        // The expected value chooses the mode: digits and commas compare row indexes, anything
        // else compares item texts, e.g. "Apple,Pear".
        const std::optional<QString> selected = selectedItems(widget, !isIndexList(expected));
        if (!selected)
            return Problem{subject, "a list or combo box",
                           QStringLiteral("a %1").arg(widget->metaObject()->className())};
        return mismatch(subject, expected, *selected);
    }
    // Reached only for a name outside every branch above; the message lists kProperties.
    return Problem{subject, "a property (" + kProperties.join(", ") + ")", quoted(property)};
}

}  // namespace scenario
