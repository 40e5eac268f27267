// The main window's wiring: buttons, boxes, options and timers; the hints, their on/off switch
// and the timed message line.

#include "gui/shell/main_window.h"

#include "gui/data/data_file_drop.h"
#include "gui/shell/main_window_internal.h"
#include "gui/ui/hint_board.h"
#include "gui/ui/hover_watch.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/state_text.h"
#include "gui/ui/window_timer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace gui::shell {

// Needs the controls and both timers that buildUi creates, since every connect below uses them as
// senders.
void MainWindow::connectSignals()
{
    connect(m_directInput, &QPushButton::clicked, this, &MainWindow::openDirectInput);
    connect(m_digitiser, &QPushButton::clicked, this, &MainWindow::openDigitiser);
    connect(m_calculate, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(m_readAndCalculate, &QPushButton::clicked, this, &MainWindow::readAndCalculate);
    connect(m_groupSelection, &QPushButton::clicked, this, &MainWindow::openGroupSelection);
    connect(m_showResults, &QPushButton::clicked, this, &MainWindow::showResults);
    connect(m_print, &QPushButton::clicked, this, &MainWindow::openPrinting);
    connect(m_registerDefaults, &QPushButton::clicked, this, &MainWindow::registerDefaults);
    connect(m_hintsSwitch, &QPushButton::clicked, this, &MainWindow::toggleHints);
    connect(m_exit, &QPushButton::clicked, this, &MainWindow::askToEnd);
    connect(m_fileInput, &QPushButton::clicked, this, &MainWindow::readNamedFile);
    data::DataFileDrop::install(m_windows, kForm, this);

    // Both auto-exclusive options emit toggled when the choice moves, one with false and one with
    // true, so reacting only to true calls exactly one mode function per change.
    connect(m_xyOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseXyMode();
    });
    connect(m_xyzOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseXyzMode();
    });
    connect(m_folderBox, &QLineEdit::textChanged, this, [this] { nameBoxChanged(m_folderBox); });
    connect(m_fileNameBox, &QLineEdit::textChanged, this,
            [this] { nameBoxChanged(m_fileNameBox); });
    // Each edit of the title is copied into two places, the listing title and graph text 0, so the
    // two stay equal.
    connect(m_title, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_state.listing.titleText = ui::toState(text);
        m_state.graphTexts[0] = ui::toState(text);
    });

    // Focus and click events of the boxes and options.
    for (QWidget *watched : std::initializer_list<QWidget *>{m_title, m_folderBox, m_fileNameBox,
                                                             m_xyOption, m_xyzOption})
        watched->installEventFilter(this);

    // Fires 10000 ms after the hint timer starts (see buildUi) and clears both hint boxes and the
    // message line.
    connect(m_hintTimer, &ui::WindowTimer::timeout, this, [this] {
        hideHints();
        m_message->hide();
    });
    // Fires 5000 ms after showTimedMessage restarts the message timer. It clears the progress box
    // and the message line, then stops the timer, so the clearing happens once per message.
    connect(m_messageTimer, &ui::WindowTimer::timeout, this, [this] {
        m_progress->hide();
        m_message->hide();
        m_messageTimer->stop();
    });
}

// Needs the hint boxes and m_hintTimer from buildUi. Each entry ties a control to one of the two
// hint boxes and a place in twips. The text is either fixed, or left empty with a function that
// works it out each time the hint is shown.
void MainWindow::connectHints()
{
    // Given only to the group-selection and results entries; it hides the progress box.
    const auto hideProgress = [this] { m_progress->hide(); };
    // The wide hints of the bottom buttons stand in the free band above them, never over the
    // title box or the heading of the input section.
    const ui::HintPlace wideBelow{2115, 3915};
    // The left and top repeat m_hintRight's place in buildNoticeBoxes. The X-Y-Z entry moves the
    // top to 2655, level with that option.
    const ui::HintPlace right{5895, 1035, 600};
    m_hints = new ui::HintBoard(this, m_state.hintsOff, m_hintTimer);
    m_hints->add({
        {m_calculate, m_hintWide, wideBelow,
         QStringLiteral("既に呼込まれている入力データを用いて計算開始をします")},
        {m_readAndCalculate,
         m_hintWide,
         wideBelow,
         {},
         [this] {
             // While m_busy is set, the hint reports the running read-and-calculate instead of
             // describing the button.
             return m_busy
                        ? QStringLiteral("ファイルからデータの読み込みと計算実行処理をしています")
                        : QStringLiteral(
                              "この画面で指定されたﾌｧｲﾙ名の読込みと計算を連続実行します");
         }},
        {m_print, m_hintWide, wideBelow, QStringLiteral("サマリー結果をプリンタに出力します")},
        {m_groupSelection,
         m_hintWide,
         wideBelow,
         QStringLiteral("計算対象とする方程式のグループを指定します"),
         {},
         hideProgress},
        {m_showResults,
         m_hintWide,
         wideBelow,
         QStringLiteral("結果の表示画面から作図に移ることができます"),
         {},
         hideProgress},
        {m_directInput, m_hintRight, right,
         QStringLiteral("データの直接入力できます。また、指定ファイルからの呼込みも出来ます。")},
        {m_fileInput, m_hintRight, right,
         QStringLiteral("下記のﾄﾞﾗｲﾌﾞ名＋ファイル名のデータを直接呼込みます。"
                        "必要に応じ修正して下さい")},
        {m_digitiser, m_hintRight, right,
         QStringLiteral("ＢＭＰ,ＪＰＧ等の画像ファイルからＸ,Ｙデータを取り込みます。")},
        {m_xyzOption,
         m_hintRight,
         {5895, 2655, 600},
         QStringLiteral("このオプションを選択した時は「回帰式の選択」で該当する回帰方程式"
                        "を確認ください ")},
        // Stays away while the "を登録しました" message is shown in its place.
        {m_registerDefaults,
         m_hintRight,
         kDefaultsPlace,
         {},
         [this] {
             // defaultsMessageShown goes back to 0 through the background callback below, which
             // lets this hint return.
             return m_state.defaultsMessageShown == 1
                        ? QString()
                        : QStringLiteral("このｺﾏﾝﾄﾞでﾄﾞﾗｲﾌﾞ名、及びファイル名をデフォルト値として"
                                         "設定できます");
         }},
        // The switch's own hint is shown even while hints are off, so the way back is found.
        {m_hintsSwitch,
         m_hintWide,
         {2205, 3915},
         {},
         [this] {
             // Read when the hint is shown, so the text follows a toggle at once.
             return m_state.hintsOff == 1
                        ? QStringLiteral("コメント表示をしない設定になっています")
                        : QStringLiteral("画面上でのコメント表示のＯＮ／ＯＦＦを切り替えます");
         },
         {},
         ui::HintWhen::Always},
    });
    // Clears both hint boxes and resets defaultsMessageShown, so the register-defaults hint can
    // appear again after the message it gave way to.
    m_hints->onBackground([this] {
        hideHints();
        m_state.defaultsMessageShown = 0;
    });

    // Either watch only hides the message line, which also goes when the message timer fires.
    auto *messageWatch = new ui::HoverWatch(this);
    messageWatch->watch(m_message, [this] { m_message->hide(); });
    messageWatch->watchClick(m_message, [this] { m_message->hide(); });
}

void MainWindow::toggleHints()
{
    // Any value other than 1 becomes 1, so 0 becomes 1 and 2 becomes 1.
    m_state.hintsOff = m_state.hintsOff == 1 ? 0 : 1;
    showHintsSwitch();
}

// buildButtons always starts the caption as "Cmnt ON", so it is reset from hintsOff each time the
// window is shown, before the base handler runs.
void MainWindow::showEvent(QShowEvent *event)
{
    showHintsSwitch();
    QWidget::showEvent(event);
}

void MainWindow::showHintsSwitch()
{
    m_hintsSwitch->setText(m_state.hintsOff == 1 ? QStringLiteral("Cmnt OFF")
                                                 : QStringLiteral("Cmnt ON"));
}

void MainWindow::hideHints()
{
    m_hintRight->hide();
    m_hintWide->hide();
}

// Restarting the timer for each message means the 5000 ms count starts again from the latest
// message.
void MainWindow::showTimedMessage(const QString &text)
{
    ui::showMessage(m_message, text, ui::Tone::Error);
    m_messageTimer->restart();
}

}  // namespace gui::shell
