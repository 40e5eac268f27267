#include "shell/exit_window.h"

#include "ui/twips.h"
#include "ui/window_manager.h"

#include <QCloseEvent>
#include <QPushButton>

namespace shell {

namespace {

constexpr int kPlotSlot = 6;

}  // namespace

ExitWindow::ExitWindow(ui::WindowManager &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows)
{
    setObjectName("Form15");
    setWindowTitle(QStringLiteral("終了"));
    // No control box: the window is left through one of its two buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::fixClientSizeTwips(this, 4080, 1080);

    m_end = new QPushButton(QStringLiteral("Zalen終了"), this);
    m_end->setObjectName("Command1");
    ui::placeTwips(m_end, 240, 300, 1680, 480);
    m_cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    m_cancel->setObjectName("Command2");
    ui::placeTwips(m_cancel, 2160, 300, 1680, 480);

    connect(m_end, &QPushButton::clicked, &m_windows, &ui::WindowManager::endProgram);
    connect(m_cancel, &QPushButton::clicked, this, &ExitWindow::cancel);
}

void ExitWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();  // without a control box only the buttons close it
}

void ExitWindow::cancel()
{
    m_windows.closeForm(objectName());
    // Back to the plot window, once the program has one.
    if (m_windows.isRegistered("Form9"))
        m_windows.showForm("Form9", kPlotSlot);
}

}  // namespace shell
