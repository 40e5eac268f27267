/*
 * Keeps a grid of kEntryRows X and Y line edits in step with the shared data table in AppState.
 * While the window is up the cells are the working copy. load and becomeActive fill them from the
 * table through fillFromTable, and tidy, the door-openers, goBack and startCalculation read them
 * back with readCells and write the table with copyToTable. Paging never rewrites text: placeGrid
 * only moves the cells for the page stored in m_state.data.entryPage. Opening the load, save or
 * paste window disables this one, and the re-enable in changeEvent runs becomeActive, which is how
 * data chosen there reaches the cells.
 */
#include "gui/data/xy_entry_window.h"

#include "core/data/entry_paging.h"
#include "core/data/number_text.h"
#include "core/data/value_range.h"
#include "gui/data/data_file_drop.h"
#include "gui/ui/colours.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/controls.h"
#include "gui/ui/desktop.h"
#include "gui/ui/fonts.h"
#include "gui/ui/hint_board.h"
#include "gui/ui/input_method.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/state_text.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace gui::data {

namespace {

// Client widths of the two layouts. applyLayout takes kNarrowWidth for the narrow one and the wide
// width passed to it for the wide one, and the height stays kHeight in both.
constexpr int kNarrowWidth = 6960;
constexpr int kWideWidth = 10455;
constexpr int kWideWidthAfterKey = 10515;  // the width a key in a late row widens to
constexpr int kHeight = 7365;
constexpr int kCellWidth = 1260;
constexpr int kCellHeight = 345;  // the tenth row ends inside its frame (5400 + 345 < 5760)
constexpr int kFirstColumnLeft = 120;
// Column k of the grid starts at kFirstColumnLeft + k * kColumnPitch, e.g. 120 + 3525 = 3645 for
// the second column, and its frame is kColumnWidth wide.
constexpr int kColumnPitch = 3525;
constexpr int kColumnWidth = 3000;
// Rows 1..50 are the ones whose marks stop a calculation.
constexpr int kMarkedRowsLooked = 50;

// Captions of the layout button: applyLayout shows kNarrowCaption in the narrow layout and
// kWideCaption in the wide one.
const QString kNarrowCaption = QStringLiteral("21組以上のﾃﾞｰﾀ");
const QString kWideCaption = QStringLiteral("20組以下のﾃﾞｰﾀ");

// Turns a row or column number into an index for the std::array and std::vector members. No check
// is made here, so callers must keep it within the container's size.
std::size_t at(int row)
{
    return static_cast<std::size_t>(row);
}

// The frame is a child owned by the window and is not kept in a member, since nothing changes it
// after placing.
void addFrame(QWidget *window, int left, int top, int width, int height, QFrame::Shape shape)
{
    auto *frame = new QFrame(window);
    frame->setFrameShape(shape);
    ui::placeTwips(frame, left, top, width, height);
}

}  // namespace

// The order matters: buildUi creates the buttons, cells and boxes that connectSignals and
// connectHints refer to, and load runs last so that the cells exist before it writes to them.
XyEntryWindow::XyEntryWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("X/Yデータ入力"));
    // Fixed border, no control box: the window is left through its buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildUi();
    connectSignals();
    connectHints();
    // A data file dropped on the window loads as if typed into the load window.
    DataFileDrop::install(m_windows, kForm, this);
    load();
}

XyEntryWindow::~XyEntryWindow() = default;

// Builds the grid before the buttons and ends with applyLayout, which needs m_layout from
// buildButtons; the saved wideEntryLayout setting picks the starting width.
void XyEntryWindow::buildUi()
{
    paintEntryBackground(this);
    setFont(ui::programFont(ui::Face::Gothic, 9));
    QLabel *title =
        ui::makeLabel(this, "Label1", QStringLiteral("データの入力(1)"), 120, 60, 2160, 360);
    title->setFont(ui::programFont(ui::Face::Gothic, 12, true));
    ui::makeLabel(this, "Label2", QStringLiteral("File Name"), 2400, 90, 900, 270);
    m_displays = std::make_unique<NameDisplays>(this, 3300, 30, 3540);
    buildGrid();
    buildButtons();

    m_hint = new ui::NoticeBox("Text4", ui::Tone::Hint, this);
    ui::placeTwips(m_hint, 3420, 5520, 3000, 420);
    m_note = new ui::NoticeBox("Text9", ui::Tone::Error, this);
    ui::placeTwips(m_note, 1620, 5400, 4200, 390);
    // The note shown in m_note is hidden again by this timer's timeout, connected in
    // connectSignals.
    m_noteTimer = new ui::WindowTimer(m_windows.clock(), 5000, this);
    applyLayout(core::data::layoutOfSetting(m_state.data.wideEntryLayout), kWideWidth);
}

// Makes the column frames with their X/Y headings and range boxes, then the kEntryRows pairs of
// cells. The cells get no position here; placeGrid places them for the current page.
void XyEntryWindow::buildGrid()
{
    for (int column = 0; column < core::data::kColumnsInView; ++column) {
        const int left = kFirstColumnLeft + kColumnPitch * column;
        addFrame(this, left, 600, kColumnWidth, 5160, QFrame::Box);
        addFrame(this, left, 960, kColumnWidth, 15, QFrame::HLine);
        QLabel *x = ui::makeLabel(this, ui::elementName("Label5", 2 * column), QStringLiteral("Ｘ"),
                                  left + 600, 690, 300, 240);
        QLabel *y = ui::makeLabel(this, ui::elementName("Label5", 2 * column + 1),
                                  QStringLiteral("Ｙ"), left + 2160, 690, 300, 240);
        x->setAlignment(Qt::AlignCenter);
        y->setAlignment(Qt::AlignCenter);
        QLineEdit *range =
            ui::makeTextBox(this, ui::elementName("Text8", column), left + 1000, 645, 1000, 285);
        // Range boxes only display the text placeGrid gives them, and NoFocus keeps Tab and clicks
        // out of them.
        range->setReadOnly(true);
        range->setFocusPolicy(Qt::NoFocus);
        range->setAlignment(Qt::AlignCenter);
        ui::setTextColour(range, QColor(255, 128, 0));
        m_ranges[at(column)] = range;
    }
    for (int row = 0; row < core::state::kEntryRows; ++row) {
        m_xCells[at(row)] = makeCell(this, "Text1", row, kCellWidth, kCellHeight);
        m_yCells[at(row)] = makeCell(this, "Text2", row, kCellWidth, kCellHeight);
        // m_cellOf lets eventFilter tell which row and which column a watched object stands for;
        // an object not in it goes to QWidget unchanged.
        m_cellOf[m_xCells[at(row)]] = {row, false};
        m_cellOf[m_yCells[at(row)]] = {row, true};
        m_xCells[at(row)]->installEventFilter(this);
        m_yCells[at(row)]->installEventFilter(this);
    }
    // Tab walks the rows in order, X then Y.
    for (int row = 0; row + 1 < core::state::kEntryRows; ++row) {
        setTabOrder(m_xCells[at(row)], m_yCells[at(row)]);
        setTabOrder(m_yCells[at(row)], m_xCells[at(row + 1)]);
    }
}

void XyEntryWindow::buildButtons()
{
    ui::makeLabel(this, "Label3", QStringLiteral("データスクロール"), 120, 5925, 1440, 270);
    m_pageBack = ui::makeButton(this, "Command12", QStringLiteral("←"), 1560, 5850, 540, 390);
    m_pageForward = ui::makeButton(this, "Command11", QStringLiteral("→"), 2130, 5850, 540, 390);
    m_pageHome = ui::makeButton(this, "Command13", QStringLiteral("元配置"), 2700, 5850, 900, 390);
    ui::makeLabel(this, "Label4", QStringLiteral("開始配列"), 3720, 5925, 840, 270);
    m_firstRow = ui::makeTextBox(this, "Text7", 4560, 5850, 600, 390);
    m_firstRow->setReadOnly(true);
    m_firstRow->setFocusPolicy(Qt::NoFocus);
    m_firstRow->setAlignment(Qt::AlignCenter);
    // Starts with the narrow caption; applyLayout at the end of buildUi then sets the caption that
    // fits the saved setting.
    m_layout = ui::makeButton(this, "Command2", kNarrowCaption, 5280, 5850, 1560, 390);

    const auto button = [this](const char *name, const QString &caption, int left, int top) {
        return ui::makeButton(this, name, caption, left, top, 1290, 420);
    };
    m_load = button("Command1", QStringLiteral("ﾌｧｲﾙ呼込み"), 120, 6330);
    m_save = button("Command7", QStringLiteral("ﾌｧｲﾙ書込み"), 1470, 6330);
    m_paste = button("Command9", QStringLiteral("Copy/Paste"), 2820, 6330);
    m_digitiser = button("Command10", QStringLiteral("画像取込み"), 4170, 6330);
    m_calculate = button("Command6", QStringLiteral("計算開始"), 5520, 6330);
    paintCalculateButton(m_calculate);
    m_sort = button("Command14", QStringLiteral("ソート更新"), 120, 6840);
    m_deleteRow = button("Command5", QStringLiteral("一組消去"), 1470, 6840);
    m_clearAll = button("Command8", QStringLiteral("全ﾃﾞｰﾀ消去"), 2820, 6840);
    m_back = button("Command3", QStringLiteral("戻 る"), 5520, 6840);
}

void XyEntryWindow::connectSignals()
{
    // The page number lives in the shared state, so the page survives while the window is hidden;
    // nextPage and previousPage decide what follows the last or first page.
    connect(m_pageForward, &QPushButton::clicked, this,
            [this] { turnPage(core::data::nextPage(m_state.data.entryPage)); });
    connect(m_pageBack, &QPushButton::clicked, this,
            [this] { turnPage(core::data::previousPage(m_state.data.entryPage)); });
    // 元配置 goes back to page 0.
    connect(m_pageHome, &QPushButton::clicked, this, [this] { turnPage(0); });
    connect(m_layout, &QPushButton::clicked, this, &XyEntryWindow::switchLayout);
    connect(m_load, &QPushButton::clicked, this, &XyEntryWindow::openLoad);
    connect(m_save, &QPushButton::clicked, this, &XyEntryWindow::openSave);
    connect(m_paste, &QPushButton::clicked, this, &XyEntryWindow::openPaste);
    connect(m_digitiser, &QPushButton::clicked, this, &XyEntryWindow::openDigitiser);
    connect(m_calculate, &QPushButton::clicked, this, &XyEntryWindow::startCalculation);
    connect(m_sort, &QPushButton::clicked, this, &XyEntryWindow::tidyAndSort);
    connect(m_deleteRow, &QPushButton::clicked, this, &XyEntryWindow::deleteCurrentRow);
    connect(m_clearAll, &QPushButton::clicked, this, &XyEntryWindow::clearAll);
    connect(m_back, &QPushButton::clicked, this, &XyEntryWindow::goBack);
    // An edit in an X cell makes its row the current row for 一組消去, while an edit in a Y cell only
    // marks the data unsaved; focus on either cell also sets currentRow in eventFilter.
    for (int row = 0; row < core::state::kEntryRows; ++row) {
        connect(m_xCells[at(row)], &QLineEdit::textEdited, this, [this, row] {
            m_state.data.currentRow = row;
            m_state.typedDataUnsaved = 1;
        });
        connect(m_yCells[at(row)], &QLineEdit::textEdited, this,
                [this] { m_state.typedDataUnsaved = 1; });
    }
    // Stopping the timer makes the note one-shot: it hides once and stays hidden until showBadRow
    // starts the timer again.
    connect(m_noteTimer, &ui::WindowTimer::timeout, this, [this] {
        m_note->hide();
        m_noteTimer->stop();
    });
}

// Each entry ties a button to the hint box m_hint with a place, size and text. The entry for
// m_back has no fixed text and asks returnWarning each time, which gives an empty text when no
// warning is due.
void XyEntryWindow::connectHints()
{
    m_hints = new ui::HintBoard(this, m_state.hintsOff);
    m_hints->add({
        {m_clearAll,
         m_hint,
         {3420, 5520, 420},
         QStringLiteral("表示されている全ﾃﾞｰﾀをｸﾘｱｰします。")},
        {m_deleteRow,
         m_hint,
         {2115, 5520, 420},
         QStringLiteral("カーソルの位置する１組のﾃﾞｰﾀを削除します。")},
        {m_digitiser,
         m_hint,
         {3915, 5520, 420},
         QStringLiteral("JPEG,BITMAP,ﾒﾀﾌｧｲﾙからﾃﾞｰﾀを呼び込みます。")},
        {m_paste,
         m_hint,
         {3420, 5205, 735},
         QStringLiteral("EXCELや EDITER などからCOPY/PASTEで99組までのﾃﾞｰﾀが読込めます。"
                        "直接入力も可能。")},
        // The warning about changed data is shown even while hints are off.
        {m_back,
         m_hint,
         {4995, 5475, 450},
         {},
         [this] { return returnWarning(); },
         {},
         ui::HintWhen::Always},
    });
    m_hints->onBackground([this] { hideHint(); });
}

// Gives the warning only when returnWarningDue says so, from the deletion flag, the table file
// name taken by becomeActive and the table file name now; otherwise the text is empty and the
// count does not move.
QString XyEntryWindow::returnWarning()
{
    if (!returnWarningDue(m_rowDeletedThisVisit, m_fileNameWhenShown, m_state.tableFileName))
        return {};
    // The first moves over the button beep; a long stay does not beep for ever.
    ++m_returnHintMoves;
    // becomeActive starts the count at 1, so the calls that raise it to 2 through 10 beep: nine
    // beeps per visit.
    if (m_returnHintMoves <= 10)
        ui::beep();
    // Past 500 the count drops to 20, which keeps it bounded and still above 10, so the beep does
    // not come back.
    if (m_returnHintMoves > 500)
        m_returnHintMoves = 20;
    return QStringLiteral("入力ﾃﾞｰﾀが変更されています（確認）");
}

// Runs once from the constructor. During a programmatic update only the path display is refreshed
// and the cells stay as they are. With a rejected file the cells are left for becomeActive, which
// fills them and clears the flag.
void XyEntryWindow::load()
{
    if (m_state.programmaticUpdate == 1) {
        showDataPath(m_state.dataFilePath);
        return;
    }
    if (m_state.rejectedFileFlag == 1)
        return;
    // The table goes into the cells, and clearBadCells, given the table, empties the cells it
    // judges bad before they are shown; the negative flags are then taken from the cells as shown.
    core::data::EntryCells cells(core::state::kEntryRows, false);
    core::data::fillFromTable(cells, m_state.data);
    core::data::clearBadCells(cells, m_state.data);
    writeCells(cells);
    m_state.xNegativeFlag = core::data::anyNegative(cells.x) ? 1 : 0;
    m_state.yNegativeFlag = core::data::anyNegative(cells.y) ? 1 : 0;
}

// Only non-spontaneous shows, those caused by a call to show, run becomeActive; a spontaneous show
// from the window system leaves the cells alone.
void XyEntryWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        becomeActive();
}

void XyEntryWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Enabled again by the load, save or paste window: the table may hold new data.
    if (event->type() == QEvent::EnabledChange && isEnabled() && isVisible())
        becomeActive();
}

// Takes the starting point for returnWarning and reloads the cells from the table. After a
// rejected file only the cells are refilled and the flag is cleared, leaving layout, name display,
// focus and currentRow as they were. Otherwise the layout is chosen again from dataCount, the path
// or an empty display is shown, the IME is switched off and focus goes to the first X cell.
// placeGrid runs in both cases.
void XyEntryWindow::becomeActive()
{
    m_rowDeletedThisVisit = false;
    m_countWhenShown = m_state.data.dataCount;
    m_fileNameWhenShown = m_state.tableFileName;
    m_returnHintMoves = 1;
    m_displays->showFolderAndName(m_state.tableFolder, m_state.tableFileName);
    core::data::EntryCells cells(core::state::kEntryRows, false);
    if (m_state.rejectedFileFlag == 1) {
        core::data::fillFromTable(cells, m_state.data);
        writeCells(cells);
        m_state.rejectedFileFlag = 0;
    } else {
        m_displays->useTwoLines(
            core::data::needsTwoLineNames(m_state.tableFolder, m_state.tableFileName, 30));
        applyLayout(
            core::data::xyLayoutOnActivate(m_state.data.dataCount, m_state.data.wideEntryLayout),
            kWideWidth);
        core::data::fillFromTable(cells, m_state.data);
        writeCells(cells);
        // A path is shown only when there is both a path and at least one row; otherwise the name
        // lines are cleared and the display goes back to one line.
        if (!m_state.dataFilePath.empty() && m_state.data.dataCount > 0) {
            showDataPath(m_state.dataFilePath);
        } else {
            m_displays->clear();
            m_displays->useTwoLines(false);
        }
        setCellsImeOff();
        focusCell(0, false);
        m_state.data.currentRow = 0;
    }
    placeGrid();
}

void XyEntryWindow::showDataPath(const std::string &path)
{
    m_displays->showPath(path);
}

void XyEntryWindow::setCellsImeOff()
{
    for (int row = 0; row < core::state::kEntryRows; ++row) {
        ui::setImeMode(m_xCells[at(row)], ui::ImeMode::Off);
        ui::setImeMode(m_yCells[at(row)], ui::ImeMode::Off);
    }
}

// Moves every cell to the place xCellPlace and yCellPlace give for the page. rangeText numbers
// columns from 1, hence column - 1 as the array index.
void XyEntryWindow::placeGrid()
{
    const int page = m_state.data.entryPage;
    for (int row = 0; row < core::state::kEntryRows; ++row) {
        const core::data::CellPlace x = core::data::xCellPlace(page, row);
        const core::data::CellPlace y = core::data::yCellPlace(page, row);
        ui::moveTwips(m_xCells[at(row)], x.left, x.top);
        ui::moveTwips(m_yCells[at(row)], y.left, y.top);
    }
    for (int column = 1; column <= core::data::kColumnsInView; ++column)
        m_ranges[at(column - 1)]->setText(ui::fromState(core::data::rangeText(page, column)));
    m_firstRow->setText(ui::fromState(core::data::firstRowText(page)));
}

void XyEntryWindow::turnPage(int page)
{
    m_state.data.entryPage = page;
    placeGrid();
}

// wideWidth lets cellKey widen to kWideWidthAfterKey while the other callers use kWideWidth; the
// narrow width is always kNarrowWidth.
void XyEntryWindow::applyLayout(core::data::EntryLayout layout, int wideWidth)
{
    const bool narrow = layout == core::data::EntryLayout::Narrow;
    ui::fixClientSizeTwips(this, narrow ? kNarrowWidth : wideWidth, kHeight);
    m_layout->setText(narrow ? kNarrowCaption : kWideCaption);
}

// A copy of all cell texts. The core::data helpers work on this copy, and writeCells puts their
// result back.
core::data::EntryCells XyEntryWindow::readCells() const
{
    core::data::EntryCells cells(core::state::kEntryRows, false);
    for (int row = 0; row < core::state::kEntryRows; ++row) {
        cells.x[at(row)] = m_xCells[at(row)]->text().toStdString();
        cells.y[at(row)] = m_yCells[at(row)]->text().toStdString();
    }
    return cells;
}

void XyEntryWindow::writeCells(const core::data::EntryCells &cells)
{
    for (int row = 0; row < core::state::kEntryRows; ++row) {
        m_xCells[at(row)]->setText(ui::fromState(cells.x[at(row)]));
        m_yCells[at(row)]->setText(ui::fromState(cells.y[at(row)]));
    }
}

// Handles events of the cells in m_cellOf only. A key press goes to cellKey, and its answer
// decides whether the cell still gets the key. Leaving a Y cell recounts dataCount as the leading
// rows of the cells, with blanks counted as Blanks::Empty, so dataCount follows what was typed.
bool XyEntryWindow::eventFilter(QObject *watched, QEvent *event)
{
    const auto found = m_cellOf.find(watched);
    if (found == m_cellOf.end())
        return QWidget::eventFilter(watched, event);
    const CellRef cell = found->second;
    switch (event->type()) {
    case QEvent::KeyPress:
        return cellKey(cell, static_cast<const QKeyEvent &>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
        // Also on focus by Tab, so that "一組消去" deletes the row the cursor is in.
        m_state.data.currentRow = cell.row;
        break;
    case QEvent::FocusOut:
        if (cell.isY)
            m_state.data.dataCount =
                core::data::leadingRows(readCells(), core::data::Blanks::Empty);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// In an X cell, Enter checks the number and moves to the Y cell of the same row only when it
// passes. Shift+Enter goes to the Y cell of the row above, except in row 0. Every Enter is
// swallowed, valid or not, Escape leaves the window, and any other key returns false so the cell
// receives it.
bool XyEntryWindow::cellKey(const CellRef &cell, const QKeyEvent &key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
    const int row = cell.row;
    if (!cell.isY) {
        if (enter && !shift) {
            if (checkCell(m_xCells[at(row)], m_state.data.xCellInvalid, row))
                focusCell(row, true);
            return true;
        }
        if (enter && shift) {
            if (row > 0) {
                focusCell(row - 1, true);
                m_state.data.currentRow = row - 1;
            }
            return true;
        }
        if (key.key() == Qt::Key_Escape && !shift) {
            goBack();
            return true;
        }
        return false;
    }

    // In a Y cell, every key makes this the current row.
    m_state.data.currentRow = row;
    bool consumed = false;
    // Plain Enter moves on only above the last row; on the last row it falls to the next branch
    // and is swallowed without a move.
    if (enter && !shift && row < core::state::kEntryRows - 1) {
        // The cell is painted as checked first, so an old error colour goes, and checkCell then
        // repaints it by the result.
        paintCellChecked(m_yCells[at(row)], true);
        if (!checkCell(m_yCells[at(row)], m_state.data.yCellInvalid, row))
            return true;  // a failed Enter changes nothing else
        // The page turns before the focus moves, so that the focused cell is on the page shown.
        if (core::data::nextRowOutOfView(m_state.data.entryPage, row))
            turnPage(core::data::nextPage(m_state.data.entryPage));
        focusCell(row + 1, false);
        m_state.data.currentRow = row + 1;
        consumed = true;
    } else if (enter) {
        if (shift)
            focusCell(row, false);
        consumed = true;
    } else if (key.key() == Qt::Key_Escape && !shift) {
        goBack();
        return true;
    }
    // Reached by every Y-cell key except a failed Enter or Escape, typed characters included. A
    // row that rowNeedsWideLayout names switches to the wide layout, stores -1 as the setting and
    // uses the larger kWideWidthAfterKey.
    if (core::data::rowNeedsWideLayout(row)) {
        m_state.data.wideEntryLayout = -1;
        applyLayout(core::data::EntryLayout::Wide, kWideWidthAfterKey);
    }
    return consumed;
}

// Marks the row 1 when the text fails checkEnteredNumber and 0 when it passes. startCalculation
// will not start while a mark is set in the first kMarkedRowsLooked rows.
bool XyEntryWindow::checkCell(QLineEdit *cell, std::vector<core::state::Flag> &marks, int row)
{
    const bool valid = core::data::checkEnteredNumber(cell->text().toStdString());
    paintCellChecked(cell, valid);
    marks[at(row)] = valid ? 0 : 1;
    return valid;
}

// setFocus raises FocusIn, which eventFilter turns into currentRow as well.
void XyEntryWindow::focusCell(int row, bool isY)
{
    QLineEdit *cell = (isY ? m_yCells : m_xCells)[at(row)];
    cell->setFocus(Qt::OtherFocusReason);
}

// Drops rows by KeepRule::XAndY, writes the kept rows to the table and back into the cells, and
// makes dataCount the number kept.
int XyEntryWindow::tidy()
{
    core::data::EntryCells cells = readCells();
    const int kept = core::data::tidyRows(cells, core::data::KeepRule::XAndY);
    core::data::copyToTable(cells, kept, m_state.data);
    m_state.data.dataCount = kept;
    writeCells(cells);
    return kept;
}

// Tidies first so that sortRows gets the new dataCount and sorts only the kept rows; the sorted
// rows then go to both the table and the cells.
void XyEntryWindow::tidyAndSort()
{
    tidy();
    core::data::EntryCells cells = readCells();
    core::data::sortRows(cells, m_state.data.dataCount);
    core::data::copyToTable(cells, m_state.data.dataCount, m_state.data);
    writeCells(cells);
}

// Sets m_rowDeletedThisVisit for returnWarning. The row comes from currentRow, deleteRow removes
// it from the cells, and tidy rewrites the table and dataCount. currentRow is then set back to the
// same index and focus goes to its X cell.
void XyEntryWindow::deleteCurrentRow()
{
    m_rowDeletedThisVisit = true;
    const int row = m_state.data.currentRow;
    core::data::EntryCells cells = readCells();
    core::data::deleteRow(cells, row, m_state.data.dataCount);
    writeCells(cells);
    tidy();
    m_state.data.currentRow = row;
    focusCell(row, false);
}

// Empties every cell, clears both invalid-mark arrays and the error colours, and resets the plot
// and axis X ranges, so no mark from the cleared text can stop a calculation.
void XyEntryWindow::clearAll()
{
    writeCells(core::data::EntryCells(core::state::kEntryRows, false));
    // The marks and colours belonged to the texts just cleared.
    std::fill(m_state.data.xCellInvalid.begin(), m_state.data.xCellInvalid.end(), 0);
    std::fill(m_state.data.yCellInvalid.begin(), m_state.data.yCellInvalid.end(), 0);
    for (int row = 0; row < core::state::kEntryRows; ++row) {
        paintCellChecked(m_xCells[at(row)], true);
        paintCellChecked(m_yCells[at(row)], true);
    }
    // No rows left: the X ranges become those of no values.
    const core::data::ValueRange noRows = core::data::valueRange({});
    m_state.plotXMin = noRows.min;
    m_state.plotXMax = noRows.max;
    m_state.axisXMin = noRows.min;
    m_state.axisXMax = noRows.max;
    // The main-window names are read, changed by namesOnClearAll, whose answer picks one or two
    // display lines, and written back.
    MainNames names = readMainNames(m_windows);
    m_displays->useTwoLines(namesOnClearAll(m_state, names));
    writeMainNames(m_windows, names);
    m_state.data.dataCount = 0;
    m_state.data.currentRow = 0;
    focusCell(0, false);
}

// switchedLayoutSetting turns the stored setting to the other layout, and applyLayout shows it at
// the normal wide width.
void XyEntryWindow::switchLayout()
{
    m_state.data.wideEntryLayout = core::data::switchedLayoutSetting(m_state.data.wideEntryLayout);
    applyLayout(core::data::layoutOfSetting(m_state.data.wideEntryLayout), kWideWidth);
}

void XyEntryWindow::handOver()
{
    m_windows.setReturnWindow(kForm);
    m_windows.storePosition(kForm);
}

// Before the load window opens, the typed rows go to the table and the table names take the data
// folder and file name. The window is disabled only if show succeeds, and the later re-enable runs
// becomeActive, which reloads the cells.
void XyEntryWindow::openLoad()
{
    enterDefaultDataFolder(m_state);
    core::data::copyToTable(readCells(), m_state.data.dataCount, m_state.data);
    m_state.tableFolder = m_state.dataFolder;
    m_state.tableFileName = m_state.dataFileName;
    handOver();
    if (m_windows.show(gui::Form::Load))
        setEnabled(false);
}

void XyEntryWindow::openSave()
{
    const core::data::EntryCells cells = readCells();
    // firstBadRow gives 0 when every row up to dataCount is fine, otherwise a row number. In that
    // case the red note names the row and the save window does not open.
    if (const int bad = core::data::firstBadRow(cells, m_state.data.dataCount, false)) {
        showBadRow(bad);
        return;
    }
    m_state.tableFolder = m_state.dataFolder;
    m_state.tableFileName = m_state.dataFileName;
    m_state.saveFromResults = 0;
    // With no count yet, leadingRows with Blanks::Fill decides how many rows the table gets.
    if (m_state.data.dataCount == 0)
        m_state.data.dataCount = core::data::leadingRows(cells, core::data::Blanks::Fill);
    core::data::copyToTable(cells, m_state.data.dataCount, m_state.data);
    handOver();
    if (m_windows.show(gui::Form::DataSave))
        setEnabled(false);
}

void XyEntryWindow::openPaste()
{
    hideHint();
    // The rows typed so far go to the table first, so that a paste window left without pasting
    // gives them back when this window becomes active again.
    core::data::copyToTable(readCells(), m_state.data.dataCount, m_state.data);
    handOver();
    if (m_windows.show(gui::Form::Paste))
        setEnabled(false);
}

// storePosition runs before close so the position is kept for the next build of the window.
void XyEntryWindow::openDigitiser()
{
    m_windows.storePosition(kForm);
    hideHint();
    // This window closes: the rows typed so far go to the table, so that they are there when
    // the window is loaded again after the digitiser.
    const core::data::EntryCells cells = readCells();
    // The larger of dataCount and the leading typed rows is saved. For example, dataCount 3 with 5
    // leading filled rows saves 5, so rows typed since the last recount stay.
    const int typed =
        std::max(m_state.data.dataCount, core::data::leadingRows(cells, core::data::Blanks::Empty));
    core::data::copyToTable(cells, typed, m_state.data);
    m_state.data.dataCount = typed;
    handOver();
    m_state.digitiser.openedFromEntryWindow = 1;
    m_windows.close(kForm);
    m_windows.openDigitiser();
}

// Names are settled in two steps around tidy: namesBeforeReturnTidy sees whether the display was
// empty before, and namesAfterReturnTidy whether it is blank after. The tidied cells then go to
// the table before the main window is shown.
void XyEntryWindow::goBack()
{
    MainNames names = readMainNames(m_windows);
    const bool displayEmpty = m_displays->oneLineText().empty();
    namesBeforeReturnTidy(m_state, names, displayEmpty);
    tidy();
    namesAfterReturnTidy(m_state, names, isBlankText(m_displays->oneLineText()));
    core::data::copyToTable(readCells(), m_state.data.dataCount, m_state.data);
    writeMainNames(m_windows, names);
    handOver();
    m_windows.close(kForm);
    m_windows.show(gui::Form::Main);
}

// The main-window names are settled and written even when there are no rows; after that, rows up
// to dataCount are checked as in openSave.
void XyEntryWindow::startCalculation()
{
    MainNames names = readMainNames(m_windows);
    if (const auto shown = namesBeforeCalculation(m_state, names))
        m_displays->showText(*shown);
    writeMainNames(m_windows, names);
    if (m_state.data.dataCount == 0)
        return;
    if (const int bad = core::data::firstBadRow(readCells(), m_state.data.dataCount, false)) {
        showBadRow(bad);
        return;
    }
    settleReportNames(m_state, names, m_displays->oneLineText().empty());
    writeMainNames(m_windows, names);
    // Any X or Y mark in the first kMarkedRowsLooked rows stops the start and puts focus on the
    // marked cell. When both cells of a row are marked, the X cell gets the focus.
    for (int row = 0; row < kMarkedRowsLooked; ++row) {
        const bool xMarked = m_state.data.xCellInvalid[at(row)] == 1;
        if (xMarked || m_state.data.yCellInvalid[at(row)] == 1) {
            focusCell(row, !xMarked);
            return;
        }
    }
    // handOver comes first, then tidy so the table holds only kept rows, then close before
    // calculate.
    handOver();
    tidy();
    m_windows.close(kForm);
    m_windows.calculate(core::engine::CalculationOrigin::XyEntry);
}

// Stopping and starting restarts the timer, so a second note gets its full time before the timeout
// hides it.
void XyEntryWindow::showBadRow(int row)
{
    m_noteTimer->stop();
    m_note->showText(ui::fromState(core::data::badRowMessage(row)));
    m_noteTimer->start();
}

void XyEntryWindow::hideHint()
{
    m_hint->hide();
}

}  // namespace gui::data
