// zalen-digitise: a graph's picture to X,Y rows from the command line, with the digitiser's own
// engine, so that scripts can read hundreds of plots the way the window reads one. Messages
// follow zalen-fit: a wrong command line in one line and exit 2, a picture or reference point
// that cannot be used named with its reason and exit 1.

#include "core/digitiser/colour_extraction.h"
#include "core/digitiser/drawing_geometry.h"
#include "digitise/digitise_options.h"
#include "digitise/picture_pixels.h"
#include "digitise/point_rows.h"

#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

using core::digitiser::AxisReference;
using core::digitiser::AxisValues;

// How far from a reference point given on a metafile its vertex may lie, in pixels.
constexpr double kReferenceReach = 3.0;

int refuse(const std::string &subject, const std::string &message)
{
    std::cerr << "zalen-digitise: " << subject << ": " << message << '\n';
    return 1;
}

std::string pointText(const AxisReference &reference)
{
    char text[128];
    std::snprintf(text, sizeof text, "%g,%g", reference.at.x, reference.at.y);
    return text;
}

// The reference points must lie on the picture and the two of an axis apart; the message names
// the options as the user wrote them.
std::string referenceProblem(const digitise::DigitiseOptions &options, int width, int height)
{
    const std::array<std::pair<const char *, const AxisReference *>, 4> references{
        {{"--x1", &options.x1},
         {"--x2", &options.x2},
         {"--y1", &options.y1},
         {"--y2", &options.y2}}};
    for (const auto &[name, reference] : references) {
        const core::digitiser::PicturePoint at = reference->at;
        if (at.x < -0.5 || at.y < -0.5 || at.x > width - 0.5 || at.y > height - 0.5)
            return std::string(name) + " " + pointText(*reference) + " lies outside the picture (" +
                   std::to_string(width) + " x " + std::to_string(height) + " pixels)";
    }
    const auto together = [](const AxisReference &a, const AxisReference &b) {
        return a.at.x == b.at.x && a.at.y == b.at.y;
    };
    if (together(options.x1, options.x2))
        return "--x1 and --x2 are at one place (" + pointText(options.x1) + ")";
    if (together(options.y1, options.y2))
        return "--y1 and --y2 are at one place (" + pointText(options.y1) + ")";
    const auto problem = core::digitiser::calibrationProblem(digitise::calibrationOf(options));
    return core::digitiser::calibrationProblemText(problem);
}

// The tool reports its own failures in one message each; Qt's notes about the environment
// (a missing runtime folder, a font cache) are not the user's business, its errors still are.
void keepQtQuiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "zalen-digitise: " << message.toLocal8Bit().constData() << '\n';
}

std::string colourText(core::digitiser::Rgb colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
    return text;
}

}  // namespace

int main(int argc, char **argv)
{
    const digitise::ParsedDigitiseOptions parsed =
        digitise::parseDigitiseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "zalen-digitise: " << parsed.error << "\nTry 'zalen-digitise --help'.\n";
        return 2;
    }
    const digitise::DigitiseOptions &options = parsed.options;
    if (options.help) {
        std::cout << digitise::kUsage;
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (options.version) {
        std::cout << "zalen-digitise " << ZALEN_VERSION << '\n';
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    // Metafiles are drawn with fonts, which need a GUI application; never a display.
    qInstallMessageHandler(keepQtQuiet);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const std::string &name = options.picture;
    const digitise::LoadedPicture picture =
        digitise::loadPicture(QString::fromLocal8Bit(name.c_str()));
    if (picture.image.isNull())
        return refuse(name, picture.error.toStdString());
    if (const std::string problem =
            referenceProblem(options, picture.image.width(), picture.image.height());
        !problem.empty())
        return refuse(name, problem);

    core::digitiser::PictureCalibration calibration = digitise::calibrationOf(options);
    std::vector<AxisValues> points;
    if (options.reading == digitise::Reading::Vertices) {
        if (!picture.metafile)
            return refuse(name, "--vertices reads metafiles (WMF, EMF) only; for this picture "
                                "use --colour");
        // Reference points given to the pixel sit on the drawing's own axes: taken at the
        // drawing's numbers, the vertices come back to the last digit.
        for (AxisReference *reference :
             {&calibration.x1, &calibration.x2, &calibration.y1, &calibration.y2}) {
            if (const auto at = core::digitiser::snapToDrawing(picture.geometry, reference->at,
                                                               kReferenceReach))
                reference->at = *at;
        }
        if (const auto problem = core::digitiser::calibrationProblem(calibration);
            problem != core::digitiser::CalibrationProblem::None)
            return refuse(name, core::digitiser::calibrationProblemText(problem));
        for (const auto &at : core::digitiser::pointsWithinAxes(picture.geometry, calibration))
            points.push_back(*core::digitiser::axisValuesAt(calibration, at));
        if (points.empty())
            return refuse(name, "the drawing has no vertex or marker inside the axes' range");
    } else {
        core::digitiser::ExtractionOptions extraction;
        extraction.colour = options.colour;
        extraction.tolerance = options.tolerance;
        extraction.mode = options.reading == digitise::Reading::Blobs
                              ? core::digitiser::ExtractionMode::Blobs
                              : core::digitiser::ExtractionMode::AlongX;
        extraction.step = options.step;
        const core::digitiser::Extraction found =
            core::digitiser::extractByColour(picture.pixels(), calibration, extraction);
        if (found.problem != core::digitiser::ExtractionProblem::None)
            return refuse(name, core::digitiser::extractionProblemText(found.problem));
        for (const core::digitiser::ExtractedPoint &point : found.points)
            points.push_back(point.values);
        if (points.empty()) {
            char tolerance[32];
            std::snprintf(tolerance, sizeof tolerance, "%g", options.tolerance);
            return refuse(
                name,
                "no " +
                    std::string(options.reading == digitise::Reading::Blobs ? "marker" : "curve") +
                    " of colour " + colourText(options.colour) + " (tolerance " + tolerance +
                    ") inside the axes");
        }
    }

    const std::string rows = digitise::pointRows(points, options.decimalPlaces);
    errno = 0;
    if (std::fwrite(rows.data(), 1, rows.size(), stdout) != rows.size() ||
        std::fflush(stdout) != 0) {
        const int error = errno;
        return refuse("standard output",
                      "書込めません。 (" +
                          std::string(error ? std::strerror(error) : "write failed") + ")");
    }
    return 0;
}
