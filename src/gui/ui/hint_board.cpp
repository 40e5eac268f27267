/*
 * Shows each registered hint when the pointer comes over its control. HoverWatch reports the
 * pointer, pointerOver picks the hint's current text and place, and showInBox restarts the hint
 * timer around the box so it stays its full time.
 */
#include "gui/ui/hint_board.h"

#include "gui/ui/hover_watch.h"
#include "gui/ui/notice_box.h"
#include "gui/ui/window_timer.h"

namespace gui::ui {

HintBoard::HintBoard(QWidget *window, const core::state::Flag &hintsOff, WindowTimer *hintTimer)
    : QObject(window), m_hintsOff(hintsOff), m_hintTimer(hintTimer), m_hover(new HoverWatch(window))
{}

void HintBoard::add(std::initializer_list<Hint> hints)
{
    for (const Hint &hint : hints) {
        // A hint stands over other controls; it gives way as soon as the user works there.
        hint.box->setGivesWayToWork(true);
        // The hint is copied into the callback, so the list passed to add need not outlive it.
        m_hover->watch(hint.control, [this, hint] { pointerOver(hint); });
    }
}

void HintBoard::onBackground(std::function<void()> action)
{
    m_hover->watchBackground(std::move(action));
}

void HintBoard::showInBox(NoticeBox *box, const QString &text, HintPlace place)
{
    if (m_hintTimer)
        m_hintTimer->stop();
    box->showAt(text, place.left, place.top, place.height);
    if (m_hintTimer)
        m_hintTimer->start();
}

void HintBoard::pointerOver(const Hint &hint)
{
    if (hint.when == HintWhen::HintsOn && m_hintsOff == 1)
        return;
    const QString text = hint.textNow ? hint.textNow() : hint.text;
    if (text.isEmpty())
        return;
    // Runs only once the hint is sure to show, after both the off check and the empty-text check.
    if (hint.also)
        hint.also();
    showInBox(hint.box, text, hint.placeNow ? hint.placeNow() : hint.place);
}

}  // namespace gui::ui
