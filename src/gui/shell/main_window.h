#pragma once

// The program's start window and hub (Form1): the title box, the data mode, the drive and
// file-name boxes of the data file, and the buttons that open the other windows or start a
// calculation. Its first load is the program's start-up. It hides while another window is in
// front and is shown again by that window.

#include "core/state/app_state.h"
#include "gui/shell/calculation_commands.h"
#include "gui/shell/name_boxes.h"
#include "gui/windows.h"

#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gui::ui {
class HintBoard;
class NoticeBox;
class WindowTimer;
}  // namespace gui::ui

namespace gui::shell {

class MainWindow final : public QWidget, public gui::NameBoxes
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::Main;

    explicit MainWindow(gui::Windows &windows, QWidget *parent = nullptr);

    // The window's load: fills the controls from AppState; the first load of the run is the
    // program's start-up. Other windows call it again to refresh the main window. Does nothing
    // while programmaticUpdate is 1.
    void load();

    // Puts dataFolder and dataFileName into the drive and file-name boxes, as windows do when
    // they hand back to the main window.
    void showDataNames() override;

    // The drive (folder) box and the file-name box, for windows whose rules read or set them.
    std::string folderBoxText() const override;
    std::string fileNameBoxText() const override;
    void setFolderBoxText(const std::string &text) override;
    void setFileNameBoxText(const std::string &text) override;

    // Colours the drive and file-name boxes.
    void setNameColours(ui::NameBoxColours colours) override;
    // Colours the file-name box alone.
    void setFileNameColour(ui::NameColour colour) override;
    // A calculation's message for the message line (X-Y-Z data it cannot fit).
    void showCalculationMessage(const std::string &text);
    // The hint switch's caption from hintsOff, which the plot window's menu changes too; the
    // window shows it whenever it is shown.
    void showHintsSwitch();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void buildHeader();
    void buildInputSection();
    void buildNameBoxes();
    void buildButtons();
    void buildNoticeBoxes();
    void connectSignals();
    void connectHints();

    // "終　了": ends the program at once, or asks first when the table holds unsaved rows.
    void askToEnd();
    void openDirectInput();
    void openDigitiser();
    void calculate();
    void readAndCalculate();
    void showReadAndCalculateFailure(const ReadRefusal &refusal);
    void openGroupSelection();
    void showResults();
    void openPrinting();
    void registerDefaults();
    void toggleHints();
    void readNamedFile();

    void chooseXyMode();
    void chooseXyzMode();
    void tickGroupBox(int box);

    void nameBoxChanged(QLineEdit *box);
    void leaveFileNameBox();
    void leaveFolderBox();
    void namesNeedProcessing();

    void hideHints();
    // A message in Label6, hidden again by Timer2.
    void showTimedMessage(const QString &text);

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    CalculationCommands m_commands;
    bool m_busy = false;  // "計算開始" or "連続計算実行" is running

    QLineEdit *m_title = nullptr;               // Text1
    QLineEdit *m_folderBox = nullptr;           // Text3
    QLineEdit *m_fileNameBox = nullptr;         // Text4
    QRadioButton *m_xyOption = nullptr;         // Option1
    QRadioButton *m_xyzOption = nullptr;        // Option2
    QPushButton *m_directInput = nullptr;       // Command1
    QPushButton *m_calculate = nullptr;         // Command2
    QPushButton *m_fileInput = nullptr;         // Command3
    QPushButton *m_exit = nullptr;              // Command4
    QPushButton *m_showResults = nullptr;       // Command5
    QPushButton *m_groupSelection = nullptr;    // Command6
    QPushButton *m_print = nullptr;             // Command7
    QPushButton *m_registerDefaults = nullptr;  // Command8
    QPushButton *m_readAndCalculate = nullptr;  // Command10
    QPushButton *m_hintsSwitch = nullptr;       // Command11
    QPushButton *m_digitiser = nullptr;         // Command12
    QLabel *m_message = nullptr;                // Label6
    ui::NoticeBox *m_hintRight = nullptr;       // Text5
    ui::NoticeBox *m_hintWide = nullptr;        // Text6
    ui::NoticeBox *m_progress = nullptr;        // Text7
    ui::WindowTimer *m_hintTimer = nullptr;     // Timer1
    ui::WindowTimer *m_messageTimer = nullptr;  // Timer2
    ui::HintBoard *m_hints = nullptr;
};

}  // namespace gui::shell
