#pragma once

// The result save window (Form16): writes the view the results window shows, the whole listing
// or the summary, to a text file with CR LF line ends. The name is checked and confirmed first;
// the file is replaced atomically, so a failed write leaves an old file whole.

#include "state/app_state.h"
#include "windows.h"

#include <QWidget>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class NoticeBox;
}

namespace results {

// The refusal of a result file name, if any: it needs a "." and at least four characters.
std::optional<std::string> resultNameRefusal(const std::string &name);

class ResultSaveWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::ResultSave;

    explicit ResultSaveWindow(gui::Windows &windows, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void confirm();
    void write();
    void cancel();
    void preview();
    void goBack();
    void showMessage(const QString &text, const QColor &colour);

    gui::Windows &m_windows;
    state::AppState &m_state;
    QLabel *m_view = nullptr;          // Text5
    QLineEdit *m_path = nullptr;       // Text1
    QLabel *m_message = nullptr;       // Text2
    QLabel *m_contents = nullptr;      // Text3
    QPushButton *m_confirm = nullptr;  // Command1
    QPushButton *m_back = nullptr;     // Command2
    QPushButton *m_write = nullptr;    // Command3
    QPushButton *m_preview = nullptr;  // Command4
    QPushButton *m_cancel = nullptr;   // Command5
};

}  // namespace results
