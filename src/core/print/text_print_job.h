#pragma once

// A long text printout printed a few pages at a time, so that the window that started it keeps
// answering between the pages, shows how far it got and can stop it. It prints from a copy of
// the state taken when it began: what the other windows do meanwhile (a new calculation, a new
// table) does not reach the pages.

#include "core/print/text_pages.h"
#include "core/state/app_state.h"

#include <memory>

namespace core::print {

class Printer;

class TextPrintJob
{
public:
    // Lays the printout out on `printer`'s current font, paper and orientation, and counts its
    // pages; nothing is printed yet.
    TextPrintJob(const state::AppState &state, Printer &printer);
    // A job that did not finish leaves nothing behind: its printout is dropped.
    ~TextPrintJob();
    TextPrintJob(const TextPrintJob &) = delete;
    TextPrintJob &operator=(const TextPrintJob &) = delete;

    int pageCount() const { return m_pageCount; }
    int pagesPrinted() const { return m_pagesPrinted; }
    bool finished() const { return m_finished; }

    // Prints the next pages, at most `pageLimit`; after the last one the document is ended and
    // sent, and the job is finished.
    void printPages(int pageLimit);
    // Drops the printout: nothing of it is sent or kept. The job is finished.
    void cancel();

private:
    std::unique_ptr<const state::AppState> m_state;  // the copy the pages are laid out from
    Printer &m_printer;
    int m_pageCount = 0;
    TextPrintout m_printout;
    int m_pagesPrinted = 0;
    bool m_finished = false;
};

}  // namespace core::print
