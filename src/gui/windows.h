#pragma once

// The program's windows, by type. One table names every form once: its form name, its position
// slot, its shown slot and the returnWindow number that leads back to it. Windows reach each
// other through this class: `show(Form::GroupSelection)`, or a typed method of another live
// window through `loaded<MainWindow>()` / `form<GroupSelectionWindow>()`. The program, the window
// tests and the scenario runner all build their windows here.

#include "gui/ui/window_manager.h"

#include <span>

namespace gui {

enum class Form
{
    Main,              // Form1
    XyEntry,           // Form2
    Load,              // Form3
    Results,           // Form4
    DataSave,          // Form5
    XyzEntry,          // Form6
    GroupSelection,    // Form7
    Printing,          // Form8
    Plot,              // Form9
    Progress,          // Form10
    ValueEntry,        // Form12
    Paste,             // Form13
    TitleEntry,        // Form14
    Exit,              // Form15
    ResultSave,        // Form16
    DigitiserControl,  // Form20
    DigitiserFrame,    // MDIForm20
    ImageOpen,         // Form22
    DigitiserSave,     // Form24
};

struct FormRow
{
    Form form;
    const char *name;      // the form name, also the window's objectName
    int positionSlot = 0;  // windowTop/windowLeft slot, 0 = none
    int shownSlot = 0;     // windowShown slot, 0 = none
    int returnNumber = 0;  // returnWindow value that leads back to it, 0 = none
};

// Every form of the program, one row each.
std::span<const FormRow> formTable();
const FormRow &formRow(Form form);

class Windows final : public ui::WindowManager
{
    Q_OBJECT
public:
    // Registers every window the program has.
    Windows(core::state::AppState &state, ui::Folders folders,
            ui::WindowClock::Mode clockMode = ui::WindowClock::Mode::Real);

    // The window, built (hidden) when it is not loaded; nullptr for a window the program does
    // not have yet.
    QWidget *form(Form form);
    // The window when it is loaded, else nullptr.
    QWidget *loaded(Form form) const;
    // Places the window at its slot, shows it and marks it shown.
    QWidget *show(Form form);
    // Stores the loaded window's position in its slot.
    void storePosition(Form form);
    void close(Form form);

    // The same, by the window's class; every window class names its row as `kForm`.
    template <class Window> Window *form() { return qobject_cast<Window *>(form(Window::kForm)); }
    template <class Window> Window *loaded() const
    {
        return qobject_cast<Window *>(loaded(Window::kForm));
    }

    using ui::WindowManager::storePosition;

private:
    void registerForm(Form form, Factory factory);
};

}  // namespace gui
