#pragma once

// The hints of one window, declared as a table: which control, which hint box, where the box
// stands (twips) and what it says. Moving the pointer over a control shows its hint, unless the
// user switched hints off (`hintsOff`); a window with a hint timer has it stopped before the box
// is shown and started again after, so the box stays its full time. Moving the pointer over the
// window's bare background runs the window's own action (usually hiding the boxes). A hint box
// gives way to the user's work on what it covers (NoticeBox::setGivesWayToWork).
//
//     m_hints = new ui::HintBoard(this, m_state.hintsOff, m_hintTimer);
//     m_hints->add({
//         {m_print, m_hintWide, {990, 1035}, QStringLiteral("サマリー結果をプリンタに出力します")},
//         {m_busyButton, m_hintWide, {2115, 3915}, {}, [this] { return busyText(); }},
//     });

#include "core/state/app_state.h"

#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>

class QWidget;

namespace gui::ui {

class HoverWatch;
class NoticeBox;
class WindowTimer;

enum class HintWhen
{
    HintsOn,  // only while hints are on
    Always,   // also while hints are off (the hint of the switch itself)
};

// Where a hint box stands, in twips; a height of 0 keeps the box's height.
struct HintPlace
{
    int left = 0;
    int top = 0;
    int height = 0;
};

struct Hint
{
    QWidget *control = nullptr;
    NoticeBox *box = nullptr;
    HintPlace place{};
    QString text{};
    // When set, asked each time instead of `text`; an empty answer shows nothing.
    std::function<QString()> textNow{};
    std::function<void()> also{};  // run each time the hint is shown
    HintWhen when = HintWhen::HintsOn;
    // When set, asked each time instead of `place` (a window that rescales its hints).
    std::function<HintPlace()> placeNow{};
};

class HintBoard final : public QObject
{
    Q_OBJECT
public:
    // `hintTimer` may be null: the window's boxes then stay until the pointer leaves.
    HintBoard(QWidget *window, const core::state::Flag &hintsOff, WindowTimer *hintTimer = nullptr);

    void add(std::initializer_list<Hint> hints);

    // Runs `action` whenever the pointer moves over the window's bare background.
    void onBackground(std::function<void()> action);

    // Shows `text` in `box` at its place the way a hint is shown: the hint timer starts anew.
    // Also for the window's own confirmations that share a hint box.
    void showInBox(NoticeBox *box, const QString &text, HintPlace place);

private:
    void pointerOver(const Hint &hint);

    const core::state::Flag &m_hintsOff;
    WindowTimer *m_hintTimer;
    HoverWatch *m_hover;
};

}  // namespace gui::ui
