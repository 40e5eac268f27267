#pragma once

// The exit confirmation window (Form15), opened from the plot window: "Zalen終了" ends the
// program, "ｷｬﾝｾﾙ" closes the window and shows the plot window again.

#include <QWidget>

class QPushButton;

namespace ui {
class WindowManager;
}

namespace shell {

class ExitWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit ExitWindow(ui::WindowManager &windows, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void cancel();

    ui::WindowManager &m_windows;
    QPushButton *m_end = nullptr;     // Command1
    QPushButton *m_cancel = nullptr;  // Command2
};

}  // namespace shell
