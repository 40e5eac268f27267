#pragma once

// Tells a window when the pointer is over one of its controls or over its bare background, the
// two events on which the hint boxes appear and disappear. A control counts as "under the
// pointer" when the pointer enters it or moves on it; the background when the pointer moves on
// the window where no control stands.

#include <QObject>

#include <functional>
#include <unordered_map>

class QWidget;

namespace gui::ui {

class HoverWatch final : public QObject
{
    Q_OBJECT
public:
    explicit HoverWatch(QWidget *window);

    // Calls `onPointer` whenever the pointer is over `control`.
    void watch(QWidget *control, std::function<void()> onPointer);

    // Calls `onBackground` whenever the pointer moves on the window's background.
    void watchBackground(std::function<void()> onBackground);

    // Calls `onClick` when `control` is pressed with a mouse button (for labels, which have no
    // click signal).
    void watchClick(QWidget *control, std::function<void()> onClick);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    std::unordered_map<QObject *, std::function<void()>> m_controls;
    std::unordered_map<QObject *, std::function<void()>> m_clicks;
    std::function<void()> m_background;
};

}  // namespace gui::ui
