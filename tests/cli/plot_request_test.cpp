// The refusal of --plot for an equation that cannot be drawn, built without the graph program:
// it names why a catalogue equation was left out.

#include "cli/plot_request.h"

#include "core/engine/calculation.h"
#include "core/state/app_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(PlotRequest, RefusalSaysWhyAnEquationWasLeftOut)
{
    auto state = std::make_unique<core::state::AppState>();
    core::state::applyStartValues(*state);
    state->data.dataCount = 3;
    const char *rows[3][2]{{"0", "1"}, {"1", "2"}, {"2", "4"}};
    for (std::size_t i = 0; i < 3; ++i) {
        state->data.xText[i] = rows[i][0];
        state->data.yText[i] = rows[i][1];
    }
    state->groupSwitch = {1, 0, 0, 0, 0, 0};
    core::engine::CalculationObserver silent;
    core::engine::runCalculation(*state, core::engine::CalculationOrigin::Main, silent, "d t");

    EXPECT_EQ(cli::cannotDrawMessage(*state, 4),
              "equation 4 cannot be drawn (Xにゼロ以下の値があり、対数がとれません); equations "
              "that can be drawn: 1, 2, 3, 7, 8, 9, 16, 17, 18");
    EXPECT_EQ(cli::cannotDrawMessage(*state, 33)
                  .rfind("equation 33 cannot be drawn (選択されたグループに含まれていません);", 0),
              0u);
    EXPECT_EQ(cli::cannotDrawMessage(*state, 99),
              "equation 99 cannot be drawn; equations that can be drawn: 1, 2, 3, 7, 8, 9, 16, "
              "17, 18");
}

}  // namespace
