#include "gui/shell/exit_window.h"

#include "core/data/unsaved_rows.h"
#include "gui/plot/plot_window.h"
#include "gui/ui/control_factory.h"
#include "gui/ui/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace gui::shell {

namespace {

const QString kEndCaption = QStringLiteral("Zalen終了");
const QString kEndUnsavedCaption = QStringLiteral("保存せずに終了");

}  // namespace

ExitWindow::ExitWindow(gui::Windows &windows, QWidget *parent) : QWidget(parent), m_windows(windows)
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("終了"));
    // No control box: the window is left through one of its buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_question = ui::makeLabel(this, "Label1",
                               QStringLiteral("保存していないデータがあります。\n"
                                              "保存せずに終了しますか？"),
                               240, 180, 5400, 600);
    m_end = ui::makeButton(this, "Command1", kEndCaption, 240, 300, 1680, 480);
    m_cancel = ui::makeButton(this, "Command2", QStringLiteral("ｷｬﾝｾﾙ"), 2160, 300, 1680, 480);
    m_toEntry =
        ui::makeButton(this, "Command3", QStringLiteral("ﾃﾞｰﾀ入力へ戻る"), 2100, 960, 1680, 480);
    layOut(false);

    connect(m_end, &QPushButton::clicked, &m_windows, &ui::WindowManager::endProgram);
    connect(m_cancel, &QPushButton::clicked, this, &ExitWindow::cancel);
    connect(m_toEntry, &QPushButton::clicked, this, &ExitWindow::backToDataEntry);
}

void ExitWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();  // without a control box only the buttons close it
}

void ExitWindow::showEvent(QShowEvent *event)
{
    layOut(core::data::hasUnsavedRows(m_windows.state()));
    QWidget::showEvent(event);
}

// Without unsaved rows the two buttons of the plain question; with them the question above three
// buttons: end without saving, back to the entry window, cancel.
void ExitWindow::layOut(bool askAboutUnsavedRows)
{
    m_question->setVisible(askAboutUnsavedRows);
    m_toEntry->setVisible(askAboutUnsavedRows);
    if (!askAboutUnsavedRows) {
        ui::fixClientSizeTwips(this, 4080, 1080);
        m_end->setText(kEndCaption);
        ui::placeTwips(m_end, 240, 300, 1680, 480);
        ui::placeTwips(m_cancel, 2160, 300, 1680, 480);
        return;
    }
    ui::fixClientSizeTwips(this, 5880, 1680);
    m_end->setText(kEndUnsavedCaption);
    ui::placeTwips(m_end, 240, 960, 1680, 480);
    ui::placeTwips(m_cancel, 3960, 960, 1680, 480);
}

void ExitWindow::cancel()
{
    m_windows.close(kForm);
    // Back to the window that hid itself when it asked for this one.
    m_windows.show(m_opener);
}

void ExitWindow::backToDataEntry()
{
    m_windows.close(kForm);
    if (m_opener == gui::Form::Plot) {
        // The plot window's own way to the entry window, as its menu takes it.
        if (auto *plot = m_windows.loaded<plot::PlotWindow>()) {
            plot->leaveForDataEntry();
            return;
        }
    }
    m_windows.startReturnsAt(gui::Form::Main);
    m_windows.showEntryWindowOfMode();
}

}  // namespace gui::shell
