#pragma once

// The digitiser's save window (Form24, "ﾃﾞｰﾀ書込み"): writes the point list of the control
// window as a data file. Choose or type a name, press the save button, confirm with "了解" or
// decline with "ＮＧ"; "ｷｬﾝｾﾙ" and "戻る" go back to the control window without writing.

#include "core/state/app_state.h"
#include "gui/windows.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gui::ui {
class FileChooser;
}  // namespace gui::ui

namespace gui::digitiser {

class DigitiserSaveWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::DigitiserSave;

    explicit DigitiserSaveWindow(gui::Windows &windows, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void connectSignals();

    void setPathBox(const QString &text);  // as the program, not the user
    void settleTypedPath();                // a bare name typed is taken inside the folder shown
    void pathEdited(const QString &text);
    void folderChanged(const QString &folder);
    void fileClicked(const QString &name);
    void fileDoubleClicked(const QString &name);
    void checkAndAsk();
    void write();
    void decline();
    void cancel();
    void goBack();

    void offerConfirmation(bool offered);
    void showLine(const QString &text, bool error);
    void namesFollow(const std::string &path);

    gui::Windows &m_windows;
    core::state::AppState &m_state;

    ui::FileChooser *m_chooser = nullptr;
    QLineEdit *m_path = nullptr;       // Text1
    QLineEdit *m_pattern = nullptr;    // Text3
    QLabel *m_line = nullptr;          // Text2
    QPushButton *m_save = nullptr;     // Command4
    QPushButton *m_confirm = nullptr;  // Command5
    QPushButton *m_decline = nullptr;  // Command6
    QPushButton *m_cancel = nullptr;   // Command1
    QPushButton *m_back = nullptr;     // Command2
};

}  // namespace gui::digitiser
