#pragma once

// The row-by-row work of a search on a long table, shared between the calling thread and one
// helper (work_sharing) in pieces of rows. Only work whose result for a row is that row's own
// belongs here (a power or a quotient written to the row's place): a sum over the rows stays on
// one thread and in row order, so that it rounds as it always has.

#include "core/engine/work_sharing.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace core::engine {

class RowSharing
{
public:
    // The helper takes part from `sharedFrom` rows on: a table long enough that a pass over it
    // takes well more time than waking the helper can cost.
    explicit RowSharing(std::size_t rows, std::size_t sharedFrom = 8192);

    std::size_t rows() const { return m_rows; }
    bool shared() const { return m_sharing != nullptr; }

    // Calls work(begin, end) on pieces that cover the rows 0..rows-1 once each, on this thread
    // or the helper, and returns when every piece is done. A short table is one piece.
    void forRows(const std::function<void(std::size_t begin, std::size_t end)> &work);

private:
    std::size_t m_rows;
    std::unique_ptr<WorkSharing> m_sharing;
};

}  // namespace core::engine
