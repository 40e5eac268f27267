#pragma once

// The exit confirmation window (Form15), opened from the plot window: "Zalen終了" ends the
// program, "ｷｬﾝｾﾙ" closes the window and shows the plot window again. When the table holds rows
// that no file holds yet, the window asks first whether to end without saving, offers the way
// back to the entry window, and is opened by the main window's "終　了" as well.

#include "gui/windows.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace gui::shell {

class ExitWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::Exit;

    explicit ExitWindow(gui::Windows &windows, QWidget *parent = nullptr);

    // The window that hid itself to show this one, shown again by "ｷｬﾝｾﾙ": the plot window
    // unless the main window says otherwise.
    void setOpener(gui::Form opener) { m_opener = opener; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layOut(bool askAboutUnsavedRows);
    void cancel();
    void backToDataEntry();

    gui::Windows &m_windows;
    gui::Form m_opener = gui::Form::Plot;
    QLabel *m_question = nullptr;      // Label1, only with unsaved rows
    QPushButton *m_end = nullptr;      // Command1
    QPushButton *m_cancel = nullptr;   // Command2
    QPushButton *m_toEntry = nullptr;  // Command3, only with unsaved rows
};

}  // namespace gui::shell
