#pragma once

// The program's start window and hub (Form1): the title box, the data mode, the drive and
// file-name boxes of the data file, and the buttons that open the other windows or start a
// calculation. Its first load is the program's start-up. It hides while another window is in
// front and is shown again by that window.

#include "state/app_state.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class HoverWatch;
class NoticeBox;
class WindowManager;
class WindowTimer;
}  // namespace ui

namespace shell {

class MainWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(ui::WindowManager &windows, QWidget *parent = nullptr);

    // The window's load: fills the controls from AppState; the first load of the run is the
    // program's start-up. Other windows call it again to refresh the main window. Does nothing
    // while programmaticUpdate is 1.
    void load();

protected:
    void closeEvent(QCloseEvent *event) override;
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

    void openGroupSelection();
    void showResults();
    void openPrinting();
    void registerDefaults();
    void toggleHints();

    void chooseXyMode();
    void chooseXyzMode();
    void tickGroupBox(int box);

    void nameBoxChanged(QLineEdit *box);
    void leaveFileNameBox();
    void leaveFolderBox();
    void colourNameBoxes(int folderColour, int fileColour);
    void namesNeedProcessing();

    // Shows a hint box at its place (twips) after stopping Timer1, and starts Timer1 again.
    void showHint(ui::NoticeBox *box, int left, int top, const QString &text, int height = 0);
    void hideHints();
    // A message in Label6, hidden again by Timer2.
    void showTimedMessage(const QString &text);

    ui::WindowManager &m_windows;
    state::AppState &m_state;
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
    ui::HoverWatch *m_hover = nullptr;
};

}  // namespace shell
