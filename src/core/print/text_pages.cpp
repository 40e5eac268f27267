#include "core/print/text_pages.h"

#include "core/data/number_text.h"
#include "core/print/data_value_text.h"
#include "core/print/paper.h"
#include "core/print/printer.h"

#include <algorithm>
#include <cmath>

namespace core::print {

namespace {

constexpr const char *kBlank = " ";
constexpr const char *kFormFeed = "\f";

double marginMillimetres(const state::AppState &state, std::size_t side)
{
    return data::textValue(state.printMargins[side]);
}

}  // namespace

PageLayout measurePage(const state::AppState &state, const Printer &printer)
{
    const double height = printer.textHeight("A");
    const double width = printer.textWidth("A");
    const PaperMillimetres paper = paperMillimetres(printer.paperSize(), printer.orientation());
    // printMargins is read 1-based: 1 top, 2 left, 3 bottom, 4 right.
    const double top = marginMillimetres(state, 1);
    const double left = marginMillimetres(state, 2);
    const double bottom = marginMillimetres(state, 3);
    const double right = marginMillimetres(state, 4);

    PageLayout layout;
    // A zero font measure returns the default layout, so nothing is divided by zero.
    if (height <= 0.0 || width <= 0.0)
        return layout;
    // Six millimetres more are kept free below the margins. A4 portrait with 10 mm margins and 4
    // mm lines gives (297 − 20 − 6) / 4 = 67.75.
    layout.linesPerPage = (paper.height - top - bottom - 5 - 1) / height;
    layout.charactersPerLine = (paper.width - left - right) / width;
    // Floored, so a 10 mm top margin with 4 mm lines gives 2 blank lines.
    layout.topBlankLines = static_cast<int>(std::floor(top / height));
    layout.indentCharacters = static_cast<int>(std::floor(left / width));
    return layout;
}

std::vector<std::string> inputDataLines(const state::DataTable &data)
{
    // Clamped to the rows of xText, so a negative count prints no rows.
    const int count = std::clamp(data.dataCount, 0, static_cast<int>(data.xText.size()));
    auto pair = [&data](int row) {
        const auto r = static_cast<std::size_t>(row);
        return dataValueText(data::textValue(data.xText[r])) +
               dataValueText(data::textValue(data.yText[r]));
    };
    const std::string lead(14, ' ');
    // The first column takes the extra row of an odd count: 5 rows give the lines (0, 3) and (1,
    // 4), then row 2 alone.
    const int half = count / 2;
    const int second = count % 2 == 0 ? half : half + 1;
    std::vector<std::string> lines;
    for (int row = 0; row < half; ++row)
        lines.push_back(lead + pair(row) + std::string(10, ' ') + pair(row + second));
    if (count % 2 != 0)
        lines.push_back(lead + pair(half));
    return lines;
}

TextPrintout::TextPrintout(const state::AppState &state, const Printer &measures)
    : m_state(state), m_layout(measurePage(state, measures)),
      m_indent(static_cast<std::size_t>(std::max(0, m_layout.indentCharacters)), ' ')
{
    const state::ResultListing &listing = state.listing;
    m_index = std::max(listing.summaryOnly == 1 ? listing.summaryStartLine : 1, 1);
    // The end is bounded both by reportLineTotal and by the last element of reportLines.
    m_last = std::min(listing.reportLineTotal, static_cast<int>(listing.reportLines.size()) - 1);
}

bool TextPrintout::nextPage(std::vector<std::string> &lines)
{
    // Emptied even when no page is left, so a false return leaves the vector empty.
    lines.clear();
    if (m_done)
        return false;
    // The helpers called below write through m_page into the caller's vector.
    m_page = &lines;
    ++m_pagesGiven;
    if (!m_started) {
        m_started = true;
        opening();
    } else if (m_headPending) {
        m_headPending = false;
        m_count = 0;
        pageHead();
    }

    // When the chosen block is printed, opening has already placed it, and only the closing page
    // below follows.
    if (m_state.printSource != state::kPrintChosenBlock) {
        // The listing runs on until a page is full or a form-feed line ends it.
        while (m_index <= m_last) {
            const std::string &line =
                m_state.listing.reportLines[static_cast<std::size_t>(m_index)];
            ++m_index;
            const bool formFeed = line == kFormFeed;
            // The header lines were printed with the page head.
            if (m_index - 1 > 2 && !formFeed)
                text(line);
            // A full page ends after its last line, while a form feed first pads the page with
            // blanks. Both then add a blank and the number, and defer the next head.
            if (m_count >= m_layout.linesPerPage || formFeed) {
                if (formFeed)
                    fillPage();
                blank();
                pageNumber();
                m_headPending = true;
                return true;
            }
        }
    }

    // The listing has run out or was skipped, so the last page is filled and numbered, and the
    // next call returns false.
    fillPage();
    pageNumber();
    m_done = true;
    return true;
}

// The first page's head, the input data table and, for the chosen equation, its block.
void TextPrintout::opening()
{
    pageHead();
    text("INPUT DATA");
    blank();
    for (const std::string &line : inputDataLines(m_state.data))
        text(line);
    blank();
    if (m_state.printSource != state::kPrintChosenBlock)
        return;
    const auto &block = m_state.listing.selectedBlockLines;
    const int count =
        std::min(m_state.listing.selectedBlockLineCount, static_cast<int>(block.size()));
    for (int i = 0; i < count; ++i)
        text(block[static_cast<std::size_t>(i)]);
    text("    Gr   =" + chosenGrade(m_state));
}

// The top margin and the two header lines of the report, as every page begins.
void TextPrintout::pageHead()
{
    for (int i = 0; i < m_layout.topBlankLines; ++i)
        blank();
    text(reportLine(1));
    text(reportLine(2));
    blank();
}

void TextPrintout::blank()
{
    m_page->push_back(kBlank);
    ++m_count;
}

void TextPrintout::text(const std::string &line)
{
    m_page->push_back(m_indent + line);
    ++m_count;
}

// Blank lines for every count from the current one up to the page's length.
void TextPrintout::fillPage()
{
    // Inclusive of the rounded length, so a page counted at 60 of 60 still gets one blank.
    const int last = static_cast<int>(std::nearbyint(m_layout.linesPerPage));
    for (int count = m_count; count <= last; ++count)
        blank();
}

void TextPrintout::pageNumber()
{
    ++m_pageNumber;
    // With 80 characters per line, 40 spaces come before "-  3 -", after the indent that text
    // adds.
    const int centre = static_cast<int>(m_layout.charactersPerLine / 2);
    text(std::string(static_cast<std::size_t>(std::max(0, centre)), ' ') + "-  " +
         std::to_string(m_pageNumber) + " -");
}

std::string TextPrintout::reportLine(int index) const
{
    const auto &lines = m_state.listing.reportLines;
    // A header line past the end of the listing prints as one blank.
    return index < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(index)]
                                                  : std::string(kBlank);
}

int countTextPages(const state::AppState &state, const Printer &measures)
{
    TextPrintout printout(state, measures);
    std::vector<std::string> lines;
    // Pages are built into one vector and dropped; only the count is kept.
    while (printout.nextPage(lines)) {
    }
    return printout.pagesGiven();
}

int printNextPages(TextPrintout &printout, Printer &printer, int pageLimit)
{
    std::vector<std::string> lines;
    int printed = 0;
    while (printed < pageLimit && printout.nextPage(lines)) {
        // Every page after the printout's first starts with newPage, even across separate calls on
        // the same printout.
        if (printout.pagesGiven() > 1)
            printer.newPage();
        for (const std::string &line : lines)
            printer.printLine(line);
        ++printed;
    }
    return printed;
}

void printTextPages(const state::AppState &state, Printer &printer)
{
    TextPrintout printout(state, printer);
    // Goes one page per call until nextPage reports the printout done.
    while (printNextPages(printout, printer, 1) == 1) {
    }
    printer.endDocument();
}

std::vector<std::string> chosenBlock(const state::ResultListing &listing, int equationNo)
{
    const std::string number = std::to_string(equationNo);
    const std::string narrow = ">> " + number;
    const std::string wide = ">>  " + number;
    const int last =
        std::min(listing.reportLineTotal, static_cast<int>(listing.reportLines.size()) - 1);
    std::vector<std::string> block;
    // The block starts at the first line that holds either marker and ends at the first line
    // holding Dev2=, which is included. Without one, it runs to the last listed line.
    for (int index = 1; index <= last; ++index) {
        const std::string &line = listing.reportLines[static_cast<std::size_t>(index)];
        if (block.empty() && line.find(narrow) == std::string::npos &&
            line.find(wide) == std::string::npos)
            continue;
        block.push_back(line);
        if (line.find("Dev2=") != std::string::npos)
            break;
    }
    return block;
}

std::string chosenGrade(const state::AppState &state)
{
    const state::FitResult &fits = state.fits;
    const auto &grades = fits.fitGradeText;
    // With xyzMode 1 the grade is indexed by the equation number itself. Otherwise, fit slots 1 to
    // fitCount are searched for the slot holding that equation.
    if (state.data.xyzMode == 1) {
        const auto index = static_cast<std::size_t>(state.selectedEquationNo);
        return state.selectedEquationNo >= 0 && index < grades.size() ? grades[index] : "";
    }
    for (int slot = 1; slot <= fits.fitCount; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        if (index < fits.fitEquationNo.size() &&
            fits.fitEquationNo[index] == state.selectedEquationNo)
            return index < grades.size() ? grades[index] : "";
    }
    // No match, or an index outside the lists, gives an empty grade.
    return "";
}

}  // namespace core::print
