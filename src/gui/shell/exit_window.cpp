#include "gui/shell/exit_window.h"

#include "gui/ui/control_factory.h"
#include "gui/ui/twips.h"

#include <QCloseEvent>
#include <QPushButton>

namespace gui::shell {

ExitWindow::ExitWindow(gui::Windows &windows, QWidget *parent) : QWidget(parent), m_windows(windows)
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("終了"));
    // No control box: the window is left through one of its two buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::fixClientSizeTwips(this, 4080, 1080);

    m_end = ui::makeButton(this, "Command1", QStringLiteral("Zalen終了"), 240, 300, 1680, 480);
    m_cancel = ui::makeButton(this, "Command2", QStringLiteral("ｷｬﾝｾﾙ"), 2160, 300, 1680, 480);

    connect(m_end, &QPushButton::clicked, &m_windows, &ui::WindowManager::endProgram);
    connect(m_cancel, &QPushButton::clicked, this, &ExitWindow::cancel);
}

void ExitWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();  // without a control box only the buttons close it
}

void ExitWindow::cancel()
{
    m_windows.close(kForm);
    // Back to the plot window, which hid itself when it asked for this one.
    m_windows.show(gui::Form::Plot);
}

}  // namespace gui::shell
