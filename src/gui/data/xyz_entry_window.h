#pragma once

// Data entry for X/Y/Z triples (Form6), the X-Y-Z mode's smaller sibling of the X/Y window:
// 30 rows of three cells in fixed places, no paging, no sort and no check while typing. A key in
// a Z cell makes its row the last row of the data.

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

class QLineEdit;
class QPushButton;

namespace gui::ui {
class NoticeBox;
class WindowTimer;
}  // namespace gui::ui

namespace gui::data {

class XyzEntryWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::XyzEntry;

    explicit XyzEntryWindow(gui::Windows &windows, QWidget *parent = nullptr);
    ~XyzEntryWindow() override;

    // The file-name displays show the path (one line) and its folder and name (two lines).
    void showDataPath(const std::string &path);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Column
    {
        X,
        Y,
        Z,
    };
    struct CellRef
    {
        int row = 0;
        Column column = Column::X;
    };

    void buildUi();
    void buildGrid();
    void buildButtons();
    void connectSignals();

    void load();
    void becomeActive();
    void applyLayout(core::data::EntryLayout layout, int narrowWidth);

    core::data::EntryCells readCells() const;
    void writeCells(const core::data::EntryCells &cells);
    bool cellKey(const CellRef &cell, const QKeyEvent &key);
    void focusCell(int row, Column column);

    int tidy(core::data::KeepRule rule);
    void deleteCurrentRow();
    void clearAll();
    void switchLayout();
    void openLoad();
    void openSave();
    void goBack();
    void startCalculation();

    void handOver();
    void showBadRow(int row);

    gui::Windows &m_windows;
    core::state::AppState &m_state;

    std::array<QLineEdit *, core::state::kXyzEntryRows> m_xCells{};  // Text1(0..29)
    std::array<QLineEdit *, core::state::kXyzEntryRows> m_yCells{};  // Text2(0..29)
    std::array<QLineEdit *, core::state::kXyzEntryRows> m_zCells{};  // Text4(0..29)
    std::unique_ptr<NameDisplays> m_displays;                        // Text3, Text5
    QPushButton *m_load = nullptr;                                   // Command1
    QPushButton *m_layout = nullptr;                                 // Command2
    QPushButton *m_back = nullptr;                                   // Command3
    QPushButton *m_tidy = nullptr;                                   // Command4
    QPushButton *m_deleteRow = nullptr;                              // Command5
    QPushButton *m_calculate = nullptr;                              // Command6
    QPushButton *m_save = nullptr;                                   // Command7
    QPushButton *m_clearAll = nullptr;                               // Command8
    ui::NoticeBox *m_note = nullptr;                                 // Text6
    ui::WindowTimer *m_noteTimer = nullptr;
    std::unordered_map<const QObject *, CellRef> m_cellOf;
};

}  // namespace gui::data
