#pragma once

// The statistics of the equation chosen in the results window: its error figures, its
// coefficients with their standard errors and 95 % intervals, and every fitted equation compared
// by AICc. Opened from the results window ("統計…"), it follows the choice made there while it is
// open; the report lines are never touched.

#include "core/engine/fit_statistics.h"
#include "core/state/app_state.h"
#include "gui/windows.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace gui::results {

class StatisticsWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::Statistics;

    explicit StatisticsWindow(gui::Windows &windows, QWidget *parent = nullptr);

    // Takes the statistics of the last calculation afresh and shows the chosen equation.
    void refresh();
    // Shows the figures of `equationNo`; 0 or an equation without a slot shows none.
    void showEquation(int equationNo);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void fillFigures(const core::engine::FitStatistics *chosen);
    void fillCoefficients(const core::engine::FitStatistics *chosen);
    void fillRanking();
    bool xyzMode() const { return m_state.data.xyzMode == 1; }

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    std::vector<core::engine::FitStatistics> m_statistics;
    int m_shown = 0;  // the equation shown, 0 = none
    QLabel *m_equation = nullptr;
    QLabel *m_tooFew = nullptr;
    QTableWidget *m_figures = nullptr;
    QTableWidget *m_coefficients = nullptr;
    QLabel *m_best = nullptr;
    QTableWidget *m_ranking = nullptr;
    QPushButton *m_close = nullptr;
};

}  // namespace gui::results
