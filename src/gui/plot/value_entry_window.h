#pragma once

// The value entry window (Form12): one end of the X range or of the Y range typed as a number.
// An X end becomes the matching extension of the plot; a Y end fixes the Y range.

#include "core/state/app_state.h"
#include "gui/windows.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gui::ui {
class WindowTimer;
}

namespace gui::plot {

class ValueEntryWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::ValueEntry;

    explicit ValueEntryWindow(gui::Windows &windows, QWidget *parent = nullptr);

    // Opened from the plot window's menu for the X (xAxis) or Y end, minimum (target 1) or
    // maximum (target 2): heading, button and first text follow the choice.
    void openFor(bool xAxis, int target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void enterPressed();
    void confirmX();
    void confirmY();
    void back();
    void refuse(const QString &text);
    void backToPlot(bool redraw);

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    bool m_xMode = true;
    QLabel *m_heading = nullptr;                // Label1
    QLineEdit *m_value = nullptr;               // Text1
    QPushButton *m_confirmX = nullptr;          // Command1
    QPushButton *m_back = nullptr;              // Command2
    QPushButton *m_confirmY = nullptr;          // Command3
    QLabel *m_note = nullptr;                   // Label2
    QLabel *m_message = nullptr;                // Label3
    ui::WindowTimer *m_messageTimer = nullptr;  // Timer1
};

}  // namespace gui::plot
