#include "shell/main_window.h"

#include "data/data_file_drop.h"
#include "data/defaults_file.h"
#include "data/entry_windows.h"
#include "data/file_input.h"
#include "data/number_text.h"
#include "data/xy_entry_window.h"
#include "digitiser/opening.h"
#include "results/group_selection_window.h"
#include "results/results_rules.h"
#include "results/results_window.h"
#include "shell/startup.h"
#include "ui/colours.h"
#include "ui/control_factory.h"
#include "ui/controls.h"
#include "ui/desktop.h"
#include "ui/fonts.h"
#include "ui/hint_board.h"
#include "ui/hover_watch.h"
#include "ui/input_method.h"
#include "ui/notice_box.h"
#include "ui/paths.h"
#include "ui/state_text.h"
#include "ui/twips.h"
#include "ui/window_timer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace shell {

namespace {

// Where the defaults button's hint and its confirmation stand.
constexpr ui::HintPlace kDefaultsPlace{2205, 3780, 600};

const QString kReadAndCalculateCaption = QStringLiteral("連続計算実行");
const QString kProcessCaption = QStringLiteral("計算処理実行");
const QString kNotCalculated = QStringLiteral("未計算！");

std::string trimmed(const QString &text)
{
    return std::string(data::trimBlanks(ui::toState(text)));
}

}  // namespace

MainWindow::MainWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state()), m_commands(windows)
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("回帰線近似初期画面"));
    buildUi();
    connectSignals();
    connectHints();
    load();
}

void MainWindow::buildUi()
{
    ui::fixClientSizeTwips(this, 9600, 5850);
    buildHeader();
    buildInputSection();
    buildNameBoxes();
    buildButtons();
    buildNoticeBoxes();
    m_hintTimer = new ui::WindowTimer(m_windows.clock(), 10000, this);
    m_hintTimer->setObjectName("Timer1");
    m_messageTimer = new ui::WindowTimer(m_windows.clock(), 5000, this);
    m_messageTimer->setObjectName("Timer2");
}

void MainWindow::buildHeader()
{
    QLabel *title = ui::makeLabel(this, "Label3", QStringLiteral("回帰線近似描画プログラム"), 600,
                                  120, 5850, 600);
    title->setFont(ui::programFont(ui::Face::Mincho, 20, true));
    ui::setTextColour(title, ui::paletteColour(1));
    QLabel *product =
        ui::makeLabel(this, "Label10", QStringLiteral("<ZALEN>"), 6720, 240, 1380, 420);
    product->setFont(ui::programFont(ui::Face::Gothic, 14, true));
    ui::setTextColour(product, ui::paletteColour(4));
    ui::makeLabel(this, "Label9", QStringLiteral("R3.10"), 8280, 330, 900, 300);

    ui::makeLabel(this, "Label7", QStringLiteral("Title:"), 300, 870, 660, 300);
    m_title = ui::makeTextBox(this, "Text1", 990, 810, 8310, 390);
}

void MainWindow::buildInputSection()
{
    QLabel *heading =
        ui::makeLabel(this, "Label4", QStringLiteral("データ入力方法の選択"), 990, 1350, 3300, 300);
    heading->setFont(ui::programFont(ui::Face::ProportionalGothic, 10, true));
    const QString numbers[] = {QStringLiteral("(1)"), QStringLiteral("(2)"), QStringLiteral("(3)")};
    for (int i = 0; i < 3; ++i)
        ui::makeLabel(this, ui::elementName("Label5", i), numbers[i], 1050, 1800 + i * 540, 450,
                      300);
    m_directInput =
        ui::makeButton(this, "Command1", QStringLiteral("直接入力"), 1560, 1710, 2520, 450);
    m_fileInput =
        ui::makeButton(this, "Command3", QStringLiteral("ファイル入力"), 1560, 2250, 2520, 450);
    m_digitiser =
        ui::makeButton(this, "Command12", QStringLiteral("画像取込み"), 1560, 2790, 2520, 450);

    m_xyOption = new QRadioButton(QStringLiteral("X-Yﾃﾞｰﾀ"), this);
    m_xyOption->setObjectName("Option1");
    ui::placeTwips(m_xyOption, 4440, 2250, 1380, 330);
    m_xyOption->setChecked(true);
    m_xyzOption = new QRadioButton(QStringLiteral("X-Y-Zﾃﾞｰﾀ"), this);
    m_xyzOption->setObjectName("Option2");
    ui::placeTwips(m_xyzOption, 4440, 2655, 1380, 330);
}

void MainWindow::buildNameBoxes()
{
    ui::makeLabel(this, "Label1", QStringLiteral("ﾄﾞﾗｲﾌﾞ名"), 300, 3390, 840, 300);
    m_folderBox = ui::makeTextBox(this, "Text3", 1140, 3330, 3600, 390);
    ui::makeLabel(this, "Label2", QStringLiteral("ﾌｧｲﾙ名"), 4860, 3390, 720, 300);
    m_fileNameBox = ui::makeTextBox(this, "Text4", 5580, 3330, 1800, 390);
    m_registerDefaults = ui::makeButton(this, "Command8", QStringLiteral("Default ﾌｧｲﾙ名 変更"),
                                        7500, 3300, 1800, 450);
}

void MainWindow::buildButtons()
{
    m_groupSelection =
        ui::makeButton(this, "Command6", QStringLiteral("回帰式の選択"), 300, 4560, 2100, 450);
    m_calculate =
        ui::makeButton(this, "Command2", QStringLiteral("計算開始"), 2595, 4560, 2100, 450);
    m_readAndCalculate =
        ui::makeButton(this, "Command10", kReadAndCalculateCaption, 4890, 4560, 2100, 450);
    m_showResults =
        ui::makeButton(this, "Command5", QStringLiteral("結果の表示"), 7185, 4560, 2100, 450);
    m_print =
        ui::makeButton(this, "Command7", QStringLiteral("プリンタ出力"), 300, 5130, 2100, 450);
    m_hintsSwitch =
        ui::makeButton(this, "Command11", QStringLiteral("Cmnt ON"), 4890, 5130, 2100, 450);
    m_exit = ui::makeButton(this, "Command4", QStringLiteral("終　了"), 7185, 5130, 2100, 450);
}

void MainWindow::buildNoticeBoxes()
{
    m_message = ui::makeLabel(this, "Label6", QString(), 5895, 1710, 3405, 450);
    m_message->setWordWrap(true);
    m_message->hide();
    m_hintRight = new ui::NoticeBox("Text5", ui::Tone::Hint, this);
    ui::placeTwips(m_hintRight, 5895, 1035, 3405, 600);
    m_hintWide = new ui::NoticeBox("Text6", ui::Tone::Hint, this);
    ui::placeTwips(m_hintWide, 2115, 3915, 5400, 540);
    m_hintWide->setText(QStringLiteral("入力データを用いて計算開始\n（X/Y入力画面でも実行可)"));
    m_progress = new ui::NoticeBox("Text7", ui::Tone::Error, this);
    ui::placeTwips(m_progress, 5895, 2190, 1635, 390);
}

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
    connect(m_exit, &QPushButton::clicked, &m_windows, &ui::WindowManager::endProgram);
    connect(m_fileInput, &QPushButton::clicked, this, &MainWindow::readNamedFile);
    data::DataFileDrop::install(m_windows, kForm, this);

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
    connect(m_title, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_state.listing.titleText = ui::toState(text);
        m_state.graphTexts[0] = ui::toState(text);
    });

    // Focus and click events of the boxes and options.
    for (QWidget *watched : std::initializer_list<QWidget *>{m_title, m_folderBox, m_fileNameBox,
                                                             m_xyOption, m_xyzOption})
        watched->installEventFilter(this);

    connect(m_hintTimer, &ui::WindowTimer::timeout, this, [this] {
        hideHints();
        m_message->hide();
    });
    connect(m_messageTimer, &ui::WindowTimer::timeout, this, [this] {
        m_progress->hide();
        m_message->hide();
        m_messageTimer->stop();
    });
}

void MainWindow::connectHints()
{
    const auto hideProgress = [this] { m_progress->hide(); };
    const ui::HintPlace wideAbove{990, 1035};
    const ui::HintPlace wideBelow{2115, 3915};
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
             return m_busy
                        ? QStringLiteral("ファイルからデータの読み込みと計算実行処理をしています")
                        : QStringLiteral(
                              "この画面で指定されたﾌｧｲﾙ名の読込みと計算を連続実行します");
         }},
        {m_print, m_hintWide, wideAbove, QStringLiteral("サマリー結果をプリンタに出力します")},
        {m_groupSelection,
         m_hintWide,
         wideAbove,
         QStringLiteral("計算対象とする方程式のグループを指定します"),
         {},
         hideProgress},
        {m_showResults,
         m_hintWide,
         wideAbove,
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
             return m_state.hintsOff == 1
                        ? QStringLiteral("コメント表示をしない設定になっています")
                        : QStringLiteral("画面上でのコメント表示のＯＮ／ＯＦＦを切り替えます");
         },
         {},
         ui::HintWhen::Always},
    });
    m_hints->onBackground([this] {
        hideHints();
        m_state.defaultsMessageShown = 0;
    });

    auto *messageWatch = new ui::HoverWatch(this);
    messageWatch->watch(m_message, [this] { m_message->hide(); });
    messageWatch->watchClick(m_message, [this] { m_message->hide(); });
}

void MainWindow::load()
{
    if (m_state.programmaticUpdate == 1)
        return;
    // The plot window's fit mark is cleared by the plot window itself once it exists.
    m_hintRight->hide();

    if (!m_state.dataFolder.empty()) {
        m_folderBox->setText(ui::fromState(m_state.dataFolder));
    } else {
        m_state.dataFolder = ui::toState(m_folderBox->text());
        m_state.tableFolder = m_state.lastGoodFolder;
    }
    if (m_state.dataFileName.empty()) {
        m_state.dataFileName = state::kTempFileName;
        m_state.tableFileName = m_state.dataFileName;
    }
    m_fileNameBox->setText(ui::fromState(m_state.dataFileName));

    if (m_state.firstLoadDone == 0)
        applyFirstLoadValues(m_state, m_windows.folders(), ui::printerAvailable());
    settleSettingsFolder(m_state, m_windows.folders());

    if (const auto names = readDefaults(m_state)) {
        m_folderBox->setText(ui::fromState(names->folder));
        m_fileNameBox->setText(ui::fromState(names->fileName));
        // A folder with a drive (an absolute path here) also names the X/Y entry window's file.
        if (QDir::isAbsolutePath(ui::fromState(names->folder))) {
            if (auto *entry = m_windows.loaded<data::XyEntryWindow>())
                entry->showDataPath(ui::joinFolderAndName(trimmed(m_folderBox->text()),
                                                          trimmed(m_fileNameBox->text())));
        }
    }
    repairSwitches(m_state);
    setNameColours(coloursOnLoad(m_state, ui::toState(m_fileNameBox->text())));

    if (!m_state.listing.titleText.empty())
        m_title->setText(ui::fromState(m_state.listing.titleText));
    if (m_state.data.xyzMode == 1)
        m_xyzOption->setChecked(true);
    else
        m_xyOption->setChecked(true);
    m_message->hide();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the start window through its frame ends the program like "終　了".
    event->accept();
    m_windows.endProgram();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn && (watched == m_folderBox || watched == m_fileNameBox)) {
        ui::setImeMode(static_cast<QWidget *>(watched), ui::ImeMode::Off);
    } else if (type == QEvent::MouseButtonPress && watched == m_title) {
        ui::setImeMode(m_title, ui::ImeMode::Hiragana);
    } else if (type == QEvent::FocusOut) {
        if (watched == m_fileNameBox) {
            leaveFileNameBox();
        } else if (watched == m_folderBox) {
            leaveFolderBox();
        } else if (watched == m_title) {
            ui::setImeMode(m_folderBox, ui::ImeMode::Off);
            ui::setImeMode(m_fileNameBox, ui::ImeMode::Off);
            if (auto *entry = m_windows.loaded<data::XyEntryWindow>())
                entry->setCellsImeOff();
        } else if (watched == m_xyOption || watched == m_xyzOption) {
            setNameColours({});
            if (watched == m_xyzOption)
                m_state.data.dataCount = 0;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::showDataNames()
{
    m_fileNameBox->setText(ui::fromState(m_state.dataFileName));
    m_folderBox->setText(ui::fromState(m_state.dataFolder));
}

std::string MainWindow::folderBoxText() const
{
    return ui::toState(m_folderBox->text());
}

std::string MainWindow::fileNameBoxText() const
{
    return ui::toState(m_fileNameBox->text());
}

void MainWindow::setFolderBoxText(const std::string &text)
{
    m_folderBox->setText(ui::fromState(text));
}

void MainWindow::setFileNameBoxText(const std::string &text)
{
    m_fileNameBox->setText(ui::fromState(text));
}

void MainWindow::setNameColours(NameBoxColours colours)
{
    ui::setTextColour(m_folderBox, ui::paletteColour(paletteNumber(colours.folder)));
    ui::setTextColour(m_fileNameBox, ui::paletteColour(paletteNumber(colours.file)));
}

void MainWindow::setFileNameColour(NameColour colour)
{
    ui::setTextColour(m_fileNameBox, ui::paletteColour(paletteNumber(colour)));
}

void MainWindow::calculate()
{
    m_busy = true;
    ui::setPointer(this, ui::Pointer::Hourglass);
    m_hintTimer->stop();
    m_hintWide->hide();
    if (const auto refusal = calculateRefusal(m_state, ui::toState(m_fileNameBox->text()))) {
        showTimedMessage(ui::fromState(*refusal));
        ui::setPointer(this, ui::Pointer::Arrow);
        m_busy = false;
        return;
    }
    m_message->hide();
    setNameColours({NameColour::TableData, NameColour::TableData});
    m_commands.calculateFromMain(ui::toState(m_folderBox->text()),
                                 ui::toState(m_fileNameBox->text()));
    ui::setPointer(this, ui::Pointer::Arrow);
    m_busy = false;
}

void MainWindow::readAndCalculate()
{
    m_messageTimer->stop();
    m_readAndCalculate->setEnabled(false);
    m_busy = true;
    m_hintTimer->stop();
    m_hintWide->hide();
    m_message->clear();
    ui::setPointer(this, ui::Pointer::Hourglass);
    QCoreApplication::processEvents();
    m_readAndCalculate->setText(QStringLiteral("連続計算実行中"));
    if (const auto refusal = readAndCalculateRefusal(ui::toState(m_fileNameBox->text()))) {
        ui::showMessage(m_message, ui::fromState(*refusal), ui::Tone::Error);
        m_progress->hide();
    } else {
        m_progress->resize(ui::toPixels(1160), m_progress->height());
        m_progress->showText(QStringLiteral("計算実行中"));
        ui::setTextColour(m_progress, ui::paletteColour(12));
        m_message->hide();
        const auto failure = m_commands.readAndCalculate(ui::toState(m_folderBox->text()),
                                                         ui::toState(m_fileNameBox->text()));
        if (failure) {
            showReadAndCalculateFailure(*failure);
        } else {
            setNameColours({NameColour::TableData, NameColour::TableData});
            m_messageTimer->start();
            m_message->clear();
            m_progress->resize(ui::toPixels(1635), m_progress->height());
            m_progress->showText(QStringLiteral("計算処理実行完了"));
            ui::setTextColour(m_progress, ui::paletteColour(1));
        }
    }
    m_busy = false;
    m_readAndCalculate->setEnabled(true);
    m_readAndCalculate->setText(kReadAndCalculateCaption);
    ui::setPointer(this, ui::Pointer::Arrow);
}

void MainWindow::showReadAndCalculateFailure(const std::string &message)
{
    m_progress->hide();
    ui::showMessage(m_message, ui::fromState(message), ui::Tone::Error);
    if (message == "データが読み込まれていません。") {
        m_hintTimer->start();
        return;
    }
    // The file was refused: the boxes no longer name data in the table.
    m_messageTimer->stop();
    setNameColours({NameColour::Plain, NameColour::Plain});
}

void MainWindow::showCalculationMessage(const std::string &text)
{
    showTimedMessage(ui::fromState(text));
}

void MainWindow::openDigitiser()
{
    m_state.digitiser.openedFromEntryWindow = 0;
    m_windows.storePosition(kForm);
    m_state.windowShown[static_cast<std::size_t>(gui::formRow(kForm).shownSlot)] = 1;
    hide();
    digitiser::openDigitiser(m_windows);
    // Without a digitiser to show, the main window stays in front.
    if (!m_windows.loaded(gui::Form::DigitiserControl))
        show();
}

void MainWindow::openDirectInput()
{
    namesNeedProcessing();
    if (m_fileNameBox->text().isEmpty()) {
        m_fileNameBox->setText(QString::fromLatin1(state::kTempFileName));
        m_state.tableFileName = state::kTempFileName;
        m_state.dataFilePath.clear();
    }
    m_state.dataFolder = ui::toState(m_folderBox->text());
    m_state.dataFileName = ui::toState(m_fileNameBox->text());
    m_state.tableFolder = m_state.dataFolder;
    m_state.tableFileName = m_state.dataFileName;
    m_state.lastGoodFolder = m_state.dataFolder;
    m_state.lastGoodFileName = m_state.dataFileName;
    rebuildDataFilePath(m_state);
    m_windows.storePosition(kForm);
    m_state.windowShown[static_cast<std::size_t>(gui::formRow(kForm).shownSlot)] = 1;
    hide();
    m_state.returnWindow = 1;
    m_state.previousReturnWindow = 1;
    const gui::Form entry = m_state.data.xyzMode == 1 ? gui::Form::XyzEntry : gui::Form::XyEntry;
    // Without an entry window to show, the main window stays in front.
    if (!m_windows.show(entry))
        show();
}

void MainWindow::openGroupSelection()
{
    m_state.dataFolder = ui::toState(m_folderBox->text());
    m_state.dataFileName = ui::toState(m_fileNameBox->text());
    rebuildDataFilePath(m_state);
    m_state.returnWindow = 1;
    m_state.previousReturnWindow = 1;
    m_windows.storePosition(kForm);
    m_state.windowShown[static_cast<std::size_t>(gui::formRow(kForm).shownSlot)] = 1;
    hide();
    m_windows.show(gui::Form::GroupSelection);
}

void MainWindow::showResults()
{
    if (m_state.listing.reportLineCount == 0) {
        showTimedMessage(kNotCalculated);
        return;
    }
    m_message->clear();
    m_state.selectedEquationNo = 0;
    auto *results = m_windows.form<results::ResultsWindow>();
    results->clearChoice();
    m_state.returnWindow = 1;
    m_state.previousReturnWindow = 1;
    m_windows.storePosition(kForm);
    m_state.windowShown[static_cast<std::size_t>(gui::formRow(kForm).shownSlot)] = 1;
    hide();
    results->showListing();
    results->showButtons({results::Button::SummaryPrint, results::Button::Print,
                          results::Button::Save, results::Button::ViewSwitch});
    m_windows.show(gui::Form::Results);
    results->showDrawPrompt(QStringLiteral("描画する場合、計算式をマウスで選択して下さい｡"),
                            results::promptLeft(ui::toTwips(results->width())));
}

void MainWindow::openPrinting()
{
    if (m_state.noPrinter != 0)
        return;  // no printer: the button does nothing at all
    if (m_state.listing.reportLineCount == 0) {
        showTimedMessage(kNotCalculated);
        return;
    }
    m_message->clear();
    m_state.listing.summaryOnly = 1;
    m_state.printSource = 0;
    m_state.returnWindow = 1;
    m_state.previousReturnWindow = 1;
    m_windows.storePosition(kForm);
    // The main window stays in front when there is no printing window to show.
    if (m_windows.show(gui::Form::Printing))
        hide();
}

void MainWindow::registerDefaults()
{
    const std::string folder = trimmed(m_folderBox->text());
    const std::string fileName = trimmed(m_fileNameBox->text());
    if (folder.empty())
        return;
    // A file that cannot be written is passed over without a message; the confirmation is
    // shown only for a file that was written.
    if (!data::writeDefaultsFile(defaultsFilePath(m_state), {folder, fileName}))
        return;
    m_state.defaultsRead = 1;
    m_state.defaultsMessageShown = 1;
    m_hints->showInBox(m_hintRight,
                       ui::fromState(ui::joinFolderAndName(folder, fileName)) +
                           QStringLiteral("を登録しました"),
                       kDefaultsPlace);
}

void MainWindow::toggleHints()
{
    m_state.hintsOff = m_state.hintsOff == 1 ? 0 : 1;
    showHintsSwitch();
}

void MainWindow::showHintsSwitch()
{
    m_hintsSwitch->setText(m_state.hintsOff == 1 ? QStringLiteral("Cmnt OFF")
                                                 : QStringLiteral("Cmnt ON"));
}

void MainWindow::chooseXyMode()
{
    m_digitiser->setEnabled(true);
    if (m_state.data.xyzMode == 1) {
        namesNeedProcessing();
        setNameColours({});
        m_folderBox->setText(ui::fromState(m_state.dataFolder.empty() ? m_state.lastGoodFolder
                                                                      : m_state.dataFolder));
        m_fileNameBox->setText(ui::fromState(m_state.dataFileName));
    }
    m_state.dataLoaded = 0;
    m_state.data.xyzMode = 0;
    for (const int box : results::kDefaultXyBoxes)
        tickGroupBox(box);
}

void MainWindow::chooseXyzMode()
{
    if (m_state.data.xyzMode == 0) {
        namesNeedProcessing();
        setNameColours({});
        if (m_folderBox->text().isEmpty())
            m_folderBox->setText(ui::fromState(m_state.settingsDrive));
        m_state.dataFolder = ui::toState(m_folderBox->text());
        m_state.tableFolder = m_state.dataFolder;
        if (m_fileNameBox->text().isEmpty())
            m_fileNameBox->setText(QString::fromLatin1(state::kTempFileName));
        m_state.dataFileName = ui::toState(m_fileNameBox->text());
        m_state.tableFileName = m_state.dataFileName;
        rebuildDataFilePath(m_state);
        tickGroupBox(results::kXyzBox);
    }
    m_digitiser->setEnabled(false);
    m_state.dataLoaded = 0;
    m_state.data.xyzMode = 1;
}

void MainWindow::tickGroupBox(int box)
{
    // The group selection window is loaded (hidden) when it is not, and the tick runs its own
    // click rules: box 3 excludes the others.
    if (auto *groups = m_windows.form<results::GroupSelectionWindow>())
        groups->tickBox(box);
}

void MainWindow::nameBoxChanged(QLineEdit *box)
{
    ui::setTextColour(box, ui::paletteColour(paletteNumber(NameColour::Plain)));
    namesNeedProcessing();
}

void MainWindow::leaveFileNameBox()
{
    const LeaveOutcome outcome =
        shell::leaveFileNameBox(m_state, ui::toState(m_fileNameBox->text()));
    if (outcome.namesChanged)
        namesNeedProcessing();
    if (outcome.boxText)
        m_fileNameBox->setText(ui::fromState(*outcome.boxText));
}

void MainWindow::leaveFolderBox()
{
    const LeaveOutcome outcome = shell::leaveFolderBox(m_state, ui::toState(m_folderBox->text()));
    if (outcome.namesChanged)
        namesNeedProcessing();
    if (outcome.boxText)
        m_folderBox->setText(ui::fromState(*outcome.boxText));
}

void MainWindow::namesNeedProcessing()
{
    m_readAndCalculate->setText(kProcessCaption);
}

void MainWindow::hideHints()
{
    m_hintRight->hide();
    m_hintWide->hide();
}

void MainWindow::showTimedMessage(const QString &text)
{
    ui::showMessage(m_message, text, ui::Tone::Error);
    m_messageTimer->restart();
}

void MainWindow::readNamedFile()
{
    const std::optional<std::string> refusal = data::readNamedFile(
        m_state, ui::toState(m_folderBox->text()), ui::toState(m_fileNameBox->text()));
    if (refusal) {
        setNameColours({});
        showTimedMessage(ui::fromState(*refusal));
        return;
    }
    setNameColours({NameColour::TableData, NameColour::TableData});
    data::showPathInEntryWindows(m_windows, m_state.dataFilePath);
    m_windows.storePosition(kForm);
    m_state.windowShown[static_cast<std::size_t>(gui::formRow(kForm).shownSlot)] = 1;
    hide();
    data::showEntryWindowOfMode(m_windows);
}

}  // namespace shell
