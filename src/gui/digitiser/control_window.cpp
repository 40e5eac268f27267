#include "digitiser/control_window.h"

#include "ui/twips.h"

namespace digitiser {

ControlWindow::ControlWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(QString::fromLatin1(gui::formRow(kForm).name));
    setWindowTitle(QStringLiteral("ｸﾞﾗﾌﾃﾞｰﾀ自動読取"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::fixClientSizeTwips(this, 2595, 8130);
}

void ControlWindow::openPictureFile(const std::string &path)
{
    (void)path;
}

void ControlWindow::returnFromDialog()
{
    show();
    setEnabled(true);
    if (QWidget *frame = m_windows.loaded(gui::Form::DigitiserFrame)) {
        frame->show();
        frame->setEnabled(true);
    }
}

QString ControlWindow::pointListText() const
{
    return QString::fromStdString(m_state.digitiser.normalizedList);
}

}  // namespace digitiser
