/*
 * An event filter that turns a window's mouse events into callbacks. watch and watchClick register
 * controls, watchBackground registers the window itself, and eventFilter sends presses to click
 * callbacks and Enter or move events to pointer callbacks. It never consumes an event, so the
 * controls still do their own handling.
 */
#include "gui/ui/hover_watch.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace gui::ui {

HoverWatch::HoverWatch(QWidget *window) : QObject(window), m_window(window) {}

void HoverWatch::watch(QWidget *control, std::function<void()> onPointer)
{
    // Without mouse tracking, moves reach the filter only while a button is held.
    control->setMouseTracking(true);
    control->installEventFilter(this);
    m_controls[control] = std::move(onPointer);
}

void HoverWatch::watchBackground(std::function<void()> onBackground)
{
    m_window->setMouseTracking(true);
    m_window->installEventFilter(this);
    m_background = std::move(onBackground);
}

void HoverWatch::watchClick(QWidget *control, std::function<void()> onClick)
{
    control->installEventFilter(this);
    m_clicks[control] = std::move(onClick);
}

bool HoverWatch::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A press is answered here and nothing more, so a control watched both for clicks and hovering
    // gets only its click callback on a press.
    if (type == QEvent::MouseButtonPress) {
        if (const auto click = m_clicks.find(watched); click != m_clicks.end())
            click->second();
        return false;
    }
    if (type != QEvent::Enter && type != QEvent::MouseMove)
        return false;
    if (watched == m_window) {
        // Moves on a control that does not take them travel up to the window; only a move where
        // no control stands is a move on the background.
        if (type == QEvent::MouseMove && m_background) {
            const auto *move = static_cast<QMouseEvent *>(event);
            if (!m_window->childAt(move->position().toPoint()))
                m_background();
        }
        return false;
    }
    if (const auto control = m_controls.find(watched); control != m_controls.end())
        control->second();
    return false;
}

}  // namespace gui::ui
