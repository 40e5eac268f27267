#pragma once

// Picks the soak's next action among what a user could do now: click, double-click or
// right-click a control, type into a box, press a key, choose an item, put a text or a picture
// on the clipboard (and paste it), choose a menu item, hover, resize or close a window, let time
// pass, or deal with the drop-down list or menu that is open. Controls not tried yet are picked
// more often, so that the run spreads over every control and every window they open; a run held
// in the same windows for long turns to plain numbers and buttons to get out.
//
// Every action is lines of the scenario language, run by the runner's own verbs, so that a
// failing run can be played again from its log as a scenario file.

#include "soak_dice.h"
#include "soak_sandbox.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

class QWidget;

namespace scenario {
class Program;
}

namespace soak {

struct Action
{
    QStringList lines;  // scenario lines, run one after another
    bool keys = false;  // keys reached a box: what the window's boxes show counts as entered
    QString form;       // the window acted on, when there is one

    QString text() const { return lines.join('\n'); }
};

class ActionPicker
{
public:
    explicit ActionPicker(Dice &dice) : m_dice(dice) {}

    // The home folder of the program run now: its files' names are typed, its pictures pasted.
    void setSandbox(const Sandbox &sandbox) { m_sandbox = &sandbox; }

    // The windows the run has reached so far (and the controls a way on chose from): ways on
    // to the others are taken more often.
    void setReached(const QSet<QString> &reached) { m_reached = &reached; }

    // The next action on the program as it stands.
    Action next(scenario::Program &program);

    // The last action ended the program: its control is picked seldom from now on, so that
    // the run goes deep into the windows instead of starting over and over.
    void programEnded();

private:
    Action menuAction(scenario::Program &program, const QString &form);
    Action onPopup(QWidget *popup);
    Action onControl(scenario::Program &program, const QString &form);
    Action onWindow(scenario::Program &program, const QString &form);
    Action clipboardAction(scenario::Program &program, bool paste);
    QString keyName();
    std::optional<Action> usualWayOn(const QString &form);

    Dice &m_dice;
    const Sandbox *m_sandbox = nullptr;
    const QSet<QString> *m_reached = nullptr;
    // After this many actions on the same windows the soak acts as a user who wants to go on:
    // it types plain numbers over the boxes' texts and presses buttons more often.
    static constexpr int kPatience = 100;
    // How often, in percent of the actions on a window with ways on, the soak takes one of them
    // instead of a random action: while one leads to a window not reached yet, and after.
    static constexpr int kNewWayPercent = 25;
    static constexpr int kWayOnPercent = 4;

    QHash<QString, int> m_tried;  // actions so far on each control or menu item
    QString m_lastTarget;         // the control or menu item acted on last
    QSet<QString> m_ending;       // controls and menu items that ended the program
    QStringList m_lastForms;      // the windows usable at the last action
    int m_sameForms = 0;          // actions since they changed
    bool m_stuck = false;
};

}  // namespace soak
