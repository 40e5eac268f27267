// The printing window's inputs: font, size, paper, orientation, the boxes, presets and messages.

#include "gui/print/printing_window.h"

#include "core/print/paper.h"
#include "gui/print/printing_rules.h"
#include "gui/print/printing_window_parts.h"
#include "gui/ui/colours.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/state_text.h"
#include "gui/ui/twips.h"
#include "gui/ui/window_timer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace gui::print {

void PrintingWindow::chooseFont(int row)
{
    // A row outside the font list, such as -1 for no selection, changes nothing.
    if (row < 0 || row >= static_cast<int>(m_fonts.size()))
        return;
    const QString name = ui::fromState(m_fonts[static_cast<std::size_t>(row)]);
    m_fontBox->setText(name);
    // The stored choice is 1-based: row 0 stores 1, and setPrinterToChoice takes fontPosition - 1
    // back.
    m_state.printFontChoice = row + 1;
    // A proportional face puts the columns of the listing out of line.
    if (name.contains(QStringLiteral("Ｐ"))) {
        if (m_state.printSource != core::state::kPrintGraph)
            m_warning->setText(QStringLiteral("プロポーショナル印字は文字がずれます。"));
        m_warning->setTone(ui::Tone::Error);
        m_warning->show();
        m_messageTimer->restart();
    } else {
        m_warning->hide();
        m_messageTimer->stop();
    }
}

int PrintingWindow::chosenSize() const
{
    // Index 1 maps to kSmallestSize. Index 6 gives 6 + 4 - 1 = 9 points, and index 15 gives 18.
    return m_state.printFontSizeIndex + kSmallestSize - 1;
}

void PrintingWindow::chooseSize(int row, bool sendToPrinter)
{
    // A negative row (no selection) keeps the previous size.
    if (row < 0)
        return;
    m_state.printFontSizeIndex = row + 1;
    m_sizeBox->setText(sizeBoxText(chosenSize()));
    // With sendToPrinter false, only the state and the size box change. The printer and the
    // settings list keep the old size.
    if (!sendToPrinter)
        return;
    m_printer.setFontSize(chosenSize());
    showSettings();
}

void PrintingWindow::paperTyped(const QString &text)
{
    // While typing, a text that does not pass only marks the paper invalid. printNow then refuses
    // silently, and nothing reaches the printer.
    if (!paperTextPasses(text)) {
        m_paperInvalid = true;
        return;
    }
    m_paperInvalid = false;
    // A passing name without a paper code keeps the previous size and text, and that previous size
    // is sent to the printer again.
    if (const std::optional<int> code = core::print::paperCode(text.toStdString())) {
        m_state.printPaperSize = *code;
        m_state.paperSizeText = text.toStdString();
    }
    m_printer.setPaperSize(m_state.printPaperSize);
    showSettings();
}

void PrintingWindow::checkPaper()
{
    // The size is settled three ways. A known code the printer accepts is kept. A known code the
    // printer refuses falls back to A4 and rewrites the box. An unknown name marks the paper
    // invalid, warns and uses A4, but leaves the typed text in the box.
    const std::optional<int> code = core::print::paperCode(m_paper->currentText().toStdString());
    if (code) {
        m_paperInvalid = false;
        if (m_printer.setPaperSize(*code)) {
            m_state.printPaperSize = *code;
        } else {
            // The printer refuses the size: A4 is used and shown.
            m_printer.setPaperSize(core::print::kPaperA4);
            m_state.printPaperSize = core::print::kPaperA4;
            // Blocks the box's signals, so the rewrite raises no edit signal of its own.
            const QSignalBlocker quiet(m_paper);
            m_paper->setEditText(QStringLiteral("A4"));
        }
    } else {
        m_paperInvalid = true;
        showWarning(QStringLiteral("用紙サイズ設定が不適です"));
        m_printer.setPaperSize(core::print::kPaperA4);
        m_state.printPaperSize = core::print::kPaperA4;
    }
    // The text is rebuilt from the code, so the stored name is always that of the size actually
    // used.
    m_state.paperSizeText = core::print::paperName(m_state.printPaperSize);
    // An orientation text with no valid code is reset to portrait here as well, in the state and
    // on the printer.
    if (detail::orientationCode(ui::fromState(m_state.orientationText)) == 0) {
        m_state.orientationText = "縦";
        m_state.printOrientation = core::print::kPortrait;
        m_printer.setOrientation(core::print::kPortrait);
    }
    showSettings();
}

void PrintingWindow::orientationTyped(const QString &text)
{
    // As with paper: an invalid text only sets the flag, while a valid one goes straight to the
    // state and the printer.
    const int code = detail::orientationCode(text);
    if (code == 0) {
        m_orientationInvalid = true;
        return;
    }
    m_orientationInvalid = false;
    m_state.printOrientation = code;
    m_state.orientationText = text.toStdString();
    m_printer.setOrientation(code);
    showSettings();
}

void PrintingWindow::checkOrientation()
{
    const QString text = m_orientation->currentText();
    int code = detail::orientationCode(text);
    // Portrait is used, but m_orientationInvalid stays set, so printNow keeps refusing until a
    // valid text is entered.
    if (code == 0) {
        m_orientationInvalid = true;
        code = core::print::kPortrait;
        showWarning(QStringLiteral("用紙方向設定が不適です"));
    } else {
        m_orientationInvalid = false;
    }
    m_state.printOrientation = code;
    m_state.orientationText = detail::orientationName(code).toStdString();
    m_printer.setOrientation(code);
    // The paper is checked after the orientation, so both are settled and listed together.
    checkPaper();
}

void PrintingWindow::boxChanged(int flag, QLineEdit *box)
{
    ui::setTextColour(box, Qt::black);
    // The flag is cleared first and set again only on failure, so it reflects the box's latest
    // text. A failing text leaves the stored value unchanged.
    m_inputErrors[static_cast<std::size_t>(flag)] = false;
    const std::string text = box->text().toStdString();
    // Widths store the parsed integer, but margins store the text as typed: "2.6" stores 3 as a
    // width but "2.6" as a margin.
    const std::optional<int> value = integer16(text);
    if (!value) {
        m_inputErrors[static_cast<std::size_t>(flag)] = true;
        ui::setTextColour(box, Qt::red);
        showErrorMark(flag);
        return;
    }
    // No range is enforced: a width of 0 or 25 is the user's choice.
    if (flag < detail::kMarginFlag)
        m_state.printLineWidths[static_cast<std::size_t>(flag)] = *value;
    else
        m_state.printMargins[static_cast<std::size_t>(flag - detail::kMarginFlag + 1)] = text;
}

void PrintingWindow::applyPreset(const Preset &preset)
{
    // A zero width or a null margin leaves its box untouched.
    for (std::size_t k = 0; k < 4; ++k) {
        if (preset.lineWidths[k] != 0)
            m_widths[k]->setText(QString::number(preset.lineWidths[k]));
        if (preset.margins[k])
            m_margins[k]->setText(QString::fromLatin1(preset.margins[k]));
    }
    if (preset.paperCode != 0) {
        const QSignalBlocker quiet(m_paper);
        m_paper->setEditText(ui::fromState(core::print::paperName(preset.paperCode)));
        m_paperInvalid = false;
        m_printer.setPaperSize(preset.paperCode);
        // The state takes the size the printer reports, not the preset's code.
        m_state.printPaperSize = m_printer.paperSize();
        m_state.paperSizeText = core::print::paperName(m_state.printPaperSize);
    }
    if (preset.orientation != 0) {
        const QSignalBlocker quiet(m_orientation);
        m_orientation->setEditText(detail::orientationName(preset.orientation));
        m_orientationInvalid = false;
        m_state.orientationText = detail::orientationName(preset.orientation).toStdString();
    }
    // Even when only the paper changes, the orientation text is read again and sent, falling back
    // to portrait if it has no code.
    if (preset.paperCode != 0 || preset.orientation != 0) {
        // A valid orientation goes to the printer with the paper.
        m_state.printOrientation = detail::orientationCode(ui::fromState(m_state.orientationText));
        if (m_state.printOrientation == 0)
            m_state.printOrientation = core::print::kPortrait;
        m_printer.setOrientation(m_state.printOrientation);
    }
    if (preset.sizePosition != 0) {
        m_sizeList->clearSelection();
        // The position is 1-based: 6 selects row 5, which is the 9-point item.
        m_sizeList->setCurrentRow(preset.sizePosition - 1);
        m_printer.setFontSize(chosenSize());
        showSettings();
    }
}

void PrintingWindow::showSettings()
{
    // The list is rebuilt each time. Its font size comes from the printer, not the state, so it
    // shows what the printer holds.
    m_settings->clear();
    m_settings->addItems(settingsLines(ui::fromState(m_state.paperSizeText),
                                       ui::fromState(m_state.orientationText),
                                       m_printer.fontSize()));
}

void PrintingWindow::showWarning(const QString &text)
{
    m_warning->setTone(ui::Tone::Error);
    m_warning->showText(text);
    // Each warning restarts the shared 6000 ms message timer, so the latest message gets the full
    // period.
    m_messageTimer->restart();
}

void PrintingWindow::showErrorMark(int flag)
{
    const MarkPlace place = errorMarkPlace(flag);
    // errorMarkPlace returns the top first, but moveTwips takes the left first. raise keeps the
    // mark above the box it points at.
    ui::moveTwips(m_errorMark, place.left, place.top);
    m_errorMark->show();
    m_errorMark->raise();
    m_messageTimer->restart();
}

void PrintingWindow::hideMessages()
{
    m_warning->hide();
    m_errorMark->hide();
    // Stops the timer as well, so it does not fire later for messages already hidden.
    m_messageTimer->stop();
}

bool PrintingWindow::anyInputError() const
{
    // A single flagged box is enough to block both printing and leaving.
    return std::any_of(m_inputErrors.begin(), m_inputErrors.end(), [](bool set) { return set; });
}

void PrintingWindow::showPrintButton()
{
    m_print->show();
}

}  // namespace gui::print
