#pragma once

// The one record that every window and procedure of the program shares. There is exactly one
// instance, owned by the application (or by the batch tool, or by a test) and handed on by
// reference. Field names are the program's own vocabulary; the windows and the engine use them
// as they stand.
//
// The fields come in groups, each owned by the window or procedure that writes it; each group's
// comment names its owner and who else writes or only reads it. The groups that stand for one
// thing of their own (the data table, the report, the fit slots, the digitiser) are members;
// the others are bases, so that their fields read as plain fields of the record
// (`state.returnWindow`, `state.axisFlags[kAxisLogY]`). Conventions of flags, counts and
// 1-based arrays: sizes_and_flags.h.

#include "core/state/calculation_groups.h"
#include "core/state/data_groups.h"
#include "core/state/digitiser_state.h"
#include "core/state/plot_groups.h"
#include "core/state/print_settings.h"
#include "core/state/sizes_and_flags.h"
#include "core/state/window_groups.h"

namespace core::state {

struct AppState : DataFileNames,
                  FileWindowChoices,
                  StartUpSettings,
                  CalculationSettings,
                  Navigation,
                  PlotChoice,
                  GraphTexts,
                  DrawnGraph,
                  PlotWindowFrame,
                  PrintSettings
{
    DataTable data;
    ResultListing listing;
    FitResult fits;
    DigitiserState digitiser;
};

// Start values that the main window's first load sets (everything else starts at zero).
void applyStartValues(AppState &state);

}  // namespace core::state
