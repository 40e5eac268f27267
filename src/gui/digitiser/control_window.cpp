/*
 * Drives the digitiser's control window: it brings the frame up on the first opening in a run,
 * updates the shared digitiser state on each activation, loads or pastes pictures into the frame,
 * and leaves to an entry window or the main window. Leaving always goes through closeDigitiser,
 * which resets the calibration and capture fields and closes the frame and this window. handOver
 * checks the point list, parses it up to the mode's row limit, fills the data table and shows the
 * mode's entry window. The list box holds LF line ends, and text passes in and out of it with CR
 * LF ends.
 */
#include "gui/digitiser/control_window.h"

#include "core/data/pasted_text.h"
#include "core/data/row_check.h"
#include "core/data/table_rows.h"
#include "core/digitiser/confirmation_steps.h"
#include "core/digitiser/point_list.h"
#include "gui/digitiser/digitiser_frame.h"
#include "gui/digitiser/help_text.h"
#include "gui/ui/colours.h"
#include "gui/ui/fonts.h"
#include "gui/ui/hint_board.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace gui::digitiser {

ControlWindow::ControlWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(QString::fromLatin1(gui::formRow(kForm).name));
    setWindowTitle(QStringLiteral("ｸﾞﾗﾌﾃﾞｰﾀ自動読取"));
    // Fixed border, no control box: the digitiser is left through "戻る".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildUi();
    buildEditActions();
    connectSignals();
    connectHints();
    m_frameTimer->start();
    m_count->setText(QStringLiteral("0"));
    forgetHistory();

    // The first opening in a run brings the frame up with the window (once the window is
    // shown, so that the frame finds it in place). The clipboard is left as it is: a picture
    // the user copied before opening the digitiser stays pasteable.
    m_firstLoadInRun = m_state.digitiser.digitiserLoaded != 1;
    m_state.digitiser.digitiserLoaded = 1;
}

ControlWindow::~ControlWindow()
{
    m_tearingDown = true;
}

DigitiserFrame *ControlWindow::frame() const
{
    return m_windows.loaded<DigitiserFrame>();
}

void ControlWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Cleared before the frame is shown, so later show events only run becomeActive.
    if (m_firstLoadInRun) {
        m_firstLoadInRun = false;
        if (QWidget *frameWindow = m_windows.show(gui::Form::DigitiserFrame))
            frameWindow->setEnabled(true);
        raise();
    }
    becomeActive();
}

bool ControlWindow::event(QEvent *event)
{
    // Each activation runs becomeActive again; the pointer entering this window stops the readout
    // and hides the frame's tag and crosshair.
    if (event->type() == QEvent::WindowActivate)
        becomeActive();
    else if (event->type() == QEvent::Enter)
        pointerOverControlWindow();
    return QWidget::event(event);
}

void ControlWindow::closeEvent(QCloseEvent *event)
{
    // No control box: a close request from the desktop is refused; the window closes through
    // "戻る".
    event->ignore();
}

void ControlWindow::becomeActive()
{
    connectFrame();
    refreshFramePosition();
    // Reconnects the frame and records its position first. It then passes the confirm button's
    // current state, whether an X scale exists and the value texts to activate, and applies each
    // field of the returned Activation only when it is set.
    const core::digitiser::Activation activation =
        core::digitiser::activate(m_state.digitiser, m_state.hintsOff == 1, m_confirm->isEnabled(),
                                  scaleOf(core::digitiser::Axis::X).has_value(), valueTexts());
    if (activation.startDisabled)
        m_start->setEnabled(false);
    if (activation.largeHint) {
        m_largeHint->setFont(ui::programFont(ui::Face::ProportionalGothic, 20, false));
        m_largeHint->setStyleSheet(QStringLiteral("font-style: italic;"));
        // Below "1.基本座標の確定", which it would cover at its designed top of 2160; the box
        // grows to its text's height.
        ui::placeTwips(m_largeHint, 210, 2385, 2190, 900);
        m_largeHint->showText(QString::fromStdString(*activation.largeHint));
        m_largeHint->raise();
        m_messageTimer->restart();
    }
    if (activation.scalesLinear) {
        setScale(core::digitiser::Axis::X, core::digitiser::Scale::Linear);
        setScale(core::digitiser::Axis::Y, core::digitiser::Scale::Linear);
    }
    if (activation.firstShow) {
        for (QCheckBox *box : m_midBoxes)
            box->setChecked(false);
        setIntermediateEnabled(false);
    }
    if (DigitiserFrame *f = frame())
        f->setTagVisible(false);
    if (activation.confirmEnabled)
        m_confirm->setEnabled(*activation.confirmEnabled);
}

void ControlWindow::refreshFramePosition()
{
    // Right edge and top are stored in twips as 16-bit fields, capped at 32767: a right edge of
    // 40000 twips is stored as 32767.
    if (QWidget *f = m_windows.loaded(gui::Form::DigitiserFrame)) {
        const int right = ui::toTwips(f->x() + f->frameGeometry().width());
        m_state.digitiser.frameRight = static_cast<std::int16_t>(std::min(right, 32767));
        m_state.digitiser.frameTop =
            static_cast<std::int16_t>(std::min(ui::toTwips(f->y()), 32767));
    }
}

void ControlWindow::pointerOverControlWindow()
{
    m_readoutTimer->stop();
    if (DigitiserFrame *f = frame()) {
        f->setTagVisible(false);
        f->hideCrosshair();
    }
}

void ControlWindow::hideNotices()
{
    m_messageTimer->stop();
    m_message->hide();
    m_hint->hide();
    // The large hint box also carries the help text, so it stays up while help is shown.
    if (!m_helpShown)
        m_largeHint->hide();
}

void ControlWindow::showMessage(const QString &text, int top)
{
    m_message->showAt(text, 60, top);
    m_message->raise();
    m_messageTimer->restart();
}

void ControlWindow::showHint(const QString &text, int left, int top, int width, int height)
{
    ui::placeTwips(m_hint, left, top, width, height);
    m_hint->showText(text);
    m_hint->raise();
    m_messageTimer->restart();
}

void ControlWindow::toggleHelp()
{
    if (m_helpShown) {
        m_helpShown = false;
        m_largeHint->hide();
        return;
    }
    m_helpShown = true;
    // The box is shared with becomeActive's italic 20-point hint, so each showing sets the font
    // and clears the style again.
    m_largeHint->setFont(ui::programFont(ui::Face::ProportionalGothic, 9, false));
    m_largeHint->setStyleSheet(QString());
    // Deeper than the designed 7000 twips: with the fonts here the last lines would be cut.
    ui::placeTwips(m_largeHint, 5, 0, 2585, 7800);
    m_largeHint->showText(QString::fromStdString(helpText()));
    m_largeHint->raise();
}

void ControlWindow::openImageWindow()
{
    // This window and the frame are disabled only when the image window actually opens;
    // returnFromDialog enables them again.
    if (QWidget *imageOpen = m_windows.show(gui::Form::ImageOpen)) {
        imageOpen->setEnabled(true);
        setEnabled(false);
        if (QWidget *f = m_windows.loaded(gui::Form::DigitiserFrame))
            f->setEnabled(false);
    }
}

void ControlWindow::openPictureFile(const std::string &path)
{
    core::state::DigitiserState &d = m_state.digitiser;
    // Calibration is cleared before loading, so a failed load also leaves none; references and the
    // undo history are cleared on both paths.
    clearCalibration();
    DigitiserFrame *f = frame();
    std::string error;
    if (f && f->loadPictureFile(path, error)) {
        d.imageLoaded = 1;
        f->showCaption();
        f->relayout();
        f->relayout();
        // A new picture starts with an empty list, a count of 0 and capture stopped.
        setListText({});
        d.capturedCount = 0;
        m_count->setText(QStringLiteral("0"));
        m_start->setEnabled(true);
        d.capturing = 0;
        showCapturing(false);
        m_largeHint->hide();
    } else {
        d.imageLoaded = 0;
        // Without a frame there is no error text from loadPictureFile, so a fixed message is shown
        // instead.
        showMessage(QString::fromStdString(f ? error : std::string("画像を表示できません")), 0);
    }
    clearReferences();
    // Steps on another picture cannot be undone on this one.
    forgetHistory();
}

void ControlWindow::returnFromDialog()
{
    show();
    setEnabled(true);
    if (QWidget *f = m_windows.loaded(gui::Form::DigitiserFrame)) {
        f->show();
        f->setEnabled(true);
    }
    raise();
}

void ControlWindow::pastePicture()
{
    clearCalibration();
    clearReferences();
    m_largeHint->hide();
    DigitiserFrame *f = frame();
    if (!f)
        return;
    f->setTagVisible(false);
    f->pastePicture();
    m_state.digitiser.imageFileName.clear();
    f->showCaption();
    f->relayout();
    forgetHistory();
}

void ControlWindow::goBack()
{
    closeDigitiser();
    // XYZ mode always returns to the XYZ entry window; otherwise openedFromEntryWindow chooses
    // between the X/Y entry window and the main window.
    const gui::Form back = m_state.data.xyzMode == 1                      ? gui::Form::XyzEntry
                           : m_state.digitiser.openedFromEntryWindow == 1 ? gui::Form::XyEntry
                                                                          : gui::Form::Main;
    if (QWidget *window = m_windows.show(back))
        window->setEnabled(true);
}

void ControlWindow::closeDigitiser()
{
    // Zeroes the calibration, reference and mid-point fields, restores the frame's clean picture
    // and stops the three timers, then closes the frame before this window.
    core::state::DigitiserState &d = m_state.digitiser;
    d.calibrationConfirmed = 0;
    d.capturing = 0;
    d.liveValues = 0;
    d.manuallyConfirmed = 0;
    d.referencePointMode = 0;
    d.xMinPlaced = d.xMaxPlaced = d.yMinPlaced = d.yMaxPlaced = 0;
    d.screenXmin = d.screenXmax = d.screenYmin = d.screenYmax = 0.0f;
    d.xMidMode = d.yMidMode = d.xMidActive = d.yMidActive = 0;
    d.midPointMode = 0;
    d.screenXmid = d.screenYmid = 0.0f;
    d.pointReady = 0;
    if (DigitiserFrame *f = frame()) {
        f->restoreBackup();
        f->setTagText({});
        f->hideCrosshair();
        f->relayout();
    }
    m_readoutX->hide();
    m_readoutY->hide();
    setIntermediateEnabled(false);
    m_readoutTimer->stop();
    m_messageTimer->stop();
    m_frameTimer->stop();
    m_windows.close(gui::Form::DigitiserFrame);
    m_windows.close(kForm);
}

void ControlWindow::handOver()
{
    // Enabled first, so the start button works again even when the list fails its check.
    m_start->setEnabled(true);
    normaliseListBox();
    if (!listPassesTest())
        return;
    core::state::DigitiserState &d = m_state.digitiser;
    const bool xyz = m_state.data.xyzMode == 1;
    const std::size_t rowLimit = xyz ? core::state::kXyzEntryRows : core::state::kEntryRows;
    // A "/" line with CR LF is appended before parsing, and the same text is kept in handOverText.
    const std::string text = pointListText().toStdString() + "/\r\n";
    core::data::PastedRows pasted = core::data::parsePastedText(text, rowLimit);
    // The entry window of the mode holds only so many rows; a longer list stays here whole.
    if (pasted.tooManyRows) {
        showMessage(QString::fromStdString(core::data::tooManyRowsMessage(rowLimit)), 4320);
        return;
    }
    d.handOverText = text;
    // Clears the table's text rows up to and including index kEntryRows, bounded by xText's size,
    // before fillTable writes the parsed rows.
    for (std::size_t row = 0; row <= static_cast<std::size_t>(core::state::kEntryRows) &&
                              row < m_state.data.xText.size();
         ++row) {
        m_state.data.xText[row].clear();
        m_state.data.yText[row].clear();
        m_state.data.zText[row].clear();
    }
    core::data::fillTable(m_state.data, std::move(pasted.rows));
    m_windows.nameUnsavedRows();

    closeDigitiser();
    d.shownOnce = 0;
    m_state.dataLoaded = 1;
    // The entry window fills its cells from the table as it becomes active.
    m_windows.showEntryWindowOfMode();
}

void ControlWindow::openSaveWindow()
{
    // Saving runs the same list checks as handing over, and this window is disabled only if the
    // save window opens.
    if (!listPassesTest())
        return;
    if (QWidget *save = m_windows.show(gui::Form::DigitiserSave)) {
        save->setEnabled(true);
        setEnabled(false);
    }
}

bool ControlWindow::listPassesTest()
{
    // The stored normalised list is checked first and the box text line by line second; the first
    // failure shows its message at top 4320 and stops.
    if (!core::digitiser::listIsValid(m_state.digitiser.normalizedList)) {
        showMessage(QString::fromUtf8(core::digitiser::kInvalidListMessage), 4320);
        return false;
    }
    // Every line that leaves the digitiser must be one point, X and Y: a line glued or cut by an
    // edit would hand a wrong number on without a word.
    if (const auto line = core::digitiser::lineNotOnePoint(pointListText().toStdString())) {
        showMessage(QString::fromStdString(core::digitiser::notOnePointMessage(*line)), 4320);
        return false;
    }
    return true;
}

QString ControlWindow::pointListText() const
{
    // Converts the box's LF ends to the CR LF the core checks and parser take; setListText does
    // the reverse.
    QString text = m_list->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void ControlWindow::setListText(const std::string &text)
{
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_list->setPlainText(shown);
    // Moving the cursor to the end keeps the last line visible, and new typing goes after it.
    m_list->moveCursor(QTextCursor::End);
}

}  // namespace gui::digitiser
