/*
 * Keeps every line, circle, text and scale it is asked to draw in public vectors, so a test can
 * read the drawing back afterwards. It also tracks a current position: print and line move it
 * forward, and clear puts it back at the origin. Text size comes from a fixed cell per counted
 * character.
 */
#include "core/plot/recording_surface.h"

#include "core/plot/characters.h"

namespace core::plot {

// Leaves the picture and window sizes, the measuring cell, the current position, the font and the
// line width as they are.
void RecordingSurface::forget()
{
    lines.clear();
    circles.clear();
    texts.clear();
    scales.clear();
    clears = 0;
}

void RecordingSurface::setScale(double left, double top, double width, double height)
{
    scales.push_back({left, top, width, height});
}

void RecordingSurface::clear()
{
    // Only counts the clear and does not empty the vectors, so everything drawn since the last
    // forget stays readable.
    ++clears;
    m_x = 0.0;
    m_y = 0.0;
}

void RecordingSurface::setCurrentPosition(double x, double y)
{
    m_x = x;
    m_y = y;
}

double RecordingSurface::textWidth(const std::string &text) const
{
    // With characterWidth 1 and a 9-point font, a text of 4 counted characters measures 36 user
    // units.
    return characterCount(text) * characterWidth * m_fontSize;
}

double RecordingSurface::textHeight(const std::string &) const
{
    return characterHeight * m_fontSize;
}

void RecordingSurface::print(const std::string &text)
{
    // Each text keeps the font and colour current when printed, and the position moves right by
    // the measured width, so successive prints sit side by side.
    texts.push_back({m_x, m_y, text, m_fontName, m_fontSize, m_textColour});
    m_x += textWidth(text);
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, Colour colour)
{
    lines.push_back({x1, y1, x2, y2, colour, m_lineWidth});
    m_x = x2;
    m_y = y2;
}

void RecordingSurface::circle(double x, double y, double radius, Colour colour)
{
    circles.push_back({x, y, radius, colour});
}

void RecordingSurface::placePicture(double, double, double width, double height)
{
    // Only the size is kept, so the next pictureSize reports the placed size.
    picture = {width, height};
}

std::string RecordingSurface::listedFontName(int position) const
{
    return "Font" + std::to_string(position);
}

}  // namespace core::plot
