#pragma once

// The state keeps its texts as UTF-8 std::string; the controls show QString. One pair of
// conversions for every window.

#include <QString>

#include <string>

namespace gui::ui {

inline QString fromState(const std::string &text)
{
    return QString::fromStdString(text);
}

inline std::string toState(const QString &text)
{
    return text.toStdString();
}

}  // namespace gui::ui
