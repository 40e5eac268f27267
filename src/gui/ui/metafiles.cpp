#include "gui/ui/metafiles.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cstring>
#include <vector>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

namespace gui::ui {

namespace {

// libwmf sizes the drawing in pixels at a resolution it is given.
constexpr double kDpi = 96.0;

std::uint32_t readU32(const QByteArray &data, qsizetype at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

std::int32_t readI32(const QByteArray &data, qsizetype at)
{
    return static_cast<std::int32_t>(readU32(data, at));
}

std::uint16_t readU16(const QByteArray &data, qsizetype at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(data[at]) |
                                      (static_cast<unsigned char>(data[at + 1]) << 8));
}

QString refused()
{
    return QStringLiteral("メタファイルとして読めません。");
}

// libwmf writes the text of the drawing in the bytes the file holds, which for Japanese files is
// Shift_JIS; the SVG reader wants UTF-8.
QByteArray asUtf8(const QByteArray &svg)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(svg);
    if (!utf8.hasError())
        return svg;
    QStringDecoder shiftJis("Shift_JIS");
    if (shiftJis.isValid()) {
        const QString decoded = shiftJis(svg);
        if (!shiftJis.hasError())
            return decoded.toUtf8();
    }
    return text.toUtf8();  // undecodable bytes become replacement characters
}

// Two faults of libwmf's SVG output: a polyline gets no fill, so SVG fills it black, where a
// metafile never fills one; and filled shapes come out half transparent, where a metafile has no
// transparency at all.
QByteArray repairWmfSvg(QByteArray svg)
{
    svg.replace("<polyline ", "<polyline fill=\"none\" ");
    static const QRegularExpression opacity(QStringLiteral("fill-opacity:[0-9.]+"));
    return QString::fromUtf8(svg).replace(opacity, QStringLiteral("fill-opacity:1")).toUtf8();
}

// libemf2svg closes every path at its end ("Z" before the closing quote), so an open line drawn
// as a path becomes a closed outline. A figure the metafile closes itself carries its own "Z"
// before that one, so dropping the last one restores both.
QByteArray repairEmfSvg(const QByteArray &svg)
{
    static const QRegularExpression closedAtEnd(QStringLiteral("(\\sd=\"[^\"]*)Z \""));
    return QString::fromUtf8(svg).replace(closedAtEnd, QStringLiteral("\\1\"")).toUtf8();
}

MetafileSvg wmfToSvg(const QByteArray &data)
{
    wmfAPI *api = nullptr;
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return {{}, {}, QStringLiteral("メタファイルを読む準備ができません。"), {}, {}};
    }
    // libwmf reads from a buffer it may not change; give it its own copy.
    std::vector<unsigned char> bytes(data.begin(), data.end());
    MetafileSvg result;
    wmfD_Rect box{};
    if (wmf_mem_open(api, bytes.data(), long(bytes.size())) != wmf_E_None) {
        wmf_api_destroy(api);
        return {{}, {}, refused(), {}, {}};
    }
    // The size is asked for in hundredths of a pixel: whole pixels would be cut short.
    unsigned int fineWidth = 0;
    unsigned int fineHeight = 0;
    if (wmf_scan(api, 0, &box) != wmf_E_None ||
        wmf_display_size(api, &fineWidth, &fineHeight, 100 * kDpi, 100 * kDpi) != wmf_E_None ||
        fineWidth == 0 || fineHeight == 0) {
        result.error = refused();
    } else {
        wmf_svg_t *device = WMF_SVG_GetData(api);
        device->out = wmf_stream_create(api, nullptr);  // to memory
        device->Description = const_cast<char *>("zalen");
        device->bbox = box;
        device->width = (fineWidth + 50) / 100;
        device->height = (fineHeight + 50) / 100;
        const bool played = wmf_play(api, 0, &box) == wmf_E_None;
        char *text = nullptr;
        unsigned long length = 0;
        wmf_stream_destroy(api, device->out, &text, &length);
        if (played && text && length > 0) {
            result.svg = repairWmfSvg(asUtf8(QByteArray(text, qsizetype(length))));
            result.inches = QSizeF(fineWidth / (100 * kDpi), fineHeight / (100 * kDpi));
        } else {
            result.error = refused();
        }
        // The text lives in the library's memory, freed with it below.
    }
    wmf_mem_close(api);
    wmf_api_destroy(api);
    return result;
}

// libemf2svg sizes its SVG by the header's bounds (the extent of what is drawn, in the reference
// device's pixels, one pixel short) and draws from the bounds' corner, so a drawing that covers
// part of its page would be stretched over the whole picture. The page is the frame, turned into
// those pixels through the reference device's size in pixels and millimetres and placed from the
// bounds' corner. Without a usable device size the SVG's own size stands.
QRectF emfPage(const QByteArray &data)
{
    const double boundsLeft = readI32(data, 8);
    const double boundsTop = readI32(data, 12);
    const double frameLeft = readI32(data, 24);
    const double frameTop = readI32(data, 28);
    const double frameWidth = double(readI32(data, 32)) - frameLeft + 1;
    const double frameHeight = double(readI32(data, 36)) - frameTop + 1;
    const double devicePixelsX = readI32(data, 72);
    const double devicePixelsY = readI32(data, 76);
    const double deviceMillimetresX = readI32(data, 80);
    const double deviceMillimetresY = readI32(data, 84);
    if (!(devicePixelsX > 0 && devicePixelsY > 0 && deviceMillimetresX > 0 &&
          deviceMillimetresY > 0))
        return {};
    // Pixels per hundredth of a millimetre.
    const double perX = devicePixelsX / (deviceMillimetresX * 100.0);
    const double perY = devicePixelsY / (deviceMillimetresY * 100.0);
    return {frameLeft * perX - boundsLeft, frameTop * perY - boundsTop, frameWidth * perX,
            frameHeight * perY};
}

MetafileSvg emfToSvg(const QByteArray &data)
{
    MetafileSvg result;
    // The header's frame is the picture's size on paper, in hundredths of a millimetre, its
    // right and bottom edges included.
    const double width = double(readI32(data, 32)) - readI32(data, 24) + 1;
    const double height = double(readI32(data, 36)) - readI32(data, 28) + 1;
    if (!(width > 0) || !(height > 0)) {
        result.error = refused();
        return result;
    }
    generatorOptions options{};
    options.nameSpace = nullptr;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    std::vector<char> bytes(data.begin(), data.end());
    char *text = nullptr;
    size_t length = 0;
    const int ok = emf2svg(bytes.data(), bytes.size(), &text, &length, &options);
    if (ok == 1 && text && length > 0) {
        result.svg = repairEmfSvg(QByteArray(text, qsizetype(length)));
        result.inches = QSizeF(width / 2540.0, height / 2540.0);
        result.page = emfPage(data);
    } else {
        result.error = refused();
    }
    std::free(text);
    return result;
}

}  // namespace

MetafileKind metafileKind(const QByteArray &data)
{
    if (data.size() >= 22 && readU32(data, 0) == 0x9AC6CDD7u)
        return MetafileKind::Wmf;  // placeable metafile
    if (data.size() >= 18 && (readU16(data, 0) == 1 || readU16(data, 0) == 2) &&
        readU16(data, 2) == 9)
        return MetafileKind::Wmf;
    if (data.size() >= 88 && readU32(data, 0) == 1 && readU32(data, 40) == 0x464D4520u)
        return MetafileKind::Emf;
    return MetafileKind::None;
}

bool metafileHeaderFits(const QByteArray &data, MetafileKind kind)
{
    const qint64 size = data.size();
    if (kind == MetafileKind::Wmf) {
        // The standard header follows the placeable one; its largest record is counted in
        // 16-bit words.
        const qsizetype at = size >= 22 && readU32(data, 0) == 0x9AC6CDD7u ? 22 : 0;
        if (size < at + 18)
            return false;
        const qint64 largestRecordBytes = 2 * qint64(readU32(data, at + 12));
        return largestRecordBytes <= size - at;
    }
    if (kind == MetafileKind::Emf) {
        if (size < 88)
            return false;
        const qint64 headerBytes = readU32(data, 4);
        const qint64 records = readU32(data, 52);
        // Every record takes at least its type and size, eight bytes.
        return headerBytes >= 88 && headerBytes <= size && records <= size / 8;
    }
    return false;
}

MetafileSvg metafileToSvg(const QByteArray &data, MetafileKind kind)
{
    if (!metafileHeaderFits(data, kind))
        return {{}, {}, refused(), {}, {}};
    switch (kind) {
    case MetafileKind::Wmf:
        return wmfToSvg(data);
    case MetafileKind::Emf:
        return emfToSvg(data);
    case MetafileKind::None:
        break;
    }
    return {{}, {}, refused(), {}, {}};
}

}  // namespace gui::ui
