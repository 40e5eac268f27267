// The printing window's construction, its first load, its events, printing, and leaving.

#include "gui/print/printing_window.h"

#include "core/data/number_text.h"
#include "core/print/paper.h"
#include "core/print/text_pages.h"
#include "core/print/text_print_job.h"
#include "gui/print/graph_page.h"
#include "gui/print/printing_rules.h"
#include "gui/print/printing_window_parts.h"
#include "gui/ui/desktop.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/state_text.h"
#include "gui/ui/window_timer.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace gui::print {

PrintingWindow::PrintingWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("印刷"));
    // Fixed border, no control box: the window is left only through "戻る".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_printPause = new ui::WindowTimer(windows.clock(), 10000, this);
    m_printPause->setObjectName("Timer1");
    m_messageTimer = new ui::WindowTimer(windows.clock(), 6000, this);
    m_messageTimer->setObjectName("Timer2");
    m_jobStep = new ui::WindowTimer(windows.clock(), kStepMilliseconds, this);
    m_jobStep->setObjectName("Timer3");
    buildUi();
    connectSignals();
    loadSettings();
}

// A printout still going is dropped with the window (the job goes before the printer).
PrintingWindow::~PrintingWindow() = default;

// The first load: the stored settings, or the defaults, into the controls and the printer.
void PrintingWindow::loadSettings()
{
    auto &widths = m_state.printLineWidths;
    if (!(widths[1] >= 1 && widths[4] >= 1))
        widths = {0, 8, 4, 2, 4};
    for (int k = 0; k < 4; ++k)
        m_widths[static_cast<std::size_t>(k)]->setText(
            QString::number(widths[static_cast<std::size_t>(k) + 1]));

    m_fonts = m_printer.fonts();
    for (const std::string &name : m_fonts)
        m_fontList->addItem(ui::fromState(name));
    if (m_state.printFontChoice == 0) {
        const auto gothic = std::find(m_fonts.begin(), m_fonts.end(), "ＭＳ ゴシック");
        m_state.printFontChoice = static_cast<int>(gothic - m_fonts.begin()) + 1;
    }
    m_fontList->setCurrentRow(m_state.printFontChoice - 1);

    for (int i = 0; i < kSizeCount; ++i)
        m_sizeList->addItem(sizeItemText(kSmallestSize + i));
    if (m_state.printFontSizeIndex == 0)
        m_state.printFontSizeIndex = 6;  // 9 points
    m_sizeList->setCurrentRow(m_state.printFontSizeIndex - 1);
    m_printer.setFontSize(chosenSize());

    const bool graph = m_state.printSource == core::state::kPrintGraph;
    const char *defaults[4] = {"20", "15", "15", "15"};
    for (std::size_t i = 0; i < 4; ++i) {
        std::string &margin = m_state.printMargins[i + 1];
        if (core::data::textValue(margin) == 0)
            margin = graph ? "5" : defaults[i];
        m_margins[i]->setText(ui::fromState(margin));
    }

    if (m_state.printPaperSize == 0 || !m_printer.setPaperSize(m_state.printPaperSize))
        m_printer.setPaperSize(core::print::kPaperA4);
    m_state.printPaperSize = m_printer.paperSize();
    m_state.paperSizeText = core::print::paperName(m_state.printPaperSize);

    if (m_state.printOrientation == 0)
        m_state.printOrientation = core::print::kPortrait;
    m_printer.setOrientation(m_state.printOrientation);
    m_state.printOrientation = m_printer.orientation();
    if (m_state.printOrientation != core::print::kPortrait &&
        m_state.printOrientation != core::print::kLandscape)
        m_state.printOrientation = core::print::kPortrait;
    m_state.orientationText = detail::orientationName(m_state.printOrientation).toStdString();

    {
        const QSignalBlocker quietPaper(m_paper);
        const QSignalBlocker quietOrientation(m_orientation);
        m_paper->setEditText(ui::fromState(m_state.paperSizeText));
        m_orientation->setEditText(ui::fromState(m_state.orientationText));
    }
    showSettings();
}

void PrintingWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_inputErrors.fill(false);
    const bool graph = m_state.printSource == core::state::kPrintGraph;
    for (QWidget *control : m_graphOnly)
        control->setVisible(graph);
    m_mode->setText(modeText(m_state.printSource, m_state.listing.summaryOnly));
}

void PrintingWindow::closeEvent(QCloseEvent *event)
{
    // No control box: the window is left through "戻る".
    event->ignore();
}

bool PrintingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_errorMark &&
        (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
        m_errorMark->hide();
        return false;
    }
    // The combo boxes hold the keyboard focus for their line edits (and hand keys and focus
    // changes on to them directly), so their keys and focus changes are seen on the boxes.
    const bool comboEdit = watched == m_paper || watched == m_orientation;
    if (event->type() == QEvent::FocusOut && comboEdit) {
        if (watched == m_paper)
            checkPaper();
        else
            checkOrientation();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && comboEdit) {
        if (watched == m_paper)
            checkPaper();
        else
            checkOrientation();
        return true;
    }
    // Enter in a margin box moves on to the next one, from the last back to the first.
    if (enter && !(key->modifiers() & Qt::ShiftModifier)) {
        for (std::size_t i = 0; i < m_margins.size(); ++i) {
            if (watched == m_margins[i]) {
                m_margins[(i + 1) % m_margins.size()]->setFocus();
                return true;
            }
        }
    }
    return false;
}

void PrintingWindow::printNow()
{
    if (printoutPending())
        return;
    if (anyInputError()) {
        showErrorMark(0);
        return;
    }
    // A paper or orientation marked invalid refuses the printout without a word.
    if (m_paperInvalid || m_orientationInvalid)
        return;

    m_warning->hide();
    m_state.printFontSizeIndex = std::max(0, m_sizeList->currentRow()) + 1;
    setPrinterToChoice();
    // The text pages are counted first, on the chosen font and paper: a long printout is asked
    // about before anything is printed.
    if (m_state.printSource != core::state::kPrintGraph) {
        const int pageCount = core::print::countTextPages(m_state, m_printer);
        if (asksBeforePrinting(pageCount)) {
            askBeforePrinting(pageCount);
            return;
        }
    }
    startPrintout(false);
}

// The chosen font, size, orientation and paper, given to the printer.
void PrintingWindow::setPrinterToChoice()
{
    const int fontPosition = m_state.printFontChoice;
    if (fontPosition >= 1 && fontPosition <= static_cast<int>(m_fonts.size()))
        m_printer.setFontName(m_fonts[static_cast<std::size_t>(fontPosition) - 1]);
    m_printer.setFontSize(chosenSize());
    if (m_state.printOrientation != 0)
        m_printer.setOrientation(m_state.printOrientation);
    if (m_state.printPaperSize > 2)
        m_printer.setPaperSize(m_state.printPaperSize);
}

// Prints what the opener asked for: the graph or a short text printout at once, a long one a
// few pages at a time (printing_window_job.cpp).
void PrintingWindow::startPrintout(bool longPrintout)
{
    const int source = m_state.printSource;
    m_printer.prepareJob(ui::fromState(m_state.dataFilePath),
                         printKindName(source, m_state.listing.summaryOnly),
                         m_windows.folders().home);
    m_printer.newPage();
    m_print->setEnabled(false);
    m_printPause->restart();
    m_state.printFontSize = chosenSize();
    m_state.printFontIndex = m_state.printFontChoice;

    if (source == core::state::kPrintGraph) {
        printGraphPage(m_state, m_printer);
    } else if (longPrintout) {
        m_job = std::make_unique<core::print::TextPrintJob>(m_state, m_printer);
        m_jobNotice->setTone(ui::Tone::Info);
        m_jobNotice->showText(printProgressText(0, m_job->pageCount()));
        m_stop->show();
        m_jobStep->start();
        return;
    } else {
        printTextPages(m_state, m_printer);
        m_state.selectedEquationNo = 0;
    }
    reportOutcome();
}

// Says where the printout went: the PDF file's path, or why it could not be printed.
void PrintingWindow::reportOutcome()
{
    const ui::QtPrinter::Outcome &outcome = m_printer.lastOutcome();
    switch (outcome.kind) {
    case ui::QtPrinter::Outcome::Kind::WrittenToPdf:
        m_warning->setTone(ui::Tone::Info);
        m_warning->showText(QStringLiteral("PDFファイルに出力しました：\n") + outcome.path);
        m_messageTimer->restart();
        break;
    case ui::QtPrinter::Outcome::Kind::Failed:
        showWarning(QStringLiteral("印刷できませんでした：\n") + outcome.error);
        break;
    default:
        break;
    }
}

void PrintingWindow::goBack()
{
    if (printoutPending())
        return;
    if (anyInputError()) {
        showErrorMark(0);
        return;
    }
    const int orientation = detail::orientationCode(ui::fromState(m_state.orientationText));
    if (orientation != 0)
        m_state.printOrientation = orientation;
    m_printer.setOrientation(m_state.printOrientation);
    if (integer16(m_widths[0]->text().toStdString()).value_or(0) != 0) {
        for (std::size_t k = 0; k < 4; ++k)
            m_state.printLineWidths[k + 1] =
                integer16(m_widths[k]->text().toStdString()).value_or(0);
    }
    const std::optional<int> paper = core::print::paperCode(m_state.paperSizeText);
    m_state.printPaperSize = paper.value_or(core::print::kPaperA4);
    if (!m_printer.setPaperSize(m_state.printPaperSize)) {
        m_state.printPaperSize = core::print::kPaperA4;
        m_printer.setPaperSize(core::print::kPaperA4);
    }

    if (m_state.printSource == core::state::kPrintGraph)
        m_state.printSource = core::state::kPrintListing;
    if (QWidget *results = m_windows.loaded(gui::Form::Results))
        ui::setPointer(results, ui::Pointer::Arrow);
    m_windows.storePosition(kForm);
    m_windows.markShown(kForm);
    hide();

    // The names the opener may have changed go back to those of the data in the table. An empty
    // name is kept from before: nothing was opened that could have changed it.
    if (!m_state.pathAtWindowOpen.empty())
        m_state.dataFilePath = m_state.pathAtWindowOpen;
    if (!m_state.tableFolder.empty())
        m_state.dataFolder = m_state.tableFolder;
    if (!m_state.tableFileName.empty())
        m_state.dataFileName = m_state.tableFileName;
    m_state.listing.summaryOnly = 0;
    returnToOpener();
}

void PrintingWindow::returnToOpener()
{
    auto focus = [](QWidget *window) {
        if (!window)
            return;
        window->setEnabled(true);
        window->activateWindow();
        window->setFocus();
    };
    // Without the window to return to, the main window is never left hidden.
    auto focusOrMain = [&](QWidget *window) {
        focus(window ? window : m_windows.show(gui::Form::Main));
    };
    switch (m_windows.returnForm().value_or(gui::Form::Main)) {
    case gui::Form::XyEntry:
        if (QWidget *main = m_windows.loaded(gui::Form::Main))
            main->setEnabled(true);
        focusOrMain(m_windows.show(gui::Form::XyEntry));
        break;
    case gui::Form::Results:
        m_state.returnWindow = m_state.previousReturnWindow;
        m_windows.arrive(gui::Form::Results, gui::Arrival::BackFromPrinting);
        break;
    case gui::Form::Printing:
        break;  // it names this window itself: there is nothing to go back to
    case gui::Form::Plot:
        m_state.plotOpening = 1;
        focusOrMain(m_windows.show(gui::Form::Plot));
        break;
    default:
        focus(m_windows.show(gui::Form::Main));
        break;
    }
}

void PrintingWindow::arrive(gui::Arrival arrival)
{
    if (arrival == gui::Arrival::ForPrinterSettings)
        showPrintButton();
    else
        m_windows.show(kForm);
}

}  // namespace gui::print
