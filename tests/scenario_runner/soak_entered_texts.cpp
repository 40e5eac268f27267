/*
 * add records each new non-empty text once, together with the shortest text of every finite value
 * found in the text as a whole and in the x, y and z fields of its lines. accounts then accepts a
 * cell that is empty, that is one of those rewrites, or that is a substring of a recorded text.
 * tableProblem checks the columns' shape first and then the cells of the rows in use. Only when a
 * cell is unaccounted for does it call readFiles and check once more, so the files are read only
 * when needed.
 */
#include "soak_entered_texts.h"

#include "core/data/data_file.h"
#include "core/data/number_text.h"
#include "core/data/shortest_text.h"

#include <cmath>

namespace soak {

void EnteredTexts::add(const QString &text)
{
    if (text.isEmpty() || m_known.contains(text))
        return;
    m_known.insert(text);
    m_texts.append(text);
    // Each field as a data line splits it, and the text as a whole, as a sort would write its
    // value.
    const std::string utf8 = text.toStdString();
    // The whole text counts as a field, so a typed "2E3" yields the rewrite "2000" whatever
    // splitting its lines makes of it.
    QList<std::string> fields = {utf8};
    for (std::string_view line : core::data::splitLines(utf8)) {
        const core::data::DataRow row = core::data::splitDataLine(line);
        fields << row.x << row.y << row.z;
    }
    for (const std::string &field : fields) {
        const double value = core::data::textValue(field);
        // Only a finite value gives a rewrite, so an infinite or NaN result adds nothing.
        if (std::isfinite(value))
            m_rewrites.insert(QString::fromStdString(core::data::generalText(value)));
    }
}

bool EnteredTexts::accounts(const QString &cell) const
{
    if (cell.isEmpty() || m_accepted.contains(cell) || m_rewrites.contains(cell))
        return true;
    // A linear scan over every recorded text. A hit is kept in the mutable m_accepted, so the same
    // cell later costs a single set lookup.
    for (const QString &text : m_texts) {
        if (text.contains(cell)) {
            m_accepted.insert(cell);
            return true;
        }
    }
    return false;
}

namespace {

std::optional<QString> shapeProblem(const core::state::DataTable &table)
{
    const std::size_t rows = table.xText.size();
    if (table.yText.size() != rows || table.zText.size() != rows)
        return QStringLiteral("columns of different lengths: X %1, Y %2, Z %3 texts")
            .arg(rows)
            .arg(table.yText.size())
            .arg(table.zText.size());
    // dataCount must lie in 0..rows, which lets firstUnaccountedCell index rows 0..dataCount-1 of
    // each column without going out of range.
    if (table.dataCount < 0 || static_cast<std::size_t>(table.dataCount) > rows)
        return QStringLiteral("dataCount %1 with %2 rows of texts").arg(table.dataCount).arg(rows);
    return std::nullopt;
}

std::optional<QString> firstUnaccountedCell(const core::state::DataTable &table,
                                            const EnteredTexts &texts)
{
    const std::vector<std::string> *columns[] = {&table.xText, &table.yText, &table.zText};
    const char *names[] = {"xText", "yText", "zText"};
    for (int row = 0; row < table.dataCount; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QString cell = QString::fromStdString((*columns[column])[row]);
            if (!texts.accounts(cell))
                return QStringLiteral("%1(%2) holds \"%3\", which nobody entered")
                    .arg(names[column])
                    .arg(row)
                    .arg(cell.left(200));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> tableProblem(const core::state::DataTable &table, EnteredTexts &texts,
                                    const std::function<void(EnteredTexts &)> &readFiles)
{
    if (std::optional<QString> problem = shapeProblem(table))
        return problem;
    if (!firstUnaccountedCell(table, texts))
        return std::nullopt;
    readFiles(texts);
    return firstUnaccountedCell(table, texts);
}

}  // namespace soak
