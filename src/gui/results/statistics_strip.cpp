/*
 * Builds one row holding the "統計…" and "除外された式…" buttons and a legend of the two marks, and passes
 * each button's click on as the strip's own signal (statisticsAsked, leftOutAsked), so the results
 * window connects to the strip instead of to its buttons. The legend's text for the too-few mark
 * starts empty and is filled by setXyzMode, which the constructor calls for X-Y data; a later call
 * for X-Y-Z data only swaps that text. scale is called from outside to set the font and the two
 * button widths.
 */
#include "gui/results/statistics_strip.h"

#include "gui/results/fit_mark_delegate.h"
#include "gui/ui/fonts.h"
#include "gui/ui/twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace gui::results {

namespace {

// A mark of the legend, framed in its colour as the list draws it.
QLabel *makeMark(QWidget *parent, const QString &name, FitMark mark)
{
    auto *label = new QLabel(markText(mark), parent);
    label->setObjectName(name);
    // The single .arg fills both %1 places, so the text colour and the border take the same colour
    // name from markColour.
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: white; border: 1px solid "
                                        "%1; padding: 0px 2px; }")
                             .arg(markColour(mark).name()));
    return label;
}

QLabel *makeText(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

StatisticsStrip::StatisticsStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName("StatisticsStrip");
    m_statistics = new QPushButton(QStringLiteral("統計…"), this);
    m_statistics->setObjectName("StatisticsButton");
    m_leftOut = new QPushButton(QStringLiteral("除外された式…"), this);
    m_leftOut->setObjectName("LeftOutButton");

    m_legend = new QWidget(this);
    m_legend->setObjectName("MarkLegend");
    auto *legend = new QHBoxLayout(m_legend);
    legend->setContentsMargins(0, 0, 0, 0);
    legend->setSpacing(4);
    legend->addWidget(makeMark(m_legend, "TooFewMark", FitMark::TooFewPoints));
    // Left empty here; setXyzMode(false) at the end of the constructor gives it its first wording,
    // and each later setXyzMode call replaces it.
    m_tooFewText = makeText(m_legend, "TooFewText", QString());
    legend->addWidget(m_tooFewText);
    legend->addSpacing(12);
    legend->addWidget(makeMark(m_legend, "BestMark", FitMark::BestByAicc));
    legend->addWidget(makeText(m_legend, "BestText", QStringLiteral("AICc最良（点不足を除く）")));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // Spacing and the extra gap before the legend are given in the units ui::toPixels takes, so
    // they follow its conversion rather than fixed pixel counts.
    row->setSpacing(ui::toPixels(135));
    row->addWidget(m_statistics);
    row->addWidget(m_leftOut);
    row->addSpacing(ui::toPixels(60));
    row->addWidget(m_legend);
    // The stretch takes up any spare width on the right, keeping the buttons and legend packed to
    // the left.
    row->addStretch(1);

    setXyzMode(false);
    connect(m_statistics, &QPushButton::clicked, this, &StatisticsStrip::statisticsAsked);
    connect(m_leftOut, &QPushButton::clicked, this, &StatisticsStrip::leftOutAsked);
}

void StatisticsStrip::scale(double widthScale, double points)
{
    setFont(ui::programFont(ui::Face::ProportionalGothic, points));
    // The base widths are multiplied and truncated before conversion: a width scale of 1.25 gives
    // 1425 for "統計…" and 2250 for "除外された式…".
    m_statistics->setFixedWidth(ui::toPixels(static_cast<int>(1140 * widthScale)));
    m_leftOut->setFixedWidth(ui::toPixels(static_cast<int>(1800 * widthScale)));
}

void StatisticsStrip::setXyzMode(bool xyz)
{
    // Only this label changes; the mark beside it keeps its text and colour in both modes.
    m_tooFewText->setText(xyz ? QStringLiteral("係数が(X, Y)の組の種類以上")
                              : QStringLiteral("係数がXの値の種類以上"));
}

}  // namespace gui::results
