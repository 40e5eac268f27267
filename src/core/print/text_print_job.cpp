#include "core/print/text_print_job.h"

#include "core/print/printer.h"

namespace core::print {

TextPrintJob::TextPrintJob(const state::AppState &state, Printer &printer)
    : m_state(std::make_unique<const state::AppState>(state)), m_printer(printer),
      m_pageCount(countTextPages(*m_state, printer)), m_printout(*m_state, printer)
{}

TextPrintJob::~TextPrintJob()
{
    if (!m_finished)
        m_printer.abortDocument();
}

void TextPrintJob::printPages(int pageLimit)
{
    if (m_finished || pageLimit <= 0)
        return;
    const int printed = printNextPages(m_printout, m_printer, pageLimit);
    m_pagesPrinted += printed;
    // The count and the pages come from the same layout of the same copy, so the last page is
    // known as it is printed.
    if (printed < pageLimit || m_pagesPrinted >= m_pageCount) {
        m_printer.endDocument();
        m_finished = true;
    }
}

void TextPrintJob::cancel()
{
    if (m_finished)
        return;
    m_printer.abortDocument();
    m_finished = true;
}

}  // namespace core::print
