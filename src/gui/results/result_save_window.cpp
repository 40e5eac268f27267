#include "results/result_save_window.h"

#include "data/text_file.h"
#include "engine/listing_choice.h"
#include "results/results_window.h"
#include "ui/colours.h"
#include "ui/control_factory.h"
#include "ui/fonts.h"
#include "ui/notice_box.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <fstream>

namespace results {

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

QString fromState(const std::string &text)
{
    return QString::fromStdString(text);
}

// The first `count` lines of the file, or nothing when it cannot be opened.
std::optional<std::vector<std::string>> firstLines(const std::string &path, int count)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (static_cast<int>(lines.size()) < count && std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::optional<std::string> resultNameRefusal(const std::string &name)
{
    if (name.find('.') == std::string::npos || name.size() < 4)
        return std::string("ﾌｧｲﾙ名が不適当");
    return std::nullopt;
}

ResultSaveWindow::ResultSaveWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("結果書込み"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::fixClientSizeTwips(this, 7200, 4200);

    QLabel *title =
        ui::makeLabel(this, "Label1", QStringLiteral("計算結果の保存"), 240, 120, 3000, 420);
    title->setFont(ui::programFont(ui::Face::ProportionalGothic, 14, true));
    m_view = ui::makeLabel(this, "Text5", QString(), 3600, 180, 1800, 300);
    m_path = ui::makeTextBox(this, "Text1", 240, 720, 6720, 390);
    m_message = ui::makeLabel(this, "Text2", QString(), 240, 1200, 6720, 300);
    // A click on the preview or the confirmation text hides it.
    m_contents = new ui::NoticeBox("Text3", ui::Tone::Info, this);
    ui::placeTwips(m_contents, 240, 1560, 6720, 1800);
    m_contents->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_contents->setFrameShape(QFrame::StyledPanel);
    m_contents->hide();
    m_confirm =
        ui::makeButton(this, "Command1", QStringLiteral("計算結果の保存"), 240, 3540, 1680, 450);
    m_write = ui::makeButton(this, "Command3", QStringLiteral("了解"), 2040, 3540, 1080, 450);
    m_cancel = ui::makeButton(this, "Command5", QStringLiteral("NG"), 3240, 3540, 1080, 450);
    m_preview = ui::makeButton(this, "Command4", QStringLiteral("View"), 4440, 3540, 1080, 450);
    m_back = ui::makeButton(this, "Command2", QStringLiteral("戻 る"), 5760, 3540, 1200, 450);
    m_write->hide();
    m_cancel->hide();
    if (!m_state.resultFilePath.empty())
        m_path->setText(fromState(m_state.resultFilePath));

    connect(m_confirm, &QPushButton::clicked, this, &ResultSaveWindow::confirm);
    connect(m_write, &QPushButton::clicked, this, &ResultSaveWindow::write);
    connect(m_cancel, &QPushButton::clicked, this, &ResultSaveWindow::cancel);
    connect(m_preview, &QPushButton::clicked, this, &ResultSaveWindow::preview);
    connect(m_back, &QPushButton::clicked, this, &ResultSaveWindow::goBack);
    connect(m_path, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_preview->show();
        m_confirm->setText(QStringLiteral("計算結果の保存"));
        m_message->clear();
        m_contents->hide();
        if (text.contains('.') && text.size() > 2)
            m_state.resultFilePath = text.toStdString();
    });
}

void ResultSaveWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_message->clear();
    m_contents->clear();
    m_contents->hide();
    m_view->setText(m_state.listing.summaryOnly == 1 ? QStringLiteral("サマリー結果")
                                                     : QStringLiteral("全計算結果"));
}

void ResultSaveWindow::showMessage(const QString &text, const QColor &colour)
{
    m_message->setText(text);
    ui::setTextColour(m_message, colour);
    m_message->show();
}

void ResultSaveWindow::confirm()
{
    m_message->hide();
    m_contents->hide();
    m_confirm->hide();
    const std::string name = m_path->text().toStdString();
    if (const auto refusal = resultNameRefusal(name)) {
        showMessage(fromState(*refusal), kRed);
        m_confirm->show();
        return;
    }
    m_state.resultFilePath = name;
    m_preview->hide();
    m_write->show();
    m_cancel->show();
    const auto first = firstLines(name, 1);
    if (!first) {
        m_contents->setText(QStringLiteral("新規ﾌｧｲﾙです。\n保存ﾌｧｲﾙ名はこれでＯＫ？"));
        m_contents->show();
        return;
    }
    const QString line = first->empty() ? QString() : fromState(first->front());
    m_contents->setText(QStringLiteral("ﾌｧｲﾙ内容：<第1ﾚｺｰﾄﾞ表示>\n\n") + line);
    m_contents->show();
    showMessage(QStringLiteral("保存ﾌｧｲﾙ名はこれでＯＫ？"), kGreen);
}

void ResultSaveWindow::write()
{
    m_confirm->show();
    m_write->hide();
    m_cancel->hide();
    m_contents->hide();
    showMessage(QStringLiteral("保存中"), kRed);
    QCoreApplication::processEvents();
    const bool summary = m_state.listing.summaryViewShown == 1;
    m_state.listing.reportLineCount = summary ? m_state.listing.summaryStartLine : 1;
    const std::vector<std::string> lines = engine::listingView(m_state.listing, summary);
    const std::string error = data::writeLinesAtomically(m_state.resultFilePath, lines);
    if (!error.empty()) {
        showMessage(QStringLiteral("書込みません。"), kRed);
        return;
    }
    m_message->hide();
}

void ResultSaveWindow::cancel()
{
    m_contents->hide();
    m_message->clear();
    m_confirm->show();
    m_preview->show();
    m_write->hide();
    m_cancel->hide();
}

void ResultSaveWindow::preview()
{
    const auto lines = firstLines(m_path->text().toStdString(), 10);
    QString text = QStringLiteral("File View:\nﾌｧｲﾙ内容：\n");
    if (lines && lines->size() == 10) {
        for (const std::string &line : *lines)
            text += fromState(line) + '\n';
    } else {
        text += QStringLiteral("<表示内容なし>\n");
    }
    m_contents->setText(text);
    m_contents->show();
    showMessage(QStringLiteral("Ｖeiw画面内ｸﾘｯｸで表示取消し"), kGreen);
}

void ResultSaveWindow::goBack()
{
    m_contents->hide();
    m_state.returnWindow = m_state.previousReturnWindow;
    m_windows.storePosition(kForm);
    m_state.windowShown[static_cast<std::size_t>(gui::formRow(kForm).shownSlot)] = 1;
    hide();
    if (auto *results = m_windows.loaded<ResultsWindow>())
        results->returnFromSaving();
}

void ResultSaveWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

}  // namespace results
