/*
 * Prints through Qt to the default system printer or, failing that, to a new PDF file, keeping
 * font, paper and orientation between printouts. The first output call (printLine, line, circle,
 * graphPainter) runs open(), which chooses the device and starts the painter. endDocument finishes
 * the device, commits a PDF's QSaveFile and records the Outcome. abortDocument drops everything.
 * Positions arrive in millimetres and are turned into device dots, while text is measured at 1200
 * dpi before any device exists.
 */
#include "gui/ui/qt_printer.h"

#include "core/print/paper.h"
#include "gui/ui/print_destination.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace gui::ui {

namespace {

// PDF pages are written at the resolution of a good printer; text is measured at it before a
// printout is open, so that the layout does not depend on the screen.
constexpr int kPdfDotsPerInch = 1200;
constexpr double kMillimetresPerInch = 25.4;

// The four fonts the program names itself come first in the font list.
const char *const kProgramFonts[] = {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝",
                                     "ＭＳ Ｐ明朝"};

// An unknown code gives nullopt, so setPaperSize refuses it and open falls back to A4.
std::optional<QPageSize::PageSizeId> pageSizeOf(int code)
{
    switch (code) {
    case core::print::kPaperA3:
        return QPageSize::A3;
    case core::print::kPaperA4:
        return QPageSize::A4;
    case core::print::kPaperA5:
        return QPageSize::A5;
    case core::print::kPaperB4:
        return QPageSize::B4;  // 250 × 353 mm
    case core::print::kPaperB5:
        return QPageSize::JisB5;  // 182 × 257 mm
    default:
        return std::nullopt;
    }
}

QPageLayout::Orientation qtOrientation(int orientation)
{
    return orientation == core::print::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// A device that measures text at the PDF resolution.
const QImage &measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 1200 / 0.0254 is about 47244.09 dots per metre, and adding 0.5 before truncation rounds
        // this to 47244.
        const int dotsPerMetre = static_cast<int>(kPdfDotsPerInch / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

bool systemPrinterInUse()
{
    // Repeats the first two choices of choosePrintDestination, so the paper check below applies
    // only when open would pick the printer.
    return forcedPrintFolder().isEmpty() && !QPrinterInfo::defaultPrinter().isNull();
}

}  // namespace

QtPrinter::QtPrinter() = default;

QtPrinter::~QtPrinter()
{
    // A printout left open is abandoned, never sent.
    if (m_painter.isActive())
        abortDocument();
}

void QtPrinter::prepareJob(const QString &dataFilePath, const QString &kind,
                           const QString &homeFolder)
{
    m_dataFilePath = dataFilePath;
    m_kind = kind;
    m_homeFolder = homeFolder;
}

std::vector<std::string> QtPrinter::fonts() const
{
    // The program's own fonts keep their order at the front, and a system family with the same
    // name is not listed twice.
    std::vector<std::string> names(std::begin(kProgramFonts), std::end(kProgramFonts));
    for (const QString &family : QFontDatabase::families()) {
        const std::string name = family.toStdString();
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

void QtPrinter::setFontName(const std::string &name)
{
    m_fontName = name;
}

void QtPrinter::setFontSize(double points)
{
    // A size of zero or below leaves the previous size in place.
    if (points > 0)
        m_fontSize = points;
}

bool QtPrinter::setPaperSize(int code)
{
    const std::optional<QPageSize::PageSizeId> id = pageSizeOf(code);
    if (!id)
        return false;
    if (systemPrinterInUse()) {
        const QList<QPageSize> supported = QPrinterInfo::defaultPrinter().supportedPageSizes();
        const bool known = std::any_of(supported.begin(), supported.end(),
                                       [&](const QPageSize &size) { return size.id() == *id; });
        // A printer that reports no sizes accepts every known code.
        if (!supported.isEmpty() && !known)
            return false;
    }
    m_paper = code;
    return true;
}

bool QtPrinter::setOrientation(int orientation)
{
    if (orientation != core::print::kPortrait && orientation != core::print::kLandscape)
        return false;
    m_orientation = orientation;
    return true;
}

QFont QtPrinter::currentFont() const
{
    QFont font(QString::fromStdString(m_fontName));
    font.setPointSizeF(m_fontSize);
    // Without hinting, glyph advances are not snapped to the measuring image's pixels, so widths
    // scale to any device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double QtPrinter::textWidth(const std::string &text) const
{
    const QFontMetricsF metrics(currentFont(), &measuringDevice());
    // An advance of 600 dots at 1200 dpi is 0.5 inch, which is 12.7 mm.
    return metrics.horizontalAdvance(QString::fromStdString(text)) / kPdfDotsPerInch *
           kMillimetresPerInch;
}

double QtPrinter::textHeight(const std::string &) const
{
    const QFontMetricsF metrics(currentFont(), &measuringDevice());
    // Only the font decides the line height, so every line of one font is equally tall.
    return metrics.height() / kPdfDotsPerInch * kMillimetresPerInch;
}

double QtPrinter::dotsPerInch() const
{
    // Before a printout opens this returns 1200, the PDF value, and afterwards it returns the open
    // device's own resolution.
    return m_device ? m_device->logicalDpiY() : kPdfDotsPerInch;
}

double QtPrinter::millimetresToDots(double millimetres) const
{
    // At 600 dpi, 25.4 mm gives 600 dots.
    return millimetres / kMillimetresPerInch * dotsPerInch();
}

QRectF QtPrinter::pageRectDots() const
{
    if (!m_device)
        return {};
    return QRectF(0, 0, m_device->width(), m_device->height());
}

bool QtPrinter::open()
{
    // After a failure, output calls do nothing until endDocument or abortDocument clears the flag,
    // so a printout does not retry for every line.
    if (m_failed)
        return false;
    if (m_painter.isActive())
        return true;

    // m_paper holds only codes that setPaperSize accepted, but an unknown one would still print on
    // A4.
    const QPageSize pageSize(pageSizeOf(m_paper).value_or(QPageSize::A4));
    const PrintDestination destination = choosePrintDestination(m_dataFilePath, m_homeFolder);
    if (destination.systemPrinter) {
        auto printer =
            std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        printer->setPageSize(pageSize);
        printer->setPageOrientation(qtOrientation(m_orientation));
        printer->setDocName(QStringLiteral("Zalen"));
        m_device = std::move(printer);
    } else {
        // A folder that cannot be created shows up below as the save file failing to open.
        QDir().mkpath(destination.pdfFolder);
        // The name is free now, but the file only takes it when commit succeeds.
        m_pdfPath = freePdfPath(destination.pdfFolder, m_dataFilePath, m_kind);
        m_file = std::make_unique<QSaveFile>(m_pdfPath);
        if (!m_file->open(QIODevice::WriteOnly)) {
            fail(QStringLiteral("%1: %2").arg(m_pdfPath, m_file->errorString()));
            return false;
        }
        // The writer writes into m_file, so it must be destroyed before the file is committed or
        // cancelled.
        auto writer = std::make_unique<QPdfWriter>(m_file.get());
        writer->setResolution(kPdfDotsPerInch);
        // With no margins, millimetre positions count from the sheet's top-left corner.
        writer->setPageLayout(QPageLayout(pageSize, qtOrientation(m_orientation), QMarginsF(),
                                          QPageLayout::Millimeter));
        writer->setCreator(QStringLiteral("Zalen"));
        writer->setTitle(QFileInfo(m_pdfPath).fileName());
        m_device = std::move(writer);
    }
    if (!m_painter.begin(m_device.get())) {
        fail(destination.systemPrinter ? QStringLiteral("プリンタを開けません") : m_pdfPath);
        return false;
    }
    // Each printout starts at the top of an empty page.
    m_pageUsed = false;
    m_lineTop = 0.0;
    return true;
}

void QtPrinter::fail(const QString &error)
{
    m_failed = true;
    // The painter ends before its device is freed, and the device before the file it writes to.
    if (m_painter.isActive())
        m_painter.end();
    m_device.reset();
    m_file.reset();  // not committed: the temporary file is removed
    m_outcome = {Outcome::Kind::Failed, {}, error};
}

QPainter *QtPrinter::graphPainter()
{
    if (!open())
        return nullptr;
    // This marks the page as used even if the caller draws nothing, so a following newPage starts
    // a new sheet.
    m_pageUsed = true;
    return &m_painter;
}

void QtPrinter::printLine(const std::string &text)
{
    if (!open())
        return;
    const QFont font = currentFont();
    // Ascent comes from the real device, while line height and page height are in millimetres
    // measured at 1200 dpi.
    const QFontMetricsF metrics(font, m_device.get());
    const double lineHeight = textHeight(text);
    const double pageHeight = pageRectDots().height() / dotsPerInch() * kMillimetresPerInch;
    // A line past the foot of the page goes to the next page, as a printer's line feed does.
    if (m_pageUsed && m_lineTop + lineHeight > pageHeight)
        newPage();
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    // drawText takes a baseline, so the line's top is moved down by the font's ascent.
    m_painter.drawText(QPointF(0, millimetresToDots(m_lineTop) + metrics.ascent()),
                       QString::fromStdString(text));
    m_lineTop += lineHeight;
    m_pageUsed = true;
}

void QtPrinter::line(double x1, double y1, double x2, double y2)
{
    if (!open())
        return;
    // At 1200 dpi, 0.1 mm is about 4.7 dots.
    m_painter.setPen(QPen(Qt::black, millimetresToDots(0.1)));
    m_painter.drawLine(QPointF(millimetresToDots(x1), millimetresToDots(y1)),
                       QPointF(millimetresToDots(x2), millimetresToDots(y2)));
    m_pageUsed = true;
}

void QtPrinter::circle(double x, double y, double radius)
{
    if (!open())
        return;
    m_painter.setPen(QPen(Qt::black, millimetresToDots(0.1)));
    m_painter.setBrush(Qt::NoBrush);
    // Both radii use the same conversion, so the circle stays round.
    const double r = millimetresToDots(radius);
    m_painter.drawEllipse(QPointF(millimetresToDots(x), millimetresToDots(y)), r, r);
    m_pageUsed = true;
}

void QtPrinter::newPage()
{
    // A new page asked for before anything is printed on this one (as every printout starts)
    // gives no empty page.
    if (!m_device || !m_pageUsed) {
        m_lineTop = 0.0;
        return;
    }
    m_device->newPage();
    m_pageUsed = false;
    m_lineTop = 0.0;
}

void QtPrinter::endDocument()
{
    // fail already recorded the Failed outcome, and output since then was dropped.
    if (m_failed) {
        m_failed = false;  // the next printout tries again
        return;
    }
    // If nothing was printed, the previous outcome stays as it is.
    if (!m_painter.isActive())
        return;
    const bool ended = m_painter.end();
    if (m_file) {
        m_device.reset();  // the PDF writer finishes its file before the file is committed
        // ended is false when the painter could not finish the device. Then the error text comes
        // from the file, not the painter.
        if (ended && m_file->commit())
            m_outcome = {Outcome::Kind::WrittenToPdf, m_pdfPath, {}};
        else
            m_outcome = {Outcome::Kind::Failed,
                         {},
                         QStringLiteral("%1: %2").arg(m_pdfPath, m_file->errorString())};
        m_file.reset();
    } else {
        m_device.reset();
        // A system printer has no file, so success only means the painter ended cleanly.
        m_outcome = ended ? Outcome{Outcome::Kind::SentToPrinter, {}, {}}
                          : Outcome{Outcome::Kind::Failed, {}, QStringLiteral("プリンタ")};
    }
    m_pageUsed = false;
    m_lineTop = 0.0;
}

void QtPrinter::abortDocument()
{
    m_failed = false;
    if (m_painter.isActive()) {
        // A system printer would print what the painter had drawn when the painter ends.
        if (auto *printer = dynamic_cast<QPrinter *>(m_device.get()))
            printer->abort();
        m_painter.end();
    }
    m_device.reset();
    // Cancelling first makes sure the reset below cannot commit the file.
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();  // not committed: the temporary file is removed
    m_outcome = {Outcome::Kind::Cancelled, {}, {}};
    m_pageUsed = false;
    m_lineTop = 0.0;
}

void QtPrinter::printWindowImage(const core::print::WindowImage &image)
{
    // One pixel element is needed per dot, and each row is read as width × 4 bytes in ARGB32.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * image.height)
        return;
    const QImage picture(reinterpret_cast<const uchar *>(image.pixels.data()), image.width,
                         image.height, image.width * 4, QImage::Format_ARGB32);
    // A window is wider than high: its hard copy is printed on a landscape page.
    const int userOrientation = m_orientation;
    // open reads m_orientation, and the user's setting is restored after this printout. A printout
    // that is already open keeps its own page.
    m_orientation = core::print::kLandscape;
    if (open()) {
        const QRectF page = pageRectDots();
        // A 1600 × 900 window on a landscape A4 page of about 14031 × 9921 dots scales by about
        // 8.77, the smaller of the two ratios, giving about 14031 × 7892.
        QSizeF size = QSizeF(picture.size()).scaled(page.size(), Qt::KeepAspectRatio);
        m_painter.drawImage(QRectF(QPointF(0, 0), size), picture);
        m_pageUsed = true;
    }
    // This runs even when open failed, so the failure flag is cleared while the Failed outcome
    // stays.
    endDocument();
    m_orientation = userOrientation;
}

}  // namespace gui::ui
