#pragma once

// The equation-group selection window (Form7): six check boxes, one per group switch, each
// beside the equations of its group, kept in step with `groupSwitch`. Box 3 (the X-Y-Z power
// fit) excludes all the others. The window cannot be left with no group ticked; leaving it
// writes every switch as exactly 1 or 0.

#include "core/state/app_state.h"
#include "gui/results/group_ticks.h"
#include "gui/windows.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace gui::ui {
class NoticeBox;
}  // namespace gui::ui

namespace gui::results {

class GroupSelectionWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::GroupSelection;

    explicit GroupSelectionWindow(gui::Windows &windows, QWidget *parent = nullptr);

    // Turns the box's switch on and ticks the box, with the click rules: the main window's data
    // options choose their groups this way.
    void tickBox(int box);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    void buildGroup(int box, int top);
    void connectSignals();
    void connectHints();

    // The boxes and switches as they stand, and the same after a rule has run.
    GroupTicks ticks() const;
    void apply(const GroupTicks &ticks);
    void boxClicked(int box, bool ticked);
    void colourReplacementLabels();
    void goBack();

    gui::Windows &m_windows;
    core::state::AppState &m_state;
    std::array<QCheckBox *, core::state::kGroupSwitches> m_boxes{};
    std::array<QLabel *, 2> m_replacementLabels{};  // "Ｘ の変わりに ", "Ｙ の変わりに "
    int m_textLabelCount = 0;
    ui::NoticeBox *m_hint = nullptr;  // Text1
    QPushButton *m_back = nullptr;    // Command1
};

}  // namespace gui::results
