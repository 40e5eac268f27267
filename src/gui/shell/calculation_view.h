#pragma once

// What the windows show while a calculation runs: each report line appears in the results list
// as it is written, the buttons follow the fits, and the long rational power search shows its
// stage in the progress window and in the results window. Between stages pending window events
// run so that the windows repaint.

#include "core/engine/calculation_observer.h"

namespace gui {
class Windows;
}

namespace gui::shell {

class CalculationView final : public core::engine::CalculationObserver
{
public:
    explicit CalculationView(gui::Windows &windows) : m_windows(windows) {}

    void reportLineAppended(const std::string &line) override;
    void polynomialFitsStarted() override;
    void firstCubicBlockWritten() override;
    void fitProcedureEnded() override;
    void progressText(const std::string &first, const std::string &second) override;
    void mainWindowMessage(const std::string &text) override;
    void fitsFinished() override;
    void summaryWritten() override;
    void letEventsRun() override;

private:
    gui::Windows &m_windows;
};

}  // namespace gui::shell
