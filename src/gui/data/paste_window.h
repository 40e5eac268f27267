#pragma once

// The paste window (Form13): the user pastes a block of rows copied from a spreadsheet or an
// editor, or types them, and "実行" puts them into the data table and hands over to the entry
// window of the data mode, which fills its cells from the table. A paste that is refused (a
// row that is no number, more rows than the entry window holds, nothing to read) changes
// nothing and says why in the red note box.

#include "core/state/app_state.h"
#include "gui/windows.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace gui::ui {
class NoticeBox;
class WindowTimer;
}  // namespace gui::ui

namespace gui::data {

class PasteWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::Paste;

    explicit PasteWindow(gui::Windows &windows, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void connectSignals();

    void showInstructions();
    void showNote(const QString &text);
    void hideNotes();

    void run();
    void handOver();
    void goBack();

    gui::Windows &m_windows;
    core::state::AppState &m_state;

    QPlainTextEdit *m_pasteBox = nullptr;       // Text1
    ui::NoticeBox *m_instructions = nullptr;    // Text2
    ui::NoticeBox *m_note = nullptr;            // Text3
    QPushButton *m_run = nullptr;               // Command1
    QPushButton *m_back = nullptr;              // Command2
    QPushButton *m_showInstructions = nullptr;  // Command3
    ui::WindowTimer *m_noteTimer = nullptr;     // Timer1
};

}  // namespace gui::data
