#include "core/digitiser/colour_extraction.h"

#include <cmath>

namespace core::digitiser {

double colourDistance(Rgb a, Rgb b)
{
    const double r = double(a.red) - double(b.red);
    const double g = double(a.green) - double(b.green);
    const double bl = double(a.blue) - double(b.blue);
    return std::sqrt(r * r + g * g + bl * bl);
}

Extraction extractByColour(const PixelPicture &, const PictureCalibration &,
                           const ExtractionOptions &)
{
    return {};
}

std::string extractionProblemText(ExtractionProblem)
{
    return {};
}

}  // namespace core::digitiser
