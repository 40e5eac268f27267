#pragma once

// The load window (Form3, "データ呼込み"): drive, folder and file lists with a file pattern, a
// path box, "決定" that reads the file into the table and hands over to the entry window of the
// mode, "戻る", and deleting a data file after a confirmation. The entry windows open it; a file
// dropped on a window goes through it too (loadPath).

#include "core/data/load_rules.h"
#include "core/state/app_state.h"
#include "gui/windows.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gui::ui {
class FileChooser;
class NoticeBox;
}  // namespace gui::ui

namespace gui::data {

class LoadWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::Load;

    explicit LoadWindow(gui::Windows &windows, QWidget *parent = nullptr);

    // As if the user typed `path` into the path box, left it and pressed "決定".
    void loadPath(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void connectSignals();
    void placeForHeight(int clientHeight);

    void folderChanged(const QString &folder);
    void fileClicked(const QString &name);
    void fileDoubleClicked(const QString &name);
    void pathEdited(const QString &text);
    void leavePathBox();
    void settleTypedPath();  // a bare name typed is taken inside the folder shown
    void decide();
    void goBack();
    void askDelete();
    void deleteFile();
    void cancelDelete();
    void closeRefusal();
    void showMainButtons(bool shown);

    void showMessage(core::data::LoadMessage message, bool moved = false);
    // The main window's name boxes show the names (magenta when they are the table's).
    void showNamesInMainWindow(bool tableColours);
    void handOver();

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    core::data::LoadWindowState m_window;

    ui::FileChooser *m_chooser = nullptr;
    QLineEdit *m_path = nullptr;            // Text1
    QLineEdit *m_pattern = nullptr;         // Text4
    QPushButton *m_decide = nullptr;        // Command1
    QPushButton *m_back = nullptr;          // Command2
    QPushButton *m_askDelete = nullptr;     // Command3
    QPushButton *m_delete = nullptr;        // Command4
    QPushButton *m_cancelDelete = nullptr;  // Command5
    QPushButton *m_refusalOk = nullptr;     // Command6
    ui::NoticeBox *m_message = nullptr;     // Text3
    QLabel *m_confirm = nullptr;            // Text2
};

}  // namespace gui::data
