#pragma once

// The soak's check that the data table holds only what the user entered.
//
// Every text the user put in is recorded: each text typed, each text put on the clipboard, the
// contents of each file in the home folder (those the soak placed, and those the program wrote,
// which are read again when a cell is not found elsewhere), what a box that took keys shows
// afterwards (a cell edited key by key shows a text no single action typed), and the digitiser's
// point list, which its capture fills from clicks on the picture.
//
// The invariant: every cell text of the table's rows in use (X, Y and Z of rows
// 0..dataCount-1) is a piece of one recorded text, or the shortest text of the value of a field
// of one (a sort rewrites each cell so: "1.50" becomes "1.5", "2E3" becomes "2000"); and the
// table's columns are as long as each other and hold dataCount rows. A row that turns up from
// stale memory, from another table, from a file nobody opened or from a wrong conversion breaks
// it. It cannot see a row put together from pieces the user entered elsewhere, and takes any
// number the user entered anywhere as a rewritten cell: it errs on the side of no false alarms.

#include "core/state/data_groups.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace soak {

class EnteredTexts
{
public:
    void add(const QString &text);
    // Whether `cell` is a piece of a recorded text or the rewrite of a recorded value.
    bool accounts(const QString &cell) const;

private:
    QStringList m_texts;
    QSet<QString> m_known;             // texts recorded, so that each is kept once
    QSet<QString> m_rewrites;          // shortest texts of the values of fields of recorded texts
    mutable QSet<QString> m_accepted;  // cells found before: they stay found
};

// The first thing of the table that breaks the invariant, described; nothing when it holds.
// `readFiles` is called once when a cell is not accounted for, to record the home folder's
// files as they are now, before the cell counts as unentered.
std::optional<QString> tableProblem(const core::state::DataTable &table, EnteredTexts &texts,
                                    const std::function<void(EnteredTexts &)> &readFiles);

}  // namespace soak
