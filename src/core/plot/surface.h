#pragma once

#include <cstdint>
#include <string>

namespace core::plot {

struct Colour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour &, const Colour &) = default;
};

inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kGrey{80, 80, 80};
inline constexpr Colour kBlack{0, 0, 0};

// A size in twips (1/1440 inch), as windows measure themselves.
struct TwipSize
{
    double width = 0.0;
    double height = 0.0;
};

// The picture the graph is drawn on: the plot window's picture box, a printer page, or a PDF,
// PNG or SVG file. Coordinates are in the user scale set by setScale (x to the right, y
// downward); text is placed by its top-left corner at the current position. Sizes of fonts are
// in points, line widths in the surface's own unit (one pixel on the screen). Whether the graph
// is drawn for a printer is the state's drawToPrinter, not the surface's business.
class Surface
{
public:
    virtual ~Surface() = default;

    // Maps the user rectangle (left, top, width, height) onto the whole picture.
    virtual void setScale(double left, double top, double width, double height) = 0;
    virtual void clear() = 0;

    virtual void setCurrentPosition(double x, double y) = 0;
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;

    virtual void setFontName(const std::string &name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual std::string fontName() const = 0;
    virtual double fontSize() const = 0;
    // Measured in the current font, in user units.
    virtual double textWidth(const std::string &text) const = 0;
    virtual double textHeight(const std::string &text) const = 0;
    // Writes text at the current position in the current text colour; the current position
    // moves to the end of the text.
    virtual void print(const std::string &text) = 0;
    virtual void setTextColour(Colour colour) = 0;

    virtual void setLineWidth(double width) = 0;
    // A line from (x1, y1) to (x2, y2); the current position moves to its end.
    virtual void line(double x1, double y1, double x2, double y2, Colour colour) = 0;
    virtual void circle(double x, double y, double radius, Colour colour) = 0;

    // The picture's size before the graph lays itself out, and the inner size of the window
    // that holds it (a printer page reports its printable size for both).
    virtual TwipSize pictureSize() const = 0;
    virtual TwipSize windowSize() const = 0;
    // Places the picture inside its window (screen only; a page ignores it).
    virtual void placePicture(double left, double top, double width, double height) = 0;

    // The name of a font by its 1-based position in the printer's font list; the title of a
    // printed graph uses the font chosen in the printing window.
    virtual std::string listedFontName(int position) const = 0;

    // Lets pending window events run (the printer does between font changes of a title).
    virtual void processEvents() {}
    // Ends the page and sends it (a printer; other surfaces keep what they show).
    virtual void endDocument() {}
};

}  // namespace core::plot
