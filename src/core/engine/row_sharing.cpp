#include "core/engine/row_sharing.h"

#include <algorithm>

namespace core::engine {

namespace {

// Rows of one piece: small enough that a helper held up by another program delays the pass by
// little, large enough that taking a piece costs nothing next to its work.
inline constexpr std::size_t kPieceRows = 2048;

}  // namespace

RowSharing::RowSharing(std::size_t rows, std::size_t sharedFrom) : m_rows(rows)
{
    if (rows >= sharedFrom)
        m_sharing = std::make_unique<WorkSharing>();
}

void RowSharing::forRows(const std::function<void(std::size_t begin, std::size_t end)> &work)
{
    if (!m_sharing) {
        work(0, m_rows);
        return;
    }
    const auto pieces = static_cast<long>((m_rows + kPieceRows - 1) / kPieceRows);
    m_sharing->forEach(pieces, [&](long piece) {
        const std::size_t begin = static_cast<std::size_t>(piece) * kPieceRows;
        work(begin, std::min(m_rows, begin + kPieceRows));
    });
}

}  // namespace core::engine
