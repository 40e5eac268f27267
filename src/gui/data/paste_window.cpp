#include "gui/data/paste_window.h"

#include "core/data/number_text.h"
#include "core/data/pasted_text.h"
#include "core/data/row_check.h"
#include "core/data/table_rows.h"
#include "gui/data/entry_windows.h"
#include "gui/data/xy_entry_window.h"
#include "gui/ui/colours.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/fonts.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextDocument>

namespace gui::data {

namespace {

// The instruction box and the note box stay this long.
constexpr int kNoteMilliseconds = 6000;

const QString kInstructions = QStringLiteral("EXCEL、エディタ等でコピーした\n"
                                             "データを貼付けて下さい。\n"
                                             "ブランク、コンマ区切りで直接入\n"
                                             "力も出来ます。");

// A paste that reads no row at all would empty the table; it is refused instead.
const QString kNothingToPaste = QStringLiteral("貼付けﾃﾞｰﾀがありません");

// The paste box's text as far as the parse can use it (pastedTextNeeded), taken line by line
// from the box as its plain text reads: a paste of a whole big file is never copied whole.
std::string pasteBoxHead(const QPlainTextEdit *box, std::size_t rowLimit)
{
    const auto needed = static_cast<qsizetype>(core::data::pastedTextNeeded(rowLimit));
    QString head;
    for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next()) {
        if (block != box->document()->firstBlock())
            head += '\n';
        head += block.text().left(needed - head.size());
        if (head.size() >= needed)
            break;
    }
    // As the box's plain text has them: a line break typed with Shift+Enter ends a line, and
    // a no-break space is a blank.
    head.replace(QChar::LineSeparator, '\n');
    head.replace(QChar::Nbsp, ' ');
    return head.toStdString();
}

}  // namespace

PasteWindow::PasteWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("データの貼付け"));
    // Fixed border, no control box: the window is left through "実行" or "戻る".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_noteTimer = new ui::WindowTimer(m_windows.clock(), kNoteMilliseconds, this);
    m_noteTimer->setObjectName("Timer1");
    buildUi();
    connectSignals();
}

void PasteWindow::buildUi()
{
    ui::fixClientSizeTwips(this, 4200, 5745);
    ui::setBackColour(this, ui::bgrColour(0x00FBFFD9));

    QLabel *title = ui::makeLabel(this, "Label1", QStringLiteral("データのＣＯＰＹ＆ＰＡＳＴＥ"),
                                  150, 120, 3360, 360);
    title->setFont(ui::programFont(ui::Face::ProportionalGothic, 11, true));
    m_showInstructions = ui::makeButton(this, "Command3", QStringLiteral("？"), 3600, 90, 450, 390);

    m_pasteBox = new QPlainTextEdit(this);
    m_pasteBox->setObjectName("Text1");
    m_pasteBox->setFont(ui::programFont(ui::Face::Gothic, 9.75));
    m_pasteBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui::placeTwips(m_pasteBox, 150, 570, 3900, 3960);

    m_instructions = new ui::NoticeBox("Text2", ui::Tone::Error, this);
    ui::setTextColour(m_instructions, ui::paletteColour(4));
    ui::placeTwips(m_instructions, 390, 1560, 3420, 1200);
    // The instructions stand over the paste box: typing, pasting or scrolling there puts them
    // away, so that no pasted row is hidden.
    m_instructions->setGivesWayToWork(true);

    m_note = new ui::NoticeBox("Text3", ui::Tone::Error, this);
    ui::placeTwips(m_note, 150, 4620, 3900, 330);

    m_run = ui::makeButton(this, "Command1", QStringLiteral("実行"), 390, 5070, 1440, 450);
    m_back = ui::makeButton(this, "Command2", QStringLiteral("戻る"), 2370, 5070, 1440, 450);
}

void PasteWindow::connectSignals()
{
    connect(m_run, &QPushButton::clicked, this, &PasteWindow::run);
    connect(m_back, &QPushButton::clicked, this, &PasteWindow::goBack);
    connect(m_showInstructions, &QPushButton::clicked, this, &PasteWindow::showInstructions);
    connect(m_noteTimer, &ui::WindowTimer::timeout, this, &PasteWindow::hideNotes);
    // A click in the paste box puts the instructions away; a click on them does so itself.
    m_pasteBox->installEventFilter(this);
    m_pasteBox->viewport()->installEventFilter(this);
}

void PasteWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;  // the desktop showing it again (after minimising) is no opening
    m_pasteBox->setFocus();
    showInstructions();
}

void PasteWindow::closeEvent(QCloseEvent *event)
{
    // No control box: a close request from the desktop is refused like a click on a missing
    // close button.
    event->ignore();
}

bool PasteWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool inPasteBox = watched == m_pasteBox || watched == m_pasteBox->viewport();
    if (inPasteBox && event->type() == QEvent::MouseButtonPress)
        m_instructions->hide();
    return QWidget::eventFilter(watched, event);
}

void PasteWindow::showInstructions()
{
    m_instructions->showText(kInstructions);
    m_noteTimer->restart();
}

void PasteWindow::showNote(const QString &text)
{
    m_note->showText(text);
    m_noteTimer->restart();
}

void PasteWindow::hideNotes()
{
    m_noteTimer->stop();
    m_instructions->hide();
    m_note->hide();
}

void PasteWindow::run()
{
    const bool xyz = m_state.data.xyzMode == 1;
    // The rows the entry window of the mode holds; nothing is written beyond them.
    const std::size_t rowLimit = xyz ? core::state::kXyzEntryRows : core::state::kEntryRows;
    core::data::PastedRows pasted =
        core::data::parsePastedText(pasteBoxHead(m_pasteBox, rowLimit), rowLimit);

    // Every test runs on the rows read before any of them reaches the table, so a refused paste
    // leaves the table and the entry window as they were.
    QString refusal;
    if (pasted.lineTooLong)
        refusal = QString::fromStdString(core::data::lineTooLongMessage());
    else if (pasted.tooManyRows)
        refusal = QString::fromStdString(core::data::tooManyRowsMessage(rowLimit));
    else if (pasted.rows.empty())
        refusal = kNothingToPaste;
    else if (const long long badRow = core::data::firstBadRow(pasted.rows, false))
        refusal = QString::fromStdString(core::data::badRowMessage(badRow));
    if (!refusal.isEmpty()) {
        showNote(refusal);
        return;
    }

    if (!xyz) {
        for (core::data::DataRow &row : pasted.rows)
            row.z.clear();  // X-Y data have no Z column
    }
    core::data::fillTable(m_state.data, std::move(pasted.rows));
    handOver();
}

void PasteWindow::handOver()
{
    nameUnsavedData(m_windows);
    m_state.dataLoaded = 1;
    if (auto *xy = m_windows.loaded<XyEntryWindow>())
        xy->showDataPath(m_state.dataFilePath);

    m_windows.storeAndClose(kForm);
    // The entry window fills its cells from the table as it becomes active.
    showEntryWindowOfMode(m_windows);
}

void PasteWindow::goBack()
{
    m_windows.storeAndClose(kForm);
    if (QWidget *xyEntry = m_windows.show(gui::Form::XyEntry)) {
        xyEntry->setEnabled(true);
        xyEntry->activateWindow();
    }
}

}  // namespace gui::data
