#pragma once

// The result save window (Form16): writes the view the results window shows, the whole listing
// or the summary, to a text file with CR LF line ends. The user picks a drive, folder and file
// or types a path; the name is checked and confirmed first; the file is replaced atomically, so
// a failed write leaves an old file whole.

#include "core/state/app_state.h"
#include "gui/windows.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gui::ui {
class FileChooser;
class HintBoard;
class NoticeBox;
class WindowTimer;
}  // namespace gui::ui

namespace gui::results {

class ResultSaveWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::ResultSave;

    explicit ResultSaveWindow(gui::Windows &windows, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void connectSignals();

    void folderChanged(const QString &folder);
    void fileClicked(const QString &name);
    void fileDoubleClicked(const QString &name);
    void pathEdited(const QString &text);
    void leavePathBox();
    void settleTypedPath();  // a bare name typed is taken inside the folder shown
    void confirm();
    void write();
    void cancel();
    void preview();
    void closePreview();
    void goBack();

    void resetChoice();
    void offerConfirmation();
    void showMessage(const QString &text, const QColor &colour);
    void showContents(const std::string &text);

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    core::state::Flag m_nameEdited = 0;
    core::state::Flag m_nameCheckArmed = 0;

    ui::FileChooser *m_chooser = nullptr;
    QLabel *m_view = nullptr;                // Text5
    QLineEdit *m_path = nullptr;             // Text1
    QLineEdit *m_pattern = nullptr;          // Text6
    QLabel *m_message = nullptr;             // Text2
    ui::NoticeBox *m_contents = nullptr;     // Text3
    ui::NoticeBox *m_hint = nullptr;         // Text4
    ui::WindowTimer *m_hintTimer = nullptr;  // Timer1
    ui::HintBoard *m_hints = nullptr;
    QPushButton *m_confirm = nullptr;  // Command1
    QPushButton *m_back = nullptr;     // Command2
    QPushButton *m_write = nullptr;    // Command3
    QPushButton *m_preview = nullptr;  // Command4
    QPushButton *m_cancel = nullptr;   // Command5
};

}  // namespace gui::results
