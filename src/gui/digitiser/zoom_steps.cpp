#include "gui/digitiser/zoom_steps.h"

#include <algorithm>
#include <cmath>

namespace gui::digitiser {

namespace {

// Step k of the ladder is 2^(k/2); a zoom within this of a step counts as on it.
constexpr double kOnStep = 1e-6;

double stepValue(double k)
{
    return std::pow(2.0, k / 2.0);
}

}  // namespace

double fitZoom(QSize picture, QSize viewport)
{
    if (picture.isEmpty() || viewport.isEmpty())
        return 1.0;
    return std::min(double(viewport.width()) / picture.width(),
                    double(viewport.height()) / picture.height());
}

double smallestZoom(QSize picture, QSize viewport)
{
    return std::min(1.0, fitZoom(picture, viewport));
}

double zoomIn(double zoom)
{
    const double k = std::floor(2.0 * std::log2(zoom) + kOnStep) + 1.0;
    return std::min(kLargestZoom, stepValue(k));
}

double zoomOut(double zoom, double smallest)
{
    const double k = std::ceil(2.0 * std::log2(zoom) - kOnStep) - 1.0;
    return std::max(smallest, stepValue(k));
}

}  // namespace gui::digitiser
