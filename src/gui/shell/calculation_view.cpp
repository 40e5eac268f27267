/*
 * Passes a running calculation's events to the windows: report lines go into the results list, the
 * fit stages set its buttons, colour and banner, the rational power search's texts go to the
 * progress window and the results stage line, and letEventsRun drains pending window events. Each
 * handler looks the window up at the moment of the call and skips it when it is not loaded; only
 * progressText opens a window itself.
 */
#include "gui/shell/calculation_view.h"

#include "core/data/number_text.h"
#include "gui/results/progress_window.h"
#include "gui/results/results_window.h"
#include "gui/shell/main_window.h"
#include "gui/windows.h"

#include <QCoreApplication>

namespace gui::shell {

using results::Button;

// Every step asks for the results window afresh: the user may leave it through "戻る" while
// the events of a long search run, and the calculation then goes on without it.

void CalculationView::reportLineAppended(const std::string &line)
{
    if (auto *window = m_windows.loaded<results::ResultsWindow>())
        window->appendLine(line);
}

void CalculationView::polynomialFitsStarted()
{
    if (auto *window = m_windows.loaded<results::ResultsWindow>())
        window->showButtons({Button::Print, Button::Save},
                            {Button::SummaryPrint, Button::ViewSwitch});
}

void CalculationView::firstCubicBlockWritten()
{
    if (auto *window = m_windows.loaded<results::ResultsWindow>())
        window->setListColour(QColor(0, 48, 128));
}

void CalculationView::fitProcedureEnded()
{
    if (auto *window = m_windows.loaded<results::ResultsWindow>())
        window->showButtons({Button::Back});
}

void CalculationView::progressText(const std::string &first, const std::string &second)
{
    // Two empty texts are the search's end signal: the stage line is then cleared and the progress
    // window closed.
    const bool ended = first.empty() && second.empty();
    if (auto *window = m_windows.loaded<results::ResultsWindow>())
        window->setStageText(QString::fromStdString(std::string(core::data::trimBlanks(first))));
    if (ended) {
        // The texts are blanked before the window closes; with no progress window loaded there is
        // nothing to close.
        if (auto *progress = m_windows.loaded<results::ProgressWindow>()) {
            progress->showTexts({}, {});
            m_windows.close(gui::Form::Progress);
        }
        return;
    }
    auto *progress = m_windows.loaded<results::ProgressWindow>();
    // The first non-empty text opens the progress window; if show gives no ProgressWindow, the
    // cast yields null and the texts are skipped.
    if (!progress)
        progress = qobject_cast<results::ProgressWindow *>(m_windows.show(gui::Form::Progress));
    if (progress)
        progress->showTexts(QString::fromStdString(first), QString::fromStdString(second));
}

void CalculationView::mainWindowMessage(const std::string &text)
{
    if (auto *main = m_windows.loaded<MainWindow>())
        main->showCalculationMessage(text);
}

void CalculationView::fitsFinished()
{
    if (auto *window = m_windows.loaded<results::ResultsWindow>())
        window->hideBanner();
}

void CalculationView::summaryWritten()
{
    if (auto *window = m_windows.loaded<results::ResultsWindow>())
        window->showButtons({Button::Back, Button::Print, Button::Save},
                            {Button::SummaryPrint, Button::ViewSwitch});
}

void CalculationView::letEventsRun()
{
    // Repaints and clicks run here, so the results window may close mid-calculation, which is why
    // every handler asks for it afresh.
    QCoreApplication::processEvents();
}

}  // namespace gui::shell
