/*
 * Lets scenarios read and write fields of the program's AppState by name, with every value carried
 * as text. entries() holds one NamedField per field, made by ZALEN_FIELD from a lambda returning a
 * reference into the record; makeField chooses, from that reference's type, whole-value handling
 * or element-wise handling for std::vector and std::array, while show and parse turn values to and
 * from text. fields() indexes the table by short name and by full path, lookUp splits an index off
 * a name, and readField, writeField, fieldNames and fieldPlace are built on these.
 */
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

// Formats one value as the text readField returns and parse reads back; strings go as they are,
// and anything else not floating point goes through std::to_string, so a bool shows as 1 or 0.
template <class T> std::string show(const T &value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, core::state::LeftOutNote>) {
        // "equation:reason:test", as a scenario writes it.
        return std::to_string(value.equationNo) + ":" + std::to_string(value.reason) + ":" +
               value.test;
    } else if constexpr (std::is_floating_point_v<T>) {
        // The shortest text that reads back as the same number ("120", "0.5", "-1e+06").
        char buffer[64];
        // result.ptr marks the end of the written characters; to_chars adds no terminator, so the
        // string is built from that range.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else {
        return std::to_string(value);
    }
}

// Reads text in the form show writes into `value`, and returns false when the text is not wholly a
// value of type T; the numeric branches assign only on success.
template <class T> bool parse(const std::string &text, T &value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        value = text;
        return true;
    } else if constexpr (std::is_same_v<T, core::state::LeftOutNote>) {
        // The note splits at its first two colons only, so the test keeps any later colons:
        // "3:2:a:b" gives equation 3, reason 2, test "a:b". Fewer than two colons fails, as
        // `second` stays npos.
        const std::size_t first = text.find(':');
        const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
        if (second == std::string::npos)
            return false;
        value.test = text.substr(second + 1);
        return parse(text.substr(0, first), value.equationNo) &&
               parse(text.substr(first + 1, second - first - 1), value.reason);
    } else if constexpr (std::is_floating_point_v<T>) {
        // std::stod throws on text with no number or one beyond double's range ("1e999"), caught
        // as a failure; `used` counts the characters read, so trailing text such as "1.5x" is
        // refused too.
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
        // Integers of every width, and bool, go through long long; from_chars takes no leading
        // spaces or plus sign and must consume the whole text.
        long long number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size())
            return false;
        // The range check refuses what T cannot hold; for bool the limits are 0 and 1, so "2"
        // fails instead of becoming true.
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
            return false;
        value = static_cast<T>(number);
        return true;
    }
}

// Only std::vector and std::array count as sequences; std::string stays a single value.
template <class T> struct IsSequence : std::false_type
{
};
template <class T> struct IsSequence<std::vector<T>> : std::true_type
{
};
template <class T, std::size_t N> struct IsSequence<std::array<T, N>> : std::true_type
{
};

// Always returns at least one part: "" gives one empty part, "1,,2" gives "1", "", "2". On the
// last part find gives npos, and substr then takes the rest of the text.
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

// The ways a scenario reaches one field; each closure holds the getter and finds the field afresh
// in whichever AppState it is given.
struct Field
{
    std::function<FieldAccess(AppState &, std::optional<int>)> read;
    std::function<FieldAccess(AppState &, std::optional<int>, const std::string &)> write;
    std::function<const void *(AppState &)> place;  // where the field lies in the record
};

struct NamedField
{
    std::string path;  // as written in the code: "digitiser.xMaxPlaced", "hintsOff"
    std::string name;  // as scenarios write it: the path's last part
    Field field;
};

// A failed access: not ok, no value, and the reason a scenario reports.
FieldAccess failure(std::string error)
{
    return {false, {}, std::move(error)};
}

// `Value` is the type the getter's reference names; it decides at compile time between
// element-wise and whole-value handling.
template <class Get> Field makeField(Get get)
{
    using Value = std::remove_reference_t<decltype(get(std::declval<AppState &>()))>;
    Field field;
    if constexpr (IsSequence<Value>::value) {
        using Element = typename Value::value_type;
        field.read = [get](AppState &state, std::optional<int> index) {
            const Value &all = get(state);
            if (index) {
                // An index is checked against the current size; for a 130-element column, index
                // 130 fails with "outside 0..129".
                if (*index < 0 || static_cast<std::size_t>(*index) >= all.size())
                    return failure("index " + std::to_string(*index) + " outside 0.." +
                                   std::to_string(static_cast<int>(all.size()) - 1));
                return FieldAccess{true, show<Element>(all[static_cast<std::size_t>(*index)]), {}};
            }
            // Without an index the sequence reads as its elements' texts joined by commas, the
            // form a whole write splits again.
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
                // A vector grows to take an index past its end: writing element 5 of a 2-element
                // vector leaves 6 elements, the new ones value-initialised; a std::array's size is
                // fixed, so there it fails.
                if constexpr (std::is_same_v<Value, std::vector<Element>>) {
                    if (at >= all.size())
                        all.resize(at + 1);
                } else if (at >= all.size()) {
                    return failure("index " + std::to_string(*index) + " outside 0.." +
                                   std::to_string(static_cast<int>(all.size()) - 1));
                }
                // Parsing into a fresh element leaves the stored one as it was when the text is
                // refused, though a vector may already have grown.
                Element element{};
                if (!parse(text, element))
                    return failure("\"" + text + "\" is not a value of this field");
                all[at] = element;
                return FieldAccess{true, {}, {}};
            }
            // A whole write sets every element: a vector takes as many elements as there are
            // parts, an array must get exactly its size. Parts are parsed straight into place, so
            // a refused part leaves those before it written.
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
        // A single value takes no index, in reading or in writing.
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
    // The address the getter's reference points to inside the state passed in, so it differs from
    // one AppState to another.
    field.place = [get](AppState &state) { return static_cast<const void *>(&get(state)); };
    return field;
}

// The name is the part after the last dot; with no dot rfind gives npos, and npos + 1 wraps to 0,
// so "hintsOff" is its own name while "digitiser.xMaxPlaced" becomes "xMaxPlaced".
template <class Get> NamedField namedField(const std::string &path, Get get)
{
    return {path, path.substr(path.rfind('.') + 1), makeField(get)};
}

// One entry per field, named by its path in the record; the name a scenario uses is the path's
// last part. Grouped as the record is; the test reachesEveryFieldOfTheRecord holds this table
// against the record's fields.
#define ZALEN_FIELD(path)                                                                          \
    namedField(                                                                                    \
        #path, [](AppState & s) -> auto & { return s.path; })

// Built once on first use and never changed, so the Field addresses stored by fields() stay valid;
// its order is the order fieldNames returns.
const std::vector<NamedField> &entries()
{
    static const std::vector<NamedField> table = {
        // The data table.
        ZALEN_FIELD(data.dataCount),
        ZALEN_FIELD(data.xText),
        ZALEN_FIELD(data.yText),
        ZALEN_FIELD(data.zText),
        ZALEN_FIELD(data.xValue),
        ZALEN_FIELD(data.yValue),
        ZALEN_FIELD(data.zValue),
        ZALEN_FIELD(data.xyzMode),
        ZALEN_FIELD(data.currentRow),
        ZALEN_FIELD(data.entryPage),
        ZALEN_FIELD(data.wideEntryLayout),
        ZALEN_FIELD(data.xCellInvalid),
        ZALEN_FIELD(data.yCellInvalid),
        // The report.
        ZALEN_FIELD(listing.reportLines),
        ZALEN_FIELD(listing.reportLineCount),
        ZALEN_FIELD(listing.reportLineTotal),
        ZALEN_FIELD(listing.summaryStartLine),
        ZALEN_FIELD(listing.summaryOnly),
        ZALEN_FIELD(listing.summaryViewShown),
        ZALEN_FIELD(listing.separatorLine),
        ZALEN_FIELD(listing.titleText),
        ZALEN_FIELD(listing.selectedBlockLines),
        ZALEN_FIELD(listing.selectedBlockLineCount),
        // The fit slots.
        ZALEN_FIELD(fits.fitCount),
        ZALEN_FIELD(fits.fitEquationNo),
        ZALEN_FIELD(fits.fitCoefA),
        ZALEN_FIELD(fits.fitCoefB),
        ZALEN_FIELD(fits.fitCoefC),
        ZALEN_FIELD(fits.fitCoefD),
        ZALEN_FIELD(fits.fitCoefE),
        ZALEN_FIELD(fits.fitEquationText),
        ZALEN_FIELD(fits.fitDev2),
        ZALEN_FIELD(fits.fitMaxRelError),
        ZALEN_FIELD(fits.fitGradeText),
        ZALEN_FIELD(fits.leftOutNotes),
        // The data file's names.
        ZALEN_FIELD(dataFolder),
        ZALEN_FIELD(dataFileName),
        ZALEN_FIELD(dataFilePath),
        ZALEN_FIELD(tableFolder),
        ZALEN_FIELD(tableFileName),
        ZALEN_FIELD(lastGoodFolder),
        ZALEN_FIELD(lastGoodFileName),
        ZALEN_FIELD(pathAtWindowOpen),
        ZALEN_FIELD(resultFilePath),
        ZALEN_FIELD(dataLoaded),
        ZALEN_FIELD(pastedDataUnsaved),
        ZALEN_FIELD(typedDataUnsaved),
        ZALEN_FIELD(savedThisVisit),
        ZALEN_FIELD(rejectedFileFlag),
        // The file windows' choices.
        ZALEN_FIELD(lastDrive),
        ZALEN_FIELD(lastDirectory),
        ZALEN_FIELD(filePatterns),
        // The start-up.
        ZALEN_FIELD(settingsDrive),
        ZALEN_FIELD(settingsFolderName),
        ZALEN_FIELD(defaultDataFolder),
        ZALEN_FIELD(defaultsRead),
        ZALEN_FIELD(firstLoadDone),
        ZALEN_FIELD(switchRepairDone),
        ZALEN_FIELD(defaultsMessageShown),
        ZALEN_FIELD(noPrinter),
        // The calculation's settings.
        ZALEN_FIELD(groupSwitch),
        ZALEN_FIELD(xNegativeFlag),
        ZALEN_FIELD(yNegativeFlag),
        ZALEN_FIELD(gridStepFraction),
        ZALEN_FIELD(plotXMargin),
        ZALEN_FIELD(plotYMargin),
        // Navigation between the windows.
        ZALEN_FIELD(returnWindow),
        ZALEN_FIELD(previousReturnWindow),
        ZALEN_FIELD(windowTop),
        ZALEN_FIELD(windowLeft),
        ZALEN_FIELD(windowShown),
        ZALEN_FIELD(hintsOff),
        ZALEN_FIELD(layoutOffsetY),
        ZALEN_FIELD(resultsHeight),
        ZALEN_FIELD(resultsWidth),
        ZALEN_FIELD(saveFromResults),
        ZALEN_FIELD(programmaticUpdate),
        // What to draw.
        ZALEN_FIELD(selectedEquationNo),
        ZALEN_FIELD(plotStyle),
        ZALEN_FIELD(axisModeChoice),
        ZALEN_FIELD(yAxisFromObserved),
        ZALEN_FIELD(userYRangeSet),
        ZALEN_FIELD(userYMin),
        ZALEN_FIELD(userYMax),
        ZALEN_FIELD(baseXMin),
        ZALEN_FIELD(baseXMax),
        ZALEN_FIELD(lowerExtension),
        ZALEN_FIELD(upperExtension),
        ZALEN_FIELD(extensionUnit),
        ZALEN_FIELD(lowerExtensionTyped),
        ZALEN_FIELD(upperExtensionTyped),
        ZALEN_FIELD(showConfidenceBand),
        ZALEN_FIELD(xEntryTarget),
        ZALEN_FIELD(yEntryTarget),
        // The graph's texts.
        ZALEN_FIELD(graphTexts),
        ZALEN_FIELD(showFormula),
        ZALEN_FIELD(titleLeftMargin),
        // The graph as drawn.
        ZALEN_FIELD(plotXMin),
        ZALEN_FIELD(plotXMax),
        ZALEN_FIELD(plotYMin),
        ZALEN_FIELD(plotYMax),
        ZALEN_FIELD(plotEquationText),
        ZALEN_FIELD(curveX),
        ZALEN_FIELD(curveY),
        ZALEN_FIELD(curveIntervals),
        ZALEN_FIELD(calcYMin),
        ZALEN_FIELD(calcYMax),
        ZALEN_FIELD(observedYMin),
        ZALEN_FIELD(observedYMax),
        ZALEN_FIELD(axisXMin),
        ZALEN_FIELD(axisXMax),
        ZALEN_FIELD(axisYMin),
        ZALEN_FIELD(axisYMax),
        ZALEN_FIELD(axisXScale),
        ZALEN_FIELD(axisYScale),
        ZALEN_FIELD(axisXLogScale),
        ZALEN_FIELD(axisYLogScale),
        ZALEN_FIELD(axisFlags),
        ZALEN_FIELD(axisBusy),
        // The plot window's frame.
        ZALEN_FIELD(plotOpening),
        ZALEN_FIELD(plotLeaving),
        ZALEN_FIELD(restorePlotSize),
        ZALEN_FIELD(plotWindowHeight),
        ZALEN_FIELD(plotWindowWidth),
        ZALEN_FIELD(plotWindowScaleWidth),
        ZALEN_FIELD(plotWindowScaleHeight),
        // Printing.
        ZALEN_FIELD(drawToPrinter),
        ZALEN_FIELD(printSource),
        ZALEN_FIELD(printMargins),
        ZALEN_FIELD(printLineWidths),
        ZALEN_FIELD(printFontSize),
        ZALEN_FIELD(printFontIndex),
        ZALEN_FIELD(printFontSizeIndex),
        ZALEN_FIELD(printFontChoice),
        ZALEN_FIELD(paperSizeText),
        ZALEN_FIELD(orientationText),
        ZALEN_FIELD(printOrientation),
        ZALEN_FIELD(printPaperSize),
        // The digitiser.
        ZALEN_FIELD(digitiser.digitiserLoaded),
        ZALEN_FIELD(digitiser.openedFromEntryWindow),
        ZALEN_FIELD(digitiser.imageLoaded),
        ZALEN_FIELD(digitiser.shownOnce),
        ZALEN_FIELD(digitiser.imageFileName),
        ZALEN_FIELD(digitiser.digitiserPath),
        ZALEN_FIELD(digitiser.digitiserFolder),
        ZALEN_FIELD(digitiser.digitiserFileName),
        ZALEN_FIELD(digitiser.cursorX),
        ZALEN_FIELD(digitiser.cursorY),
        ZALEN_FIELD(digitiser.pointerX),
        ZALEN_FIELD(digitiser.pointerY),
        ZALEN_FIELD(digitiser.frameRight),
        ZALEN_FIELD(digitiser.frameTop),
        ZALEN_FIELD(digitiser.screenXmin),
        ZALEN_FIELD(digitiser.screenXmax),
        ZALEN_FIELD(digitiser.screenYmin),
        ZALEN_FIELD(digitiser.screenYmax),
        ZALEN_FIELD(digitiser.valueXmin),
        ZALEN_FIELD(digitiser.valueXmax),
        ZALEN_FIELD(digitiser.valueYmin),
        ZALEN_FIELD(digitiser.valueYmax),
        ZALEN_FIELD(digitiser.screenXmid),
        ZALEN_FIELD(digitiser.screenYmid),
        ZALEN_FIELD(digitiser.valueXmid),
        ZALEN_FIELD(digitiser.valueYmid),
        ZALEN_FIELD(digitiser.pointX),
        ZALEN_FIELD(digitiser.pointY),
        ZALEN_FIELD(digitiser.pointReady),
        ZALEN_FIELD(digitiser.referencePointMode),
        ZALEN_FIELD(digitiser.xMinPlaced),
        ZALEN_FIELD(digitiser.xMaxPlaced),
        ZALEN_FIELD(digitiser.yMinPlaced),
        ZALEN_FIELD(digitiser.yMaxPlaced),
        ZALEN_FIELD(digitiser.xMinTicked),
        ZALEN_FIELD(digitiser.xMaxTicked),
        ZALEN_FIELD(digitiser.yMinTicked),
        ZALEN_FIELD(digitiser.yMaxTicked),
        ZALEN_FIELD(digitiser.xMidTicked),
        ZALEN_FIELD(digitiser.yMidTicked),
        ZALEN_FIELD(digitiser.tickedCount),
        ZALEN_FIELD(digitiser.midPointMode),
        ZALEN_FIELD(digitiser.xMidMode),
        ZALEN_FIELD(digitiser.yMidMode),
        ZALEN_FIELD(digitiser.xMidActive),
        ZALEN_FIELD(digitiser.yMidActive),
        ZALEN_FIELD(digitiser.skipNextCapture),
        ZALEN_FIELD(digitiser.calibrationConfirmed),
        ZALEN_FIELD(digitiser.liveValues),
        ZALEN_FIELD(digitiser.manuallyConfirmed),
        ZALEN_FIELD(digitiser.hintCount),
        ZALEN_FIELD(digitiser.exponentFormat),
        ZALEN_FIELD(digitiser.capturing),
        ZALEN_FIELD(digitiser.capturedCount),
        ZALEN_FIELD(digitiser.normalizedList),
        ZALEN_FIELD(digitiser.handOverText),
        ZALEN_FIELD(digitiser.markerUnit),
        ZALEN_FIELD(digitiser.markerArm),
        ZALEN_FIELD(digitiser.referencePicking),
        ZALEN_FIELD(digitiser.readoutTick),
    };
    return table;
}

#undef ZALEN_FIELD

// Every field by its name, and by its path where that differs ("digitiser.xMaxPlaced").
const std::map<std::string, const Field *> &fields()
{
    // emplace leaves an existing key alone: when two entries share a short name the earlier keeps
    // it, and for a top-level field, whose path is its name, the second emplace adds nothing.
    static const std::map<std::string, const Field *> byName = [] {
        std::map<std::string, const Field *> names;
        for (const NamedField &entry : entries()) {
            names.emplace(entry.name, &entry.field);
            names.emplace(entry.path, &entry.field);
        }
        return names;
    }();
    return byName;
}

// Splits "name(3)" into the field and its index.
std::optional<std::pair<const Field *, std::optional<int>>> lookUp(const std::string &name,
                                                                   std::string &error)
{
    // "xText(3)" gives base "xText" and index 3; a name with no parenthesis is looked up whole,
    // with no index.
    std::string base = name;
    std::optional<int> index;
    const std::size_t open = name.find('(');
    if (open != std::string::npos) {
        int number = 0;
        const char *first = name.data() + open + 1;
        // `last` points at the final character, which must be ')'; the digits must fill the range
        // exactly, so "xText()", "xText(3" and "xText(3a)" are refused. "xText(-1)" parses here
        // and is refused later by the field's read or write.
        const char *last = name.data() + name.size() - 1;
        const auto [end, problem] = std::from_chars(first, last, number);
        if (name.back() != ')' || problem != std::errc() || end != last) {
            error = "\"" + name + "\" is not a field name or an element like xText(3)";
            return std::nullopt;
        }
        base = name.substr(0, open);
        index = number;
    }
    // The base may be the short name or the full path, as fields() holds both.
    const auto found = fields().find(base);
    if (found == fields().end()) {
        error = "no AppState field named " + base;
        return std::nullopt;
    }
    return std::make_pair(found->second, index);
}

}  // namespace

// A bad name or index comes back as a failure carrying its reason, never as an exception.
FieldAccess readField(const AppState &state, const std::string &name)
{
    std::string error;
    const auto field = lookUp(name, error);
    if (!field)
        return failure(error);
    // The accessors hand out references for writing too; reading changes nothing.
    return field->first->read(const_cast<AppState &>(state), field->second);
}

// Same lookup as readField; whether an index past the end grows the field or fails depends on its
// type, as makeField sets out.
FieldAccess writeField(AppState &state, const std::string &name, const std::string &value)
{
    std::string error;
    const auto field = lookUp(name, error);
    if (!field)
        return failure(error);
    return field->first->write(state, field->second, value);
}

// One short name per table entry, in the table's order; full paths, though lookUp accepts them,
// are not listed.
std::vector<std::string> fieldNames()
{
    std::vector<std::string> names;
    for (const NamedField &entry : entries())
        names.push_back(entry.name);
    return names;
}

// Takes a plain name or path only: the map has no keys with an index, so "xText(3)" or an unknown
// name gives nullptr. The address is the whole field's, inside `state`.
const void *fieldPlace(const AppState &state, const std::string &name)
{
    const auto found = fields().find(name);
    if (found == fields().end())
        return nullptr;
    return found->second->place(const_cast<AppState &>(state));
}

}  // namespace scenario
