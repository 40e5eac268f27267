#include "state_fields.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>

namespace scenario {

namespace {

using core::state::AppState;

template <class T> std::string show(const T &value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_floating_point_v<T>) {
        // The shortest text that reads back as the same number ("120", "0.5", "-1e+06").
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else {
        return std::to_string(value);
    }
}

template <class T> bool parse(const std::string &text, T &value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        value = text;
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        try {
            std::size_t used = 0;
            const double number = std::stod(text, &used);
            if (used != text.size())
                return false;
            value = static_cast<T>(number);
            return true;
        } catch (...) {
            return false;
        }
    } else {
        long long number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size())
            return false;
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
            return false;
        value = static_cast<T>(number);
        return true;
    }
}

template <class T> struct IsSequence : std::false_type
{
};
template <class T> struct IsSequence<std::vector<T>> : std::true_type
{
};
template <class T, std::size_t N> struct IsSequence<std::array<T, N>> : std::true_type
{
};

std::vector<std::string> splitCommas(const std::string &text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

struct Field
{
    std::function<FieldAccess(AppState &, std::optional<int>)> read;
    std::function<FieldAccess(AppState &, std::optional<int>, const std::string &)> write;
};

FieldAccess failure(std::string error)
{
    return {false, {}, std::move(error)};
}

template <class Get> Field makeField(Get get)
{
    using Value = std::remove_reference_t<decltype(get(std::declval<AppState &>()))>;
    Field field;
    if constexpr (IsSequence<Value>::value) {
        using Element = typename Value::value_type;
        field.read = [get](AppState &state, std::optional<int> index) {
            const Value &all = get(state);
            if (index) {
                if (*index < 0 || static_cast<std::size_t>(*index) >= all.size())
                    return failure("index " + std::to_string(*index) + " outside 0.." +
                                   std::to_string(static_cast<int>(all.size()) - 1));
                return FieldAccess{true, show<Element>(all[static_cast<std::size_t>(*index)]), {}};
            }
            std::string joined;
            for (std::size_t at = 0; at < all.size(); ++at)
                joined += (at ? "," : "") + show<Element>(all[at]);
            return FieldAccess{true, joined, {}};
        };
        field.write = [get](AppState &state, std::optional<int> index, const std::string &text) {
            Value &all = get(state);
            if (index) {
                if (*index < 0)
                    return failure("negative index");
                const auto at = static_cast<std::size_t>(*index);
                if constexpr (std::is_same_v<Value, std::vector<Element>>) {
                    if (at >= all.size())
                        all.resize(at + 1);
                } else if (at >= all.size()) {
                    return failure("index " + std::to_string(*index) + " outside 0.." +
                                   std::to_string(static_cast<int>(all.size()) - 1));
                }
                Element element{};
                if (!parse(text, element))
                    return failure("\"" + text + "\" is not a value of this field");
                all[at] = element;
                return FieldAccess{true, {}, {}};
            }
            const std::vector<std::string> parts = splitCommas(text);
            if constexpr (std::is_same_v<Value, std::vector<Element>>) {
                all.resize(parts.size());
            } else if (parts.size() != all.size()) {
                return failure("this field holds " + std::to_string(all.size()) + " elements");
            }
            for (std::size_t at = 0; at < parts.size(); ++at) {
                if (!parse(parts[at], all[at]))
                    return failure("\"" + parts[at] + "\" is not a value of this field");
            }
            return FieldAccess{true, {}, {}};
        };
    } else {
        field.read = [get](AppState &state, std::optional<int> index) {
            if (index)
                return failure("this field is not an array");
            return FieldAccess{true, show<Value>(get(state)), {}};
        };
        field.write = [get](AppState &state, std::optional<int> index, const std::string &text) {
            if (index)
                return failure("this field is not an array");
            if (!parse(text, get(state)))
                return failure("\"" + text + "\" is not a value of this field");
            return FieldAccess{true, {}, {}};
        };
    }
    return field;
}

#define ZALEN_FIELD(path, name)                                                                    \
    {                                                                                              \
#name, makeField([](AppState & s) -> auto & { return s.path; })                            \
    }

const std::map<std::string, Field> &fields()
{
    static const std::map<std::string, Field> table = {
        ZALEN_FIELD(data.dataCount, dataCount),
        ZALEN_FIELD(data.xText, xText),
        ZALEN_FIELD(data.yText, yText),
        ZALEN_FIELD(data.zText, zText),
        ZALEN_FIELD(data.xValue, xValue),
        ZALEN_FIELD(data.yValue, yValue),
        ZALEN_FIELD(data.zValue, zValue),
        ZALEN_FIELD(data.xyzMode, xyzMode),
        ZALEN_FIELD(data.currentRow, currentRow),
        ZALEN_FIELD(data.entryPage, entryPage),
        ZALEN_FIELD(data.wideEntryLayout, wideEntryLayout),
        ZALEN_FIELD(data.xCellInvalid, xCellInvalid),
        ZALEN_FIELD(data.yCellInvalid, yCellInvalid),
        ZALEN_FIELD(listing.reportLines, reportLines),
        ZALEN_FIELD(listing.reportLineCount, reportLineCount),
        ZALEN_FIELD(listing.reportLineTotal, reportLineTotal),
        ZALEN_FIELD(listing.summaryStartLine, summaryStartLine),
        ZALEN_FIELD(listing.summaryOnly, summaryOnly),
        ZALEN_FIELD(listing.summaryViewShown, summaryViewShown),
        ZALEN_FIELD(listing.separatorLine, separatorLine),
        ZALEN_FIELD(listing.titleText, titleText),
        ZALEN_FIELD(listing.selectedBlockLines, selectedBlockLines),
        ZALEN_FIELD(listing.selectedBlockLineCount, selectedBlockLineCount),
        ZALEN_FIELD(fits.fitCount, fitCount),
        ZALEN_FIELD(fits.fitEquationNo, fitEquationNo),
        ZALEN_FIELD(fits.fitCoefA, fitCoefA),
        ZALEN_FIELD(fits.fitCoefB, fitCoefB),
        ZALEN_FIELD(fits.fitCoefC, fitCoefC),
        ZALEN_FIELD(fits.fitCoefD, fitCoefD),
        ZALEN_FIELD(fits.fitCoefE, fitCoefE),
        ZALEN_FIELD(fits.fitEquationText, fitEquationText),
        ZALEN_FIELD(fits.fitDev2, fitDev2),
        ZALEN_FIELD(fits.fitMaxRelError, fitMaxRelError),
        ZALEN_FIELD(fits.fitGradeText, fitGradeText),
        ZALEN_FIELD(dataFolder, dataFolder),
        ZALEN_FIELD(dataFileName, dataFileName),
        ZALEN_FIELD(dataFilePath, dataFilePath),
        ZALEN_FIELD(tableFolder, tableFolder),
        ZALEN_FIELD(tableFileName, tableFileName),
        ZALEN_FIELD(lastGoodFolder, lastGoodFolder),
        ZALEN_FIELD(lastGoodFileName, lastGoodFileName),
        ZALEN_FIELD(pathAtWindowOpen, pathAtWindowOpen),
        ZALEN_FIELD(lastDrive, lastDrive),
        ZALEN_FIELD(lastDirectory, lastDirectory),
        ZALEN_FIELD(filePatterns, filePatterns),
        ZALEN_FIELD(resultFilePath, resultFilePath),
        ZALEN_FIELD(dataLoaded, dataLoaded),
        ZALEN_FIELD(pastedDataUnsaved, pastedDataUnsaved),
        ZALEN_FIELD(rejectedFileFlag, rejectedFileFlag),
        ZALEN_FIELD(programmaticUpdate, programmaticUpdate),
        ZALEN_FIELD(savedThisVisit, savedThisVisit),
        ZALEN_FIELD(settingsDrive, settingsDrive),
        ZALEN_FIELD(settingsFolderName, settingsFolderName),
        ZALEN_FIELD(defaultDataFolder, defaultDataFolder),
        ZALEN_FIELD(defaultsRead, defaultsRead),
        ZALEN_FIELD(groupSwitch, groupSwitch),
        ZALEN_FIELD(xNegativeFlag, xNegativeFlag),
        ZALEN_FIELD(yNegativeFlag, yNegativeFlag),
        ZALEN_FIELD(gridStepFraction, gridStepFraction),
        ZALEN_FIELD(plotXMax, plotXMax),
        ZALEN_FIELD(plotXMin, plotXMin),
        ZALEN_FIELD(plotYMax, plotYMax),
        ZALEN_FIELD(plotYMin, plotYMin),
        ZALEN_FIELD(plotXMargin, plotXMargin),
        ZALEN_FIELD(plotYMargin, plotYMargin),
        ZALEN_FIELD(returnWindow, returnWindow),
        ZALEN_FIELD(previousReturnWindow, previousReturnWindow),
        ZALEN_FIELD(windowTop, windowTop),
        ZALEN_FIELD(windowLeft, windowLeft),
        ZALEN_FIELD(windowShown, windowShown),
        ZALEN_FIELD(hintsOff, hintsOff),
        ZALEN_FIELD(layoutOffsetY, layoutOffsetY),
        ZALEN_FIELD(resultsHeight, resultsHeight),
        ZALEN_FIELD(resultsWidth, resultsWidth),
        ZALEN_FIELD(saveFromResults, saveFromResults),
        ZALEN_FIELD(firstLoadDone, firstLoadDone),
        ZALEN_FIELD(switchRepairDone, switchRepairDone),
        ZALEN_FIELD(defaultsMessageShown, defaultsMessageShown),
        ZALEN_FIELD(selectedEquationNo, selectedEquationNo),
        ZALEN_FIELD(plotEquationText, plotEquationText),
        ZALEN_FIELD(calcYMin, calcYMin),
        ZALEN_FIELD(calcYMax, calcYMax),
        ZALEN_FIELD(observedYMin, observedYMin),
        ZALEN_FIELD(observedYMax, observedYMax),
        ZALEN_FIELD(yAxisFromObserved, yAxisFromObserved),
        ZALEN_FIELD(userYRangeSet, userYRangeSet),
        ZALEN_FIELD(userYMin, userYMin),
        ZALEN_FIELD(userYMax, userYMax),
        ZALEN_FIELD(plotStyle, plotStyle),
        ZALEN_FIELD(baseXMin, baseXMin),
        ZALEN_FIELD(baseXMax, baseXMax),
        ZALEN_FIELD(lowerExtension, lowerExtension),
        ZALEN_FIELD(upperExtension, upperExtension),
        ZALEN_FIELD(extensionUnit, extensionUnit),
        ZALEN_FIELD(lowerExtensionTyped, lowerExtensionTyped),
        ZALEN_FIELD(upperExtensionTyped, upperExtensionTyped),
        ZALEN_FIELD(xEntryTarget, xEntryTarget),
        ZALEN_FIELD(yEntryTarget, yEntryTarget),
        ZALEN_FIELD(axisXMin, axisXMin),
        ZALEN_FIELD(axisXMax, axisXMax),
        ZALEN_FIELD(axisYMin, axisYMin),
        ZALEN_FIELD(axisYMax, axisYMax),
        ZALEN_FIELD(axisFlags, axisFlags),
        ZALEN_FIELD(axisModeChoice, axisModeChoice),
        ZALEN_FIELD(plotOpening, plotOpening),
        ZALEN_FIELD(plotLeaving, plotLeaving),
        ZALEN_FIELD(restorePlotSize, restorePlotSize),
        ZALEN_FIELD(plotWindowHeight, plotWindowHeight),
        ZALEN_FIELD(plotWindowWidth, plotWindowWidth),
        ZALEN_FIELD(titleLeftMargin, titleLeftMargin),
        ZALEN_FIELD(printSource, printSource),
        ZALEN_FIELD(graphTexts, graphTexts),
        ZALEN_FIELD(showFormula, showFormula),
        ZALEN_FIELD(noPrinter, noPrinter),
        ZALEN_FIELD(drawToPrinter, drawToPrinter),
        ZALEN_FIELD(printSource, printSource),
        ZALEN_FIELD(printMargins, printMargins),
        ZALEN_FIELD(printLineWidths, printLineWidths),
        ZALEN_FIELD(printFontSize, printFontSize),
        ZALEN_FIELD(printFontIndex, printFontIndex),
        ZALEN_FIELD(printFontSizeIndex, printFontSizeIndex),
        ZALEN_FIELD(printFontChoice, printFontChoice),
        ZALEN_FIELD(paperSizeText, paperSizeText),
        ZALEN_FIELD(orientationText, orientationText),
        ZALEN_FIELD(printOrientation, printOrientation),
        ZALEN_FIELD(printPaperSize, printPaperSize),
        // The digitiser's calibration and capture.
        ZALEN_FIELD(digitiser.openedFromEntryWindow, openedFromEntryWindow),
        ZALEN_FIELD(digitiser.imageLoaded, imageLoaded),
        ZALEN_FIELD(digitiser.digitiserPath, digitiserPath),
        ZALEN_FIELD(digitiser.digitiserFileName, digitiserFileName),
        ZALEN_FIELD(digitiser.screenXmin, screenXmin),
        ZALEN_FIELD(digitiser.screenXmax, screenXmax),
        ZALEN_FIELD(digitiser.screenYmin, screenYmin),
        ZALEN_FIELD(digitiser.screenYmax, screenYmax),
        ZALEN_FIELD(digitiser.screenXmid, screenXmid),
        ZALEN_FIELD(digitiser.calibrationConfirmed, calibrationConfirmed),
        ZALEN_FIELD(digitiser.capturing, capturing),
        ZALEN_FIELD(digitiser.capturedCount, capturedCount),
        ZALEN_FIELD(digitiser.handOverText, handOverText),
    };
    return table;
}

#undef ZALEN_FIELD

// Splits "name(3)" into the field and its index.
std::optional<std::pair<const Field *, std::optional<int>>> lookUp(const std::string &name,
                                                                   std::string &error)
{
    std::string base = name;
    std::optional<int> index;
    const std::size_t open = name.find('(');
    if (open != std::string::npos) {
        int number = 0;
        const char *first = name.data() + open + 1;
        const char *last = name.data() + name.size() - 1;
        const auto [end, problem] = std::from_chars(first, last, number);
        if (name.back() != ')' || problem != std::errc() || end != last) {
            error = "\"" + name + "\" is not a field name or an element like xText(3)";
            return std::nullopt;
        }
        base = name.substr(0, open);
        index = number;
    }
    const auto found = fields().find(base);
    if (found == fields().end()) {
        error = "no AppState field named " + base;
        return std::nullopt;
    }
    return std::make_pair(&found->second, index);
}

}  // namespace

FieldAccess readField(const AppState &state, const std::string &name)
{
    std::string error;
    const auto field = lookUp(name, error);
    if (!field)
        return failure(error);
    // The accessors hand out references for writing too; reading changes nothing.
    return field->first->read(const_cast<AppState &>(state), field->second);
}

FieldAccess writeField(AppState &state, const std::string &name, const std::string &value)
{
    std::string error;
    const auto field = lookUp(name, error);
    if (!field)
        return failure(error);
    return field->first->write(state, field->second, value);
}

}  // namespace scenario
