/*
 * Encodes and decodes the helper's reply: a fixed opening line followed by little-endian fields.
 * These are six doubles (the size in inches, then the page's x, y, width and height), the error as
 * a 32-bit length and UTF-8 bytes, and the SVG as a 64-bit length and bytes. Then come a 32-bit
 * polyline count, each polyline's points and finally the markers' points. Decoding goes through
 * ReplyReader, which refuses any step past the end, and rejects counts the remaining bytes cannot
 * hold, non-finite numbers, trailing bytes, and replies with both or neither of an error and a
 * picture.
 */
#include "gui/ui/metafile_reply.h"

#include <QtEndian>

#include <array>
#include <bit>
#include <cmath>

namespace gui::ui {

namespace {

constexpr char kOpening[] = "ZALEN-PICTURE 2\n";
// The opening's length without the terminating NUL that sizeof counts.
constexpr qsizetype kOpeningBytes = sizeof(kOpening) - 1;
constexpr qsizetype kNumberCount = 6;

void appendU32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendU64(QByteArray &out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

// Reads forward through a reply, refusing to step past its end.
class ReplyReader
{
public:
    explicit ReplyReader(const QByteArray &bytes) : m_bytes(bytes) {}

    bool take(qint64 count, QByteArrayView &out)
    {
        // Written as a subtraction from what is left, so a large count cannot overflow m_at +
        // count.
        if (count < 0 || count > m_bytes.size() - m_at)
            return false;
        out = QByteArrayView(m_bytes).sliced(m_at, qsizetype(count));
        m_at += qsizetype(count);
        return true;
    }
    bool takeU32(quint32 &value)
    {
        QByteArrayView bytes;
        if (!take(4, bytes))
            return false;
        value = qFromLittleEndian<quint32>(bytes.data());
        return true;
    }
    bool takeU64(quint64 &value)
    {
        QByteArrayView bytes;
        if (!take(8, bytes))
            return false;
        value = qFromLittleEndian<quint64>(bytes.data());
        return true;
    }
    bool atEnd() const { return m_at == m_bytes.size(); }
    qint64 left() const { return m_bytes.size() - m_at; }

private:
    // Only a reference is kept: the QByteArray must outlive the reader and every view it hands
    // out.
    const QByteArray &m_bytes;
    qsizetype m_at = 0;
};

void appendPoints(QByteArray &out, const std::vector<core::digitiser::PicturePoint> &points)
{
    // Each point list is a 32-bit count followed by 16 bytes per point (x and y as double bit
    // patterns), so three points take 4 + 48 = 52 bytes.
    appendU32(out, quint32(points.size()));
    for (const core::digitiser::PicturePoint &p : points) {
        appendU64(out, std::bit_cast<quint64>(p.x));
        appendU64(out, std::bit_cast<quint64>(p.y));
    }
}

// A count of points is believed only as far as the bytes left can hold them.
bool takePoints(ReplyReader &reader, std::vector<core::digitiser::PicturePoint> &points)
{
    quint32 count = 0;
    if (!reader.takeU32(count) || qint64(count) * 16 > reader.left())
        return false;
    points.resize(count);
    for (core::digitiser::PicturePoint &p : points) {
        quint64 x = 0, y = 0;
        if (!reader.takeU64(x) || !reader.takeU64(y))
            return false;
        p = {std::bit_cast<double>(x), std::bit_cast<double>(y)};
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    }
    return true;
}

}  // namespace

QByteArray encodeMetafileReply(const MetafileSvg &converted)
{
    QByteArray out(kOpening, kOpeningBytes);
    const std::array<double, kNumberCount> numbers = {
        converted.inches.width(), converted.inches.height(), converted.page.x(),
        converted.page.y(),       converted.page.width(),    converted.page.height()};
    // Doubles travel as their bit patterns, so they come back exactly.
    for (const double number : numbers)
        appendU64(out, std::bit_cast<quint64>(number));
    const QByteArray error = converted.error.toUtf8();
    appendU32(out, quint32(error.size()));
    out += error;
    appendU64(out, quint64(converted.svg.size()));
    out += converted.svg;
    appendU32(out, quint32(converted.geometry.polylines.size()));
    for (const auto &polyline : converted.geometry.polylines)
        appendPoints(out, polyline);
    appendPoints(out, converted.geometry.markers);
    return out;
}

std::optional<MetafileSvg> decodeMetafileReply(const QByteArray &reply)
{
    ReplyReader reader(reply);
    QByteArrayView opening;
    if (!reader.take(kOpeningBytes, opening) || opening != QByteArrayView(kOpening, kOpeningBytes))
        return std::nullopt;
    std::array<double, kNumberCount> numbers{};
    for (double &number : numbers) {
        quint64 bits = 0;
        if (!reader.takeU64(bits))
            return std::nullopt;
        number = std::bit_cast<double>(bits);
        if (!std::isfinite(number))
            return std::nullopt;
    }
    quint32 errorBytes = 0;
    QByteArrayView error;
    quint64 svgBytes = 0;
    QByteArrayView svg;
    // svgBytes is compared with the reply's size first, so the cast to qint64 below stays in
    // range.
    if (!reader.takeU32(errorBytes) || !reader.take(errorBytes, error) ||
        !reader.takeU64(svgBytes) || svgBytes > quint64(reply.size()) ||
        !reader.take(qint64(svgBytes), svg))
        return std::nullopt;
    core::digitiser::DrawingGeometry geometry;
    quint32 polylines = 0;
    // Every polyline takes four bytes at least.
    if (!reader.takeU32(polylines) || qint64(polylines) * 4 > reader.left())
        return std::nullopt;
    // Sized only after that bound, so at most one entry is allocated per four bytes left.
    geometry.polylines.resize(polylines);
    for (auto &polyline : geometry.polylines) {
        if (!takePoints(reader, polyline))
            return std::nullopt;
    }
    // The markers come last, and any byte after them makes the reply invalid.
    if (!takePoints(reader, geometry.markers) || !reader.atEnd())
        return std::nullopt;
    MetafileSvg converted;
    converted.inches = QSizeF(numbers[0], numbers[1]);
    converted.page = QRectF(numbers[2], numbers[3], numbers[4], numbers[5]);
    converted.error = QString::fromUtf8(error);
    // Copies out of the reply, since the views point into the caller's buffer.
    converted.svg = svg.toByteArray();
    converted.geometry = std::move(geometry);
    if (converted.error.isEmpty() == converted.svg.isEmpty())
        return std::nullopt;  // exactly one of a picture and a reason
    return converted;
}

}  // namespace gui::ui
