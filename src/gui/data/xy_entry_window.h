#pragma once

// Data entry for X/Y pairs (Form2): a 100-row grid shown as three columns of ten rows with
// paging, the Enter-key check of every cell, tidy, sort, delete and clear, and the doors to the
// load, save and paste windows, the digitiser and the calculation. The cells hold the data while
// the window is open; the table is brought up to date at the moments the buttons name.

#include "core/data/entry_layout.h"
#include "core/data/entry_rows.h"
#include "core/state/app_state.h"
#include "gui/data/entry_window_parts.h"
#include "gui/windows.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gui::ui {
class HintBoard;
class NoticeBox;
class WindowTimer;
}  // namespace gui::ui

namespace gui::data {

class XyEntryWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::XyEntry;

    explicit XyEntryWindow(gui::Windows &windows, QWidget *parent = nullptr);
    ~XyEntryWindow() override;

    // The file-name displays show the path (one line) and its folder and name (two lines).
    void showDataPath(const std::string &path);

    // Switches the Japanese input method off in every X and Y cell.
    void setCellsImeOff();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct CellRef
    {
        int row = 0;
        bool isY = false;
    };

    void buildUi();
    void buildGrid();
    void buildButtons();
    void connectSignals();
    void connectHints();

    void load();
    void becomeActive();
    void placeGrid();
    void turnPage(int page);
    void applyLayout(core::data::EntryLayout layout, int wideWidth);

    core::data::EntryCells readCells() const;
    void writeCells(const core::data::EntryCells &cells);
    bool cellKey(const CellRef &cell, const QKeyEvent &key);
    bool checkCell(QLineEdit *cell, std::vector<core::state::Flag> &marks, int row);
    void focusCell(int row, bool isY);

    int tidy();
    void tidyAndSort();
    void deleteCurrentRow();
    void clearAll();
    void switchLayout();
    void openLoad();
    void openSave();
    void openPaste();
    void openDigitiser();
    void goBack();
    void startCalculation();

    // Before another window opens: returnWindow leads back here, and the position is stored.
    void handOver();
    void showBadRow(int row);
    void hideHint();
    QString returnWarning();

    gui::Windows &m_windows;
    core::state::AppState &m_state;

    // Kept while the window is loaded.
    bool m_rowDeletedThisVisit = false;
    int m_countWhenShown = 0;
    std::string m_fileNameWhenShown;
    int m_returnHintMoves = 1;

    std::array<QLineEdit *, core::state::kEntryRows> m_xCells{};  // Text1(0..99)
    std::array<QLineEdit *, core::state::kEntryRows> m_yCells{};  // Text2(0..99)
    std::array<QLineEdit *, 3> m_ranges{};                        // Text8(0..2)
    std::unique_ptr<NameDisplays> m_displays;                     // Text3, Text5
    QLineEdit *m_firstRow = nullptr;                              // Text7
    QPushButton *m_load = nullptr;                                // Command1
    QPushButton *m_layout = nullptr;                              // Command2
    QPushButton *m_back = nullptr;                                // Command3
    QPushButton *m_deleteRow = nullptr;                           // Command5
    QPushButton *m_calculate = nullptr;                           // Command6
    QPushButton *m_save = nullptr;                                // Command7
    QPushButton *m_clearAll = nullptr;                            // Command8
    QPushButton *m_paste = nullptr;                               // Command9
    QPushButton *m_digitiser = nullptr;                           // Command10
    QPushButton *m_pageForward = nullptr;                         // Command11
    QPushButton *m_pageBack = nullptr;                            // Command12
    QPushButton *m_pageHome = nullptr;                            // Command13
    QPushButton *m_sort = nullptr;                                // Command14
    ui::NoticeBox *m_hint = nullptr;                              // Text4
    ui::NoticeBox *m_note = nullptr;                              // Text9
    ui::WindowTimer *m_noteTimer = nullptr;
    ui::HintBoard *m_hints = nullptr;
    std::unordered_map<const QObject *, CellRef> m_cellOf;
};

}  // namespace gui::data
