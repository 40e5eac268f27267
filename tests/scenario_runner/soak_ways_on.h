#pragma once

// The usual ways on from a window to the windows behind it, as a user takes them: a data file
// named and calculated, an equation plotted, the title window opened from the plot window's
// menu, the slow fit switched on so that the progress window shows during the next
// calculation, a picture chosen from the picture window's file list. Random hands seldom find
// these steps in a row, and some windows lie behind them only.

#include "soak_dice.h"
#include "soak_sandbox.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace soak {

struct WayOn
{
    QString to;  // the window it leads to, or a control it chooses from ("Form22.File1")
    // The lines that take it, made when it is taken.
    using Lines = std::function<QStringList(const Sandbox &, Dice &)>;
    Lines lines;
};

// The ways on from `form`; none from most windows.
QList<WayOn> waysOnFrom(const QString &form);

// Whether `to` is not reached yet, or a way from there leads to a window not reached yet (the
// plot window, once reached, is still the way to the title and value windows).
bool leadsSomewhereNew(const QString &to, const QSet<QString> &reached);

}  // namespace soak
