#pragma once

// The small progress window (Form10, "収束状況") of the long rational power search: the stage
// in large type and the count of extra refinements. Shown when the search starts, closed at
// its end.

#include "gui/windows.h"

#include <QWidget>

class QLabel;

namespace gui::results {

class ProgressWindow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr gui::Form kForm = gui::Form::Progress;

    explicit ProgressWindow(gui::Windows &windows, QWidget *parent = nullptr);

    void showTexts(const QString &stage, const QString &refinement);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_stage = nullptr;       // Text1
    QLabel *m_refinement = nullptr;  // Text2
};

}  // namespace gui::results
