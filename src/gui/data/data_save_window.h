#pragma once

// The data save window (Form5, "ﾃﾞｰﾀ書込み"): writes the data table as a data file. Choose or
// type a name, press the save button, see what the file holds now, confirm with "了解" or decline
// with "ＮＧ"; "View" shows the first ten lines of the file. The entry windows open it.

#include "core/state/app_state.h"
#include "gui/windows.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace gui::ui {
class FileChooser;
class HintBoard;
class NoticeBox;
class WindowTimer;
}  // namespace gui::ui

namespace gui::data {

struct SaveCheck;

class DataSaveWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::DataSave;

    explicit DataSaveWindow(gui::Windows &windows, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void connectSignals();
    void becomeActive();

    void setPathBox(const QString &text);  // as the program, not the user
    void pathEdited(const QString &text);
    void leavePathBox();
    void settleTypedPath();  // a bare name typed is taken inside the folder shown
    void folderChanged(const QString &folder);
    void fileClicked(const QString &name);
    void fileDoubleClicked(const QString &name);
    void checkAndAsk();
    void write();
    void decline();
    void view();
    void closeView();
    void goBack();

    void offerConfirmation(bool offered);
    void showLine(const QString &text, bool error);
    void showView(const QString &text);
    void showNamesInMainWindow();

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    core::state::Flag m_nameEdited = 0;

    ui::FileChooser *m_chooser = nullptr;
    QLineEdit *m_path = nullptr;             // Text1
    QLineEdit *m_pattern = nullptr;          // Text5
    QPushButton *m_save = nullptr;           // Command4
    QPushButton *m_confirm = nullptr;        // Command5
    QPushButton *m_decline = nullptr;        // Command6
    QPushButton *m_view = nullptr;           // Command7
    QPushButton *m_back = nullptr;           // Command2
    QLabel *m_line = nullptr;                // Text2
    QPlainTextEdit *m_viewBox = nullptr;     // Text3
    ui::NoticeBox *m_hint = nullptr;         // Text4
    ui::WindowTimer *m_viewTimer = nullptr;  // Timer1
    ui::WindowTimer *m_hintTimer = nullptr;  // Timer2
    ui::HintBoard *m_hints = nullptr;
};

}  // namespace gui::data
