#include "gui/ui/qt_surface.h"

#include "gui/ui/fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace gui::ui {

namespace {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kScreenPixelsPerInch = 96.0;
inline constexpr const char *kFallbackFont = "ＭＳ ゴシック";

QColor toQColor(core::plot::Colour colour)
{
    return {colour.red, colour.green, colour.blue};
}

QString toQString(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isVerticalFace(const std::string &name)
{
    return !name.empty() && name.front() == '@';
}

// The characters of a text as the reader sees them (a surrogate pair or a combining mark stays
// with its character).
QStringList characters(const QString &text)
{
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        result.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return result;
}

}  // namespace

QtSurface::QtSurface(QPainter &painter, Layout layout)
    : m_painter(painter), m_layout(std::move(layout))
{
    installFontSubstitutions();
    const QPaintDevice *device = m_painter.device();
    m_picture = m_layout.picture;
    // A high-density picture is painted in its logical pixels; the painter scales them itself.
    if (m_picture.isEmpty() && device != nullptr) {
        const double ratio = device->devicePixelRatioF() > 0.0 ? device->devicePixelRatioF() : 1.0;
        m_picture = QRectF(0, 0, device->width() / ratio, device->height() / ratio);
    }
    m_dotsPerInch = m_layout.dotsPerInch > 0.0                       ? m_layout.dotsPerInch
                    : device != nullptr && device->logicalDpiY() > 0 ? device->logicalDpiY()
                                                                     : kScreenPixelsPerInch;
    m_dotsPerLineWidth = m_layout.dotsPerLineWidth > 0.0 ? m_layout.dotsPerLineWidth
                                                         : m_dotsPerInch / kScreenPixelsPerInch;
    // Until a scale is set, positions are twips from the picture's top left, as in a window.
    const core::plot::TwipSize twips = pictureSize();
    m_scaleWidth = twips.width > 0.0 ? twips.width : 1.0;
    m_scaleHeight = twips.height > 0.0 ? twips.height : 1.0;
    m_painter.setRenderHint(QPainter::Antialiasing, m_layout.smooth);
    m_painter.setRenderHint(QPainter::TextAntialiasing, m_layout.smooth);
}

// The user rectangle spans the centres of the picture's outermost dots, so a line along an
// edge of the scale is drawn whole inside the picture.
double QtSurface::dotsPerUserX() const
{
    return std::max(1.0, m_picture.width() - 1.0) / m_scaleWidth;
}

double QtSurface::dotsPerUserY() const
{
    return std::max(1.0, m_picture.height() - 1.0) / m_scaleHeight;
}

QPointF QtSurface::toDevice(double x, double y) const
{
    return {m_picture.left() + 0.5 + (x - m_scaleLeft) * dotsPerUserX(),
            m_picture.top() + 0.5 + (y - m_scaleTop) * dotsPerUserY()};
}

QPointF QtSurface::toUser(QPointF device) const
{
    return {m_scaleLeft + (device.x() - m_picture.left() - 0.5) / dotsPerUserX(),
            m_scaleTop + (device.y() - m_picture.top() - 0.5) / dotsPerUserY()};
}

void QtSurface::setScale(double left, double top, double width, double height)
{
    if (width == 0.0 || height == 0.0)
        return;
    m_scaleLeft = left;
    m_scaleTop = top;
    m_scaleWidth = width;
    m_scaleHeight = height;
}

void QtSurface::clear()
{
    m_painter.fillRect(m_picture, m_layout.background);
    m_x = 0.0;
    m_y = 0.0;
}

void QtSurface::setCurrentPosition(double x, double y)
{
    m_x = x;
    m_y = y;
}

void QtSurface::setFontName(const std::string &name)
{
    m_fontName = name;
}

void QtSurface::setFontSize(double points)
{
    if (points > 0.0)
        m_fontSize = points;
}

QString QtSurface::installedFamily(const std::string &name) const
{
    const auto known = m_families.find(name);
    if (known != m_families.end())
        return known->second;
    QString family = QFontInfo(QFont(toQString(name))).family();
    m_families.emplace(name, family);
    return family;
}

QFont QtSurface::currentFont() const
{
    QFont font(installedFamily(m_fontName));
    // Points are turned into dots by the device's own resolution when the painter draws;
    // a resolution given in the layout scales the size to match it.
    const QPaintDevice *device = m_painter.device();
    const double deviceDpi = device != nullptr && device->logicalDpiY() > 0 ? device->logicalDpiY()
                                                                            : kScreenPixelsPerInch;
    font.setPointSizeF(m_fontSize * m_dotsPerInch / deviceDpi);
    return font;
}

double QtSurface::textWidth(const std::string &text) const
{
    const QFontMetricsF metrics(currentFont(), m_painter.device());
    return metrics.horizontalAdvance(toQString(text)) / dotsPerUserX();
}

double QtSurface::textHeight(const std::string &) const
{
    const QFontMetricsF metrics(currentFont(), m_painter.device());
    return metrics.height() / dotsPerUserY();
}

void QtSurface::print(const std::string &text)
{
    const QFont font = currentFont();
    const QFontMetricsF metrics(font, m_painter.device());
    const QString shown = toQString(text);
    const QPointF topLeft = toDevice(m_x, m_y);
    m_painter.setFont(font);
    m_painter.setPen(m_textColour);
    if (isVerticalFace(m_fontName)) {
        printTurned(shown, topLeft, metrics);
    } else {
        m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), shown);
    }
    m_x += metrics.horizontalAdvance(shown) / dotsPerUserX();
}

// A vertical face ("@" before the name) is meant for text that runs downward, so on a
// horizontal line each glyph lies a quarter turn to the left in its own cell. The Y caption is
// written that way a character at a time from the bottom up, and reads upward like a caption
// turned along the axis.
void QtSurface::printTurned(const QString &text, QPointF topLeft, const QFontMetricsF &metrics)
{
    double left = topLeft.x();
    const double height = metrics.height();
    for (const QString &character : characters(text)) {
        const double width = metrics.horizontalAdvance(character);
        m_painter.save();
        m_painter.translate(left + width / 2, topLeft.y() + height / 2);
        m_painter.rotate(-90.0);
        m_painter.drawText(QPointF(-width / 2, -height / 2 + metrics.ascent()), character);
        m_painter.restore();
        left += width;
    }
}

void QtSurface::setTextColour(core::plot::Colour colour)
{
    m_textColour = toQColor(colour);
}

void QtSurface::setLineWidth(double width)
{
    if (width > 0.0)
        m_lineWidth = width;
}

void QtSurface::line(double x1, double y1, double x2, double y2, core::plot::Colour colour)
{
    // Round ends, so that a line reaches its end point and joined lines meet without a notch.
    QPen pen(toQColor(colour), m_lineWidth * m_dotsPerLineWidth, Qt::SolidLine, Qt::RoundCap);
    m_painter.setPen(pen);
    m_painter.drawLine(toDevice(x1, y1), toDevice(x2, y2));
    m_x = x2;
    m_y = y2;
}

// The radius is measured along X, and the circle stays round on the device however unevenly
// the user scale stretches the two directions.
void QtSurface::circle(double x, double y, double radius, core::plot::Colour colour)
{
    const double dots = radius * dotsPerUserX();
    m_painter.setPen(QPen(toQColor(colour), m_lineWidth * m_dotsPerLineWidth));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(toDevice(x, y), dots, dots);
}

core::plot::TwipSize QtSurface::pictureSize() const
{
    return {m_picture.width() * kTwipsPerInch / m_dotsPerInch,
            m_picture.height() * kTwipsPerInch / m_dotsPerInch};
}

core::plot::TwipSize QtSurface::windowSize() const
{
    if (m_layout.window.width > 0.0 && m_layout.window.height > 0.0)
        return m_layout.window;
    return pictureSize();
}

void QtSurface::placePicture(double left, double top, double width, double height)
{
    if (m_layout.placePicture)
        m_layout.placePicture(left, top, width, height);
}

std::string QtSurface::listedFontName(int position) const
{
    const auto &fonts = m_layout.listedFonts;
    if (position >= 1 && static_cast<std::size_t>(position) <= fonts.size())
        return fonts[static_cast<std::size_t>(position) - 1];
    return kFallbackFont;
}

void QtSurface::processEvents()
{
    if (m_layout.processEvents)
        m_layout.processEvents();
}

void QtSurface::endDocument()
{
    if (m_layout.endDocument)
        m_layout.endDocument();
}

}  // namespace gui::ui
