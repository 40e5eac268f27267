#include "core/engine/fit_xyz_power.h"

#include "core/engine/fit_block.h"
#include "core/engine/left_out.h"
#include "core/engine/report_text.h"
#include "core/engine/row_sharing.h"
#include "core/engine/solver.h"

#include <cmath>
#include <vector>

namespace core::engine {

namespace {

inline constexpr const char *kXyzColumnHeader =
    "    Ｘobs          Ｙobs          Ｚobs          Ｚcal       Ｚcal-Ｚobs  "
    "(Ｚcal-Ｚobs)/Ｚobs";

// Why the data cannot be fitted: the main window's message, empty when they can, and the
// reason for the list of equations left out.
struct UnsuitableData
{
    std::string message;
    LeftOutReason reason = LeftOutReason::NotRun;
};

// Z is tested first, then X, then Y, each over the whole table.
UnsuitableData unsuitableData(const state::DataTable &data, int n)
{
    auto anyNotPositive = [n](const std::vector<double> &values) {
        for (int i = 1; i <= n; ++i) {
            if (!(values[static_cast<std::size_t>(i)] > 0.0))
                return true;
        }
        return false;
    };
    if (anyNotPositive(data.zValue))
        return {"計算不能  Z_ﾃﾞｰﾀがゼロ以下", LeftOutReason::ZNotPositive};
    if (anyNotPositive(data.xValue))
        return {"計算不能  X_ﾃﾞｰﾀがゼロ以下", LeftOutReason::XNotPositive};
    if (anyNotPositive(data.yValue))
        return {"計算不能  Y_ﾃﾞｰﾀがゼロ以下", LeftOutReason::YNotPositive};
    return {};
}

}  // namespace

// Z = a X^b Y^c is the plane Ln Z = Ln a + b Ln X + c Ln Y, fitted by least squares on the
// logarithms; the errors are measured on Z itself.
void fitXyzPower(state::AppState &state, const data::TableValues &values,
                 CalculationObserver &observer)
{
    state::DataTable &data = state.data;
    const int n = data.dataCount;
    if (n <= 0)
        return;

    const auto size = static_cast<std::size_t>(n) + 1;
    data.xValue.assign(size, 0.0);
    data.yValue.assign(size, 0.0);
    data.zValue.assign(size, 0.0);
    for (int i = 1; i <= n; ++i) {
        const auto row = static_cast<std::size_t>(i - 1);
        data.xValue[static_cast<std::size_t>(i)] = values.x[row];
        data.yValue[static_cast<std::size_t>(i)] = values.y[row];
        data.zValue[static_cast<std::size_t>(i)] = values.z[row];
    }
    const UnsuitableData unsuitable = unsuitableData(data, n);
    if (!unsuitable.message.empty()) {
        observer.mainWindowMessage(unsuitable.message);
        noteLeftOut(state, 50, unsuitable.reason);
        return;
    }

    // Normal equations of the plane, sums in row order:
    //   | n    Σp    Σq   |   | Ln a |   | Σr   |
    //   | Σp   Σp²   Σpq  | · | b    | = | Σpr  |   p = Ln x, q = Ln y, r = Ln z
    //   | Σq   Σpq   Σq²  |   | c    |   | Σqr  |
    // The logarithms row by row (shared with a helper on a long table), then the sums on this
    // thread in row order.
    RowSharing sharing(static_cast<std::size_t>(n));
    std::vector<double> lnX(size), lnY(size), lnZ(size);
    sharing.forRows([&](std::size_t begin, std::size_t end) {
        for (std::size_t k = begin + 1; k <= end; ++k) {
            lnX[k] = std::log(data.xValue[k]);
            lnY[k] = std::log(data.yValue[k]);
            lnZ[k] = std::log(data.zValue[k]);
        }
    });
    double sumP = 0.0, sumQ = 0.0, sumPP = 0.0, sumPQ = 0.0, sumQQ = 0.0;
    double sumR = 0.0, sumPR = 0.0, sumQR = 0.0;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double p = lnX[k];
        const double q = lnY[k];
        const double r = lnZ[k];
        sumP = sumP + p;
        sumQ = sumQ + q;
        sumPP = sumPP + p * p;
        sumPQ = sumPQ + p * q;
        sumQQ = sumQQ + q * q;
        sumR = sumR + r;
        sumPR = sumPR + p * r;
        sumQR = sumQR + q * r;
    }
    LinearSystem system(3);
    auto m = [&system](int row, int column) -> double & { return system.at(row, column); };
    m(1, 1) = static_cast<double>(n);
    m(1, 2) = sumP;
    m(1, 3) = sumQ;
    m(2, 1) = sumP;
    m(2, 2) = sumPP;
    m(2, 3) = sumPQ;
    m(3, 1) = sumQ;
    m(3, 2) = sumPQ;
    m(3, 3) = sumQQ;
    system.rhs(1) = sumR;
    system.rhs(2) = sumPR;
    system.rhs(3) = sumQR;
    // A singular system is used as elimination left it, without a message.
    solveLinearSystem(system);

    const double a = std::exp(system.rhs(1));
    const double b = system.rhs(2);
    const double c = system.rhs(3);

    FitBlock block;
    block.equationNo = 50;
    block.opening = BlockOpening::SeparatorUnlessLast;
    // The label is shared with equation 40; the number keeps the blank of its sign.
    block.header = "<< 11--1 >>  50";
    block.columnHeader = kXyzColumnHeader;
    block.xyzColumns = true;
    setRows(block, static_cast<std::size_t>(n), [&data, a, b, c](std::size_t r) {
        const std::size_t k = r + 1;
        const double x = data.xValue[k];
        const double y = data.yValue[k];
        const double z = data.zValue[k];
        const double zCal = a * std::pow(x, b) * std::pow(y, c);
        return BlockRow{x, y, z, zCal, z};
    });
    block.equationText =
        " Ｚ = " + formatSci(a) + " * Ｘ ^(" + formatSci(b) + ") * Ｙ ^(" + formatSci(c) + ")";
    block.equationLine = "(50)" + block.equationText;
    block.coefficients = {a, b, c, 0.0, 0.0};
    block.endsWithDev2Line = true;

    // An overflow anywhere (Exp of Ln a, the powers, the errors) abandons the fit: nothing of
    // the block is written.
    if (appendFitBlock(state, observer, block))
        observer.fitProcedureEnded();
    else
        noteLeftOut(state, 50, LeftOutReason::EvaluationOverflow);
}

}  // namespace core::engine
