#pragma once

// What more than one of the main window's files needs: where the defaults button's hint stands,
// and the caption "連続計算実行" goes back to after running.

#include "gui/ui/hint_board.h"

#include <QString>

namespace gui::shell {

// Where the defaults button's hint and its confirmation stand.
inline constexpr ui::HintPlace kDefaultsPlace{2205, 3780, 600};

inline const QString kReadAndCalculateCaption = QStringLiteral("連続計算実行");

}  // namespace gui::shell
