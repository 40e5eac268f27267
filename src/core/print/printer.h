#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core::print {

// Orientation codes, as the printer reports and takes them.
inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;

// A window's picture for a hard copy: rows of 0xAARRGGBB pixels, top row first.
struct WindowImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The printer as the printing window and the text pages use it. Everything is measured in
// millimetres from the top left corner of the page's printable area; text lines follow each other
// down the page from its top. The settings (font, paper, orientation) stay until changed and
// hold for every printout; a printout is what is drawn until endDocument.
class Printer
{
public:
    virtual ~Printer() = default;

    // The font names the printer offers, in its order.
    virtual std::vector<std::string> fonts() const = 0;
    virtual void setFontName(const std::string &name) = 0;
    virtual std::string fontName() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;

    // Paper by its code (8 A3, 9 A4, 11 A5, 12 B4, 13 B5); false when the printer refuses it,
    // which leaves the paper as it was.
    virtual bool setPaperSize(int code) = 0;
    virtual int paperSize() const = 0;
    // kPortrait or kLandscape; false when refused.
    virtual bool setOrientation(int orientation) = 0;
    virtual int orientation() const = 0;

    // Measured in the current font.
    virtual double textWidth(const std::string &text) const = 0;
    virtual double textHeight(const std::string &text) const = 0;

    // Writes the text on the next line of the page and moves down one line (textHeight). A line
    // that would pass the foot of the printable area goes to the top of a new page.
    virtual void printLine(const std::string &text) = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void circle(double x, double y, double radius) = 0;
    // Ends the page; the next output goes to the top of a fresh one.
    virtual void newPage() = 0;
    // Ends the printout and sends it.
    virtual void endDocument() = 0;
    // Drops the printout begun: nothing of it is sent or kept, and the next output begins a new
    // one.
    virtual void abortDocument() = 0;
    // The picture, as large as the printable area allows with its shape kept, as one printout.
    virtual void printWindowImage(const WindowImage &image) = 0;
};

}  // namespace core::print
