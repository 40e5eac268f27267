/*
 * Builds the equation-group window from a table of texts and keeps its six check boxes in step
 * with the state's groupSwitch and xyzMode through GroupTicks. Every change reads the boxes and
 * the state with ticks(). A group_ticks rule (syncOnLoad, syncOnShow, setBox or switchesOnLeave)
 * then rewrites that copy. apply() writes it back, setting the boxes with their signals blocked so
 * that no click handler runs again. The window is left only through 戻 る, which refuses while
 * switchesOnLeave gives no switches.
 */
#include "gui/results/group_selection_window.h"

#include "core/engine/catalogue.h"
#include "gui/ui/colours.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/controls.h"
#include "gui/ui/fonts.h"
#include "gui/ui/hint_board.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace gui::results {

namespace {

// Left edge of the equation texts. A label at this left is 3900 twips wide; any other label is
// 1380 wide.
constexpr int kTextLeft = 960;
// The same as a label's height of 255, so consecutive equation rows of a group touch.
constexpr int kRowPitch = 255;

// Top of each group's first line (twips), by box.
constexpr std::array<int, core::state::kGroupSwitches> kGroupTops = {840,  1680, 2520,
                                                                     3150, 3780, 5700};

enum class Role
{
    Equation,
    ReplaceX,  // "Ｘ の変わりに " of box 0, coloured in X-Y mode
    ReplaceY,  // "Ｙ の変わりに " of box 0, coloured in X-Y mode
};

// One text of the table. It belongs to one box and is placed at that group's top plus topOffset.
struct GroupText
{
    int box;
    const char *text;
    int left;
    int topOffset;  // below the group's top, twips
    Role role = Role::Equation;
};

// The equation texts beside each box, exactly as the window shows them.
constexpr GroupText kGroupTexts[] = {
    {0, "Y = a X + b", kTextLeft, 0},
    {0, "Y = a X ^2 + b X + c", kTextLeft, kRowPitch},
    {0, "Y = a X ^2 + b X ^2 + c X + d", kTextLeft, 2 * kRowPitch},
    {0, "Ｘ の変わりに ", 4560, 120, Role::ReplaceX},
    {0, "Ln(X) , (1/X)", 5820, 120},
    {0, "Ｙ の変わりに ", 4560, 390, Role::ReplaceY},
    {0, "Ln(Y) , (1/Y)", 5820, 390},
    {1, "Y = a + b/(X + c)", kTextLeft, 0},
    {1, "Ln(Y) = a + b/(X + c)", kTextLeft, kRowPitch},
    {1, "Ln(Y) = a + b/(X + c) + d X + e Ln(X)", kTextLeft, 2 * kRowPitch},
    {1, "Antoine 定数", 5040, kRowPitch},
    {2, "Y = a・X ^ b", kTextLeft, 0},
    {2, "Y = a・exp(b/X)", 3240, 0},
    {2, "Y = a・b ^ X", kTextLeft, kRowPitch},
    {2, "Y = a・X ^b + c", 3240, kRowPitch},
    {3, "Z = a ･ X ^b ･ Y ^c", kTextLeft, 0},
    {4, "Y = a + b/ X + c X", kTextLeft, 0},
    {4, "Y = a + b/ X + c X ^2", kTextLeft, kRowPitch},
    {4, "Y = a X ^2 + b X + c/ X ", kTextLeft, 2 * kRowPitch},
    {4, "Y = a X ^2 + b X + c/ X + d/X ^2", kTextLeft, 3 * kRowPitch},
    {4, "Ｙ の変わりに ", 4560, 390},
    {4, "Ln(Y)", 5820, 390},
    {4, "Y = a + b/ X + c Ln（X） + d X", kTextLeft, 4 * kRowPitch},
    {4, "Ln(Y) = a + b/ X + c Ln（X） + d X ^e", kTextLeft, 5 * kRowPitch},
    {5, "Y = a X^b／( 1 + c/ X + d / X ^2)", kTextLeft, 0},
};

// Full-width digits, as the count labels write their numbers.
QString fullWidth(int number)
{
    // Shifts each digit by its offset from '0' onto the same offset from '０': 21 becomes "２１".
    QString text = QString::number(number);
    for (QChar &c : text)
        c = QChar(c.unicode() - u'0' + u'０');
    return text;
}

// "[合計２１方程式] ": how many equations the box's switch enables.
QString countText(int box)
{
    // The count comes from equationCountOfSwitch for the box.
    return QStringLiteral("[合計%1方程式] ")
        .arg(fullWidth(core::engine::equationCountOfSwitch(box)));
}

void addRule(QWidget *parent, int top)
{
    auto *rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // A sunken rule spanning the window, 8520 twips wide.
    ui::placeTwips(rule, 240, top, 8520, 30);
}

}  // namespace

GroupSelectionWindow::GroupSelectionWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    // The object name comes from kForm's row, so it matches the form this window stands for.
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("回帰式選択"));
    // Fixed border, no control box: the window is left only through "戻 る".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildUi();
    connectSignals();
    connectHints();
    // The boxes start from the GroupTicks defaults set in buildGroup. ticks() adds the stored
    // switches and xyzMode, syncOnLoad brings them into line, and apply writes both sides back
    // before the labels are coloured.
    GroupTicks loaded = ticks();
    syncOnLoad(loaded);
    apply(loaded);
    colourReplacementLabels();
}

void GroupSelectionWindow::buildUi()
{
    ui::fixClientSizeTwips(this, 9000, 6960);
    QLabel *title =
        ui::makeLabel(this, "Label1", QStringLiteral("回帰式の選択"), 240, 90, 3600, 420);
    title->setFont(ui::programFont(ui::Face::ProportionalGothic, 14, true));
    ui::makeLabel(this, "Label2", QStringLiteral(" SELECT"), 240, 540, 960, 270);
    ui::makeLabel(this, "Label3", QStringLiteral("回      帰      式"), 2640, 540, 3000, 270);
    // One rule sits just above each group's top in kGroupTops, for example 810 above 840.
    for (const int top : {810, 1605, 2445, 3075, 3705, 5580})
        addRule(this, top);

    for (int box = 0; box < core::state::kGroupSwitches; ++box)
        buildGroup(box, kGroupTops[static_cast<std::size_t>(box)]);

    m_hint = new ui::NoticeBox("Text1", ui::Tone::Hint, this);
    ui::placeTwips(m_hint, 615, 6210, 3600, 300);
    m_back = ui::makeButton(this, "Command1", QStringLiteral("戻 る"), 7320, 6270, 1440, 450);
}

void GroupSelectionWindow::buildGroup(int box, int top)
{
    auto *check = new QCheckBox(this);
    check->setObjectName(ui::elementName("Check1", box));
    ui::placeTwips(check, 480, top - 15, 360, 270);
    // Each box starts from the default of a fresh GroupTicks.
    check->setChecked(GroupTicks{}.boxes[static_cast<std::size_t>(box)]);
    m_boxes[static_cast<std::size_t>(box)] = check;

    // Scans the whole table for this box's rows, so texts keep table order. m_textLabelCount
    // carries on across boxes, so the 25 texts become Label4(0) to Label4(24) in table order.
    for (const GroupText &text : kGroupTexts) {
        if (text.box != box)
            continue;
        QLabel *label = ui::makeLabel(this, ui::elementName("Label4", m_textLabelCount++),
                                      QString::fromUtf8(text.text), text.left, top + text.topOffset,
                                      text.left == kTextLeft ? 3900 : 1380, 255);
        // Only box 0's entries have the replacement roles. Box 4's "Ｙ の変わりに " keeps Role::Equation
        // and is never coloured.
        if (text.role == Role::ReplaceX)
            m_replacementLabels[0] = label;
        else if (text.role == Role::ReplaceY)
            m_replacementLabels[1] = label;
    }
    ui::makeLabel(this, ui::elementName("Label5", box), countText(box), 7080, top, 1800, 255);
}

void GroupSelectionWindow::connectSignals()
{
    for (int box = 0; box < core::state::kGroupSwitches; ++box) {
        // apply() blocks signals while it sets the boxes, so this lambda runs only for changes
        // made with signals unblocked, such as a user's click.
        connect(m_boxes[static_cast<std::size_t>(box)], &QCheckBox::toggled, this,
                [this, box](bool ticked) { boxClicked(box, ticked); });
    }
    connect(m_back, &QPushButton::clicked, this, &GroupSelectionWindow::goBack);
}

void GroupSelectionWindow::connectHints()
{
    // No hint timer here: a hint stays until the pointer moves onto the background.
    auto *hints = new ui::HintBoard(this, m_state.hintsOff);
    // Both hints use the same notice box, shown at {615, 6210} for box 5 and at {615, 3420} for
    // the X-Y-Z box.
    hints->add({
        {m_boxes[5], m_hint, {615, 6210}, QStringLiteral("収束に時間がかかります")},
        {m_boxes[kXyzBox], m_hint, {615, 3420}, QStringLiteral("X-Y-Zのﾃﾞｰﾀが必要です")},
    });
    hints->onBackground([this] { m_hint->hide(); });
}

void GroupSelectionWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each time the window is shown, the boxes and state are brought into line again through
    // syncOnShow.
    GroupTicks shown = ticks();
    syncOnShow(shown);
    apply(shown);
    colourReplacementLabels();
}

void GroupSelectionWindow::closeEvent(QCloseEvent *event)
{
    // No control box: a close request from the desktop is refused like a click on a missing
    // close button; the window closes through "戻 る".
    event->ignore();
}

// The boxes come from the widgets; the switches and xyzMode come from the state.
GroupTicks GroupSelectionWindow::ticks() const
{
    GroupTicks ticks;
    for (std::size_t box = 0; box < m_boxes.size(); ++box)
        ticks.boxes[box] = m_boxes[box]->isChecked();
    ticks.switches = m_state.groupSwitch;
    ticks.xyzMode = m_state.data.xyzMode;
    return ticks;
}

void GroupSelectionWindow::apply(const GroupTicks &ticks)
{
    for (std::size_t box = 0; box < m_boxes.size(); ++box) {
        // Each blocker lasts only for its loop pass, so a box's signals come back right after it
        // is set.
        const QSignalBlocker quiet(m_boxes[box]);
        m_boxes[box]->setChecked(ticks.boxes[box]);
    }
    m_state.groupSwitch = ticks.switches;
    m_state.data.xyzMode = ticks.xyzMode;
}

void GroupSelectionWindow::boxClicked(int box, bool ticked)
{
    // The box has changed already; the rules start from the state it had.
    GroupTicks changed = ticks();
    // toggled reports the new state, so !ticked puts the old one back into the copy and setBox
    // works from the state before the click. For example, ticking box 2 gives ticked = true,
    // changed.boxes[2] = false, then setBox(changed, 2, true).
    changed.boxes[static_cast<std::size_t>(box)] = !ticked;
    setBox(changed, box, ticked);
    apply(changed);
}

void GroupSelectionWindow::tickBox(int box)
{
    // The switch is set before ticks() so the copy already carries it. The same rule as a click
    // then runs.
    m_state.groupSwitch[static_cast<std::size_t>(box)] = 1;
    GroupTicks ticked = ticks();
    setBox(ticked, box, true);
    apply(ticked);
}

void GroupSelectionWindow::colourReplacementLabels()
{
    // The replacement labels of box 0 are coloured in X-Y mode only.
    if (m_state.data.xyzMode != 0)
        return;
    for (QLabel *label : m_replacementLabels)
        ui::setTextColour(label, QColor(160, 0, 0));
}

void GroupSelectionWindow::goBack()
{
    // No switches means no group would be left ticked. The window then stays open and nothing is
    // written.
    const std::optional<Switches> switches = switchesOnLeave(ticks());
    if (!switches)
        return;  // the window cannot be left without a group
    m_state.groupSwitch = *switches;

    // The main window's data names are refreshed only when the window set returns its name boxes.
    if (auto *main = m_windows.nameBoxes())
        main->showDataNames();
    // This window is stored and closed before the main window is shown.
    m_windows.storeAndClose(kForm);
    m_windows.show(gui::Form::Main);
}

}  // namespace gui::results
