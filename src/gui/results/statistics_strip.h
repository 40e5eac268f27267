#pragma once

// The row below the results window's buttons: "統計…" and "除外された式…", which open the side
// windows of the last calculation, and the legend of the marks drawn beside the grades.

#include <QWidget>

class QLabel;
class QPushButton;

namespace gui::results {

class StatisticsStrip final : public QWidget
{
    Q_OBJECT
public:
    explicit StatisticsStrip(QWidget *parent);

    QPushButton *statisticsButton() const { return m_statistics; }
    QPushButton *leftOutButton() const { return m_leftOut; }
    QWidget *legend() const { return m_legend; }

    // Sizes the buttons by the window's width scale and sets the font of the row.
    void scale(double widthScale, double points);
    // X-Y-Z data count distinct (X, Y) pairs where X-Y data count distinct X values.
    void setXyzMode(bool xyz);

signals:
    void statisticsAsked();
    void leftOutAsked();

private:
    QPushButton *m_statistics = nullptr;
    QPushButton *m_leftOut = nullptr;
    QWidget *m_legend = nullptr;
    QLabel *m_tooFewText = nullptr;
};

}  // namespace gui::results
