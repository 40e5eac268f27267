// The plot window's menus and its hints: which command each menu item runs, and where each
// control's hint box stands and what it says.

#include "gui/plot/plot_window.h"

#include "gui/ui/hint_board.h"
#include "gui/ui/notice_box.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <cmath>

namespace gui::plot {

namespace {

// Converts a design-time position in twips to the current window's scale, rounding to the nearest
// whole unit with halves away from zero; for example 1440 at ratio 1.5 gives 2160, and 45 at ratio
// 0.5 gives 22.5, which rounds to 23.
int scaled(double twips, double ratio)
{
    return static_cast<int>(std::lround(twips * ratio));
}

}  // namespace

// Builds the menu bar in the order shown. No item changes anything while the bar is built; each
// command runs only when its item is triggered.
void PlotWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    // Adds a captioned action to the given menu and connects its triggered signal with the window
    // as context, so the connection ends when the window is destroyed. The action is returned so a
    // caller can keep it, as the band item does.
    const auto item = [this](QMenu *menu, const QString &caption, auto action) {
        QAction *added = menu->addAction(caption);
        connect(added, &QAction::triggered, this, action);
        return added;
    };

    QMenu *axes = bar->addMenu(QStringLiteral("座標軸の設定"));
    // The four axis items between them pass every combination of the two flags to chooseAxes; the
    // second flag is true for the items whose caption has LOG on Y.
    item(axes, QStringLiteral("(1) Ｘ － Ｙ"), [this] { chooseAxes(false, false); });
    item(axes, QStringLiteral("(2) Ｘ － LOG(Ｙ)"), [this] { chooseAxes(false, true); });
    item(axes, QStringLiteral("(3) LOG（Ｘ） － Ｙ"), [this] { chooseAxes(true, false); });
    item(axes, QStringLiteral("(4) LOG(Ｙ) － LOG(Ｙ)"), [this] { chooseAxes(true, true); });

    QMenu *display = bar->addMenu(QStringLiteral("方程式表示"));
    // Unlike the result item, the goodness-of-fit item also records m_gradeShown before showing,
    // so the choice is kept in the window's state and not only displayed.
    item(display, QStringLiteral("適合度表示ＯＮ"), [this] {
        m_gradeShown = true;
        showGrade();
    });
    item(display, QStringLiteral("結果表示ＯＮ"), [this] { showExcerpt(); });
    item(display, QStringLiteral("表示ＯＦＦ"), [this] { hideDisplays(); });
    // Kept in m_bandItem and made checkable, so Qt flips its tick each time the user triggers it,
    // before switchBand runs.
    m_bandItem = item(display, QStringLiteral("95%信頼帯を表示"), [this] { switchBand(); });
    m_bandItem->setCheckable(true);

    QMenu *settings = bar->addMenu(QStringLiteral("設定"));
    item(settings, QStringLiteral("タイトル・ラベル"), [this] { openTitleWindow(); });
    item(settings, QStringLiteral("プリンタ設定"), [this] { openPrinting(true); });
    item(settings, QStringLiteral("コメントon/off"), [this] { switchHints(); });

    QMenu *values = bar->addMenu(QStringLiteral("Ｘ値・Ｙ値の設定"));
    // The first argument picks the X or Y axis and the second picks the end, 1 for the minimum and
    // 2 for the maximum. This is the same pair that ValueEntryWindow::openFor takes.
    item(values, QStringLiteral("YのＭax値"), [this] { openValueEntry(false, 2); });
    item(values, QStringLiteral("ＹのＭin値"), [this] { openValueEntry(false, 1); });
    item(values, QStringLiteral("ＸのＭax値"), [this] { openValueEntry(true, 2); });
    item(values, QStringLiteral("ＸのＭin値"), [this] { openValueEntry(true, 1); });
    item(values, QStringLiteral("RESET"), [this] { standardRange(); });

    QMenu *content = bar->addMenu(QStringLiteral("描画内容"));
    item(content, QStringLiteral("ポイントと線"),
         [this] { chooseContent(core::state::kPlotPointsAndCurve); });
    item(content, QStringLiteral("線"), [this] { chooseContent(core::state::kPlotCurve); });
    item(content, QStringLiteral("ポイント"), [this] { chooseContent(core::state::kPlotPoints); });
    item(content, QStringLiteral("無し"), [this] { chooseContent(core::state::kPlotNothing); });

    QMenu *move = bar->addMenu(QStringLiteral("画面移動"));
    item(move, QStringLiteral("X/Y入力画面"), [this] { leaveForDataEntry(); });
    item(move, QStringLiteral("計算結果画面"), [this] { leave(gui::Form::Results); });

    // A menu title that is a command of its own.
    QAction *end = bar->addAction(QStringLiteral("ﾌﾟﾛｸﾞﾗﾑ終了"));
    // Added straight to the bar rather than to a menu, so clicking its title asks to end at once,
    // with no drop-down.
    connect(end, &QAction::triggered, this, &PlotWindow::askToEnd);
}

void PlotWindow::connectHints()
{
    // The board is given the state's hintsOff flag and the window's hint timer; the entries added
    // below say where and what each control's hint is.
    m_hints = new ui::HintBoard(this, m_state.hintsOff, m_hintTimer);
    // Each row helper returns a function, not a place, so the hint's left edge is worked out from
    // the window width each time the hint is shown. The double cast keeps the ratio fractional.
    // With the window at twice the design width, left 1440 becomes 2880, at a fixed height of 600.
    const auto topRow = [this](int left) {
        return [this, left] {
            return ui::HintPlace{scaled(left, windowWidthTwips() / double(kDesignWidth)), 600};
        };
    };
    // Same scaling as the top row but at height 540; only the two extension text boxes use it.
    const auto extensionRow = [this](int left) {
        return [this, left] {
            return ui::HintPlace{scaled(left, windowWidthTwips() / double(kDesignWidth)), 540};
        };
    };
    // The height adds m_state.layoutOffsetY as read when the hint appears, so the bottom row
    // follows the current vertical offset of the layout.
    const auto bottomRow = [this](int left) {
        return [this, left] {
            return ui::HintPlace{scaled(left, windowWidthTwips() / double(kDesignWidth)),
                                 m_state.layoutOffsetY + 7320};
        };
    };
    const QString minLess = QStringLiteral("Ｘ軸の最小値をもっと小さくします。");
    const QString minMore = QStringLiteral("Ｘ軸の最小値をもっと大きくします。");
    const QString maxMore = QStringLiteral("Ｘ軸の最大値をもっと大きくします。");
    const QString maxLess = QStringLiteral("Ｘ軸の最大値をもっと小さくします。");
    const QString changeEquation = QStringLiteral("描画方程式を変更します");
    // The two extension boxes show their hints in m_extensionHint, and every other control uses
    // m_hint. The print button's hint is the only one given as a function, so its text follows
    // m_state.plotStyle at the moment it is shown.
    m_hints->add({
        {button(PlotButton::Next), m_hint, {}, changeEquation, {}, {}, {}, topRow(1440)},
        {button(PlotButton::Previous), m_hint, {}, changeEquation, {}, {}, {}, topRow(2115)},
        {button(PlotButton::LowerOut), m_hint, {}, minLess, {}, {}, {}, topRow(6525)},
        {button(PlotButton::LowerIn), m_hint, {}, minMore, {}, {}, {}, topRow(7380)},
        {button(PlotButton::UpperOut), m_hint, {}, maxMore, {}, {}, {}, topRow(9180)},
        {button(PlotButton::UpperIn), m_hint, {}, maxLess, {}, {}, {}, topRow(9945)},
        {m_lowerBox,
         m_extensionHint,
         {},
         QStringLiteral(
             "Ｘ軸の最小値を変更します。入力値は描画Ｘに乗じる係数。±を付加して入力します。"),
         {},
         {},
         {},
         extensionRow(7965)},
        {m_upperBox,
         m_extensionHint,
         {},
         QStringLiteral(
             "Ｘ軸の最大値を変更します。入力値は描画Ｘに乗じる係数。±を付加して入力します。"),
         {},
         {},
         {},
         extensionRow(8370)},
        {button(PlotButton::PrintGraph),
         m_hint,
         {},
         {},
         [this] { return QString::fromStdString(printHintText(m_state.plotStyle)); },
         {},
         {},
         bottomRow(45)},
        {button(PlotButton::HardCopy),
         m_hint,
         {},
         QStringLiteral("ﾌﾟﾘﾝﾀによりうまく出力出来ない事あり"),
         {},
         {},
         {},
         bottomRow(1770)},
        {button(PlotButton::Clipboard),
         m_hint,
         {},
         QStringLiteral("画面の広さを出来るだけ広くすると良い。"),
         {},
         {},
         {},
         bottomRow(3135)},
        {button(PlotButton::WideRange),
         m_hint,
         {},
         QStringLiteral("Ｘ軸の描画範囲を大幅に広げます"),
         {},
         {},
         {},
         bottomRow(3465)},
        {button(PlotButton::StandardRange),
         m_hint,
         {},
         QStringLiteral("Ｘ軸の描画範囲を元にもどします"),
         {},
         {},
         {},
         bottomRow(6705)},
        {button(PlotButton::YAxisSource),
         m_hint,
         {},
         QStringLiteral("Ｙ軸を実績か計算値にするかを指定"),
         {},
         {},
         {},
         bottomRow(8325)},
    });
    // The background handler hides both hint boxes, since a hint may be showing in either one.
    m_hints->onBackground([this] {
        m_hint->hide();
        m_extensionHint->hide();
    });
}

}  // namespace gui::plot
