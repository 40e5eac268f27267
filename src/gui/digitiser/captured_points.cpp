/*
 * Keeps the point list's lines and an optional captured position per line in two parallel
 * containers of equal length. `follow` realigns the positions after an edit with a
 * longest-common-subsequence match. `marks`, `lineOfMark` and `markOfLine` translate between line
 * indices and indices that count only positioned lines.
 */
#include "gui/digitiser/captured_points.h"

namespace gui::digitiser {

void CapturedPoints::follow(const QStringList &lines)
{
    if (lines == m_lines)
        return;
    // The longest run of lines common to both lists, in order: what an edit left in place.
    const auto before = std::size_t(m_lines.size());
    const auto after = std::size_t(lines.size());
    std::vector<std::vector<int>> common(before + 1, std::vector<int>(after + 1, 0));
    // Filled from the end: common[i][j] is the longest common run of old lines from i onward and
    // new lines from j onward; the extra last row and column stay zero.
    for (std::size_t i = before; i-- > 0;) {
        for (std::size_t j = after; j-- > 0;) {
            common[i][j] = m_lines[qsizetype(i)] == lines[qsizetype(j)]
                               ? common[i + 1][j + 1] + 1
                               : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::vector<std::optional<QPointF>> positions(after);
    // Walks the table forward: equal lines carry their position over; otherwise it skips the side
    // whose skip keeps the longer common run, and a tie drops the old line.
    for (std::size_t i = 0, j = 0; i < before && j < after;) {
        if (m_lines[qsizetype(i)] == lines[qsizetype(j)]) {
            positions[j++] = m_positions[i++];
        } else if (common[i + 1][j] >= common[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    m_lines = lines;
    m_positions = std::move(positions);
}

void CapturedPoints::placeLast(QPointF at)
{
    if (!m_positions.empty())
        m_positions.back() = at;
}

void CapturedPoints::remove(int index)
{
    if (index < 0 || index >= size())
        return;
    m_lines.removeAt(index);
    m_positions.erase(m_positions.begin() + index);
}

void CapturedPoints::setPosition(int index, QPointF at)
{
    if (index >= 0 && index < size())
        m_positions[std::size_t(index)] = at;
}

void CapturedPoints::setLine(int index, const QString &line)
{
    if (index >= 0 && index < size())
        m_lines[index] = line;
}

std::optional<QPointF> CapturedPoints::position(int index) const
{
    if (index < 0 || index >= size())
        return std::nullopt;
    return m_positions[std::size_t(index)];
}

std::vector<QPointF> CapturedPoints::marks() const
{
    std::vector<QPointF> shown;
    for (const auto &at : m_positions) {
        if (at)
            shown.push_back(*at);
    }
    return shown;
}

int CapturedPoints::lineOfMark(int mark) const
{
    for (std::size_t line = 0; line < m_positions.size(); ++line) {
        if (m_positions[line] && mark-- == 0)
            return int(line);
    }
    return -1;
}

int CapturedPoints::markOfLine(int line) const
{
    if (line < 0 || line >= size() || !m_positions[std::size_t(line)])
        return -1;
    int mark = 0;
    for (int at = 0; at < line; ++at)
        mark += m_positions[std::size_t(at)] ? 1 : 0;
    return mark;
}

QStringList listLines(const QString &text)
{
    // Text ending in CR LF splits into an empty last piece, which is dropped so that lines
    // round-trip through listText.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QString listText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

}  // namespace gui::digitiser
