#pragma once

// The title window (Form14): the graph's title, its two axis captions, the title's left offset
// and the formula-line switch. Every edit is stored at once; "キャンセル" puts back what was
// there when the window opened, "決　定" keeps it and draws the graph again.

#include "core/state/app_state.h"
#include "gui/windows.h"

#include <QWidget>

#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace gui::ui {
class HintBoard;
class NoticeBox;
class WindowTimer;
}  // namespace gui::ui

namespace gui::plot {

class TitleWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::TitleEntry;

    explicit TitleWindow(gui::Windows &windows, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void connectSignals();
    void marginEdited();
    void accept();
    void cancel();
    void backToPlot(bool redraw);

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    std::array<QLineEdit *, 3> m_texts{};  // title (Text1), X caption (Text2), Y caption (Text3)
    QLabel *m_yCaptionLabel = nullptr;
    QLineEdit *m_margin = nullptr;              // Text5
    QCheckBox *m_formula = nullptr;             // Check1
    ui::NoticeBox *m_invalid = nullptr;         // Text6
    ui::NoticeBox *m_hint = nullptr;            // Text4
    QPushButton *m_accept = nullptr;            // Command1
    QPushButton *m_cancel = nullptr;            // Command2
    ui::WindowTimer *m_invalidTimer = nullptr;  // Timer1
    ui::HintBoard *m_hints = nullptr;

    // As they were when the window opened, for "キャンセル".
    std::array<std::string, 3> m_savedTexts;
    core::state::Flag m_savedFormula = 0;
    float m_savedMargin = 0.0f;
};

}  // namespace gui::plot
