/*
 * Shows the calculation listing in a list, lets the user switch between summary and full views and
 * pick an equation by clicking its line, and hands the listing to the printing, saving and plot
 * windows. The constructor builds the widgets, connects them and their hints, then takes the fit
 * statistics. During a calculation prepareForCalculation clears the list, appendLine adds each
 * line as it is written, and endCalculation marks the lines and refreshes any open side windows.
 * The shared state from windows.state() carries the listing, the chosen equation and where "戻る"
 * returns. Printing and saving disable the window until returnFromPrinting or returnFromSaving
 * enables it again. Every size is kept in twips and scaled from the designed size by layOut.
 */
#include "gui/results/results_window.h"

#include "core/data/number_text.h"
#include "core/data/value_range.h"
#include "core/engine/listing_choice.h"
#include "core/print/text_pages.h"
#include "gui/results/fit_mark_delegate.h"
#include "gui/results/fit_marks.h"
#include "gui/results/fitted_statistics.h"
#include "gui/results/left_out_window.h"
#include "gui/results/results_rules.h"
#include "gui/results/statistics_strip.h"
#include "gui/results/statistics_window.h"
#include "gui/ui/colours.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/controls.h"
#include "gui/ui/desktop.h"
#include "gui/ui/fonts.h"
#include "gui/ui/hint_board.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/state_text.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace gui::results {

namespace {

// Designed client size in twips: layOut scales widths and lefts by the width over kDesignWidth,
// and moves the lower controls down by the height minus kDesignHeight.
constexpr int kDesignWidth = 12090;
constexpr int kDesignHeight = 9015;
// The list's height at the designed size; layOut adds the height offset to it and places nothing
// below it once that offset reaches minus this value.
constexpr int kListHeight = 7980;
// The banner is centred with this width: at the designed width its left is (12090 − 2880) / 2 =
// 4605.
constexpr int kBannerWidth = 2880;
constexpr int kPromptTop = 855;
constexpr int kPromptHeight = 465;
constexpr int kStripHeight = 330;  // the row below the buttons
constexpr int kStripGap = 45;      // between the buttons and that row

// The columns a line takes in the list's fixed-pitch font: a full-width character takes two.
int columnsOf(const QString &line)
{
    int columns = 0;
    for (const QChar c : line) {
        const char16_t code = c.unicode();
        // Latin-1 and half-width katakana (U+FF61–U+FF9F) count one column, everything else two,
        // so "Xｱ式" gives 1 + 1 + 2 = 4.
        const bool halfWidth = code < 0x0100 || (code >= 0xFF61 && code <= 0xFF9F);
        columns += halfWidth ? 1 : 2;
    }
    return columns;
}

// The view button names the view it switches to, so it reads kFullCaption while the summary is
// shown.
const QString kSummaryCaption = QStringLiteral("サマリー表示");
const QString kFullCaption = QStringLiteral("全表示");

// One button's enum value, caption and designed left; buildUi creates the buttons from these rows
// and layOut scales each left by the width scale.
struct ButtonRow
{
    Button which;
    const char *caption;
    int left;  // twips at the designed width
};

// The order of the rows does not matter: each button is stored at the index of its Button value
// and named "Command" plus that value.
constexpr ButtonRow kButtonRows[] = {
    {Button::Back, "戻る", 10620},
    {Button::SummaryPrint, "サマリー出力", 1575},
    {Button::Print, "プリンタ出力", 135},
    {Button::Save, "ファイル出力", 3015},
    {Button::ViewSwitch, "サマリー表示", 5985},
    {Button::ChosenPrint, "選択式出力", 4545},
    {Button::Plot, "グラフ描画", 9135},
};

}  // namespace

ResultsWindow::ResultsWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("計算結果表示"));
    // No control box: the window is left through "戻る" or Esc.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // buildUi must run first, because connectSignals and connectHints connect the widgets it
    // creates; takeStatistics fills m_statistics, which markLines reads.
    buildUi();
    connectSignals();
    connectHints();
    takeStatistics();

    // As loaded: nothing chosen, printing and saving offered, no drawing in X-Y-Z mode.
    m_promptTimer->start();
    m_choice->setText(QStringLiteral("Select EQ = ﾅｼ"));
    showButtons({Button::Print, Button::Save, Button::ChosenPrint});
    m_prompt->hide();
    // Drawing is not offered in X-Y-Z mode, so "グラフ描画" stays hidden.
    if (xyzMode())
        showButtons({}, {Button::Plot});
}

void ResultsWindow::buildUi()
{
    // The window cannot be made smaller than kLeastWidth × kLeastHeight twips, converted to
    // pixels.
    setMinimumSize(ui::toPixels(kLeastWidth), ui::toPixels(kLeastHeight));
    resize(ui::toPixels(kDesignWidth), ui::toPixels(kDesignHeight));

    m_list = new QListWidget(this);
    m_list->setObjectName("List1");
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every line takes the size of the last one, so that a listing of millions of lines is laid
    // out at once; the last one carries the size the widest line needs (considerWidth), so that
    // none is shortened with "…" and the list scrolls sideways to the longest.
    m_list->setUniformItemSizes(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setFont(ui::programFont(ui::Face::Gothic, 10));
    // The filter is set on both the list and its viewport, because mouse presses reach the
    // viewport; eventFilter turns a right press on either into copySelection.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    // The delegate draws the mark that markLines stores under kFitMarkRole in each marked item.
    m_list->setItemDelegate(new FitMarkDelegate(m_list));
    setListColour(QColor(0, 16, 128));

    // Buttons start at their designed places; layOut moves and resizes them when the window's size
    // changes.
    for (const ButtonRow &row : kButtonRows) {
        m_buttons[static_cast<std::size_t>(row.which)] =
            ui::makeButton(this, QStringLiteral("Command%1").arg(static_cast<int>(row.which)),
                           QString::fromUtf8(row.caption), row.left, 8100, 1275, 435);
    }
    // Label1 shows the chosen equation, a stage text during the calculation, or a short error from
    // plotChosen and printChosen.
    m_choice = ui::makeLabel(this, "Label1", QString(), 7515, 8220, 1515, 300);
    m_prompt =
        ui::makeLabel(this, "Label2", QStringLiteral("マウスで方程式を選択"), 225, 8100, 2865, 390);
    m_prompt->hide();
    m_strip = new StatisticsStrip(this);
    m_strip->legend()->hide();

    // Four one-pixel lines that layOut places as a box around the chosen equation and "グラフ描画".
    for (QFrame *&line : m_frameLines) {
        line = new QFrame(this);
        line->setFrameShape(QFrame::Box);
        line->setFrameShadow(QFrame::Plain);
    }

    // The single hint box that every hint on the HintBoard shares; the board places it and fills
    // its text.
    m_buttonHint = new ui::NoticeBox("Text1", ui::Tone::Hint, this);
    m_banner = new ui::NoticeBox("Text2", ui::Tone::Error, this);
    m_banner->setText(QStringLiteral("計算実行中"));
    m_banner->setAlignment(Qt::AlignCenter);
    m_banner->setFont(ui::programFont(ui::Face::ProportionalGothic, 14, true));
    m_choiceMessage = new ui::NoticeBox("Text3", ui::Tone::Info, this);
    ui::placeTwips(m_choiceMessage, 8500, 525, 3300, 300);
    m_drawPrompt = new ui::NoticeBox("Text4", ui::Tone::Hint, this);
    m_drawPrompt->setWordWrap(true);
    // The prompt stands over the report's lines: scrolling or clicking there puts it away.
    m_drawPrompt->setGivesWayToWork(true);
    ui::placeTwips(m_drawPrompt, 8600, kPromptTop, 3300, kPromptHeight);

    // Each timer's timeout, connected in connectSignals, hides its box and stops the timer, so a
    // box is shown once for each restart.
    m_buttonHintTimer = new ui::WindowTimer(m_windows.clock(), 10000, this);
    m_buttonHintTimer->setObjectName("Timer1");
    m_choiceTimer = new ui::WindowTimer(m_windows.clock(), 5000, this);
    m_choiceTimer->setObjectName("Timer3");
    m_promptTimer = new ui::WindowTimer(m_windows.clock(), 10000, this);
    m_promptTimer->setObjectName("Timer4");

    // Lays out the controls for the size just set by resize, before the window is first shown.
    layOut(ui::toTwips(width()), ui::toTwips(height()));
}

void ResultsWindow::connectSignals()
{
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseLine(m_list->row(item)); });
    // A double click plots with fromDoubleClick true, which leaves the return window as it was; in
    // X-Y-Z mode it does nothing.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        if (!xyzMode())
            plotChosen(true);
    });
    connect(button(Button::Back), &QPushButton::clicked, this, &ResultsWindow::goBack);
    connect(button(Button::ViewSwitch), &QPushButton::clicked, this, &ResultsWindow::switchView);
    connect(button(Button::SummaryPrint), &QPushButton::clicked, this,
            [this] { printListing(true); });
    connect(button(Button::Print), &QPushButton::clicked, this, [this] { printListing(false); });
    connect(button(Button::ChosenPrint), &QPushButton::clicked, this, &ResultsWindow::printChosen);
    connect(button(Button::Save), &QPushButton::clicked, this, &ResultsWindow::saveShown);
    connect(button(Button::Plot), &QPushButton::clicked, this, [this] { plotChosen(false); });
    connect(m_strip, &StatisticsStrip::statisticsAsked, this, &ResultsWindow::openStatistics);
    connect(m_strip, &StatisticsStrip::leftOutAsked, this, &ResultsWindow::openLeftOut);

    connect(m_buttonHintTimer, &ui::WindowTimer::timeout, this, [this] {
        m_buttonHint->hide();
        m_buttonHintTimer->stop();
    });
    connect(m_choiceTimer, &ui::WindowTimer::timeout, this, [this] {
        m_choiceMessage->hide();
        m_choiceTimer->stop();
    });
    // Besides hiding the prompt, this sets its height back to kPromptHeight, since copySelection
    // shows the same box with other measures.
    connect(m_promptTimer, &ui::WindowTimer::timeout, this, [this] {
        m_drawPrompt->hide();
        QRect place = m_drawPrompt->geometry();
        place.setHeight(ui::toPixels(kPromptHeight));
        m_drawPrompt->setGeometry(place);
        m_promptTimer->stop();
    });

    // Esc leaves the window like "戻る"; Shift+Esc is another key and does nothing.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &ResultsWindow::goBack);
}

void ResultsWindow::connectHints()
{
    // The hints stand above the buttons and follow the window's size: the top moves with the
    // buttons, the two right-hand lefts with the width, the heights shrink in a lower window.
    const auto placeOf = [this](int left, bool scaledLeft, int boxHeight) {
        return [this, left, scaledLeft, boxHeight] {
            const int widthTwips = ui::toTwips(width());
            const int heightTwips = ui::toTwips(height());
            const double s = widthScaleOf(widthTwips);
            return ui::HintPlace{scaledLeft ? static_cast<int>(left * s) : left,
                                 7560 + heightTwips - kDesignHeight,
                                 hintHeight(boxHeight, heightScaleOf(heightTwips))};
        };
    };
    // A hint has either fixed text or textNow, which computes the text when it shows; the
    // ChosenPrint and Plot hints name the equation chosen at that time.
    const auto hint = [this](Button which, QString text, std::function<ui::HintPlace()> place,
                             std::function<QString()> textNow = {}) {
        ui::Hint made{button(which), m_buttonHint, {}, std::move(text), std::move(textNow)};
        made.placeNow = std::move(place);
        return made;
    };
    // The board reads m_state.hintsOff and hides the shared hint box through m_buttonHintTimer.
    m_hints = new ui::HintBoard(this, m_state.hintsOff, m_buttonHintTimer);
    m_hints->add({
        hint(Button::ViewSwitch, QStringLiteral("ｻﾏﾘｰ表示／全表示切替"), placeOf(5625, false, 260)),
        hint(Button::SummaryPrint,
             QStringLiteral("全ての方程式の計算サマリーをプリンタに出力します。"),
             placeOf(1575, false, 450)),
        hint(Button::Print, QStringLiteral("計算された全ての方程式の詳細をプリンタに出力します。"),
             placeOf(360, false, 450)),
        hint(Button::Save,
             QStringLiteral("表示されている計算結果（全表示orサマリー）をファイル出力。"),
             placeOf(2970, false, 450)),
        hint(Button::ChosenPrint, {}, placeOf(4560, true, 450),
             [this] { return chosenPrintHint(); }),
        hint(Button::Plot, {}, placeOf(7800, true, 450), [this] { return plotHint(); }),
    });
    // Strip hints always scale their left by the width; one given no text, the legend's, takes
    // markHint's text, which depends on the mode.
    const auto stripHint = [this](QWidget *control, QString text, int left, int boxHeight) {
        ui::Hint made{control, m_buttonHint, {}, std::move(text)};
        if (made.text.isEmpty())
            made.textNow = [this] { return markHint(); };
        made.placeNow = [this, left, boxHeight] {
            const int heightTwips = ui::toTwips(height());
            return ui::HintPlace{static_cast<int>(left * widthScaleOf(ui::toTwips(width()))),
                                 7560 + heightTwips - kDesignHeight,
                                 hintHeight(boxHeight, heightScaleOf(heightTwips))};
        };
        return made;
    };
    m_hints->add({
        stripHint(m_strip->statisticsButton(),
                  QStringLiteral("選択した方程式の統計（R²、AICcなど）と係数の標準誤差、95%区間を"
                                 "別の窓に表示します。"),
                  135, 450),
        stripHint(m_strip->leftOutButton(),
                  QStringLiteral("計算されなかった式と、その理由を一覧にします。"), 1410, 450),
        stripHint(m_strip->legend(), {}, 3390, 700),
    });
    // A click on the window's background puts away both the hint and the choice message.
    m_hints->onBackground([this] {
        m_buttonHint->hide();
        m_choiceMessage->hide();
    });
}

QString ResultsWindow::chosenPrintHint() const
{
    // selectedEquationNo 0 means no equation is chosen.
    const int chosen = m_state.selectedEquationNo;
    if (chosen == 0)
        return QStringLiteral("方程式は選択されていません。");
    return QStringLiteral("選択された方程式 %1の結果をプリンタ出力します。").arg(chosen);
}

QString ResultsWindow::plotHint() const
{
    const int chosen = m_state.selectedEquationNo;
    if (chosen == 0)
        return QStringLiteral("計算結果表示の中からマウスで、描画方程式を特定して下さい。");
    return QStringLiteral("方程式 %1が選択されています(方程式のﾀﾞﾌﾞﾙｸﾘｯｸでも可能)").arg(chosen);
}

QPushButton *ResultsWindow::button(Button which) const
{
    // Only the buttons listed in kButtonRows are created; indexing by any other Button value reads
    // an entry buildUi never filled.
    return m_buttons[static_cast<std::size_t>(which)];
}

void ResultsWindow::showButtons(std::initializer_list<Button> shown,
                                std::initializer_list<Button> hidden)
{
    // Shown buttons are handled first, so a button named in both lists ends hidden; buttons named
    // in neither keep their state.
    for (const Button which : shown)
        button(which)->show();
    for (const Button which : hidden)
        button(which)->hide();
}

void ResultsWindow::prepareForCalculation(bool banner)
{
    // Clears everything that belongs to the previous result; endCalculation puts the marks and
    // legend back once the new listing is complete.
    m_list->clear();
    m_prompt->hide();
    m_buttonHint->hide();
    m_choiceMessage->hide();
    m_drawPrompt->hide();
    m_strip->legend()->hide();  // the marks come with the summary
    ui::setPointer(this, ui::Pointer::Hourglass);
    if (banner) {
        // Centres the banner on the current width: at 12090 twips its left is 4605, at 9360 it is
        // 3240; the width is then set to kBannerWidth.
        const int left = (ui::toTwips(width()) - kBannerWidth) / 2;
        m_banner->showAt(QStringLiteral("計算実行中"), left, 3600, 600);
        m_banner->resize(ui::toPixels(kBannerWidth), m_banner->height());
        m_banner->raise();
    }
}

void ResultsWindow::appendLine(const std::string &line)
{
    // Only the last item carries a size hint: with uniform item sizes the list takes every line's
    // size from it. The previous last item loses its hint, and the first line of a new listing
    // starts a new widest-line search.
    if (m_list->count() == 0)
        forgetWidestLine();
    else
        m_list->item(m_list->count() - 1)->setData(Qt::SizeHintRole, QVariant());
    m_list->addItem(ui::fromState(line));
    const int last = m_list->count() - 1;
    considerWidth(last);
    m_list->item(last)->setSizeHint(m_widestSize);
}

void ResultsWindow::forgetWidestLine()
{
    m_widestColumns = 0;
    m_widestWidth = 0;
    m_widestSize = QSize();
}

// Lines are compared by their columns first, and only one that may be wider than the widest so
// far is measured: measuring every line of a long listing would take seconds. (A full-width
// character is about, not exactly, two columns wide; a fifth is left for that.)
void ResultsWindow::considerWidth(int row)
{
    // Lines below four fifths of the widest column count are skipped. With a widest of 100
    // columns, a 79-column line gives 395 < 400 and is not measured, while an 80-column line gives
    // 400 and is. m_widestSize takes the list's size hint for the widest row measured so far.
    const QString text = m_list->item(row)->text();
    const int columns = columnsOf(text);
    if (columns * 5 < m_widestColumns * 4)
        return;
    const int width = m_list->fontMetrics().horizontalAdvance(text);
    m_widestColumns = std::max(m_widestColumns, columns);
    if (width <= m_widestWidth)
        return;
    m_widestWidth = width;
    m_widestSize = m_list->sizeHintForIndex(m_list->model()->index(row, 0));
}

void ResultsWindow::hideBanner()
{
    m_banner->hide();
}

void ResultsWindow::setListColour(const QColor &colour)
{
    ui::setTextColour(m_list, colour);
}

void ResultsWindow::setStageText(const QString &text)
{
    m_choice->setText(text);
}

// Turns the pointer back to the arrow and takes the statistics of the finished calculation before
// the lines are marked.
void ResultsWindow::endCalculation()
{
    ui::setPointer(this, ui::Pointer::Arrow);
    takeStatistics();
    // A window built anew while the calculation ran (it was left through "戻る") has missed the
    // lines written before; it shows the whole listing instead. Otherwise the list holds every
    // line as written: the full view.
    if (m_list->count() == 0)
        showView(m_state.listing.summaryViewShown == 1);
    else
        markLines(false);
    // Only side windows that are already loaded are refreshed; none is opened here.
    if (auto *statistics = m_windows.loaded<StatisticsWindow>())
        statistics->refresh();
    if (auto *leftOut = m_windows.loaded<LeftOutWindow>())
        leftOut->refresh();
}

// Restarting the timer gives the prompt its full time again even if it was already showing.
void ResultsWindow::showDrawPrompt(const QString &text, int left)
{
    m_drawPrompt->showAt(text, left, kPromptTop);
    m_drawPrompt->raise();
    m_promptTimer->restart();
}

void ResultsWindow::showListing()
{
    // Shows the full listing without touching summaryOnly or reportLineCount, unlike enterView.
    showView(false);
}

void ResultsWindow::openOnSummary()
{
    enterView(true);
}

// Shows the label and "戻る" and hides "選択式出力", but leaves selectedEquationNo as it is.
void ResultsWindow::clearChoice()
{
    m_choice->show();
    button(Button::Back)->show();
    button(Button::ChosenPrint)->hide();
}

void ResultsWindow::fillList(bool summary)
{
    // All lines are collected first and added in one call; then each is measured, and only the
    // last receives the widest size, as in appendLine.
    m_list->clear();
    QStringList lines;
    for (const std::string &line : core::engine::listingView(m_state.listing, summary))
        lines.append(ui::fromState(line));
    m_list->addItems(lines);
    forgetWidestLine();
    for (int row = 0; row < m_list->count(); ++row)
        considerWidth(row);
    if (m_list->count() > 0)
        m_list->item(m_list->count() - 1)->setSizeHint(m_widestSize);
    markLines(summary);
}

void ResultsWindow::takeStatistics()
{
    // m_statistics stays as taken here until the next call; markLines reads it.
    m_statistics = fittedStatistics(m_windows);
}

void ResultsWindow::markLines(bool summaryView)
{
    // Rows that the list does not have are skipped. The legend shows only when at least one line
    // is marked; the statistics button needs at least one fit, and the left-out button at least
    // one report line.
    const std::vector<MarkedLine> marked = markedLines(m_state, m_statistics, summaryView);
    for (const MarkedLine &line : marked) {
        if (QListWidgetItem *item = m_list->item(line.row))
            item->setData(kFitMarkRole, static_cast<int>(line.mark));
    }
    m_strip->legend()->setVisible(!marked.empty());
    m_strip->setXyzMode(xyzMode());
    m_strip->statisticsButton()->setEnabled(m_state.fits.fitCount > 0);
    m_strip->leftOutButton()->setEnabled(m_state.listing.reportLineTotal > 0);
}

QString ResultsWindow::markHint() const
{
    // The %1 names what the points are counted by: (X, Y) pairs in X-Y-Z mode, X values otherwise.
    return QStringLiteral("点不足：係数の数が%1の種類以上の式。曲線がどの点も通ってしまうので、"
                          "誤差の値は当てになりません。AICc：点不足でない式のうちAICcが最小の式"
                          "（☆は相対誤差が最小の式）。")
        .arg(xyzMode() ? QStringLiteral("(X, Y)の組") : QStringLiteral("Xの値"));
}

// A side window shown for the first time stands beside the results window, not over its list.
void ResultsWindow::placeBeside(QWidget *side, gui::Form form)
{
    const int slot = gui::formRow(form).positionSlot;
    // A stored top for the form's position slot means the window has been placed before, and it
    // keeps that place.
    if (!m_state.windowTop[static_cast<std::size_t>(slot)].empty())
        return;
    const QRect frame = frameGeometry();
    const QRect screen = this->screen()->availableGeometry();
    const int width = side->frameGeometry().width();
    // The side window goes right of the results frame when its whole width fits on the screen;
    // otherwise it ends at the screen's right edge, though never left of the screen's left. On a
    // screen with its right edge at 1919 and a frame ending at 1500, a 500-pixel window goes to
    // 1420.
    const int left = frame.right() + 1 + width <= screen.right() + 1
                         ? frame.right() + 1
                         : std::max(screen.left(), screen.right() + 1 - width);
    side->move(left, frame.top());
}

void ResultsWindow::openStatistics()
{
    m_buttonHint->hide();
    // show returns the window, which is placed before it is refreshed; if that is not a
    // StatisticsWindow, nothing more happens.
    if (auto *statistics =
            qobject_cast<StatisticsWindow *>(m_windows.show(StatisticsWindow::kForm))) {
        placeBeside(statistics, StatisticsWindow::kForm);
        statistics->refresh();
    }
}

void ResultsWindow::openLeftOut()
{
    m_buttonHint->hide();
    if (auto *leftOut = qobject_cast<LeftOutWindow *>(m_windows.show(LeftOutWindow::kForm))) {
        placeBeside(leftOut, LeftOutWindow::kForm);
        leftOut->refresh();
    }
}

void ResultsWindow::closeSideWindows()
{
    // storeAndClose is called only for side windows that are loaded, keeping their positions for
    // the next time they open.
    for (const gui::Form side : {StatisticsWindow::kForm, LeftOutWindow::kForm}) {
        if (m_windows.loaded(side))
            m_windows.storeAndClose(side);
    }
}

void ResultsWindow::switchView()
{
    // Toggles between views: summary unless the summary is the view shown now.
    enterView(m_state.listing.summaryViewShown != 1);
}

void ResultsWindow::enterView(bool summary)
{
    m_prompt->hide();
    core::state::ResultListing &listing = m_state.listing;
    listing.summaryOnly = summary ? 1 : 0;
    listing.reportLineCount = summary ? listing.summaryStartLine : 1;
    showView(summary);
}

// The list, the view button's caption and summaryViewShown always change together, so that
// saving and printing take the view the user sees, also in a window built anew.
void ResultsWindow::showView(bool summary)
{
    m_state.listing.summaryViewShown = summary ? 1 : 0;
    button(Button::ViewSwitch)->setText(summary ? kFullCaption : kSummaryCaption);
    fillList(summary);
}

void ResultsWindow::chooseLine(int row)
{
    // The choice is reset first, so a click on a line that names no equation leaves nothing
    // chosen.
    m_prompt->hide();
    m_drawPrompt->hide();
    showButtons({Button::Print, Button::Save});
    m_state.selectedEquationNo = 0;
    m_choice->clear();

    const QListWidgetItem *item = m_list->item(row);
    // 0 stands for a row with no item or a line that names no equation; the open statistics window
    // receives this value too.
    const int chosen = item ? core::engine::equationOfListingLine(item->text().toStdString()) : 0;
    if (!xyzMode())
        button(Button::Plot)->show();
    // The statistics window, while open, follows the choice.
    if (auto *statistics = m_windows.loaded<StatisticsWindow>())
        statistics->showEquation(chosen);
    if (chosen == 0) {
        m_choiceMessage->hide();
        m_choice->setText(selectLabelText(0));
        button(Button::ChosenPrint)->hide();
        return;
    }
    m_state.selectedEquationNo = chosen;
    m_choice->setText(selectLabelText(chosen));
    button(Button::ChosenPrint)->show();
    // A width scale of 0 is taken as 1. The message's left is 8500 × s^1.5: at s ≈ 0.774 that is
    // about 5790 twips.
    double scale = widthScaleOf(ui::toTwips(width()));
    if (scale == 0.0)
        scale = 1.0;
    m_choiceMessage->showAt(chosenText(chosen, xyzMode()),
                            static_cast<int>(8500 * std::pow(scale, 1.5)), 525);
    m_choiceMessage->raise();
    m_choiceTimer->restart();
}

void ResultsWindow::copySelection()
{
    // The timer is stopped, so the copy message stays until the prompt is hidden another way.
    m_promptTimer->stop();
    std::vector<std::string> selected;
    // Lines are collected in list order, not in the order they were selected.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->isSelected())
            selected.push_back(m_list->item(row)->text().toStdString());
    }
    const std::optional<std::string> text = core::engine::copiedText(selected);
    const int left = static_cast<int>(8685 * std::pow(widthScaleOf(ui::toTwips(width())), 1.5));
    // copiedText returns nothing when the selection is too large; then the message says so and the
    // clipboard receives an empty string. Only a successful copy beeps.
    if (!text) {
        m_drawPrompt->showAt(QStringLiteral("ﾃﾞｰﾀが多すぎます"), left, 90, 230);
    } else {
        m_drawPrompt->showAt(QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰしました"), left, 90, 230);
        ui::beep();
    }
    m_drawPrompt->raise();
    QApplication::clipboard()->setText(ui::fromState(text.value_or(std::string())));
}

void ResultsWindow::plotChosen(bool fromDoubleClick)
{
    // Marks the printing window as not shown and sets layoutOffsetY to 0 before the plot opens.
    m_windows.markShown(gui::Form::Printing, false);
    m_state.layoutOffsetY = 0;
    if (m_state.selectedEquationNo == 0) {
        m_choice->setText(QStringLiteral("方程式が未指定"));
        return;
    }
    m_choice->clear();
    // The X range of the data, the plot's standard range.
    core::state::DataTable &table = m_state.data;
    // X values are kept from index 1, index 0 unused: xValue grows to at least dataCount + 1
    // entries, and only the rows that have X text are converted. A negative dataCount counts as 0.
    const int rows = std::max(table.dataCount, 0);
    table.xValue.resize(std::max(table.xValue.size(), static_cast<std::size_t>(rows) + 1), 0.0);
    const std::size_t known = std::min(static_cast<std::size_t>(rows), table.xText.size());
    for (std::size_t i = 1; i <= known; ++i)
        table.xValue[i] = core::data::textValue(table.xText[i - 1]);
    const core::data::ValueRange xRange =
        core::data::valueRange(std::span(table.xValue).subspan(1, known));
    m_state.plotXMin = xRange.min;
    m_state.plotXMax = xRange.max;
    // The base range keeps the data's X range as found here.
    m_state.baseXMin = m_state.plotXMin;
    m_state.baseXMax = m_state.plotXMax;

    // Only the button sets the return window to this one; a double click leaves it as it was.
    if (!fromDoubleClick) {
        m_windows.setReturnWindow(kForm);
    }
    m_state.plotOpening = 1;
    // When the plot window cannot be made, the results window stays shown as it is.
    if (!m_windows.form(gui::Form::Plot))
        return;
    m_windows.storePosition(kForm);
    m_windows.markShown(kForm);
    closeSideWindows();
    hide();
    // Lets the hiding take effect before the plot window arrives.
    QCoreApplication::processEvents();
    m_windows.arrive(gui::Form::Plot, gui::Arrival::ForChosenEquation);
}

void ResultsWindow::printListing(bool summary)
{
    // With noPrinter set to 1 the button does nothing and gives no message.
    if (m_state.noPrinter == 1)
        return;
    m_windows.setReturnWindow(kForm);
    m_state.listing.summaryOnly = summary ? 1 : 0;
    m_state.printSource = core::state::kPrintListing;
    openPrinting(true);
}

void ResultsWindow::printChosen()
{
    if (m_state.noPrinter == 1)
        return;
    if (m_state.selectedEquationNo == 0) {
        m_choice->setText(QStringLiteral("方程式を選択してください"));
        return;
    }
    // The chosen equation's lines, with their count, are stored in the listing for the printing
    // window, which prints them as the chosen block.
    std::vector<std::string> block =
        core::print::chosenBlock(m_state.listing, m_state.selectedEquationNo);
    m_state.listing.selectedBlockLineCount = static_cast<int>(block.size());
    m_state.listing.selectedBlockLines = std::move(block);
    m_state.printSource = core::state::kPrintChosenBlock;
    m_state.listing.summaryOnly = 1;
    m_windows.setReturnWindow(kForm);
    m_choice->clear();
    openPrinting(false);
}

void ResultsWindow::openPrinting(bool markShown)
{
    m_windows.storePosition(kForm);
    m_buttonHint->hide();
    // Only listing prints mark this window as shown; a chosen-equation print does not.
    if (markShown)
        m_windows.markShown(kForm);
    // The window stays disabled until returnFromPrinting enables it again.
    setEnabled(false);
    ui::setPointer(this, ui::Pointer::Hourglass);
    // Without the printing window the results window must not stay disabled.
    if (!m_windows.show(gui::Form::Printing)) {
        setEnabled(true);
        ui::setPointer(this, ui::Pointer::Arrow);
    }
}

void ResultsWindow::saveShown()
{
    // The file receives the view that is shown, summary or full.
    m_state.listing.summaryOnly = m_state.listing.summaryViewShown == 1 ? 1 : 0;
    m_buttonHint->hide();
    m_windows.setReturnWindow(kForm);
    m_state.saveFromResults = 1;
    m_windows.storePosition(kForm);
    m_windows.markShown(kForm);
    setEnabled(false);
    // Without the save window the results window must not stay disabled.
    if (!m_windows.show(gui::Form::ResultSave))
        setEnabled(true);
}

void ResultsWindow::returnFromSaving()
{
    // Refills the list in the shown view, which clears marks and selection in the list; the chosen
    // equation number stays in the state while "選択式出力" is hidden.
    const bool summary = m_state.listing.summaryViewShown == 1;
    m_state.listing.reportLineCount = summary ? m_state.listing.summaryStartLine : 1;
    showView(summary);
    button(Button::ChosenPrint)->hide();
    m_windows.show(kForm);
    setEnabled(true);
    activateWindow();
    setFocus();
}

void ResultsWindow::returnFromPrinting()
{
    // Unlike returnFromSaving the list is not refilled; only the caption and the buttons follow
    // the shown view.
    const bool summary = m_state.listing.summaryViewShown == 1;
    m_state.listing.reportLineCount = summary ? m_state.listing.summaryStartLine : 1;
    button(Button::ViewSwitch)->setText(summary ? kFullCaption : kSummaryCaption);
    showButtons({Button::SummaryPrint, Button::Print, Button::Save, Button::ViewSwitch},
                {Button::ChosenPrint});
    m_prompt->hide();
    ui::setPointer(this, ui::Pointer::Arrow);
    m_windows.show(kForm);
    setEnabled(true);
    activateWindow();
    setFocus();
}

void ResultsWindow::goBack()
{
    m_windows.markShown(gui::Form::Printing, false);
    m_state.saveFromResults = 0;
    // When the name boxes are available, they get the state's current folder and file name before
    // the window is left.
    if (auto *main = m_windows.nameBoxes()) {
        main->setFolderBoxText(m_state.dataFolder);
        main->setFileNameBoxText(m_state.dataFileName);
    }
    // The target is read before this window is closed.
    const gui::Form target = backTarget(m_state.returnWindow);
    closeSideWindows();
    m_windows.storeAndClose(kForm);
    QWidget *shown = m_windows.show(target);
    // Without the window to return to, the main window is never left hidden.
    if (!shown)
        m_windows.show(gui::Form::Main);
}

void ResultsWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The layout follows every size change, and layOut also writes the new size into the state.
    layOut(ui::toTwips(width()), ui::toTwips(height()));
}

void ResultsWindow::layOut(int widthTwips, int heightTwips)
{
    const int offset = heightTwips - kDesignHeight;
    // The size and the height offset are stored in the state on every layout.
    m_state.resultsHeight = heightTwips;
    m_state.resultsWidth = widthTwips;
    m_state.layoutOffsetY = offset;
    const double s = widthScaleOf(widthTwips);
    const double h = heightScaleOf(heightTwips);
    // Control heights follow the height scale to the power 0.3: at h = 0.8 that is about 0.935, so
    // a 435-twip button becomes 406 twips high.
    const double tall = std::pow(h, 0.3);

    // The prompt's left follows the width even when the rest is not placed.
    ui::moveTwips(m_drawPrompt, promptLeft(widthTwips), ui::toTwips(m_drawPrompt->y()));
    // Once the offset reaches −kListHeight the list would have no height, and nothing below it is
    // placed.
    if (offset <= -kListHeight)
        return;
    ui::placeTwips(m_list, 45, 45, static_cast<int>(11985 * s), kListHeight + offset);

    // The button font size follows the width scale; the hint's font is 0.3 points smaller.
    const double points = ui::buttonFontSize(s);
    for (const ButtonRow &row : kButtonRows) {
        QPushButton *control = button(row.which);
        control->setFont(ui::programFont(ui::Face::ProportionalGothic, points));
        ui::placeTwips(control, static_cast<int>(row.left * s), 8100 + offset,
                       static_cast<int>(1275 * s), static_cast<int>(435 * tall));
    }
    // The label's font is never below 1 point.
    m_choice->setFont(ui::programFont(ui::Face::ProportionalGothic, std::max(1.0, 10 * s * tall)));
    ui::placeTwips(m_choice, static_cast<int>(7515 * s), 8220 + offset, static_cast<int>(1515 * s),
                   static_cast<int>(300 * tall));
    ui::placeTwips(m_prompt, static_cast<int>(225 * s), 8100 + offset, static_cast<int>(2865 * s),
                   static_cast<int>(390 * tall));
    m_buttonHint->setFont(ui::programFont(ui::Face::ProportionalGothic, points - 0.3));

    // The frame around the chosen equation and "グラフ描画".
    const int left = static_cast<int>(7425 * s);
    const int right = static_cast<int>(10440 * s);
    const int top = 8040 + offset;
    // The box reaches 70 twips below "グラフ描画"'s current height; the side lines start 15 twips below
    // the top line.
    const int bottom = 8040 + ui::toTwips(button(Button::Plot)->height()) + 70 + offset;
    ui::placeTwips(m_frameLines[0], left, top, right - left, ui::kTwipsPerPixel);
    ui::placeTwips(m_frameLines[1], left, bottom, right - left + ui::kTwipsPerPixel,
                   ui::kTwipsPerPixel);
    ui::placeTwips(m_frameLines[2], left, top + 15, ui::kTwipsPerPixel, bottom - top - 15);
    ui::placeTwips(m_frameLines[3], right, top + 15, ui::kTwipsPerPixel, bottom - top - 15);

    // The row below the buttons keeps its height; in a very tall window, where the buttons grow
    // into the bottom margin, it gives up what it must so as never to leave the window.
    const int stripTop = 8100 + offset + static_cast<int>(435 * tall) + kStripGap;
    const int stripHeight = std::min(kStripHeight, heightTwips - stripTop);
    m_strip->scale(s, points);
    ui::placeTwips(m_strip, static_cast<int>(135 * s), stripTop, static_cast<int>(11760 * s),
                   std::max(0, stripHeight));
}

void ResultsWindow::closeEvent(QCloseEvent *event)
{
    // No control box: the desktop's close request is refused; "戻る" and Esc leave the window.
    event->ignore();
}

bool ResultsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The right button copies the selection and leaves it as it was.
    if ((watched == m_list || watched == m_list->viewport()) &&
        event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        // The press is consumed, so the list never sees it and its selection stays unchanged.
        copySelection();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ResultsWindow::arrive(gui::Arrival arrival)
{
    switch (arrival) {
    case gui::Arrival::BackFromPlot:
        // Coming back from the plot the choice display is cleared and the summary view is entered
        // again.
        clearChoice();
        openOnSummary();
        m_windows.show(kForm);
        break;
    case gui::Arrival::BackFromPrinting:
        returnFromPrinting();
        break;
    default:
        m_windows.show(kForm);
        break;
    }
}

void ResultsWindow::showButtonSet(ButtonSet set)
{
    // Each set names only the buttons it changes; buttons outside both lists keep their
    // visibility. For example, Calculated leaves "プリンタ出力", "ファイル出力" and "グラフ描画" as they were.
    switch (set) {
    case ButtonSet::CalculatingFromMain:
        showButtons({Button::Back, Button::Print, Button::Save},
                    {Button::SummaryPrint, Button::ViewSwitch, Button::ChosenPrint});
        break;
    case ButtonSet::CalculatingFromFile:
        showButtons({Button::Print, Button::Save},
                    {Button::Back, Button::SummaryPrint, Button::ViewSwitch, Button::ChosenPrint});
        break;
    case ButtonSet::CalculatingFromXyEntry:
        showButtons({Button::Back, Button::SummaryPrint, Button::Print, Button::Save},
                    {Button::ViewSwitch, Button::ChosenPrint});
        break;
    case ButtonSet::CalculatingFromXyzEntry:
        showButtons({Button::Print, Button::Save},
                    {Button::Back, Button::SummaryPrint, Button::ViewSwitch, Button::Plot});
        break;
    case ButtonSet::Calculated:
        showButtons({Button::Back, Button::SummaryPrint, Button::ViewSwitch});
        break;
    case ButtonSet::BackOnly:
        showButtons({Button::Back});
        break;
    case ButtonSet::Reading:
        showButtons({Button::SummaryPrint, Button::Print, Button::Save, Button::ViewSwitch});
        break;
    }
}

}  // namespace gui::results
