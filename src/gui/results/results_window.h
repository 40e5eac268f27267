#pragma once

// The results window (Form4): the report of the last calculation in one list, the full listing
// or its summary, an equation chosen with the mouse, and the way on to plotting, printing and
// saving. A calculation fills the list line by line while it runs; the main window's
// "結果の表示" refills it later.

#include "core/engine/fit_statistics.h"
#include "core/state/app_state.h"
#include "gui/windows.h"

#include <QWidget>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace gui::ui {
class HintBoard;
class NoticeBox;
class WindowTimer;
}  // namespace gui::ui

namespace gui::results {

class StatisticsStrip;

// The window's buttons by their numbers (Command1 .. Command7).
enum class Button
{
    Back = 1,          // "戻る"
    SummaryPrint = 2,  // "サマリー出力"
    Print = 3,         // "プリンタ出力"
    Save = 4,          // "ファイル出力"
    ViewSwitch = 5,    // "サマリー表示" / "全表示"
    ChosenPrint = 6,   // "選択式出力"
    Plot = 7,          // "グラフ描画"
};

// The buttons the window shows around a calculation and when the user reads the listing.
enum class ButtonSet
{
    CalculatingFromMain,      // "計算開始" of the main window runs: back, print, save
    CalculatingFromFile,      // "連続計算実行" runs: print and save only
    CalculatingFromXyEntry,   // the X/Y entry window's calculation runs
    CalculatingFromXyzEntry,  // the X/Y/Z entry window's calculation runs
    Calculated,               // a calculation ended: back, summary print and the view switch
    BackOnly,                 // "連続計算実行" ended, before the summary is shown
    Reading,                  // reading the listing: summary print, print, save, view switch
};

class ResultsWindow final : public QWidget, public gui::ArrivingWindow
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::Results;

    explicit ResultsWindow(gui::Windows &windows, QWidget *parent = nullptr);

    void showButtons(std::initializer_list<Button> shown,
                     std::initializer_list<Button> hidden = {});
    // Shows the set's buttons and hides those the set hides; others stay as they are.
    void showButtonSet(ButtonSet set);

    // Before a calculation: an empty list, no prompts, the hourglass and, when asked, the
    // "計算実行中" banner centred over the list.
    void prepareForCalculation(bool banner);
    // A report line as the calculation writes it.
    void appendLine(const std::string &line);
    void hideBanner();
    void setListColour(const QColor &colour);
    // The stage of a long search, or nothing.
    void setStageText(const QString &text);
    // After a calculation: the normal pointer.
    void endCalculation();

    // The drawing prompt below the buttons' hint line, hidden again by Timer4.
    void showDrawPrompt(const QString &text, int left);
    // The whole listing of the last calculation ("結果の表示").
    void showListing();
    // Clears the list and presses the view switch from the full view: the summary is shown.
    void openOnSummary();
    // No equation chosen: Label1 shown, "選択式出力" hidden.
    void clearChoice();
    // The result save window was left: the view shown again, the window enabled.
    void returnFromSaving();
    // The printing window was left: the view shown again with its print and save buttons, the
    // window enabled and focused.
    void returnFromPrinting();
    // Back from the plot window (the choice cleared, on the summary) or from printing.
    void arrive(gui::Arrival arrival) override;

    // Controls' actions, also for tests and scenarios.
    void switchView();
    void chooseLine(int row);
    void copySelection();
    void plotChosen(bool fromDoubleClick);
    void goBack();
    // "統計…" and "除外された式…": the side windows of the last calculation.
    void openStatistics();
    void openLeftOut();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void connectSignals();
    void connectHints();
    void fillList(bool summary);
    // The statistics of the last calculation, taken when it ends or when the window is built.
    void takeStatistics();
    // The marks beside the grades of the view shown, and what goes with them.
    void markLines(bool summaryView);
    void closeSideWindows();
    void placeBeside(QWidget *side, gui::Form form);
    QString markHint() const;
    void forgetWidestLine();
    void considerWidth(int row);
    void enterView(bool summary);
    void showView(bool summary);
    void layOut(int widthTwips, int heightTwips);
    void printListing(bool summary);
    void printChosen();
    void openPrinting(bool markShown);
    void saveShown();
    QPushButton *button(Button which) const;
    QString chosenPrintHint() const;
    QString plotHint() const;
    bool xyzMode() const { return m_state.data.xyzMode == 1; }

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    QListWidget *m_list = nullptr;                 // List1
    int m_widestColumns = 0;                       // of the lines in the list
    int m_widestWidth = 0;                         // in pixels
    QSize m_widestSize;                            // the item size the widest line needs
    std::array<QPushButton *, 8> m_buttons{};      // Command1..7 by number, 0 unused
    QLabel *m_choice = nullptr;                    // Label1
    QLabel *m_prompt = nullptr;                    // Label2
    ui::NoticeBox *m_buttonHint = nullptr;         // Text1
    ui::NoticeBox *m_banner = nullptr;             // Text2
    ui::NoticeBox *m_choiceMessage = nullptr;      // Text3
    ui::NoticeBox *m_drawPrompt = nullptr;         // Text4
    ui::WindowTimer *m_buttonHintTimer = nullptr;  // Timer1
    ui::WindowTimer *m_choiceTimer = nullptr;      // Timer3
    ui::WindowTimer *m_promptTimer = nullptr;      // Timer4
    ui::HintBoard *m_hints = nullptr;
    std::array<QFrame *, 4> m_frameLines{};  // around Label1 and "グラフ描画": top, bottom, sides
    StatisticsStrip *m_strip = nullptr;      // below the buttons: side windows, legend of the marks
    std::vector<core::engine::FitStatistics> m_statistics;  // of the slots, in slot order
};

}  // namespace gui::results
