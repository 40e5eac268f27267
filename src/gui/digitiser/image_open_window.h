#pragma once

// The digitiser's picture window (Form22, "データ呼込み"): drive, folder and file lists with a
// file pattern and a path box, as in the data load window. "決定" hands the chosen picture to
// the control window, which loads it into the frame; "戻 る" and "ｷｬﾝｾﾙ" go back without one.
// While it is open the control window and the frame are disabled.

#include "core/state/app_state.h"
#include "gui/windows.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace gui::ui {
class FileChooser;
class NoticeBox;
}  // namespace gui::ui

namespace gui::digitiser {

class ImageOpenWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::ImageOpen;

    explicit ImageOpenWindow(gui::Windows &windows, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void connectSignals();
    void placeForHeight(int clientHeight);
    void setDigitiserEnabled(bool enabled);

    void fileClicked(const QString &name);
    void fileDoubleClicked(const QString &name);
    void pathEdited(const QString &text);
    void leavePathBox();
    void applyPattern(const QString &pattern);
    void decide();
    void goBack();
    void cancel();
    void leave();

    gui::Windows &m_windows;
    core::state::AppState &m_state;

    ui::FileChooser *m_chooser = nullptr;
    QLineEdit *m_path = nullptr;         // Text1
    QComboBox *m_pattern = nullptr;      // Text4
    QPushButton *m_decide = nullptr;     // Command1
    QPushButton *m_back = nullptr;       // Command2
    QPushButton *m_cancel = nullptr;     // Command3
    ui::NoticeBox *m_message = nullptr;  // Text3
};

}  // namespace gui::digitiser
