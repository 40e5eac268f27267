/*
 * Shows the equations that core::engine::leftOutEquations reports for the current state in a
 * read-only table of three columns: number, display text and reason. The constructor builds the
 * count label, the table and the close button, then fills them once through refresh(). refresh can
 * be called again to rebuild every row from the state. Closing, by the button or by the title bar,
 * always goes through closeEvent, which hands the window to Windows::storeAndClose.
 */
#include "gui/results/left_out_window.h"

#include "core/engine/catalogue.h"
#include "core/engine/left_out.h"
#include "gui/ui/fonts.h"
#include "gui/ui/state_text.h"
#include "gui/ui/twips.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace gui::results {

LeftOutWindow::LeftOutWindow(gui::Windows &windows, QWidget *parent)
    : QWidget(parent), m_windows(windows), m_state(windows.state())
{
    setObjectName(gui::formRow(kForm).name);
    setWindowTitle(QStringLiteral("除外された式"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ui::programFont(ui::Face::ProportionalGothic, 9));
    resize(ui::toPixels(10800), ui::toPixels(6600));

    m_count = new QLabel(this);
    m_count->setObjectName("Count");
    m_list = new QTableWidget(0, 3, this);
    m_list->setObjectName("List");
    m_list->setHorizontalHeaderLabels(
        {QStringLiteral("式"), QStringLiteral("方程式"), QStringLiteral("除外の理由")});
    m_list->verticalHeader()->hide();
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setWordWrap(false);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep one fixed height, the font's line height plus 6 pixels, and the user cannot resize
    // them.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    m_close = new QPushButton(QStringLiteral("閉じる"), this);
    m_close->setObjectName("Close");
    // The button goes through QWidget::close, so it takes the same path as the title bar's close.
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_close);
    auto *page = new QVBoxLayout(this);
    page->addWidget(m_count);
    page->addWidget(m_list, 1);
    page->addLayout(bottom);
    refresh();
}

void LeftOutWindow::refresh()
{
    const std::vector<core::engine::LeftOutEquation> leftOut =
        core::engine::leftOutEquations(m_state);
    // The count comes from the same list that fills the rows, so the label and the table always
    // agree.
    m_count->setText(leftOut.empty()
                         ? QStringLiteral("除外された式はありません。")
                         : QStringLiteral("計算されなかった式：%1 式").arg(leftOut.size()));
    // Lowering the row count drops the surplus rows. setItem replaces the items of each kept row,
    // so nothing from an earlier list stays behind.
    m_list->setRowCount(static_cast<int>(leftOut.size()));
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const core::engine::LeftOutEquation &e = leftOut[static_cast<std::size_t>(row)];
        auto *number = new QTableWidgetItem(QString::number(e.equationNo));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_list->setItem(row, 0, number);
        m_list->setItem(
            row, 1, new QTableWidgetItem(ui::fromState(core::engine::displayText(e.equationNo))));
        m_list->setItem(row, 2, new QTableWidgetItem(ui::fromState(core::engine::leftOutText(e))));
    }
    // Each column fits its text, while the reason column still stretches to the table's right
    // edge.
    m_list->resizeColumnsToContents();
}

void LeftOutWindow::closeEvent(QCloseEvent *event)
{
    // Qt's own close is refused, and storeAndClose(kForm) decides how the window goes.
    event->ignore();
    m_windows.storeAndClose(kForm);
}

}  // namespace gui::results
