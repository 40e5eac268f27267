/*
 * Fills the Services table with callbacks that capture the Windows object by reference, so that
 * object must outlive the table. Unsaved rows are named first, and the resulting dataFilePath is
 * then shown in the entry windows.
 */
#include "gui/shell/program_services.h"

#include "gui/data/entry_windows.h"
#include "gui/digitiser/opening.h"
#include "gui/shell/calculation_commands.h"

namespace gui::shell {

gui::Services programServices(gui::Windows &windows)
{
    gui::Services services;
    services.calculate = [&windows](core::engine::CalculationOrigin origin) {
        CalculationCommands(windows).calculateFromEntry(origin);
    };
    services.openDigitiser = [&windows] { digitiser::openDigitiser(windows); };
    services.nameUnsavedRows = [&windows] {
        data::nameUnsavedData(windows);
        data::showPathInEntryWindows(windows, windows.state().dataFilePath);
    };
    services.showEntryWindowOfMode = [&windows] { data::showEntryWindowOfMode(windows); };
    return services;
}

}  // namespace gui::shell
