#pragma once

// The equation-group selection window (Form7): six check boxes, one per group switch, each
// beside the equations of its group, kept in step with `groupSwitch`. Box 3 (the X-Y-Z power
// fit) excludes all the others. The window cannot be left with no group ticked; leaving it
// writes every switch as exactly 1 or 0.

#include "state/app_state.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace ui {
class NoticeBox;
class WindowManager;
}  // namespace ui

namespace results {

class GroupSelectionWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit GroupSelectionWindow(ui::WindowManager &windows, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void buildGroup(int box, int top);
    void connectSignals();
    void connectHints();

    // Boxes from switches when the window is loaded, and each time it comes to the front.
    void syncOnLoad();
    void syncOnShow();
    void selectXyzOnly();
    void colourReplacementLabels();

    // The click rules, run for a user's click and for a change the program makes.
    void boxChanged(int box, bool ticked);
    void setBox(int box, bool ticked);
    void goBack();

    ui::WindowManager &m_windows;
    state::AppState &m_state;
    std::array<QCheckBox *, state::kGroupSwitches> m_boxes{};
    std::array<QLabel *, 2> m_replacementLabels{};  // "Ｘ の変わりに ", "Ｙ の変わりに "
    int m_textLabelCount = 0;
    ui::NoticeBox *m_hint = nullptr;  // Text1
    QPushButton *m_back = nullptr;    // Command1
};

}  // namespace results
