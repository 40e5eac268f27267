/*
 * Keeps a grid of X, Y and Z line edits in step with the shared data table in AppState. Each cell
 * is placed once at a fixed spot: rows fill columns of ten, so row 23 takes kCellLefts[2] and
 * kRowTops[3]. load and becomeActive fill the cells from the table, and tidy, the door-openers,
 * goBack and startCalculation read them back and copy them to the table. The tidy button shows 更新
 * after any edit or click in a cell and 更新完 after a tidy. Opening the load or save window closes
 * this window rather than disabling it.
 */
#include "gui/data/xyz_entry_window.h"

#include "core/data/number_text.h"
#include "gui/data/data_file_drop.h"
#include "gui/ui/colours.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/controls.h"
#include "gui/ui/fonts.h"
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

namespace gui::data {

namespace {

// becomeActive uses kNarrowWidthOnActivate as the narrow width, while buildUi, switchLayout and a
// Z-cell key use kNarrowWidth; the wide width is always kWideWidth.
constexpr int kNarrowWidthOnActivate = 7171;
constexpr int kNarrowWidth = 7230;
constexpr int kWideWidth = 10800;
constexpr int kHeight = 6930;
constexpr int kCellWidth = 975;
constexpr int kCellHeight = 330;
constexpr int kRows = core::state::kXyzEntryRows;

// Left of the X, Y and Z cells by column, and the tops of the ten rows of a column.
constexpr int kCellLefts[3][3] = {{210, 1260, 2310}, {3765, 4830, 5880}, {7350, 8400, 9450}};
constexpr int kRowTops[10] = {1155, 1575, 1995, 2415, 2835, 3360, 3780, 4200, 4620, 5040};

const QString kNarrowCaption = QStringLiteral("21組以上のデータ");
const QString kWideCaption = QStringLiteral("20組以下のデータ");
// The tidy button's two captions: kTidyCaption after an edit or a click in a cell, kTidiedCaption
// after tidy.
const QString kTidyCaption = QStringLiteral("更新");
const QString kTidiedCaption = QStringLiteral("更新完");

// Turns a row number into an index for the cell arrays. No check is made here, so callers must
// keep it within 0..kRows-1.
std::size_t at(int row)
{
    return static_cast<std::size_t>(row);
}

}  // namespace

// buildUi makes the cells and buttons before connectSignals connects them, and load runs last so
// that it has cells to write.
XyzEntryWindow::XyzEntryWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("Ｘ／Ｙ／Ｚデータ入力"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildUi();
    connectSignals();
    // A data file dropped on the window loads as if typed into the load window.
    DataFileDrop::install(m_windows, kForm, this);
    load();
}

XyzEntryWindow::~XyzEntryWindow() = default;

void XyzEntryWindow::buildUi()
{
    paintEntryBackground(this);
    setFont(ui::programFont(ui::Face::Gothic, 9));
    QLabel *title =
        ui::makeLabel(this, "Label1", QStringLiteral("データの入力(2)"), 210, 60, 2160, 360);
    title->setFont(ui::programFont(ui::Face::Gothic, 12, true));
    ui::makeLabel(this, "Label2", QStringLiteral("File Name"), 2490, 90, 900, 270);
    m_displays = std::make_unique<NameDisplays>(this, 3390, 30, 3540);
    buildGrid();
    buildButtons();
    m_note = new ui::NoticeBox("Text6", ui::Tone::Error, this);
    ui::placeTwips(m_note, 210, 5490, 4200, 330);
    m_noteTimer = new ui::WindowTimer(m_windows.clock(), 5000, this);
    // Sets the start layout from the saved wideEntryLayout; becomeActive chooses it again from
    // dataCount on each show.
    applyLayout(core::data::layoutOfSetting(m_state.data.wideEntryLayout), kNarrowWidth);
}

// Each column's frame starts 90 left of its X cell, e.g. 210 - 90 = 120 for the first column, with
// a rule under the headings.
void XyzEntryWindow::buildGrid()
{
    const QString headings[] = {QStringLiteral("Ｘ"), QStringLiteral("Ｙ"), QStringLiteral("Ｚ")};
    for (int column = 0; column < 3; ++column) {
        const int left = kCellLefts[column][0] - 90;
        auto *frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        ui::placeTwips(frame, left, 720, 3255, 4740);
        auto *rule = new QFrame(this);
        rule->setFrameShape(QFrame::HLine);
        ui::placeTwips(rule, left, 1065, 3255, 15);
        for (int cell = 0; cell < 3; ++cell) {
            QLabel *heading =
                ui::makeLabel(this, ui::elementName("Label3", 3 * column + cell), headings[cell],
                              kCellLefts[column][cell], 780, kCellWidth, 240);
            heading->setAlignment(Qt::AlignCenter);
        }
    }
    // Makes one cell, places it by row / 10 and row % 10, and registers it for eventFilter. Any
    // edit sets the tidy caption back to 更新 and marks the data unsaved, and an edit in an X cell
    // also makes the row current.
    const auto cellOf = [this](const char *array, int row, Column column) {
        QLineEdit *cell = makeCell(this, array, row, kCellWidth, kCellHeight);
        const int index = static_cast<int>(column);
        ui::moveTwips(cell, kCellLefts[row / 10][index], kRowTops[row % 10]);
        m_cellOf[cell] = {row, column};
        cell->installEventFilter(this);
        connect(cell, &QLineEdit::textEdited, this, [this, row, column] {
            m_tidy->setText(kTidyCaption);
            m_state.typedDataUnsaved = 1;
            if (column == Column::X)
                m_state.data.currentRow = row;
        });
        return cell;
    };
    for (int row = 0; row < kRows; ++row) {
        m_xCells[at(row)] = cellOf("Text1", row, Column::X);
        m_yCells[at(row)] = cellOf("Text2", row, Column::Y);
        m_zCells[at(row)] = cellOf("Text4", row, Column::Z);
    }
}

void XyzEntryWindow::buildButtons()
{
    const auto button = [this](const char *name, const QString &caption, int left, int top) {
        return ui::makeButton(this, name, caption, left, top, 1620, 420);
    };
    m_load = button("Command1", QStringLiteral("ファイル呼込み"), 210, 5910);
    m_save = button("Command7", QStringLiteral("ファイル書込み"), 1890, 5910);
    m_layout = button("Command2", kNarrowCaption, 3570, 5910);
    m_calculate = button("Command6", QStringLiteral("計算開始"), 5250, 5910);
    paintCalculateButton(m_calculate);
    m_tidy = button("Command4", kTidyCaption, 210, 6420);
    m_deleteRow = button("Command5", QStringLiteral("一組消去"), 1890, 6420);
    m_clearAll = button("Command8", QStringLiteral("全データ消去"), 3570, 6420);
    m_back = button("Command3", QStringLiteral("戻 る"), 5250, 6420);
}

void XyzEntryWindow::connectSignals()
{
    connect(m_load, &QPushButton::clicked, this, &XyzEntryWindow::openLoad);
    connect(m_save, &QPushButton::clicked, this, &XyzEntryWindow::openSave);
    connect(m_layout, &QPushButton::clicked, this, &XyzEntryWindow::switchLayout);
    connect(m_calculate, &QPushButton::clicked, this, &XyzEntryWindow::startCalculation);
    // The button tidies with KeepRule::XYAndZ, while delete, return and calculation tidy with
    // KeepRule::XAndY.
    connect(m_tidy, &QPushButton::clicked, this, [this] { tidy(core::data::KeepRule::XYAndZ); });
    connect(m_deleteRow, &QPushButton::clicked, this, &XyzEntryWindow::deleteCurrentRow);
    connect(m_clearAll, &QPushButton::clicked, this, &XyzEntryWindow::clearAll);
    connect(m_back, &QPushButton::clicked, this, &XyzEntryWindow::goBack);
    connect(m_noteTimer, &ui::WindowTimer::timeout, this, [this] {
        m_note->hide();
        m_noteTimer->stop();
    });
}

// Runs from the constructor. A programmatic update only refreshes the path, and a rejected file
// leaves the cells as they are. Otherwise the table is shown after clearBadCells.
void XyzEntryWindow::load()
{
    if (m_state.programmaticUpdate == 1) {
        showDataPath(m_state.dataFilePath);
        return;
    }
    if (m_state.rejectedFileFlag == 1)
        return;
    core::data::EntryCells cells(kRows, true);
    core::data::fillFromTable(cells, m_state.data);
    core::data::clearBadCells(cells, m_state.data);
    writeCells(cells);
}

void XyzEntryWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        becomeActive();
}

void XyzEntryWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && isEnabled() && isVisible())
        becomeActive();
}

// There is no rejected-file branch here: every activation refills the cells, picks the layout from
// dataCount alone, stores 1 for narrow or -1 for wide as the setting, and focuses the first X
// cell.
void XyzEntryWindow::becomeActive()
{
    m_displays->showFolderAndName(m_state.tableFolder, m_state.tableFileName);
    m_displays->useTwoLines(
        core::data::needsTwoLineNames(m_state.tableFolder, m_state.tableFileName, 30));
    core::data::EntryCells cells(kRows, true);
    core::data::fillFromTable(cells, m_state.data);
    writeCells(cells);
    const core::data::EntryLayout layout = core::data::xyzLayoutOnActivate(m_state.data.dataCount);
    m_state.data.wideEntryLayout = layout == core::data::EntryLayout::Narrow ? 1 : -1;
    applyLayout(layout, kNarrowWidthOnActivate);
    // A path is shown only with both a path and at least one row; otherwise the names are cleared
    // and the display goes back to one line.
    if (!m_state.dataFilePath.empty() && m_state.data.dataCount > 0) {
        showDataPath(m_state.dataFilePath);
    } else {
        m_displays->clear();
        m_displays->useTwoLines(false);
    }
    // Every X, Y and Z cell gets its IME switched off.
    for (const auto &column : {m_xCells, m_yCells, m_zCells}) {
        for (QLineEdit *cell : column)
            ui::setImeMode(cell, ui::ImeMode::Off);
    }
    focusCell(0, Column::X);
    m_state.data.currentRow = 0;
}

void XyzEntryWindow::showDataPath(const std::string &path)
{
    m_displays->showPath(path);
}

// narrowWidth is kNarrowWidthOnActivate from becomeActive and kNarrowWidth from the other callers.
void XyzEntryWindow::applyLayout(core::data::EntryLayout layout, int narrowWidth)
{
    const bool narrow = layout == core::data::EntryLayout::Narrow;
    ui::fixClientSizeTwips(this, narrow ? narrowWidth : kWideWidth, kHeight);
    m_layout->setText(narrow ? kNarrowCaption : kWideCaption);
}

core::data::EntryCells XyzEntryWindow::readCells() const
{
    core::data::EntryCells cells(kRows, true);
    for (int row = 0; row < kRows; ++row) {
        cells.x[at(row)] = m_xCells[at(row)]->text().toStdString();
        cells.y[at(row)] = m_yCells[at(row)]->text().toStdString();
        cells.z[at(row)] = m_zCells[at(row)]->text().toStdString();
    }
    return cells;
}

void XyzEntryWindow::writeCells(const core::data::EntryCells &cells)
{
    for (int row = 0; row < kRows; ++row) {
        m_xCells[at(row)]->setText(ui::fromState(cells.x[at(row)]));
        m_yCells[at(row)]->setText(ui::fromState(cells.y[at(row)]));
        m_zCells[at(row)]->setText(ui::fromState(cells.z[at(row)]));
    }
}

// Handles events of the cells in m_cellOf only. A mouse press sets the tidy caption back to 更新 as
// well as the current row, while focus only sets the row.
bool XyzEntryWindow::eventFilter(QObject *watched, QEvent *event)
{
    const auto found = m_cellOf.find(watched);
    if (found == m_cellOf.end())
        return QWidget::eventFilter(watched, event);
    const CellRef cell = found->second;
    if (event->type() == QEvent::KeyPress)
        return cellKey(cell, static_cast<const QKeyEvent &>(*event));
    if (event->type() == QEvent::MouseButtonPress) {
        m_tidy->setText(kTidyCaption);
        m_state.data.currentRow = cell.row;
    } else if (event->type() == QEvent::FocusIn) {
        // Also on focus by Tab, so that "一組消去" deletes the row the cursor is in.
        m_state.data.currentRow = cell.row;
    }
    return QWidget::eventFilter(watched, event);
}

// Any key in a Z cell, before Escape or Enter is looked at, sets dataCount to row + 1. For
// example, a key in the Z cell of row 14 gives 15 rows, even with rows filled below it; the key
// may also widen the layout.
bool XyzEntryWindow::cellKey(const CellRef &cell, const QKeyEvent &key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
    const int row = cell.row;
    if (cell.column == Column::Z) {
        // A key in a Z cell makes its row the last row of the data.
        m_state.data.dataCount = row + 1;
        m_state.data.currentRow = row;
        if (core::data::rowNeedsWideLayout(row)) {
            m_state.data.wideEntryLayout = -1;
            applyLayout(core::data::EntryLayout::Wide, kNarrowWidth);
        }
    }
    if (key.key() == Qt::Key_Escape && !shift) {
        goBack();
        return true;
    }
    // Other keys return false so the cell gets them; no number check is made on Enter here.
    if (!enter)
        return false;
    // Enter walks X, Y, Z, then the next row's X, and Shift+Enter walks back Z, Y, X, then the
    // previous row's Z. Shift+Enter in row 0's X cell and Enter in the last row's Z cell stay put,
    // and every Enter is swallowed.
    switch (cell.column) {
    case Column::X:
        if (!shift) {
            focusCell(row, Column::Y);
        } else if (row > 0) {
            focusCell(row - 1, Column::Z);
            m_state.data.currentRow = row - 1;
        }
        break;
    case Column::Y:
        focusCell(row, shift ? Column::X : Column::Z);
        break;
    case Column::Z:
        if (shift) {
            focusCell(row, Column::Y);
        } else if (row < kRows - 1) {
            focusCell(row + 1, Column::X);
            m_state.data.currentRow = row + 1;
        }
        break;
    }
    return true;
}

void XyzEntryWindow::focusCell(int row, Column column)
{
    const auto &cells = column == Column::X ? m_xCells : column == Column::Y ? m_yCells : m_zCells;
    cells[at(row)]->setFocus(Qt::OtherFocusReason);
}

// Drops rows by the given rule, writes the kept rows to the table and back into the cells, sets
// dataCount to the number kept and shows 更新完.
int XyzEntryWindow::tidy(core::data::KeepRule rule)
{
    core::data::EntryCells cells = readCells();
    const int kept = core::data::tidyRows(cells, rule);
    core::data::copyToTable(cells, kept, m_state.data);
    m_state.data.dataCount = kept;
    writeCells(cells);
    m_tidy->setText(kTidiedCaption);
    return kept;
}

// Deletes the current row, then tidies by X and Y to rewrite the table and dataCount. Focus
// returns to the same index, clamped to the last row.
void XyzEntryWindow::deleteCurrentRow()
{
    const int row = m_state.data.currentRow;
    core::data::EntryCells cells = readCells();
    core::data::deleteRow(cells, row, m_state.data.dataCount);
    writeCells(cells);
    tidy(core::data::KeepRule::XAndY);
    m_state.data.currentRow = row;
    focusCell(std::min(row, kRows - 1), Column::X);
}

// Empties the cells, the name display, dataCount and dataFilePath, and turns both main-window name
// colours plain.
void XyzEntryWindow::clearAll()
{
    writeCells(core::data::EntryCells(kRows, true));
    m_displays->clear();
    m_state.data.dataCount = 0;
    m_state.dataFilePath.clear();
    focusCell(0, Column::X);
    MainNames names = readMainNames(m_windows);
    names.folderColour = ui::NameColour::Plain;
    names.fileColour = ui::NameColour::Plain;
    writeMainNames(m_windows, names);
}

void XyzEntryWindow::switchLayout()
{
    m_state.data.wideEntryLayout = core::data::switchedLayoutSetting(m_state.data.wideEntryLayout);
    applyLayout(core::data::layoutOfSetting(m_state.data.wideEntryLayout), kNarrowWidth);
}

void XyzEntryWindow::handOver()
{
    m_windows.setReturnWindow(kForm);
    m_windows.storePosition(kForm);
}

// The typed rows go to the table before the load window opens, and this window closes only if that
// window shows.
void XyzEntryWindow::openLoad()
{
    enterDefaultDataFolder(m_state);
    m_state.returnWindow = gui::formRow(kForm).returnNumber;
    core::data::copyToTable(readCells(), m_state.data.dataCount, m_state.data);
    handOver();
    // This window closes while the load window is open; it is built again from the table when
    // the load window hands back.
    if (m_windows.show(gui::Form::Load))
        m_windows.close(kForm);
}

// When dataCount is 0, leadingRows with Blanks::Fill sets it before the copy. This window closes
// only if the save window shows.
void XyzEntryWindow::openSave()
{
    m_state.returnWindow = gui::formRow(kForm).returnNumber;
    const core::data::EntryCells cells = readCells();
    if (m_state.data.dataCount == 0)
        m_state.data.dataCount = core::data::leadingRows(cells, core::data::Blanks::Fill);
    core::data::copyToTable(cells, m_state.data.dataCount, m_state.data);
    handOver();
    if (m_windows.show(gui::Form::DataSave))
        m_windows.close(kForm);
}

// If namesBeforeReturnTidy answers true, the display shows the temp file name before tidy, so
// namesAfterReturnTidy does not see it as blank.
void XyzEntryWindow::goBack()
{
    MainNames names = readMainNames(m_windows);
    const bool displayEmpty = m_displays->oneLineText().empty();
    if (namesBeforeReturnTidy(m_state, names, displayEmpty))
        m_displays->showText(core::state::kTempFileName);
    tidy(core::data::KeepRule::XAndY);
    namesAfterReturnTidy(m_state, names, isBlankText(m_displays->oneLineText()));
    core::data::copyToTable(readCells(), m_state.data.dataCount, m_state.data);
    writeMainNames(m_windows, names);
    handOver();
    m_windows.close(kForm);
    m_windows.show(gui::Form::Main);
}

// Names are settled first, and then an empty table stops the start. firstBadRow gets true as its
// last argument here, unlike in the X/Y window.
void XyzEntryWindow::startCalculation()
{
    MainNames names = readMainNames(m_windows);
    if (const auto shown = namesBeforeCalculation(m_state, names))
        m_displays->showText(*shown);
    writeMainNames(m_windows, names);
    if (m_state.data.dataCount == 0)
        return;
    core::data::EntryCells cells = readCells();
    if (const int bad = core::data::firstBadRow(cells, m_state.data.dataCount, true)) {
        showBadRow(bad);
        return;
    }
    // The name box is emptied last, after it has shown TEMP01.TXT.
    if (settleXyzReportNames(m_state, names, m_displays->oneLineText().empty())) {
        m_displays->showText(core::state::kTempFileName);
        // The main window gets the temp file name first, and the write that follows puts the
        // settled names over it.
        MainNames shownTemp = names;
        shownTemp.file = core::state::kTempFileName;
        writeMainNames(m_windows, shownTemp);
    }
    writeMainNames(m_windows, names);
    // dataCount is recounted from the cells with Blanks::Fill before the copy, and the tidy after
    // handOver trims it by X and Y.
    m_state.data.dataCount = core::data::leadingRows(cells, core::data::Blanks::Fill);
    core::data::copyToTable(cells, m_state.data.dataCount, m_state.data);
    handOver();
    tidy(core::data::KeepRule::XAndY);
    m_windows.close(kForm);
    m_windows.calculate(core::engine::CalculationOrigin::XyzEntry);
}

// Stopping and starting restarts the timer, so a second note gets its full time before the timeout
// hides it.
void XyzEntryWindow::showBadRow(int row)
{
    m_noteTimer->stop();
    m_note->showText(ui::fromState(core::data::badRowMessage(row)));
    m_noteTimer->start();
}

}  // namespace gui::data
