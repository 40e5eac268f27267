#pragma once

#include "core/plot/surface.h"

#include <string>
#include <vector>

namespace core::plot {

// A surface that draws nothing and keeps everything it was asked to draw, for tests and for
// checking a layout without a window. Text is measured with a fixed cell per character:
// characterWidth × size and characterHeight × size user units, where size is the font size in
// points.
class RecordingSurface final : public Surface
{
public:
    struct Line
    {
        double x1, y1, x2, y2;
        Colour colour;
        double width;
    };
    struct Circle
    {
        double x, y, radius;
        Colour colour;
    };
    struct Text
    {
        double x, y;
        std::string text;
        std::string fontName;
        double fontSize;
        Colour colour;
    };
    struct Scale
    {
        double left, top, width, height;
    };

    TwipSize picture{9000.0, 6000.0};
    TwipSize window{9200.0, 7400.0};
    double characterWidth = 1.0;
    double characterHeight = 2.0;

    std::vector<Line> lines;
    std::vector<Circle> circles;
    std::vector<Text> texts;
    std::vector<Scale> scales;
    int clears = 0;

    // Forgets everything drawn (not the settings).
    void forget();

    void setScale(double left, double top, double width, double height) override;
    void clear() override;
    void setCurrentPosition(double x, double y) override;
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setFontName(const std::string &name) override { m_fontName = name; }
    void setFontSize(double points) override { m_fontSize = points; }
    std::string fontName() const override { return m_fontName; }
    double fontSize() const override { return m_fontSize; }
    double textWidth(const std::string &text) const override;
    double textHeight(const std::string &text) const override;
    void print(const std::string &text) override;
    void setTextColour(Colour colour) override { m_textColour = colour; }
    void setLineWidth(double width) override { m_lineWidth = width; }
    void line(double x1, double y1, double x2, double y2, Colour colour) override;
    void circle(double x, double y, double radius, Colour colour) override;
    TwipSize pictureSize() const override { return picture; }
    TwipSize windowSize() const override { return window; }
    void placePicture(double left, double top, double width, double height) override;
    std::string listedFontName(int position) const override;

private:
    double m_x = 0.0;
    double m_y = 0.0;
    std::string m_fontName;
    double m_fontSize = 9.0;
    double m_lineWidth = 1.0;
    Colour m_textColour = kBlack;
};

}  // namespace core::plot
