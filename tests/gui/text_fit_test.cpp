// Every window of the program, in each of its layouts, shows its captions, labels, buttons, list
// lines and messages whole at the fonts the program installs: no text is cut off at a control's
// edge or at the window's edge, and no list elides a line it could scroll to.

#include "gui_fixture.h"
#include "gui_test_main.h"

#include "gui/results/results_rules.h"
#include "gui/ui/twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>

#include <functional>

namespace {

// What a text needs beyond what it gets, in pixels.
struct Shortfall
{
    int width = 0;
    int height = 0;
    explicit operator bool() const { return width > 0 || height > 0; }
};

QString withoutMnemonics(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove('&');
    text.replace(QChar(1), '&');
    return text;
}

// The part of `control`'s rectangle (in its own coordinates) that its window shows: every parent
// clips its children at its edges.
QRect shownRect(const QWidget *control, const QWidget *window)
{
    QRect shown = control->rect();
    QPoint offset;
    for (const QWidget *w = control; w != window && w->parentWidget(); w = w->parentWidget()) {
        offset += w->pos();
        shown &= w->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

// The room `inner` (in the control's coordinates) keeps once the window has clipped it.
QRect room(const QRect &inner, const QWidget *control, const QWidget *window)
{
    return inner & shownRect(control, window);
}

// A text of one or more lines set in `fonts` within `box`, wrapped at word (or character) breaks
// when `wrap` is set.
Shortfall shortfall(const QString &text, const QFontMetrics &fonts, const QRect &box, bool wrap)
{
    if (wrap) {
        const QRect needed = fonts.boundingRect(QRect(0, 0, std::max(box.width(), 1), 100000),
                                                Qt::TextWordWrap, text);
        return {needed.width() - box.width(), needed.height() - box.height()};
    }
    const QStringList lines = text.split('\n');
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, fonts.horizontalAdvance(line));
    return {widest - box.width(), int(lines.size()) * fonts.height() - box.height()};
}

struct Misfit
{
    QString control;
    QString text;
    Shortfall by;
    bool operator==(const Misfit &other) const
    {
        return control == other.control && text == other.text;
    }
};

void checkLabel(const QLabel *label, const QWidget *window, QList<Misfit> &found)
{
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return;
    const int margin = label->margin();
    const QRect box =
        room(label->contentsRect().adjusted(margin, margin, -margin, -margin), label, window);
    if (const Shortfall by = shortfall(label->text(), label->fontMetrics(), box, label->wordWrap()))
        found.append({label->objectName(), label->text(), by});
}

void checkButton(QAbstractButton *button, const QWidget *window, QList<Misfit> &found)
{
    const QString text = withoutMnemonics(button->text());
    if (text.isEmpty())
        return;
    QRect box;
    int indicator = 0;
    if (auto *push = qobject_cast<QPushButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        box = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    } else {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
        box = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        indicator = 0;
    }
    box.adjust(indicator, 0, 0, 0);
    if (const Shortfall by =
            shortfall(text, button->fontMetrics(), room(box, button, window), false))
        found.append({button->objectName(), text, by});
}

void checkGroupBox(const QGroupBox *group, const QWidget *window, QList<Misfit> &found)
{
    if (group->title().isEmpty())
        return;
    // The title stands on the frame's top line, inset by the frame on both sides.
    const QRect box = room(group->rect().adjusted(8, 0, -8, 0), group, window);
    const Shortfall by{
        group->fontMetrics().horizontalAdvance(withoutMnemonics(group->title())) - box.width(), 0};
    if (by)
        found.append({group->objectName(), group->title(), by});
    // The frame's border itself is part of what the user must see.
    const QRect shown = shownRect(group, window);
    if (shown != group->rect())
        found.append({group->objectName(),
                      QStringLiteral("(frame border)"),
                      {group->width() - shown.width(), group->height() - shown.height()}});
}

// A list line is read whole: either its item is wide enough, or the list scrolls sideways to it.
void checkList(QListView *list, const QWidget *window, QList<Misfit> &found)
{
    QAbstractItemModel *model = list->model();
    if (!model)
        return;
    const QRect viewport = room(list->viewport()->geometry(), list, window);
    const bool scrolls = list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int padding = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    Shortfall worst;
    QString worstText;
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, list->modelColumn(), list->rootIndex());
        const QString text = index.data().toString();
        const int needed = list->fontMetrics().horizontalAdvance(text) + padding;
        const QRect item = list->visualRect(index);
        int missing = needed - item.width();
        if (!scrolls)
            missing = std::max(missing, item.left() + needed - viewport.width());
        if (missing > worst.width) {
            worst.width = missing;
            worstText = text;
        }
    }
    if (worst)
        found.append({list->objectName(), worstText, worst});
}

// A closed combo box shows its choice whole; its open list shows every item whole. A drive box
// shows the user's own folders, as long as they are: only its open list is looked at.
void checkCombo(QComboBox *combo, const QWidget *window, QList<Misfit> &found)
{
    if (!combo->isEditable() && combo->objectName() != QStringLiteral("Drive1")) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.frame = combo->hasFrame();
        const QRect field =
            room(combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                QStyle::SC_ComboBoxEditField, combo),
                 combo, window);
        const QString text = combo->currentText();
        const Shortfall by{combo->fontMetrics().horizontalAdvance(text) + 4 - field.width(), 0};
        if (by)
            found.append({combo->objectName(), text, by});
    }
    if (combo->count() == 0)
        return;
    combo->showPopup();
    QList<Misfit> inList;
    checkList(qobject_cast<QListView *>(combo->view()), combo->view()->window(), inList);
    combo->hidePopup();
    for (Misfit &misfit : inList) {
        misfit.control = combo->objectName() + QStringLiteral(" (open list)");
        found.append(misfit);
    }
}

// Every text of `window` that its window shows now and that does not fit, with the shortfall.
QList<Misfit> misfits(QWidget *window)
{
    QList<Misfit> found;
    // A control wholly outside its window (a column the narrow layout leaves out) is not shown.
    const auto shown = [window](const QWidget *w) {
        return w->isVisibleTo(window) && !shownRect(w, window).isEmpty();
    };
    for (QLabel *label : window->findChildren<QLabel *>())
        if (shown(label))
            checkLabel(label, window, found);
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (shown(button) && !button->inherits("QToolButton"))
            checkButton(button, window, found);
    for (QGroupBox *group : window->findChildren<QGroupBox *>())
        if (shown(group))
            checkGroupBox(group, window, found);
    for (QListView *list : window->findChildren<QListView *>())
        if (shown(list) && !list->window()->inherits("QComboBoxPrivateContainer"))
            checkList(list, window, found);
    for (QComboBox *combo : window->findChildren<QComboBox *>())
        if (shown(combo))
            checkCombo(combo, window, found);
    return found;
}

QString describe(const QString &where, const QList<Misfit> &found)
{
    QStringList lines;
    for (const Misfit &misfit : found)
        lines.append(QStringLiteral("%1 %2 \"%3\": %4 px too narrow, %5 px too low")
                         .arg(where, misfit.control, misfit.text)
                         .arg(std::max(misfit.by.width, 0))
                         .arg(std::max(misfit.by.height, 0)));
    return lines.join('\n');
}

}  // namespace

class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowShowsItsTextsWhole();

private:
    // Looks at `window` as it stands, then with the hint of every control the pointer can rest
    // on; what does not fit goes into the report under `where`.
    void look(QWidget *window, const QString &where);

    QStringList m_report;
    QString m_shots;
};

void TextFitTest::look(QWidget *window, const QString &where)
{
    QVERIFY2(window, qPrintable(where));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    if (!m_shots.isEmpty())
        window->grab().save(QDir(m_shots).filePath(where + ".png"));
    QList<Misfit> found = misfits(window);

    // Hints and the messages shown with them appear when the pointer rests on a control.
    QList<QWidget *> controls;
    for (QWidget *control : window->findChildren<QWidget *>())
        if (control->isVisibleTo(window) && !qobject_cast<QLabel *>(control))
            controls.append(control);
    for (QWidget *control : controls) {
        if (!control->isVisible())
            continue;
        QTest::mouseMove(control);
        for (QLabel *box : window->findChildren<QLabel *>()) {
            if (box->isVisible() && box->inherits("gui::ui::NoticeBox")) {
                QList<Misfit> inBox;
                checkLabel(box, window, inBox);
                if (!inBox.isEmpty() && !m_shots.isEmpty())
                    window->grab().save(QDir(m_shots).filePath(
                        QStringLiteral("%1 %2.png").arg(where, control->objectName())));
                for (const Misfit &misfit : inBox)
                    if (!found.contains(misfit))
                        found.append(misfit);
            }
        }
    }
    if (!found.isEmpty())
        m_report.append(describe(where, found));
}

void TextFitTest::everyWindowShowsItsTextsWhole()
{
    // ZALEN_TEXT_FIT_SHOTS=FOLDER keeps a picture of every window looked at, for people.
    m_shots = qEnvironmentVariable("ZALEN_TEXT_FIT_SHOTS");
    GuiFixture fixture;
    fixture.startProgram();
    gui::Windows &windows = fixture.windows();

    for (const gui::FormRow &row : gui::formTable()) {
        const QString name = QString::fromUtf8(row.name);
        if (row.form == gui::Form::XyEntry || row.form == gui::Form::XyzEntry) {
            for (const int setting : {1, -1}) {
                fixture.state.data.wideEntryLayout = static_cast<std::int16_t>(setting);
                QWidget *entry = windows.show(row.form);
                // A deleted row makes "戻 る" warn that the data changed.
                QTest::mouseClick(find<QPushButton>(entry, "Command5"), Qt::LeftButton);
                look(entry,
                     name + (setting > 0 ? QStringLiteral(" narrow") : QStringLiteral(" wide")));
                windows.close(row.form);
            }
            continue;
        }
        look(windows.show(row.form), name);
        if (row.form != gui::Form::Main)
            windows.close(row.form);
    }

    // The report of every equation, in the results window as a calculation fills it.
    QWidget *main = windows.show(gui::Form::Main);
    find<QLineEdit>(main, "Text3")->setText(QStringLiteral(ZALEN_TEST_DATA_DIR "/golden"));
    find<QLineEdit>(main, "Text4")->setText(QStringLiteral("cooling.dat"));
    QTest::mouseClick(find<QPushButton>(main, "Command10"), Qt::LeftButton);
    QWidget *results = fixture.form(gui::Form::Results);
    QTest::mouseClick(find<QPushButton>(results, "Command5"), Qt::LeftButton);  // 全表示
    look(results, QStringLiteral("Form4 with the full report"));
    // The summary with its marks and the row below the buttons, at the least size the window
    // takes; the statistics of a chosen equation beside it.
    QTest::mouseClick(find<QPushButton>(results, "Command5"), Qt::LeftButton);  // サマリー表示
    results->resize(gui::ui::toPixels(gui::results::kLeastWidth),
                    gui::ui::toPixels(gui::results::kLeastHeight));
    look(results, QStringLiteral("Form4 summary at its least size"));
    fixture.state.selectedEquationNo = 3;
    look(windows.show(gui::Form::Statistics), QStringLiteral("Statistics of equation 3"));

    if (!m_report.isEmpty())
        QFAIL(qPrintable('\n' + m_report.join('\n')));
}

ZALEN_GUI_TEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
