// The digitiser's point list as the user may edit it: normalised as the list box follows it,
// tested, and handed over to the entry window of the mode the way the control window does (the
// list read as a paste ending in "/", with the mode's row limit, into the data table). The first
// byte chooses the mode.

#include "core/digitiser/point_list.h"
#include "core/data/pasted_text.h"
#include "core/data/row_check.h"
#include "core/data/table_rows.h"
#include "core/digitiser/capture_steps.h"
#include "core/state/app_state.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "point_list: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace core::digitiser;
    if (size == 0)
        return 0;
    const bool xyz = (data[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);

    core::state::DigitiserState digitiser;
    const std::optional<int> count = editList(digitiser, text);
    require(!count || *count <= kMaxListLines, "more lines kept than the list holds");
    require(normaliseList(digitiser.normalizedList).text == digitiser.normalizedList,
            "a normalised list changes when normalised again");
    (void)listToShow(digitiser, text);
    (void)listFileText(digitiser.normalizedList);
    if (!listIsValid(digitiser.normalizedList))
        return 0;

    const std::size_t rowLimit = xyz ? core::state::kXyzEntryRows : core::state::kEntryRows;
    const std::string handOver = digitiser.normalizedList + "/\r\n";
    core::data::PastedRows pasted = core::data::parsePastedText(handOver, rowLimit);
    if (pasted.tooManyRows)
        return 0;
    digitiser.handOverText = handOver;
    core::state::DataTable table;
    core::data::fillTable(table, std::move(pasted.rows));
    (void)core::data::firstBadRow(table, xyz);
    digitiser.calibrationConfirmed = 1;
    (void)startCapture(digitiser);
    return 0;
}
