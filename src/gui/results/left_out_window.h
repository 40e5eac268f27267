#pragma once

// The equations of the catalogue that the last calculation left without a block, each with the
// reason in plain words. Opened from the results window ("除外された式…"); the report lines are
// never touched.

#include "core/state/app_state.h"
#include "gui/windows.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace gui::results {

class LeftOutWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::LeftOut;

    explicit LeftOutWindow(gui::Windows &windows, QWidget *parent = nullptr);

    // Lists the equations the last calculation left out.
    void refresh();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    gui::Windows &m_windows;
    core::state::AppState &m_state;
    QLabel *m_count = nullptr;
    QTableWidget *m_list = nullptr;
    QPushButton *m_close = nullptr;
};

}  // namespace gui::results
