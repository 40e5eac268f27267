/*
 * Shows one equation, chosen by number, as counts and error figures in the Figures table and
 * coefficients in the Coefficients table, together with every fitted equation ranked by AICc in
 * the Ranking table. The constructor builds the widgets and calls refresh, which takes the
 * statistics through fittedStatistics, refills the ranking and then shows the state's
 * selectedEquationNo. showEquation can be called on its own to follow a new choice, using the
 * statistics of the last refresh; m_shown records what it shows, 0 for nothing. Closing hands the
 * window to Windows::storeAndClose.
 */
#include "gui/results/statistics_window.h"

#include "core/engine/catalogue.h"
#include "gui/results/fit_mark_delegate.h"
#include "gui/results/fitted_statistics.h"
#include "gui/results/statistics_texts.h"
#include "gui/ui/fonts.h"
#include "gui/ui/state_text.h"
#include "gui/ui/twips.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace gui::results {

namespace {

QTableWidget *makeTable(QWidget *parent, const QString &name, const QStringList &headers)
{
    // The column count comes from the header list, so each table has as many columns as titles.
    auto *table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows, one at a time and never edited, so showEquation's selectRow marks exactly one
    // equation in the ranking.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideNone);
    table->horizontalHeader()->setStretchLastSection(true);
    // Rows as high as a line of text, so that the figures show without scrolling.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The height is the font's line height plus 6 pixels, and the Fixed mode stops the rows
    // resizing from their contents.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

// Right alignment suits the figures; callers pass Left or Center for names, and vertical centring
// is always added.
QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignRight)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

StatisticsWindow::StatisticsWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("当てはめの統計"));
    // A window of its own with only a title bar and a close button, even when created with a
    // parent.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildUi();
    refresh();
}

void StatisticsWindow::buildUi()
{
    setFont(ui::programFont(ui::Face::ProportionalGothic, 9));
    resize(ui::toPixels(11400), ui::toPixels(9600));

    m_equation = new QLabel(this);
    m_equation->setObjectName("Equation");
    m_equation->setFont(ui::programFont(ui::Face::ProportionalGothic, 10, true));
    m_tooFew = new QLabel(this);
    m_tooFew->setObjectName("TooFewPoints");
    m_tooFew->setWordWrap(true);
    // The warning is drawn in the too-few mark's colour, and the best-by-AICc label below in the
    // best mark's colour, so both match the marks of the results list.
    QPalette warning = m_tooFew->palette();
    warning.setColor(QPalette::WindowText, markColour(FitMark::TooFewPoints));
    m_tooFew->setPalette(warning);

    m_figures = makeTable(this, "Figures", {QStringLiteral("統計量"), QStringLiteral("値")});
    m_coefficients =
        makeTable(this, "Coefficients",
                  {QStringLiteral("係数"), QStringLiteral("値"), QStringLiteral("標準誤差"),
                   QStringLiteral("95%区間 下限"), QStringLiteral("上限")});
    m_best = new QLabel(this);
    m_best->setObjectName("BestByAicc");
    QPalette best = m_best->palette();
    best.setColor(QPalette::WindowText, markColour(FitMark::BestByAicc));
    m_best->setPalette(best);
    m_ranking = makeTable(this, "Ranking",
                          {QStringLiteral("式"), QStringLiteral("AICc"), QStringLiteral("ΔAICc"),
                           QStringLiteral("R²"), QStringLiteral("印")});
    m_close = new QPushButton(QStringLiteral("閉じる"), this);
    m_close->setObjectName("Close");
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    auto *coefficientsColumn = new QVBoxLayout;
    auto *coefficientsTitle = new QLabel(QStringLiteral("係数と標準誤差、95%区間"), this);
    coefficientsTitle->setObjectName("CoefficientsTitle");
    coefficientsColumn->addWidget(coefficientsTitle);
    coefficientsColumn->addWidget(m_coefficients, 1);
    auto *figuresColumn = new QVBoxLayout;
    auto *figuresTitle = new QLabel(QStringLiteral("誤差と情報量規準"), this);
    figuresTitle->setObjectName("FiguresTitle");
    figuresColumn->addWidget(figuresTitle);
    figuresColumn->addWidget(m_figures, 1);
    auto *tables = new QHBoxLayout;
    // Stretch factors 2 and 3 give the figures two fifths of the width and the coefficients three
    // fifths.
    tables->addLayout(figuresColumn, 2);
    tables->addLayout(coefficientsColumn, 3);

    auto *rankingTitle = new QLabel(QStringLiteral("計算された式のAICc順"), this);
    rankingTitle->setObjectName("RankingTitle");
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_close);

    auto *page = new QVBoxLayout(this);
    page->addWidget(m_equation);
    page->addWidget(m_tooFew);
    // The two tables share the height with the ranking in the ratio 3 to 2; titles, labels and the
    // close row keep their natural heights.
    page->addLayout(tables, 3);
    page->addWidget(rankingTitle);
    page->addWidget(m_best);
    page->addWidget(m_ranking, 2);
    page->addLayout(bottom);
}

void StatisticsWindow::refresh()
{
    // The ranking is filled before showEquation runs, because showEquation picks its row by
    // reading the ranking's first column.
    m_statistics = fittedStatistics(m_windows);
    fillRanking();
    showEquation(m_state.selectedEquationNo);
}

void StatisticsWindow::showEquation(int equationNo)
{
    const auto found =
        std::find_if(m_statistics.begin(), m_statistics.end(),
                     [equationNo](const auto &s) { return s.equationNo == equationNo; });
    // Nothing is chosen when equationNo is 0 or no statistics carry that number; 0 counts as none
    // even if a slot had that number.
    const core::engine::FitStatistics *chosen =
        equationNo != 0 && found != m_statistics.end() ? &*found : nullptr;
    m_shown = chosen ? equationNo : 0;
    if (chosen) {
        m_equation->setText(QStringLiteral("方程式 %1：%2")
                                .arg(equationNo)
                                .arg(ui::fromState(core::engine::displayText(equationNo))));
    } else {
        m_equation->setText(QStringLiteral("方程式が選択されていません（計算結果表示で選択）"));
    }
    // The warning shows only for a chosen underdetermined equation, but its text is set each time
    // so it names (X, Y) or X for the current data mode.
    m_tooFew->setVisible(chosen && chosen->underdetermined);
    m_tooFew->setText(QStringLiteral("点不足：係数の数が%1の値の種類以上です。曲線はどんなデータ"
                                     "でも全点を通るので、誤差の値は意味をもちません。")
                          .arg(xyzMode() ? QStringLiteral("(X, Y)") : QStringLiteral("X")));
    fillFigures(chosen);
    fillCoefficients(chosen);
    // Each ranking row's first column is parsed back to a number and compared with m_shown, so the
    // row of the shown equation becomes selected.
    for (int row = 0; row < m_ranking->rowCount(); ++row) {
        if (m_ranking->item(row, 0)->text().toInt() == m_shown)
            m_ranking->selectRow(row);
    }
    // With nothing shown, the selection left from an earlier equation is cleared.
    if (m_shown == 0)
        m_ranking->clearSelection();
}

void StatisticsWindow::fillFigures(const core::engine::FitStatistics *chosen)
{
    const QString y = xyzMode() ? QStringLiteral("Z") : QStringLiteral("Y");
    // With nothing chosen the count reads the dash, so the 0 passed in that case never shows.
    const auto count = [chosen](int value) {
        return chosen ? QString::number(value) : QStringLiteral("—");
    };
    // The argument is a pointer to an optional field of FitStatistics, so one lambda serves every
    // figure; with nothing chosen it reads the dash through figureText.
    const auto figure = [chosen](std::optional<double> core::engine::FitStatistics::*field) {
        return chosen ? figureText(chosen->*field) : figureText(std::nullopt);
    };
    const QList<std::pair<QString, QString>> rows = {
        {QStringLiteral("データ数 n"), count(chosen ? chosen->rows : 0)},
        {QStringLiteral("係数の数 k"), count(chosen ? chosen->coefficientCount : 0)},
        {QStringLiteral("自由度 n−k"), count(chosen ? chosen->degreesOfFreedom : 0)},
        {QStringLiteral("残差平方和（%1）").arg(y), figure(&core::engine::FitStatistics::rssY)},
        {QStringLiteral("RMSE（%1）").arg(y), figure(&core::engine::FitStatistics::rmseY)},
        {QStringLiteral("R²（%1）").arg(y), figure(&core::engine::FitStatistics::r2Y)},
        {QStringLiteral("自由度調整済みR²"), figure(&core::engine::FitStatistics::r2AdjY)},
        {QStringLiteral("AIC"), figure(&core::engine::FitStatistics::aic)},
        {QStringLiteral("AICc"), figure(&core::engine::FitStatistics::aicc)},
        {QStringLiteral("BIC"), figure(&core::engine::FitStatistics::bic)},
        {QStringLiteral("最小二乗の尺度"),
         chosen ? fitScaleText(chosen->fitScale) : QStringLiteral("—")},
        {QStringLiteral("標準誤差"),
         chosen ? errorMethodText(chosen->errorMethod) : QStringLiteral("—")},
    };
    // All twelve rows are written even with nothing chosen, so the table keeps its layout and
    // shows dashes.
    m_figures->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        m_figures->setItem(row, 0, cell(rows[row].first, Qt::AlignLeft));
        m_figures->setItem(row, 1, cell(rows[row].second));
    }
    m_figures->resizeColumnsToContents();
}

void StatisticsWindow::fillCoefficients(const core::engine::FitStatistics *chosen)
{
    // The row count comes first; with nothing chosen the table is emptied and left so.
    m_coefficients->setRowCount(chosen ? static_cast<int>(chosen->coefficients.size()) : 0);
    if (!chosen)
        return;
    for (int row = 0; row < m_coefficients->rowCount(); ++row) {
        const core::engine::CoefficientStatistics &c =
            chosen->coefficients[static_cast<std::size_t>(row)];
        m_coefficients->setItem(row, 0, cell(ui::fromState(c.name), Qt::AlignCenter));
        m_coefficients->setItem(row, 1, cell(figureText(c.value)));
        m_coefficients->setItem(row, 2, cell(figureText(c.standardError)));
        // The lower and upper bounds of the interval both read the dash when the coefficient has
        // no 95 % interval.
        m_coefficients->setItem(
            row, 3,
            cell(figureText(c.interval95 ? std::optional(c.interval95->first) : std::nullopt)));
        m_coefficients->setItem(
            row, 4,
            cell(figureText(c.interval95 ? std::optional(c.interval95->second) : std::nullopt)));
    }
    m_coefficients->resizeColumnsToContents();
}

void StatisticsWindow::fillRanking()
{
    // The label and the ranking's marks both come from bestByAicc on the same statistics, so the
    // named equation is the one marked in the table.
    m_best->setText(bestByAiccText(core::engine::bestByAicc(m_statistics)));
    const std::vector<AiccRow> rows = aiccRanking(m_statistics);
    m_ranking->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < m_ranking->rowCount(); ++row) {
        const AiccRow &r = rows[static_cast<std::size_t>(row)];
        m_ranking->setItem(row, 0, cell(QString::number(r.equationNo)));
        m_ranking->setItem(row, 1, cell(figureText(r.aicc)));
        m_ranking->setItem(row, 2, cell(figureText(r.delta)));
        m_ranking->setItem(row, 3, cell(figureText(r.r2)));
        // An underdetermined row takes the too-few mark even if it were best; otherwise only the
        // best row is labelled and the others get empty text.
        auto *mark = cell(r.underdetermined ? markText(FitMark::TooFewPoints)
                                            : (r.best ? QStringLiteral("AICc最良") : QString()),
                          Qt::AlignCenter);
        // The colour is set on every mark cell, including those with empty text.
        mark->setForeground(
            markColour(r.underdetermined ? FitMark::TooFewPoints : FitMark::BestByAicc));
        m_ranking->setItem(row, 4, mark);
    }
    m_ranking->resizeColumnsToContents();
}

void StatisticsWindow::closeEvent(QCloseEvent *event)
{
    // Closed for good: the next "統計…" builds it anew from the state.
    event->ignore();
    // The event is ignored, leaving the closing to storeAndClose for this form.
    m_windows.storeAndClose(kForm);
}

}  // namespace gui::results
