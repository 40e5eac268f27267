// The printing window's long printouts: the question about the page count, the pages printed a
// few at a time with their progress, and stopping.

#include "gui/print/printing_window.h"

#include "core/print/text_print_job.h"
#include "gui/print/printing_rules.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_clock.h"
#include "gui/ui/window_timer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace gui::print {

// The question and the progress stand in the lower right part, which the text printouts leave
// empty (the line widths of a graph stand there, and a graph is never a long printout).
void PrintingWindow::buildLongPrintoutControls()
{
    m_jobNotice = new ui::NoticeBox("Text10", ui::Tone::Question, this);
    m_jobNotice->setWordWrap(true);
    ui::placeTwips(m_jobNotice, 2880, 3480, 4440, 600);
    m_printAnyway = ui::makeButton(this, "Command8", QStringLiteral("はい"), 2880, 4200, 1200, 420);
    m_doNotPrint =
        ui::makeButton(this, "Command9", QStringLiteral("いいえ"), 4200, 4200, 1200, 420);
    m_stop = ui::makeButton(this, "Command10", QStringLiteral("中止"), 2880, 4200, 1200, 420);
    m_printAnyway->hide();
    m_doNotPrint->hide();
    m_stop->hide();
}

bool PrintingWindow::printoutPending() const
{
    return m_asking || m_job != nullptr;
}

// The page count as a question; the settings stay as they are until it is answered.
void PrintingWindow::askBeforePrinting(int pageCount)
{
    m_asking = true;
    holdControls(true);
    m_jobNotice->setTone(ui::Tone::Question);
    m_jobNotice->showText(pageCountQuestion(pageCount));
    m_printAnyway->show();
    m_doNotPrint->show();
}

void PrintingWindow::printAfterAll()
{
    if (!m_asking)
        return;
    m_asking = false;
    m_printAnyway->hide();
    m_doNotPrint->hide();
    startPrintout(true);
}

void PrintingWindow::doNotPrint()
{
    if (!m_asking)
        return;
    m_asking = false;
    m_printAnyway->hide();
    m_doNotPrint->hide();
    m_jobNotice->hide();
    holdControls(false);
}

void PrintingWindow::printNextStep()
{
    if (!m_job) {
        m_jobStep->stop();
        return;
    }
    m_job->printPages(kPagesPerStep);
    m_jobNotice->showText(printProgressText(m_job->pagesPrinted(), m_job->pageCount()));
    if (m_job->finished()) {
        m_state.selectedEquationNo = 0;
        endLongPrintout();
        reportOutcome();
        return;
    }
    // On the real clock a step that took longer than the beat would be due again at once and
    // the window would get no turn: the next step counts from the end of this one. The test
    // clock keeps its beat, so that moving it on prints a known number of pages.
    if (m_windows.clock().mode() == ui::WindowClock::Mode::Real)
        m_jobStep->restart();
}

// "中止": the printout is dropped, nothing of it is sent or kept.
void PrintingWindow::stopPrinting()
{
    if (!m_job)
        return;
    m_job->cancel();
    endLongPrintout();
    m_warning->setTone(ui::Tone::Info);
    m_warning->showText(printCancelledText());
    m_messageTimer->restart();
}

void PrintingWindow::endLongPrintout()
{
    m_jobStep->stop();
    m_job.reset();
    m_stop->hide();
    m_jobNotice->hide();
    holdControls(false);
}

// While a long printout is asked about or printed, the settings and the ways out are held, so
// that the pages come out as counted and nothing leaves the window halfway.
void PrintingWindow::holdControls(bool hold)
{
    if (!hold) {
        for (const QPointer<QWidget> &control : m_heldControls) {
            if (control)
                control->setEnabled(true);
        }
        m_heldControls.clear();
        enablePrintAfterPause();
        return;
    }
    m_print->setEnabled(false);
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool input =
            qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control) ||
            qobject_cast<QComboBox *>(control) || qobject_cast<QAbstractItemView *>(control);
        const bool ownControl = control == m_print || control == m_printAnyway ||
                                control == m_doNotPrint || control == m_stop;
        if (input && !ownControl && control->isEnabled()) {
            control->setEnabled(false);
            m_heldControls.emplace_back(control);
        }
    }
}

// "プリント実行" comes back once Timer1 has run out and no long printout is pending.
void PrintingWindow::enablePrintAfterPause()
{
    m_print->setEnabled(!m_printPause->isEnabled() && !printoutPending());
}

}  // namespace gui::print
