#pragma once

// The exit confirmation window (Form15), opened from the plot window: "Zalen終了" ends the
// program, "ｷｬﾝｾﾙ" closes the window and shows the plot window again.

#include "gui/windows.h"

#include <QWidget>

class QPushButton;

namespace gui::shell {

class ExitWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::Exit;

    explicit ExitWindow(gui::Windows &windows, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void cancel();

    gui::Windows &m_windows;
    QPushButton *m_end = nullptr;     // Command1
    QPushButton *m_cancel = nullptr;  // Command2
};

}  // namespace gui::shell
