#pragma once

// The printer of this platform: the system's default printer, or PDF files when there is none
// (see print_destination.h). One object lives as long as the printing window and keeps the
// settings (font, paper, orientation) from printout to printout, as a printer does. A printout
// opens with its first output and is sent by endDocument; a PDF is written to a hidden temporary
// file and appears under its name only when it is complete, so a failed printout (a folder that
// cannot be written, a full disk) leaves no half-written file behind.

#include "core/print/printer.h"

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QSaveFile;

namespace gui::ui {

class QtPrinter final : public core::print::Printer
{
public:
    // How the last printout ended.
    struct Outcome
    {
        enum class Kind
        {
            None,           // nothing printed yet
            SentToPrinter,  // the system printer took it
            WrittenToPdf,   // `path` holds it
            Failed,         // `error` says why
            Cancelled,      // dropped before its end: nothing was sent or written
        };
        Kind kind = Kind::None;
        QString path;
        QString error;
    };

    QtPrinter();
    ~QtPrinter() override;

    // Names the next printout: the data file it belongs to, the kind ("summary", "listing",
    // "block", "graph", "hardcopy") and the home folder for PDF files when the data file's
    // folder cannot be written.
    void prepareJob(const QString &dataFilePath, const QString &kind, const QString &homeFolder);
    const Outcome &lastOutcome() const { return m_outcome; }

    // The page's painter for drawing a graph, in device dots with no transform; nullptr when the
    // printout could not be opened (lastOutcome says why after endDocument).
    QPainter *graphPainter();
    // The printable area of the page, in device dots, and the device's resolution.
    QRectF pageRectDots() const;
    double dotsPerInch() const;

    std::vector<std::string> fonts() const override;
    void setFontName(const std::string &name) override;
    std::string fontName() const override { return m_fontName; }
    void setFontSize(double points) override;
    double fontSize() const override { return m_fontSize; }
    bool setPaperSize(int code) override;
    int paperSize() const override { return m_paper; }
    bool setOrientation(int orientation) override;
    int orientation() const override { return m_orientation; }
    double textWidth(const std::string &text) const override;
    double textHeight(const std::string &text) const override;
    void printLine(const std::string &text) override;
    void line(double x1, double y1, double x2, double y2) override;
    void circle(double x, double y, double radius) override;
    void newPage() override;
    void endDocument() override;
    // A system printer's job is aborted, a PDF's temporary file removed unwritten.
    void abortDocument() override;
    void printWindowImage(const core::print::WindowImage &image) override;

private:
    bool open();
    void fail(const QString &error);
    QFont currentFont() const;
    double millimetresToDots(double millimetres) const;

    std::string m_fontName = "ＭＳ ゴシック";
    double m_fontSize = 9.0;
    int m_paper = 9;
    int m_orientation = core::print::kPortrait;

    QString m_dataFilePath;
    QString m_kind = QStringLiteral("print");
    QString m_homeFolder;
    QString m_pdfPath;

    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPagedPaintDevice> m_device;
    QPainter m_painter;
    bool m_failed = false;    // the printout could not be opened; output is dropped
    bool m_pageUsed = false;  // something was drawn on the current page
    double m_lineTop = 0.0;   // top of the next text line, mm
    Outcome m_outcome;
};

}  // namespace gui::ui
