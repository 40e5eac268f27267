#pragma once

#include <string>
#include <string_view>

namespace core::engine {

// How the engine tells the windows what it is doing without knowing any window. The results
// window mirrors every report line into its list as it is written, shows its "戻る" button when
// a fit procedure ends, and so on. The batch tool passes the silent default.
class CalculationObserver
{
public:
    virtual ~CalculationObserver() = default;

    // A line was appended to the report. The form-feed line of the summary is not announced.
    virtual void reportLineAppended(const std::string &line) { (void)line; }
    // The polynomial fits begin: the results window hides its summary buttons and shows
    // printing and saving.
    virtual void polynomialFitsStarted() {}
    // The first cubic block was written: the results list changes its text colour.
    virtual void firstCubicBlockWritten() {}
    // A fit procedure (or one of its equations) ended: the results window shows "戻る".
    virtual void fitProcedureEnded() {}
    // Stage texts of the rational power search, for its progress window.
    virtual void progressText(const std::string &first, const std::string &second)
    {
        (void)first;
        (void)second;
    }
    // A message for the main window's message label (unsuitable X-Y-Z data).
    virtual void mainWindowMessage(const std::string &text) { (void)text; }
    // The fits are done (origins main and X/Y entry): hide the "計算実行中" banner.
    virtual void fitsFinished() {}
    // The summary was written: the results window shows and hides its buttons.
    virtual void summaryWritten() {}
    // A point where pending window events may run, so that windows repaint.
    virtual void letEventsRun() {}
    // Whether the report needs the data lines of the blocks. Only a caller that reads nothing but
    // the fit slots says no (the batch tool's JSON output): the rows are then checked and
    // measured as always, but not written, which is most of the work on a large table.
    virtual bool wantsDataLines() const { return true; }

    // For a caller that writes the report out as it grows (the batch tool): every line in order,
    // the form-feed line too.
    virtual void reportLineWritten(std::string_view line) { (void)line; }
    // Whether the blocks' data lines are kept in the listing. A caller that writes the lines as
    // they come says no: the data lines then reach only reportLineWritten, and a table of a
    // million rows costs no memory for them. The listing then holds the report without them.
    virtual bool keepsDataLines() const { return true; }
};

}  // namespace core::engine
