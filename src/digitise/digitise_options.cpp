/*
 * Turns the command line's words into DigitiseOptions in one pass and stops at the first fault,
 * leaving a one-line message in error. A word not starting with '-' names the picture. A long
 * option takes its value either after '=' or from the next word. Flags refuse an attached value.
 * After the pass, --help and --version end parsing early; otherwise completeness checks decide the
 * Reading. calibrationOf then turns accepted options into the calibration the extraction uses.
 */
#include "digitise/digitise_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace digitise {

namespace {

// The order here is the index into referenceGiven and into the targets array below, and the order
// in which missing points are reported.
constexpr std::array<const char *, 4> kReferenceNames{"--x1", "--x2", "--y1", "--y2"};

// A whole finite number, as "12", "-0.5" or "1e3".
std::optional<double> numberOf(std::string_view text)
{
    // std::from_chars takes no leading '+', so it is dropped first; a lone "+" becomes empty and
    // is refused below.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    // The parse must consume the whole text, so "12abc" is refused; isfinite also refuses the
    // "inf" and "nan" that from_chars accepts.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "PX,PY=VALUE".
std::optional<core::digitiser::AxisReference> referenceOf(std::string_view text)
{
    // The first '=' splits position from value, and the position's first comma splits x from y:
    // "120,340=-0.5" gives x 120, y 340, value -0.5, while "120,340,5=0" fails because "340,5" is
    // no number.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view position = text.substr(0, equals);
    const std::size_t comma = position.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto x = numberOf(position.substr(0, comma));
    const auto y = numberOf(position.substr(comma + 1));
    const auto value = numberOf(text.substr(equals + 1));
    if (!x || !y || !value)
        return std::nullopt;
    return core::digitiser::AxisReference{{*x, *y}, *value};
}

// Exactly '#' and six hex digits, read two at a time: "#1E5AC8" gives 30, 90, 200; a '-' or a
// non-hex digit in any pair refuses the whole colour.
std::optional<core::digitiser::Rgb> colourOf(std::string_view text)
{
    if (text.size() != 7 || text.front() != '#')
        return std::nullopt;
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const char *first = text.data() + 1 + 2 * i;
        const auto [end, error] = std::from_chars(first, first + 2, channels[i], 16);
        if (error != std::errc() || end != first + 2)
            return std::nullopt;
    }
    return core::digitiser::Rgb{channels[0], channels[1], channels[2]};
}

}  // namespace

ParsedDigitiseOptions parseDigitiseOptions(const std::vector<std::string> &arguments)
{
    ParsedDigitiseOptions parsed;
    DigitiseOptions &options = parsed.options;
    // Sets the message and returns a copy of parsed, so options filled before the fault go back
    // with it.
    const auto refuse = [&parsed](const std::string &problem) {
        parsed.error = problem;
        return parsed;
    };
    std::array<bool, 4> referenceGiven{};
    bool pictureGiven = false, colourGiven = false, toleranceGiven = false;
    bool stepGiven = false, blobsGiven = false, verticesGiven = false, optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        // After "--", a lone "-", an empty word and any word not starting with '-' are all taken
        // as the picture; a second such word is refused.
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            if (pictureGiven)
                return refuse("only one picture at a time: '" + options.picture + "' and '" +
                              argument + "'");
            options.picture = argument;
            pictureGiven = true;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // "--option=value" is "--option value".
        std::optional<std::string> attached;
        // Only words starting with "--" are split, so "-h=x" stays whole and ends as an unknown
        // option.
        if (const std::size_t equals = argument.find('=');
            argument.starts_with("--") && equals != std::string::npos) {
            attached = argument.substr(equals + 1);
            argument.resize(equals);
        }
        // An attached value wins; otherwise the next word is consumed by advancing i, so it is
        // never read again as the picture or an option. "--step=" attaches an empty value, which
        // numberOf refuses.
        const auto value = [&]() -> std::optional<std::string> {
            if (attached)
                return attached;
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        // A flag branch matches only without an attached value; "--log-x=1" falls through to the
        // "takes no value" refusal.
        const auto flag = [&]() { return !attached; };

        const auto reference = std::find(kReferenceNames.begin(), kReferenceNames.end(), argument);
        if (reference != kReferenceNames.end()) {
            const std::size_t index = std::size_t(reference - kReferenceNames.begin());
            const std::optional<std::string> text = value();
            if (!text)
                return refuse(argument + " needs a point and its value, like 120,340=0");
            const auto parsedReference = referenceOf(*text);
            if (!parsedReference)
                return refuse(argument + " needs a point and its value, like 120,340=0, not '" +
                              *text + "'");
            // The duplicate check comes after the value is parsed, so a malformed second --x1 is
            // reported as malformed rather than as given twice.
            if (referenceGiven[index])
                return refuse(argument + " is given twice");
            referenceGiven[index] = true;
            std::array<core::digitiser::AxisReference *, 4> targets{&options.x1, &options.x2,
                                                                    &options.y1, &options.y2};
            *targets[index] = *parsedReference;
        } else if (argument == "--log-x" && flag()) {
            options.logX = true;
        } else if (argument == "--log-y" && flag()) {
            options.logY = true;
        } else if (argument == "--decimal-places") {
            const std::optional<std::string> text = value();
            const auto places = text ? numberOf(*text) : std::nullopt;
            // Whole numbers only, by comparing with their floor: "2", "2.0" and "2e0" all give 2,
            // while "2.5" and "16" are refused.
            if (!places || *places != std::floor(*places) || *places < 0 || *places > 15)
                return refuse("--decimal-places needs a whole number from 0 to 15" +
                              (text ? ", not '" + *text + "'" : std::string()));
            options.decimalPlaces = int(*places);
        } else if (argument == "--colour" || argument == "--color") {
            const std::optional<std::string> text = value();
            const auto colour = text ? colourOf(*text) : std::nullopt;
            if (!colour)
                return refuse(argument + " needs a colour like '#1E5AC8'" +
                              (text ? ", not '" + *text + "'" : std::string()));
            options.colour = *colour;
            colourGiven = true;
        } else if (argument == "--tolerance") {
            const std::optional<std::string> text = value();
            const auto tolerance = text ? numberOf(*text) : std::nullopt;
            if (!tolerance || *tolerance < 0 ||
                *tolerance > core::digitiser::kLargestColourDistance)
                return refuse("--tolerance needs a number from 0 to 441" +
                              (text ? ", not '" + *text + "'" : std::string()));
            options.tolerance = *tolerance;
            toleranceGiven = true;
        } else if (argument == "--step") {
            const std::optional<std::string> text = value();
            const auto step = text ? numberOf(*text) : std::nullopt;
            if (!step || *step <= 0)
                return refuse("--step needs an X step above 0" +
                              (text ? ", not '" + *text + "'" : std::string()));
            options.step = *step;
            stepGiven = true;
        } else if (argument == "--blobs" && flag()) {
            blobsGiven = true;
        } else if (argument == "--vertices" && flag()) {
            verticesGiven = true;
        } else if ((argument == "-h" || argument == "--help") && flag()) {
            options.help = true;
        } else if (argument == "--version" && flag()) {
            options.version = true;
        } else if (attached) {
            return refuse(argument + " takes no value");
        } else {
            return refuse("unknown option '" + argument + "'");
        }
    }
    // --help or --version returns before any completeness check, so "--help" alone is accepted
    // even without a picture.
    if (options.help || options.version)
        return parsed;
    if (!pictureGiven)
        return refuse("no picture given");
    // Missing points are reported one at a time, in the order --x1, --x2, --y1, --y2.
    for (std::size_t r = 0; r < 4; ++r) {
        if (!referenceGiven[r])
            return refuse(std::string(kReferenceNames[r]) +
                          " is missing: four reference points are "
                          "needed");
    }
    // --vertices excludes every colour option, including --tolerance given alone.
    if (verticesGiven) {
        if (colourGiven || stepGiven || blobsGiven || toleranceGiven)
            return refuse("--vertices takes no --colour, --tolerance, --step or --blobs");
        options.reading = Reading::Vertices;
        return parsed;
    }
    // Outside --vertices a colour is required; a --tolerance, --step or --blobs without --colour
    // is refused here.
    if (!colourGiven)
        return refuse("say what to read: --colour with --step or --blobs, or --vertices");
    // Refuses both --step and --blobs, and also neither of them.
    if (stepGiven == blobsGiven)
        return refuse("--colour needs one of --step DX and --blobs");
    options.reading = stepGiven ? Reading::Step : Reading::Blobs;
    return parsed;
}

// Copies the four references, maps each log flag to a logarithmic scale, and lets the points
// themselves fix the axis directions, so a turned picture still calibrates.
core::digitiser::PictureCalibration calibrationOf(const DigitiseOptions &options)
{
    core::digitiser::PictureCalibration calibration;
    calibration.x1 = options.x1;
    calibration.x2 = options.x2;
    calibration.y1 = options.y1;
    calibration.y2 = options.y2;
    calibration.xScale =
        options.logX ? core::digitiser::Scale::Log : core::digitiser::Scale::Linear;
    calibration.yScale =
        options.logY ? core::digitiser::Scale::Log : core::digitiser::Scale::Linear;
    calibration.directions = core::digitiser::AxisDirections::FromPoints;
    return calibration;
}

}  // namespace digitise
