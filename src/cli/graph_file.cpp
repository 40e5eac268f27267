#include "graph_file.h"
#include "output_file.h"
#include "plot_request.h"

#include "core/plot/draw_plot.h"
#include "core/plot/recording_surface.h"
#include "gui/ui/qt_surface.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace cli {

namespace {

// The plot window at its design size; the graph lays its picture out inside it.
constexpr core::plot::TwipSize kPlotWindow{11895.0, 8340.0};
constexpr double kScreenDotsPerInch = 96.0;
constexpr double kTwipsPerInch = 1440.0;
// PDF pages are drawn at the printers' resolution.
constexpr int kPdfDotsPerInch = 1200;

// The picture's size in twips as the graph places it in the window: the layout of a drawing on
// a surface that only records, from a copy of the state.
core::plot::TwipSize placedPictureSize(const core::state::AppState &state)
{
    core::state::AppState probe = state;
    core::plot::RecordingSurface recording;
    recording.window = kPlotWindow;
    recording.picture = kPlotWindow;
    core::plot::drawPlot(probe, recording);
    return recording.picture;
}

// Draws the graph on a painter active on its device.
void drawOn(QPainter &painter, core::state::AppState &state)
{
    gui::ui::QtSurface::Layout layout;
    layout.window = kPlotWindow;
    gui::ui::QtSurface surface(painter, layout);
    core::plot::drawPlot(state, surface);
}

// The tool reports its own failures in one message each; Qt's notes about the environment
// (a missing runtime folder, a font cache) are not the user's business, its errors still are.
void keepQtQuiet(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "zalen-fit: " << message.toLocal8Bit().constData() << '\n';
    (void)context;
}

}  // namespace

std::string writeGraphFile(core::state::AppState &state, const std::string &path,
                           GraphFormat format, const std::vector<std::string> &inputs)
{
    const core::plot::TwipSize twips = placedPictureSize(state);
    const QSize dots(
        std::max(1,
                 static_cast<int>(std::lround(twips.width * kScreenDotsPerInch / kTwipsPerInch))),
        std::max(1,
                 static_cast<int>(std::lround(twips.height * kScreenDotsPerInch / kTwipsPerInch))));

    // Drawn into memory first: the painters' devices take a short write on a full disk for a
    // whole one and say nothing, so the file is written below with every byte counted.
    QByteArray bytes;
    QBuffer drawing(&bytes);
    drawing.open(QIODevice::WriteOnly);

    bool drawn = false;
    switch (format) {
    case GraphFormat::Png: {
        QImage image(dots, QImage::Format_RGB32);
        image.fill(Qt::white);
        const int dotsPerMetre = static_cast<int>(std::lround(kScreenDotsPerInch / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        QPainter painter(&image);
        drawOn(painter, state);
        painter.end();
        drawn = image.save(&drawing, "PNG");
        break;
    }
    case GraphFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&drawing);
        svg.setSize(dots);
        svg.setViewBox(QRect(QPoint(0, 0), dots));
        svg.setResolution(static_cast<int>(kScreenDotsPerInch));
        svg.setTitle(QString::fromStdString(state.graphTexts[0]));
        QPainter painter;
        drawn = painter.begin(&svg);
        if (drawn) {
            drawOn(painter, state);
            drawn = painter.end();
        }
        break;
    }
    case GraphFormat::Pdf: {
        QPdfWriter pdf(&drawing);
        pdf.setResolution(kPdfDotsPerInch);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(QPageSize(
            QSizeF(twips.width / kTwipsPerInch * 72.0, twips.height / kTwipsPerInch * 72.0),
            QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setTitle(QString::fromStdString(state.graphTexts[0]));
        pdf.setCreator(QStringLiteral("Zalen"));
        QPainter painter;
        drawn = painter.begin(&pdf);
        if (drawn) {
            drawOn(painter, state);
            drawn = painter.end();
        }
        break;
    }
    }
    if (!drawn)
        return "the graph could not be drawn";

    // A file is written to a temporary file beside the target and renamed over it only when
    // whole, so a failed write leaves no file and an older file of that name as it was; a FIFO
    // or terminal is written into, anything else refused (see output_file.h).
    OutputFile file(path, inputs);
    file.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return file.commit();
}

std::optional<int> drawGraphElsewhere(char **)
{
    return std::nullopt;
}

// The graph of one equation to a file. The batch tool never needs a display: the offscreen
// platform unless the caller chose another.
int writeGraph(int argc, char **argv, core::state::AppState &state, const BatchOptions &options)
{
    const std::vector<int> drawable = drawableEquations(state);
    const int wanted = *options.plotEquation;
    if (std::find(drawable.begin(), drawable.end(), wanted) == drawable.end()) {
        std::cerr << "zalen-fit: " << cannotDrawMessage(state, wanted) << '\n';
        return 2;
    }
    qInstallMessageHandler(keepQtQuiet);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    openPlot(state, options);
    // A graph asked with a band that the equation cannot have is still drawn, without it.
    if (options.band) {
        if (const std::string note = noBandMessage(state); !note.empty())
            std::cerr << "zalen-fit: " << note << '\n';
    }
    const std::string error =
        writeGraphFile(state, options.plotFile, *graphFormat(options.plotFile), options.dataFiles);
    if (!error.empty()) {
        std::cerr << "zalen-fit: " << options.plotFile << ": 書込めません。 (" << error << ")\n";
        return 1;
    }
    return 0;
}

}  // namespace cli
