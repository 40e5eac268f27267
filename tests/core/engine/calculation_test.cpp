/*
 * Tests the calculation run and the data extent on eleven rows where Y is X squared for X from 0
 * to 10. runCalculation fills the listing and fit slots in the state and tells an observer each
 * line and the end of the fits. With every group switch off, it writes only the header and an
 * empty summary. A second run must clear all that the first one left. computeDataExtent sets the
 * plot extent and margins according to the origin. A streaming observer must receive exactly the
 * listing's lines, whether or not it keeps the data lines.
 */
#include "core/engine/calculation.h"

#include "core/engine/listing_choice.h"
#include "core/engine/report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace {

// Records what the results window would be told.
class RecordingObserver final : public core::engine::CalculationObserver
{
public:
    // Gets the lines meant for the results list; in the first test that is 9 of the 10 listing
    // lines.
    void reportLineAppended(const std::string &line) override { lines.push_back(line); }
    void fitsFinished() override { ++finished; }

    std::vector<std::string> lines;
    int finished = 0;
};

// Rows 0 to 10 hold X = i and Y = i*i as text, so the data span 0..10 in X and 0..100 in Y.
core::state::AppState xFromZeroToTen()
{
    core::state::AppState state;
    core::state::applyStartValues(state);
    state.data.dataCount = 11;
    for (int i = 0; i <= 10; ++i) {
        state.data.xText[static_cast<std::size_t>(i)] = std::to_string(i);
        state.data.yText[static_cast<std::size_t>(i)] = std::to_string(i * i);
    }
    return state;
}

TEST(CalculationCore, WithEverySwitchOffWritesTheHeaderAndAnEmptySummary)
{
    core::state::AppState state = xFromZeroToTen();
    state.groupSwitch = {0, 0, 0, 0, 0, 0};
    state.dataFilePath = "/data/test.dat";
    state.listing.titleText = "冷却曲線";
    RecordingObserver observer;
    core::engine::runCalculation(state, core::engine::CalculationOrigin::Main, observer,
                                 "2026/12/13 9:41:05");

    EXPECT_EQ(state.listing.reportLines[1],
              "Data File Name :/data/test.dat      (2026/12/13 9:41:05)");
    EXPECT_EQ(state.listing.reportLines[2], "Title: 冷却曲線");
    EXPECT_EQ(state.listing.reportLines[3], "\f");
    // The listing counts ten lines, of which the first three are the file line, the title and the
    // page break.
    EXPECT_EQ(state.listing.reportLineTotal, 10);
    EXPECT_EQ(state.fits.fitCount, 0);
    // The list mirrors every line but the page break.
    EXPECT_EQ(observer.lines.size(), 9u);
    EXPECT_EQ(observer.finished, 1);
}

TEST(CalculationCore, TheOriginDecidesTheDataExtent)
{
    struct Case
    {
        core::engine::CalculationOrigin origin;
        float xMin, xMax, yMin, yMax, xMargin, yMargin;
    };
    // Main keeps the data extent and takes margins of 1.5 and 15, 15% of the spans 10 and 100;
    // XyEntry widens the extent on each side by its margins, 1 in X and 15 in Y.
    for (const Case &c :
         {Case{core::engine::CalculationOrigin::Main, 0, 10, 0, 100, 1.5f, 15},
          Case{core::engine::CalculationOrigin::XyEntry, -1, 11, -15, 115, 1, 15}}) {
        core::state::AppState state = xFromZeroToTen();
        core::engine::computeDataExtent(state, core::data::tableValues(state.data, false),
                                        c.origin);
        EXPECT_FLOAT_EQ(state.plotXMin, c.xMin);
        EXPECT_FLOAT_EQ(state.plotXMax, c.xMax);
        EXPECT_FLOAT_EQ(state.plotYMin, c.yMin);
        EXPECT_FLOAT_EQ(state.plotYMax, c.yMax);
        EXPECT_FLOAT_EQ(state.plotXMargin, c.xMargin);
        EXPECT_FLOAT_EQ(state.plotYMargin, c.yMargin);
    }
    // The XyzEntry origin leaves an extent already set, as the 42 put in plotXMax shows.
    core::state::AppState state = xFromZeroToTen();
    state.plotXMax = 42;
    core::engine::computeDataExtent(state, core::data::tableValues(state.data, false),
                                    core::engine::CalculationOrigin::XyzEntry);
    EXPECT_EQ(state.plotXMax, 42);
}

TEST(CalculationCore, ANewCalculationReplacesEverythingOfTheLastOne)
{
    core::state::AppState state = xFromZeroToTen();
    core::engine::CalculationObserver silent;
    // Only the first group runs here, which must make at least one fit for the second run to have
    // anything to replace.
    state.groupSwitch = {1, 0, 0, 0, 0, 0};
    core::engine::runCalculation(state, core::engine::CalculationOrigin::Main, silent, "t");
    ASSERT_GT(state.fits.fitCount, 0);
    state.groupSwitch = {0, 0, 0, 0, 0, 0};
    core::engine::runCalculation(state, core::engine::CalculationOrigin::Main, silent, "t");
    EXPECT_EQ(state.fits.fitCount, 0);
    EXPECT_EQ(state.listing.reportLineTotal, 10);
    EXPECT_EQ(state.listing.reportLines.size(), 11u);
}

}  // namespace

namespace {

// Takes every written line, as the batch tool does when it writes the report as it grows.
class StreamingObserver final : public core::engine::CalculationObserver
{
public:
    // Only a view is passed, so each line is copied into an owned string.
    void reportLineWritten(std::string_view line) override { lines.emplace_back(line); }
    // False tells the engine to leave the data lines out of the listing it keeps.
    bool keepsDataLines() const override { return keeps; }

    std::vector<std::string> lines;
    bool keeps = true;
};

}  // namespace

// Written out as they come, without keeping the data lines, the lines are the listing's lines
// exactly (page break included); the listing then holds the report without the data lines, and
// its summary and fit slots are the same.
TEST(CalculationCore, StreamedLinesAreTheListingsLines)
{
    core::state::AppState kept;
    core::state::applyStartValues(kept);
    // Twelve rows, X from 1 to 6.5 in steps of 0.5, Y = 3 X^1.5 with a 1% ripple, so the five
    // groups switched on make more than 20 fits.
    kept.data.dataCount = 12;
    for (std::size_t i = 0; i < 12; ++i) {
        const double x = 1.0 + 0.5 * static_cast<double>(i);
        kept.data.xText[i] = std::to_string(x);
        kept.data.yText[i] =
            std::to_string(3.0 * std::pow(x, 1.5) * (1.0 + 0.01 * std::sin(7.0 * x)));
    }
    kept.groupSwitch = {1, 1, 1, 0, 1, 1};
    // Copied before either run, so both start from the same table and switches.
    core::state::AppState streamed = kept;
    StreamingObserver keeping;
    StreamingObserver streaming;
    streaming.keeps = false;
    core::engine::runCalculation(kept, core::engine::CalculationOrigin::Main, keeping,
                                 "2026/12/13 9:41:05");
    core::engine::runCalculation(streamed, core::engine::CalculationOrigin::Main, streaming,
                                 "2026/12/13 9:41:05");

    const std::vector<std::string> listing(kept.listing.reportLines.begin() + 1,
                                           kept.listing.reportLines.begin() +
                                               kept.listing.reportLineTotal + 1);
    EXPECT_EQ(keeping.lines, listing);
    EXPECT_EQ(streaming.lines, listing);
    ASSERT_GT(kept.fits.fitCount, 20);
    // Leaving the data lines out must shorten the listing by more than five lines per fit.
    EXPECT_LT(streamed.listing.reportLineTotal,
              kept.listing.reportLineTotal - kept.fits.fitCount * 5);
    // Apart from the data lines, the two listings must give the same view with true, and the same
    // Dev2 in every slot.
    EXPECT_EQ(core::engine::listingView(streamed.listing, true),
              core::engine::listingView(kept.listing, true));
    EXPECT_EQ(streamed.fits.fitDev2, kept.fits.fitDev2);
}
