// Text pasted into the paste window or typed into the digitiser's list: decoded as a clipboard
// text or a file would be, read as rows with the entry windows' row limits, and each row tested
// as a calculation tests it. The last byte chooses the row limit (a line feed, as a data file
// used as a seed ends, the X/Y entry window's), the bytes before it are the text.

#include "core/data/pasted_text.h"
#include "core/data/number_text.h"
#include "core/data/row_check.h"
#include "core/data/text_encoding.h"
#include "core/state/sizes_and_flags.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace core::data;
    if (size == 0)
        return 0;
    const std::size_t rowLimits[] = {core::state::kEntryRows, core::state::kXyzEntryRows, 1, 0};
    const std::uint8_t choice = data[size - 1] ^ '\n';
    const std::size_t rowLimit = rowLimits[choice % 4];
    const std::string_view bytes(reinterpret_cast<const char *>(data), size - 1);
    const PastedRows pasted = parsePastedText(decodeText(bytes).text, rowLimit);
    if (pasted.rows.size() > rowLimit) {
        std::fprintf(stderr, "pasted_text: %zu rows read past the limit %zu\n", pasted.rows.size(),
                     rowLimit);
        std::abort();
    }
    if (pasted.tooManyRows)
        (void)tooManyRowsMessage(rowLimit);
    (void)firstBadRow(pasted.rows, (choice & 4) != 0);
    for (const DataRow &row : pasted.rows)
        (void)textValue(row.x);
    return 0;
}
