#pragma once

// Where on the picture each line of the point list was captured, so that every captured point
// has its mark and can be selected, moved or deleted. The list stays text the user may edit: after
// an edit the positions follow the lines that are still there (matched by their text, in order),
// and a line typed by hand has no position and no mark.

#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace gui::digitiser {

class CapturedPoints
{
public:
    // The list's lines (normalised, without line ends) as they now stand. Lines kept from
    // before keep their positions; new lines have none.
    void follow(const QStringList &lines);
    // The last line was just captured at `at` (twips).
    void placeLast(QPointF at);
    void remove(int index);
    void setPosition(int index, QPointF at);
    void setLine(int index, const QString &line);

    int size() const { return int(m_lines.size()); }
    const QStringList &lines() const { return m_lines; }
    std::optional<QPointF> position(int index) const;
    // The positions of the lines that have one, and where each one's line is.
    std::vector<QPointF> marks() const;
    int lineOfMark(int mark) const;
    int markOfLine(int line) const;

    bool operator==(const CapturedPoints &) const = default;

private:
    QStringList m_lines;
    std::vector<std::optional<QPointF>> m_positions;
};

// The lines of a list text ended by CR LF, without their line ends.
QStringList listLines(const QString &text);
// And back: every line followed by CR LF.
QString listText(const QStringList &lines);

}  // namespace gui::digitiser
