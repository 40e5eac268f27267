#pragma once

// The text printouts of the printing window: the summary or the whole listing (printSource 0),
// or the chosen equation's block with its grade (printSource 1). Every printout opens with the
// report's two header lines and the input data table; the listing then runs over pages of a
// fixed number of lines, each closed by a centred page number, and the form-feed line of the
// listing fills its page and starts the next one.

#include "core/state/app_state.h"

#include <string>
#include <vector>

namespace core::print {

class Printer;

// The page in lines and characters of the current font, from the paper, the orientation and
// the margins (millimetres, as typed in the printing window).
struct PageLayout
{
    double linesPerPage = 0.0;       // not made whole: a page ends when its count reaches it
    double charactersPerLine = 0.0;  // centres the page number
    int topBlankLines = 0;           // the top margin, in blank lines
    int indentCharacters = 0;        // the left margin, in blanks before every text line
};
PageLayout measurePage(const state::AppState &state, const Printer &printer);

// The lines of the two-column input data table: rows (r, r + m) side by side, the middle row
// alone on the last line when the count is odd.
std::vector<std::string> inputDataLines(const state::DataTable &data);

// The printout that printSource and summaryOnly name, laid out one page at a time without
// printing anything: so a long printout can be counted before it is printed, and printed a few
// pages at a time. The page is measured once, with the printer's font, paper and orientation as
// they are when the printout is made; the state is read as the pages are laid out and must stay
// as it is until the last page.
class TextPrintout
{
public:
    TextPrintout(const state::AppState &state, const Printer &measures);
    TextPrintout(const TextPrintout &) = delete;
    TextPrintout &operator=(const TextPrintout &) = delete;

    const PageLayout &layout() const { return m_layout; }

    // Replaces `lines` with the lines of the next page, top to bottom; false when every page
    // has been given.
    bool nextPage(std::vector<std::string> &lines);
    // Pages given so far.
    int pagesGiven() const { return m_pagesGiven; }

private:
    void opening();
    void pageHead();
    void blank();
    void text(const std::string &line);
    void fillPage();
    void pageNumber();
    std::string reportLine(int index) const;

    const state::AppState &m_state;
    PageLayout m_layout;
    std::string m_indent;
    std::vector<std::string> *m_page = nullptr;  // the page being laid out
    bool m_started = false;
    bool m_headPending = false;  // the page starts with the head of a page after a break
    bool m_done = false;
    int m_index = 0;  // the next listing line to take
    int m_last = 0;   // the last listing line to take
    int m_count = 0;  // lines on the current page, top margin included
    int m_pageNumber = 0;
    int m_pagesGiven = 0;
};

// The number of pages of the printout, laid out and not printed.
int countTextPages(const state::AppState &state, const Printer &measures);

// Prints the next pages of `printout`, at most `pageLimit`, each but the printout's first on a
// new page; returns how many it printed (fewer than the limit once the printout is done). The
// document is left open.
int printNextPages(TextPrintout &printout, Printer &printer, int pageLimit);

// Prints the printout that printSource and summaryOnly name and ends the document. The printer's
// font is already the chosen one.
void printTextPages(const state::AppState &state, Printer &printer);

// The block of equation `equationNo` in the listing: from the first line that holds ">> " or
// ">>  " followed by the number, up to and including the next line holding "Dev2=". Empty when
// no line names it.
std::vector<std::string> chosenBlock(const state::ResultListing &listing, int equationNo);

// The grade of the chosen equation: by slot for X-Y data (the first slot of that equation), by
// equation number for X-Y-Z data. Empty when there is none.
std::string chosenGrade(const state::AppState &state);

}  // namespace core::print
