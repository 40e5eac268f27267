/*
 * Builds a fixed-size window that stays on top and holds two framed, centred labels placed in
 * twips. The search writes the stage and the refinement text into them through showTexts. The user
 * has no way to close the window.
 */
#include "gui/results/progress_window.h"

#include "gui/ui/control_factory.h"
#include "gui/ui/fonts.h"
#include "gui/ui/twips.h"

#include <QCloseEvent>
#include <QLabel>

namespace gui::results {

namespace {

QLabel *makeBox(QWidget *parent, const QString &name, int top, int height)
{
    // Every box sits 120 twips from the left and is 3600 twips wide; only its top and its height
    // differ.
    QLabel *box = ui::makeLabel(parent, name, QString(), 120, top, 3600, height);
    box->setFrameShape(QFrame::StyledPanel);
    box->setAlignment(Qt::AlignCenter);
    box->setAutoFillBackground(true);
    return box;
}

}  // namespace

ProgressWindow::ProgressWindow(gui::Windows &windows, QWidget *parent) : QWidget(parent)
{
    (void)windows;
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("収束状況"));
    // No control box: the search closes the window itself when it ends.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    ui::fixClientSizeTwips(this, 3840, 1320);
    m_stage = makeBox(this, "Text1", 120, 600);
    QFont large = ui::programFont(ui::Face::ProportionalGothic, 16, true);
    large.setItalic(true);
    m_stage->setFont(large);
    m_refinement = makeBox(this, "Text2", 840, 360);
}

void ProgressWindow::showTexts(const QString &stage, const QString &refinement)
{
    m_stage->setText(stage);
    m_refinement->setText(refinement);
}

void ProgressWindow::closeEvent(QCloseEvent *event)
{
    // Every close request is refused, close() called from code included, so only hide() takes the
    // window away.
    event->ignore();
}

}  // namespace gui::results
