#pragma once

// The printing window (Form8): font, size, margins, paper and orientation (and for a graph the
// four line widths) for the printout its opener asked for: the summary or the whole listing,
// the chosen equation's block, or the graph. "プリント実行" prints; "戻る" gives the settings to
// the printer and returns to the window that opened it. Built once, then shown and hidden; its
// lists and settings survive hiding.

#include "core/state/app_state.h"
#include "gui/ui/qt_printer.h"
#include "gui/windows.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace core::print {
class TextPrintJob;
}  // namespace core::print

namespace gui::ui {
class NoticeBox;
class WindowTimer;
}  // namespace gui::ui

namespace gui::print {

struct Preset;

class PrintingWindow final : public QWidget, public gui::ArrivingWindow
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::Printing;

    explicit PrintingWindow(gui::Windows &windows, QWidget *parent = nullptr);
    ~PrintingWindow() override;

    // The printer the window sets up, for tests.
    ui::QtPrinter &printer() { return m_printer; }

    // Makes "プリント実行" visible (the plot window's "プリンタ設定").
    void showPrintButton();
    // Opened by the plot window for the printer settings: the print button is shown.
    void arrive(gui::Arrival arrival) override;

    // Controls' actions, also for tests and scenarios.
    void printNow();
    void goBack();
    // A long printout: the answers to its page count, and stopping it while it prints.
    void printAfterAll();
    void doNotPrint();
    void stopPrinting();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void buildMargins();
    void buildLineWidths();
    void connectSignals();
    void loadSettings();

    void chooseFont(int row);
    void chooseSize(int row, bool sendToPrinter);
    void paperTyped(const QString &text);
    void checkPaper();
    void orientationTyped(const QString &text);
    void checkOrientation();
    void boxChanged(int flag, QLineEdit *box);
    void applyPreset(const Preset &preset);
    void showSettings();
    void showWarning(const QString &text);
    void showErrorMark(int flag);
    void hideMessages();
    void reportOutcome();
    void returnToOpener();
    bool anyInputError() const;
    int chosenSize() const;

    void buildLongPrintoutControls();
    void setPrinterToChoice();
    void startPrintout(bool longPrintout);
    void askBeforePrinting(int pageCount);
    void printNextStep();
    void endLongPrintout();
    void holdControls(bool hold);
    bool printoutPending() const;
    void enablePrintAfterPause();

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    ui::QtPrinter m_printer;
    std::vector<std::string> m_fonts;
    std::array<bool, 9> m_inputErrors{};  // 1..4 width boxes, 5..8 margin boxes
    bool m_paperInvalid = false;
    bool m_orientationInvalid = false;

    QLabel *m_mode = nullptr;                   // Label4
    QLineEdit *m_fontBox = nullptr;             // Text1
    QListWidget *m_fontList = nullptr;          // List1
    QLineEdit *m_sizeBox = nullptr;             // Text2
    QListWidget *m_sizeList = nullptr;          // List2
    std::array<QLineEdit *, 4> m_margins{};     // Text3(0..3): top, left, bottom, right
    QComboBox *m_paper = nullptr;               // Combo1
    QComboBox *m_orientation = nullptr;         // Combo2
    QListWidget *m_settings = nullptr;          // List3
    ui::NoticeBox *m_warning = nullptr;         // Text4
    ui::NoticeBox *m_errorMark = nullptr;       // Text9
    std::array<QLineEdit *, 4> m_widths{};      // Text5..Text8
    std::vector<QWidget *> m_graphOnly;         // shown for a graph only
    QPushButton *m_print = nullptr;             // Command1
    QPushButton *m_back = nullptr;              // Command2
    ui::WindowTimer *m_printPause = nullptr;    // Timer1
    ui::WindowTimer *m_messageTimer = nullptr;  // Timer2

    // A long printout: the question about its page count, then its progress. The job is
    // declared after the printer it prints on, so that it goes first.
    std::unique_ptr<core::print::TextPrintJob> m_job;
    bool m_asking = false;                          // the page count is asked about
    ui::NoticeBox *m_jobNotice = nullptr;           // Text10: the question, then the progress
    QPushButton *m_printAnyway = nullptr;           // Command8 "はい"
    QPushButton *m_doNotPrint = nullptr;            // Command9 "いいえ"
    QPushButton *m_stop = nullptr;                  // Command10 "中止"
    ui::WindowTimer *m_jobStep = nullptr;           // Timer3: the next pages
    std::vector<QPointer<QWidget>> m_heldControls;  // disabled while asking or printing
};

}  // namespace gui::print
