// The plot window's commands: buttons, menus, the equation box, the mouse on the graph, and the
// ways out of the window.

#include "core/print/printer.h"
#include "gui/plot/graph_picture.h"
#include "gui/plot/plot_window.h"
#include "gui/plot/title_window.h"
#include "gui/plot/value_entry_window.h"
#include "gui/ui/desktop.h"
#include "gui/ui/fonts.h"
#include "gui/ui/hard_copy.h"
#include "gui/ui/input_method.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/state_text.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace gui::plot {

// pressExtension changes the extension in AppState and reports whether it did; only then do the
// boxes show the new values and the graph get drawn again.
void PlotWindow::extensionPressed(ExtensionButton which)
{
    if (!pressExtension(m_state, which))
        return;
    showExtensions();
    redraw();
}

// Returns true when the key is handled here and false when the box should handle it. The check
// reads the text already in the box, before the pressed key is applied.
bool PlotWindow::extensionKey(QLineEdit *box, QKeyEvent *event)
{
    if (event->text().isEmpty() && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;  // keys that type nothing (arrows, Shift) move the cursor as usual
    m_extensionHint->hide();
    if (!isWholeNumberText(box->text().toStdString())) {
        showError(QStringLiteral("入力値が数値でない。"), 1700);
        // A box that does not hold a whole number is set back to "0.00", and the key is swallowed.
        box->setText(QStringLiteral("0.00"));
        return true;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // Both boxes' texts go to enterExtension, whichever box took the Enter key.
    const bool upper = box == m_upperBox;
    const TypedExtension typed = enterExtension(m_state, upper, m_lowerBox->text().toStdString(),
                                                m_upperBox->text().toStdString());
    // The box shows the text enterExtension returns, which may differ from what was typed.
    box->setText(ui::fromState(typed.boxText));
    if (!typed.message.empty())
        showError(ui::fromState(typed.message), typed.messageTop);
    if (typed.redraw)
        redraw();
    return true;
}

void PlotWindow::extensionLeft(QLineEdit *box)
{
    const bool upper = box == m_upperBox;
    // The box shows the text leaveExtension returns for the value left in it.
    const std::string shown = leaveExtension(m_state, upper, box->text().toStdString());
    box->setText(ui::fromState(shown));
}

void PlotWindow::showError(const QString &text, int top)
{
    // The message appears at a fixed left position and the caller's top, and the notice timer
    // counts again from this message.
    m_error->showAt(text, 7965, top);
    m_noticeTimer->restart();
}

void PlotWindow::wideRange()
{
    // The lower extension becomes -20 and the upper 20, and restorePlotSize is set; the boxes show
    // the new values before the graph is drawn.
    m_state.lowerExtension = -20.0f;
    m_state.upperExtension = 20.0f;
    m_state.restorePlotSize = 1;
    showExtensions();
    redraw();
}

void PlotWindow::standardRange()
{
    // The user's Y range is dropped, then the X range goes back to the data's own, as in
    // backToBaseXRange.
    m_state.userYRangeSet = 0;
    backToBaseXRange();
    redraw();
}

void PlotWindow::backToBaseXRange()
{
    m_state.lowerExtension = 0.0f;
    m_state.upperExtension = 0.0f;
    // The plotted X limits are copied from the base limits, so nothing of earlier extensions
    // remains.
    m_state.plotXMin = m_state.baseXMin;
    m_state.plotXMax = m_state.baseXMax;
    m_state.restorePlotSize = 1;
    showExtensions();
}

void PlotWindow::switchYAxisSource()
{
    m_state.userYRangeSet = 0;
    // Toggles the flag: 1 becomes 0, and any other value becomes 1.
    m_state.yAxisFromObserved = m_state.yAxisFromObserved == 1 ? 0 : 1;
    m_state.restorePlotSize = 1;
    redraw();
    // The caption is set after redraw because it follows the value the drawing left.
    showYAxisSourceCaption();
}

void PlotWindow::showYAxisSourceCaption()
{
    // The caption names what the button switches to, from the value the drawing left.
    QPushButton *source = button(PlotButton::YAxisSource);
    if (m_state.yAxisFromObserved == 1) {
        source->setText(QStringLiteral("Y軸計算に変更"));
        // Each caption has its own typeface, and the button's point size is kept.
        source->setFont(ui::programFont(ui::Face::ProportionalMincho, source->font().pointSizeF()));
    } else {
        source->setText(QStringLiteral("Y軸実績に変更"));
        source->setFont(ui::programFont(ui::Face::ProportionalGothic, source->font().pointSizeF()));
    }
}

void PlotWindow::chooseAxes(bool logX, bool logY)
{
    // Read before the flags are overwritten: it tells whether either axis was logarithmic until
    // now.
    const bool logInForce = m_state.axisFlags[core::state::kAxisLogY] == 1 ||
                            m_state.axisFlags[core::state::kAxisLogX] == 1;
    const core::state::Flag x = logX ? 1 : 0;
    const core::state::Flag y = logY ? 1 : 0;
    // The in-force flag and the stored choice get the same value for each axis.
    m_state.axisFlags[core::state::kAxisLogY] = m_state.axisModeChoice[core::state::kAxisLogY] = y;
    m_state.axisFlags[core::state::kAxisLogX] = m_state.axisModeChoice[core::state::kAxisLogX] = x;
    // When both axes return to linear after a log axis, an extension of 7 or more in the outward
    // direction is dropped. Example: lower extension 8 with log X, then linear on both axes:
    // extensions become 0 and the X range becomes the base range.
    if (!logX && !logY && logInForce &&
        (m_state.lowerExtension >= 7.0f || m_state.upperExtension <= -7.0f))
        backToBaseXRange();
    redraw();
}

void PlotWindow::chooseContent(int style)
{
    // The style number is stored as given, without a range check.
    m_state.plotStyle = static_cast<core::state::Flag>(style);
    redraw();
}

void PlotWindow::setEquationText(const QString &text)
{
    m_equationBox->setEditText(text);
    // The saved text is what enterEquation falls back on when a typed entry is rejected.
    m_savedEquationText = text;
}

void PlotWindow::fillEquationBox()
{
    m_equationBox->clear();
    const core::state::FitResult &fits = m_state.fits;
    // Items run from fit 1 to fitCount, and index 0 is never used. The vector's size also bounds
    // the loop: with fitCount 5 and a size of 4, only fits 1 to 3 are listed.
    for (int r = 1; r <= fits.fitCount && static_cast<std::size_t>(r) < fits.fitEquationNo.size();
         ++r)
        m_equationBox->addItem(
            ui::fromState(equationItemText(fits.fitEquationNo[static_cast<std::size_t>(r)])));
    // The edit text shows the selected equation, whether or not it is among the items.
    setEquationText(ui::fromState(equationItemText(m_state.selectedEquationNo)));
}

void PlotWindow::equationChosen(int index)
{
    const QString text = m_equationBox->itemText(index);
    m_equationBox->hide();
    // The equation number is read back from the item's text.
    m_state.selectedEquationNo = equationOfItemText(text.toStdString());
    redraw();
    m_equationBox->show();
    setEquationText(text);
    fillExcerpt();
    // The grade is refreshed for the newly selected equation.
    m_grade->setText(QStringLiteral("Gr=") +
                     ui::fromState(gradeOf(m_state.fits, m_state.selectedEquationNo)));
}

void PlotWindow::equationTyped()
{
    const EquationEntry entry =
        enterEquation(m_equationBox->currentText().toStdString(), m_state.fits.fitCount,
                      m_savedEquationText.toStdString());
    const QString text = ui::fromState(entry.text);
    if (!entry.chosen) {
        m_equationBox->setEditText(text);
        return;
    }
    m_equationBox->hide();
    m_state.selectedEquationNo = *entry.chosen;
    redraw();
    m_equationBox->show();
    setEquationText(text);
    fillExcerpt();
    m_grade->setText(QStringLiteral("Gr=") +
                     ui::fromState(gradeOf(m_state.fits, m_state.selectedEquationNo)));
}

void PlotWindow::stepEquation(int step)
{
    const int current = equationOfItemText(m_equationBox->currentText().toStdString());
    // The current equation is taken from the box's text, not from selectedEquationNo, and
    // plot::stepEquation picks the one `step` away.
    const int next = plot::stepEquation(m_state.fits, current, step);
    setEquationText(ui::fromState(equationItemText(next)));
    m_state.selectedEquationNo = next;
    redraw();
    fillExcerpt();
    // A list that was open is put back at its place and raised above the new drawing; the grade
    // shows again only if it was shown before.
    if (m_listShown) {
        m_excerpt->move(m_excerptPlace);
        m_excerpt->show();
        m_excerpt->raise();
        if (m_gradeShown)
            showGrade();
    }
    m_grade->setText(QStringLiteral("Gr=") +
                     ui::fromState(gradeOf(m_state.fits, m_state.selectedEquationNo)));
}

void PlotWindow::fillExcerpt()
{
    m_excerpt->clear();
    // The list is rebuilt for the selected equation from the stored listing.
    for (const std::string &line :
         resultExcerpt(m_state.listing, m_state.fits, m_state.selectedEquationNo))
        m_excerpt->addItem(ui::fromState(line));
}

void PlotWindow::showGrade()
{
    m_grade->setText(QStringLiteral("Gr=") +
                     ui::fromState(gradeOf(m_state.fits, m_state.selectedEquationNo)));
    m_grade->show();
    m_grade->raise();
}

void PlotWindow::showExcerpt()
{
    m_hint->hide();
    m_extensionHint->hide();
    m_listShown = true;
    m_excerpt->move(m_excerptPlace);
    fillExcerpt();
    m_excerpt->show();
    m_excerpt->raise();
}

void PlotWindow::hideDisplays()
{
    // With these flags cleared, stepping to another equation no longer brings back the list or the
    // grade.
    m_listShown = false;
    m_gradeShown = false;
    m_excerpt->hide();
    m_grade->clear();
    m_grade->hide();
}

void PlotWindow::switchBand()
{
    // The stored flag follows the menu item's tick.
    m_state.showConfidenceBand = m_bandItem->isChecked() ? 1 : 0;
    redraw();
}

void PlotWindow::refreshBandItem()
{
    // The band is worked out again for the current state and kept for the read-out.
    m_band = core::plot::confidenceBandSource(m_state);
    const bool available = m_band.availability == core::plot::BandAvailability::Available;
    m_bandItem->setEnabled(available);
    m_bandItem->setChecked(m_state.showConfidenceBand == 1);
    // The read-out is hidden when the band cannot be shown or is switched off.
    if (!available || m_state.showConfidenceBand != 1)
        m_bandReadout->hide();
}

void PlotWindow::showBandReadout(QPointF user)
{
    if (m_state.showConfidenceBand != 1 || !m_band.statistics)
        return;
    // The pointer's X is turned into a data X, and the band's statistics are evaluated there.
    const float x = dataX(m_state, user.x());
    const QString text = ui::fromState(
        bandReadoutText(core::engine::predictAt(*m_band.statistics, static_cast<double>(x))));
    m_bandReadout->setText(text);
    // Wide enough for the whole text, never past the picture's right edge; its foot on the
    // picture's bottom edge, below the X axis's numbers.
    const int wanted = QFontMetrics(m_bandReadout->font()).horizontalAdvance(text) + 12;
    // Example: the text is 200 px wide, plus 12 makes 212; a picture 600 px wide with the read-out
    // at x 450 leaves only 150 px.
    m_bandReadout->resize(std::min(wanted, m_picture->width() - m_bandReadout->x()),
                          m_bandReadout->height());
    m_bandReadout->move(m_bandReadout->x(), m_picture->height() - m_bandReadout->height() - 2);
    m_bandReadout->show();
    m_bandReadout->raise();
}

void PlotWindow::picturePressed(QPointF user, QPoint pixel, Qt::MouseButton which)
{
    const float x = dataX(m_state, user.x());
    const float y = dataY(m_state, user.y());
    // The left button shows the pressed point's coordinates and clears the release read-out; any
    // other button copies the picture to the clipboard.
    if (which == Qt::LeftButton) {
        m_releaseReadout->clear();
        m_releaseReadout->hide();
        m_pressReadout->setText(ui::fromState(readoutText(x, y)));
        m_pressReadout->show();
        m_pressReadout->raise();
        m_leftPressed = true;
    } else {
        copyPictureToClipboard();
    }
    // The press pixel is kept so the release can tell a click from a drag.
    m_pressPixel = pixel;
    showNearPointTag(x, y, pixel);
}

void PlotWindow::pictureReleased(QPointF user, QPoint pixel)
{
    // Released at the press pixel, so there is no second read-out. After a left drag the release
    // point is shown; after a drag with another button the picture is copied again.
    if (pixel == m_pressPixel) {
        m_releaseReadout->clear();
        m_releaseReadout->hide();
    } else if (m_leftPressed) {
        m_releaseReadout->setText(
            ui::fromState(readoutText(dataX(m_state, user.x()), dataY(m_state, user.y()))));
        m_releaseReadout->show();
        m_releaseReadout->raise();
    } else {
        copyPictureToClipboard();
    }
    // The flag is cleared, so the next release depends on its own press.
    m_leftPressed = false;
}

void PlotWindow::showNearPointTag(float x, float y, QPoint pixel)
{
    const QString tag = ui::fromState(nearPointTag(m_state, x, y));
    // An empty tag means no data point is near, and nothing is shown.
    if (tag.isEmpty())
        return;
    // The width is the character count times the width of a '2', plus margins and 4 px. Example:
    // 10 characters at 7 px with margin 2 give 70 + 4 + 4 = 78.
    const int width =
        static_cast<int>(tag.size()) * QFontMetrics(m_tag->font()).horizontalAdvance('2') +
        2 * m_tag->margin() + 4;
    m_tag->setText(tag);
    m_tag->resize(width, m_tag->sizeHint().height());
    // The tag sits mostly left of the pointer and somewhat above it; if that would pass
    // m_tagLimit's x, it goes right of and just below the pointer instead. Example: pointer x 50
    // with width 78 gives left -20, so with the limit at 0 the tag moves to x 50.
    const int left = pixel.x() - static_cast<int>(0.9 * width);
    if (left < m_tagLimit->x())
        m_tag->move(pixel.x(), pixel.y() + 1);
    else
        m_tag->move(left, pixel.y() - static_cast<int>(0.65 * m_tag->height()));
    m_tag->show();
    m_tag->raise();
    m_noticeTimer->restart();
}

void PlotWindow::copyPictureToClipboard()
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(m_picture->image());
}

void PlotWindow::clipboardCommand()
{
    // The copy goes out on white paper; the window keeps its own background.
    m_background = Qt::white;
    redraw();
    copyPictureToClipboard();
    // The window's own background comes back, and the graph is drawn again in it.
    m_background = QColor(217, 255, 251);
    redraw();
    m_clipboardDone->showText(QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞコピー完了"));
    m_noticeTimer->restart();
}

void PlotWindow::hardCopy()
{
    if (m_state.noPrinter == 1)
        return;
    // The hard copy is printed on a landscape page (its own printout: nothing else is open).
    m_state.printOrientation = core::print::kLandscape;
    // The window's size is remembered, because it is resized to the paper's proportions (less
    // frame and menu) for the print.
    const QSize remembered = size();
    m_background = Qt::white;
    redraw();
    const PaperWindowSize paper = hardCopyWindowSize(m_state.printPaperSize);
    resize(ui::toPixels(static_cast<int>(paper.width) - kFrameWidth),
           ui::toPixels(static_cast<int>(paper.height) - kFrameHeight));
    const ui::QtPrinter::Outcome printed =
        ui::printHardCopy(this, ui::fromState(m_state.dataFilePath), m_windows.folders().home);
    // Size and background are restored, restorePlotSize is set, and the graph is drawn again for
    // the screen.
    resize(remembered);
    m_background = QColor(217, 255, 251);
    m_state.restorePlotSize = 1;
    redraw();
    // Where the copy went: a PDF file's name, or why it could not be printed.
    if (printed.kind == ui::QtPrinter::Outcome::Kind::WrittenToPdf)
        m_clipboardDone->showText(QStringLiteral("PDFファイルに出力しました：") +
                                  QFileInfo(printed.path).fileName());
    else if (printed.kind == ui::QtPrinter::Outcome::Kind::Failed)
        m_clipboardDone->showText(QStringLiteral("印刷できませんでした：") + printed.error);
    else
        return;
    // Only a PDF file or a failure gets a notice; any other outcome returned above without one.
    m_clipboardDone->adjustSize();
    m_noticeTimer->restart();
}

void PlotWindow::openPrinting(bool printerSettings)
{
    ui::setPointer(this, ui::Pointer::Hourglass);
    if (m_state.noPrinter == 1) {
        // Nothing happens without a printer; the hourglass must not stay.
        ui::setPointer(this, ui::Pointer::Arrow);
        return;
    }
    m_state.printSource = core::state::kPrintGraph;
    // The plot window's return number is stored for the printing window.
    m_state.returnWindow = gui::formRow(kForm).returnNumber;
    // Only a plain print stores the area's size in twips and the window's position; printer
    // settings leave them as they are.
    if (!printerSettings) {
        m_state.plotWindowScaleWidth = static_cast<float>(ui::toTwips(m_client->width()));
        m_state.plotWindowScaleHeight = static_cast<float>(ui::toTwips(m_client->height()));
        m_state.restorePlotSize = 1;
        m_windows.storePosition(kForm);
    }
    setEnabled(false);
    QWidget *printing = m_windows.show(gui::Form::Printing);
    // For printer settings, the printing window also gets that arrival after being shown.
    if (printing && printerSettings)
        m_windows.arrive(gui::Form::Printing, gui::Arrival::ForPrinterSettings);
    if (!printing) {
        // Without the printing window the plot window must not stay disabled.
        setEnabled(true);
        ui::setPointer(this, ui::Pointer::Arrow);
    }
}

void PlotWindow::openTitleWindow()
{
    setEnabled(false);
    if (!m_windows.show(gui::Form::TitleEntry))
        setEnabled(true);
}

void PlotWindow::openValueEntry(bool xAxis, int target)
{
    // Without a value entry window nothing happens; otherwise the target is stored for the chosen
    // axis before the window opens.
    auto *entry = m_windows.form<ValueEntryWindow>();
    if (!entry)
        return;
    if (xAxis)
        m_state.xEntryTarget = target;
    else
        m_state.yEntryTarget = target;
    entry->openFor(xAxis, target);
}

void PlotWindow::switchHints()
{
    // The main window's switch shows the new setting when the main window is shown again.
    m_state.hintsOff = m_state.hintsOff == 1 ? 0 : 1;
}

void PlotWindow::goBack()
{
    // Printing falls back to the listing, and the user's Y range is dropped before leaving.
    m_state.printSource = core::state::kPrintListing;
    m_pressReadout->hide();
    m_releaseReadout->hide();
    m_state.userYRangeSet = 0;
    leave(gui::Form::Results);
}

void PlotWindow::leaveForDataEntry()
{
    // xyzMode 1 leads to the XYZ entry window; any other value leads to the XY entry window.
    leave(m_state.data.xyzMode == 1 ? gui::Form::XyzEntry : gui::Form::XyEntry);
}

void PlotWindow::leave(gui::Form target)
{
    m_bandReadout->hide();
    // The state is reset first, so the boxes and the caption show the reset values.
    resetOnLeaving(m_state);
    showExtensions();
    showYAxisSourceCaption();
    m_state.plotLeaving = 1;
    m_windows.storePosition(kForm);
    hide();
    // The results window is told it was reached from the plot; any other target is shown and
    // enabled.
    if (target == gui::Form::Results) {
        m_windows.arrive(gui::Form::Results, gui::Arrival::BackFromPlot);
        return;
    }
    if (QWidget *entry = m_windows.show(target)) {
        entry->setEnabled(true);
        return;
    }
    // Without the entry window the user is never left without a window.
    m_windows.show(gui::Form::Main);
}

void PlotWindow::askToEnd()
{
    // The plot window is stored and hidden only once the exit window is shown.
    if (!m_windows.show(gui::Form::Exit))
        return;
    m_windows.storePosition(kForm);
    hide();
}

void PlotWindow::arrive(gui::Arrival arrival)
{
    // Any other arrival just shows the window as it is.
    if (arrival == gui::Arrival::ForChosenEquation)
        openForEquation();
    else
        m_windows.show(kForm);
}

}  // namespace gui::plot
