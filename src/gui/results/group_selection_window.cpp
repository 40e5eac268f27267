#include "results/group_selection_window.h"

#include "engine/catalogue.h"
#include "ui/colours.h"
#include "ui/control_factory.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/hover_watch.h"
#include "ui/notice_box.h"
#include "ui/twips.h"
#include "ui/window_manager.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace results {

namespace {

constexpr int kXyzBox = 3;
constexpr int kOwnSlot = 9;
constexpr int kMainSlot = 1;
constexpr int kTextLeft = 960;
constexpr int kRowPitch = 255;

// Top of each group's first line (twips), by box.
constexpr std::array<int, state::kGroupSwitches> kGroupTops = {840, 1680, 2520, 3150, 3780, 5700};

enum class Role
{
    Equation,
    ReplaceX,  // "Ｘ の変わりに " of box 0, coloured in X-Y mode
    ReplaceY,  // "Ｙ の変わりに " of box 0, coloured in X-Y mode
};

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
    QString text = QString::number(number);
    for (QChar &c : text)
        c = QChar(c.unicode() - u'0' + u'０');
    return text;
}

// "[合計２１方程式] ": how many equations the box's switch enables.
QString countText(int box)
{
    return QStringLiteral("[合計%1方程式] ").arg(fullWidth(engine::equationCountOfSwitch(box)));
}

void addRule(QWidget *parent, int top)
{
    auto *rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    ui::placeTwips(rule, 240, top, 8520, 30);
}

}  // namespace

GroupSelectionWindow::GroupSelectionWindow(ui::WindowManager &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName("Form7");
    setWindowTitle(QStringLiteral("回帰式選択"));
    // Fixed border, no control box: the window is left only through "戻 る".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildUi();
    connectSignals();
    connectHints();
    syncOnLoad();
}

void GroupSelectionWindow::buildUi()
{
    ui::fixClientSizeTwips(this, 9000, 6960);
    QLabel *title =
        ui::makeLabel(this, "Label1", QStringLiteral("回帰式の選択"), 240, 90, 3600, 420);
    title->setFont(ui::programFont(ui::Face::ProportionalGothic, 14, true));
    ui::makeLabel(this, "Label2", QStringLiteral(" SELECT"), 240, 540, 960, 270);
    ui::makeLabel(this, "Label3", QStringLiteral("回      帰      式"), 2640, 540, 3000, 270);
    for (const int top : {810, 1605, 2445, 3075, 3705, 5580})
        addRule(this, top);

    for (int box = 0; box < state::kGroupSwitches; ++box)
        buildGroup(box, kGroupTops[static_cast<std::size_t>(box)]);

    m_hint = new ui::NoticeBox("Text1", ui::Tone::Hint, this);
    ui::placeTwips(m_hint, 615, 6210, 3600, 300);
    m_back = new QPushButton(QStringLiteral("戻 る"), this);
    m_back->setObjectName("Command1");
    ui::placeTwips(m_back, 7320, 6270, 1440, 450);
}

void GroupSelectionWindow::buildGroup(int box, int top)
{
    auto *check = new QCheckBox(this);
    check->setObjectName(ui::elementName("Check1", box));
    ui::placeTwips(check, 480, top - 15, 360, 270);
    // Ticked as designed: every group but the X-Y-Z fit and the slow rational power fit.
    check->setChecked(box != kXyzBox && box != 5);
    m_boxes[static_cast<std::size_t>(box)] = check;

    for (const GroupText &text : kGroupTexts) {
        if (text.box != box)
            continue;
        QLabel *label = ui::makeLabel(this, ui::elementName("Label4", m_textLabelCount++),
                                      QString::fromUtf8(text.text), text.left, top + text.topOffset,
                                      text.left == kTextLeft ? 3900 : 1380, 255);
        if (text.role == Role::ReplaceX)
            m_replacementLabels[0] = label;
        else if (text.role == Role::ReplaceY)
            m_replacementLabels[1] = label;
    }
    ui::makeLabel(this, ui::elementName("Label5", box), countText(box), 7080, top, 1800, 255);
}

void GroupSelectionWindow::connectSignals()
{
    for (int box = 0; box < state::kGroupSwitches; ++box) {
        connect(m_boxes[static_cast<std::size_t>(box)], &QCheckBox::toggled, this,
                [this, box](bool ticked) { boxChanged(box, ticked); });
    }
    connect(m_back, &QPushButton::clicked, this, &GroupSelectionWindow::goBack);
}

void GroupSelectionWindow::connectHints()
{
    auto *hover = new ui::HoverWatch(this);
    hover->watch(m_boxes[5], [this] {
        if (m_state.hintsOff == 0)
            m_hint->showAt(QStringLiteral("収束に時間がかかります"), 615, 6210);
    });
    hover->watch(m_boxes[kXyzBox], [this] {
        if (m_state.hintsOff == 0)
            m_hint->showAt(QStringLiteral("X-Y-Zのﾃﾞｰﾀが必要です"), 615, 3420);
    });
    hover->watchBackground([this] { m_hint->hide(); });
}

void GroupSelectionWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    syncOnShow();
}

void GroupSelectionWindow::closeEvent(QCloseEvent *event)
{
    // No control box: a close request from the desktop is refused like a click on a missing
    // close button; the window closes through "戻 る".
    event->ignore();
}

void GroupSelectionWindow::syncOnLoad()
{
    if (m_state.data.xyzMode != 0) {
        selectXyzOnly();
        return;
    }
    for (const int box : {0, 1, 2, 4, 5})
        setBox(box, m_state.groupSwitch[static_cast<std::size_t>(box)] == 1);
    setBox(kXyzBox, false);
    colourReplacementLabels();
}

void GroupSelectionWindow::syncOnShow()
{
    if (m_state.data.xyzMode != 0) {
        selectXyzOnly();
        return;
    }
    // On coming to the front a box whose switch is off is left as it stands.
    for (const int box : {0, 1, 2, 4, 5}) {
        if (m_state.groupSwitch[static_cast<std::size_t>(box)] == 1)
            setBox(box, true);
    }
    if (m_state.groupSwitch[kXyzBox] == 1)
        setBox(kXyzBox, false);
    colourReplacementLabels();
}

void GroupSelectionWindow::selectXyzOnly()
{
    setBox(kXyzBox, true);
    m_state.groupSwitch[kXyzBox] = 1;
    m_state.data.xyzMode = 1;
    for (const int box : {0, 1, 2, 4, 5})
        setBox(box, false);
}

void GroupSelectionWindow::colourReplacementLabels()
{
    for (QLabel *label : m_replacementLabels)
        ui::setTextColour(label, QColor(160, 0, 0));
}

void GroupSelectionWindow::boxChanged(int box, bool ticked)
{
    // -1 marks a switch the user turned off here; "戻 る" writes it as 0.
    m_state.groupSwitch[static_cast<std::size_t>(box)] = ticked ? 1 : -1;
    if (!ticked)
        return;
    if (box == kXyzBox) {
        for (const int other : {0, 1, 2, 4, 5}) {
            setBox(other, false);
            m_state.groupSwitch[static_cast<std::size_t>(other)] = -1;
        }
        m_state.groupSwitch[kXyzBox] = 1;
        m_state.data.xyzMode = 1;
    } else {
        setBox(kXyzBox, false);
        m_state.groupSwitch[kXyzBox] = -1;
        m_state.data.xyzMode = 0;
    }
}

void GroupSelectionWindow::setBox(int box, bool ticked)
{
    m_boxes[static_cast<std::size_t>(box)]->setChecked(ticked);
}

void GroupSelectionWindow::goBack()
{
    bool anyTicked = false;
    for (const QCheckBox *check : m_boxes)
        anyTicked = anyTicked || check->isChecked();
    if (!anyTicked)
        return;  // the window cannot be left without a group
    for (std::size_t box = 0; box < m_boxes.size(); ++box)
        m_state.groupSwitch[box] = m_boxes[box]->isChecked() ? 1 : 0;

    if (QWidget *main = m_windows.loadedForm("Form1")) {
        ui::setControlText(main, "Text4", QString::fromStdString(m_state.dataFileName));
        ui::setControlText(main, "Text3", QString::fromStdString(m_state.dataFolder));
    }
    m_windows.storePosition(this, kOwnSlot);
    m_windows.closeForm(objectName());
    m_windows.showForm("Form1", kMainSlot);
}

}  // namespace results
