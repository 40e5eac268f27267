/*
 * Keeps the printed lines page by page, with the last entry of pages being the page now written.
 * newPage and endDocument open a fresh page only when the current one holds lines. abortDocument
 * cuts the pages back to where the current printout began.
 */
#include "core/print/recording_printer.h"

#include <algorithm>

namespace core::print {

bool RecordingPrinter::setPaperSize(int code)
{
    // Only codes listed in refusedPapers are refused; any other number is taken, a known paper or
    // not.
    if (std::find(refusedPapers.begin(), refusedPapers.end(), code) != refusedPapers.end())
        return false;
    m_paper = code;
    return true;
}

bool RecordingPrinter::setOrientation(int orientation)
{
    // Any other value is refused and the orientation kept.
    if (orientation != kPortrait && orientation != kLandscape)
        return false;
    m_orientation = orientation;
    return true;
}

double RecordingPrinter::textWidth(const std::string &text) const
{
    // One cell per character (a UTF-8 lead byte or an ASCII byte).
    const auto cells = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<double>(cells) * characterWidth * m_fontSize;
}

double RecordingPrinter::textHeight(const std::string &) const
{
    return lineHeight * m_fontSize;
}

void RecordingPrinter::newPage()
{
    if (!pages.back().empty())
        pages.emplace_back();
}

void RecordingPrinter::endDocument()
{
    ++documentsEnded;
    // An empty last page becomes the next printout's first, so ending twice adds no page.
    if (!pages.back().empty())
        pages.emplace_back();
    // Marks the fresh last page as the start of the next printout, for abortDocument.
    m_documentStart = pages.size() - 1;
}

void RecordingPrinter::abortDocument()
{
    ++documentsAborted;
    // Drops every page from the printout's first page on, then reopens one empty page; printouts
    // ended earlier stay.
    pages.resize(m_documentStart);
    pages.emplace_back();
}

}  // namespace core::print
