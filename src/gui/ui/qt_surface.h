#pragma once

// The graph's drawing surface over a QPainter: the plot window's picture (a QImage), PNG, SVG
// and PDF files, and printer pages all draw through this one class.

#include "core/plot/surface.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QFontMetricsF;
class QPainter;

namespace gui::ui {

class QtSurface final : public core::plot::Surface
{
public:
    // Where and how the graph lies on the painter's device. The painter must draw in device
    // dots (no transform of its own): the surface maps the user scale itself, x and y each by
    // their own factor, so fonts and pens are never stretched by an uneven scale.
    struct Layout
    {
        // The picture's rectangle on the device, in device dots (logical pixels of a picture
        // with a device pixel ratio); empty: the whole device.
        QRectF picture;
        // The device's resolution in dots per inch, which turns dots into twips and font
        // points into dots; 0: the device's own logical resolution.
        double dotsPerInch = 0.0;
        // Inner size of the window that holds the picture, in twips; empty: the picture's own
        // size (a page or a file).
        core::plot::TwipSize window;
        // Device dots drawn for one unit of setLineWidth; 0: one screen pixel (1/96 inch),
        // which is one dot on the screen and keeps files and PDF pages looking like the
        // screen. A printer passes its own value: the printing window's widths (8, 4, 2, 4 by
        // default) count the dots of an ordinary printer, so a 1200 dpi page that should look
        // like a 600 dpi printout passes 2.
        double dotsPerLineWidth = 0.0;
        QColor background = Qt::white;
        // Smooth (antialiased) lines and text; the geometry is the same either way.
        bool smooth = true;
        // The printer's fonts, for listedFontName (1-based).
        std::vector<std::string> listedFonts;
        // Told where the graph wants its picture inside the window (twips); the plot window
        // moves and sizes its picture box. The drawing in progress keeps its picture.
        std::function<void(double left, double top, double width, double height)> placePicture;
        // Runs pending window events when the graph allows it (the plot window, a printer).
        std::function<void()> processEvents;
        // Ends a printed document (a printer); files and the screen leave it empty.
        std::function<void()> endDocument;
    };

    // The painter must be active on its device for the surface's whole life.
    QtSurface(QPainter &painter, Layout layout);

    // The picture's rectangle on the device, in dots.
    QRectF pictureRect() const { return m_picture; }
    // Device position of a point in the user scale, and back.
    QPointF toDevice(double x, double y) const;
    QPointF toUser(QPointF device) const;

    void setScale(double left, double top, double width, double height) override;
    void clear() override;

    void setCurrentPosition(double x, double y) override;
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }

    void setFontName(const std::string &name) override;
    void setFontSize(double points) override;
    std::string fontName() const override { return m_fontName; }
    double fontSize() const override { return m_fontSize; }
    double textWidth(const std::string &text) const override;
    double textHeight(const std::string &text) const override;
    void print(const std::string &text) override;
    void setTextColour(core::plot::Colour colour) override;

    void setLineWidth(double width) override;
    void line(double x1, double y1, double x2, double y2, core::plot::Colour colour) override;
    void circle(double x, double y, double radius, core::plot::Colour colour) override;

    core::plot::TwipSize pictureSize() const override;
    core::plot::TwipSize windowSize() const override;
    void placePicture(double left, double top, double width, double height) override;
    std::string listedFontName(int position) const override;

    void processEvents() override;
    void endDocument() override;

private:
    // The font of the current name and size, its name resolved to the installed family so
    // that SVG and PDF files name a font the reader can find.
    QFont currentFont() const;
    QString installedFamily(const std::string &name) const;
    void printTurned(const QString &text, QPointF topLeft, const QFontMetricsF &metrics);
    double dotsPerUserX() const;
    double dotsPerUserY() const;

    QPainter &m_painter;
    Layout m_layout;
    QRectF m_picture;
    double m_dotsPerInch = 96.0;
    double m_dotsPerLineWidth = 1.0;

    double m_scaleLeft = 0.0;
    double m_scaleTop = 0.0;
    double m_scaleWidth = 1.0;
    double m_scaleHeight = 1.0;

    double m_x = 0.0;
    double m_y = 0.0;
    std::string m_fontName = "ＭＳ ゴシック";
    double m_fontSize = 9.0;
    double m_lineWidth = 1.0;
    QColor m_textColour = Qt::black;
    mutable std::map<std::string, QString> m_families;
};

}  // namespace gui::ui
