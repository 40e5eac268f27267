#pragma once

// The program's windows, by form. One table names every form once: its form name, its position
// slot, its shown slot and the returnWindow number that leads back to it. Windows reach each
// other only through this class, never through another window folder's header: they show a form
// (`show(Form::GroupSelection)`), hand over to one (`handOver(kForm, Form::Printing)`), go back
// to the one `returnWindow` names (`returnForm()`), arrive at one with a reason
// (`arrive(Form::Results, Arrival::BackFromPrinting)`), reach the main window's name boxes
// (`nameBoxes()`) and start the services the main window's folder answers (`calculate`,
// `openDigitiser`, ...). The program, the window tests and the scenario runner all build their
// windows here.

#include "core/engine/calculation.h"
#include "gui/ui/name_colours.h"
#include "gui/ui/window_manager.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>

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
    Statistics,        // the fit statistics beside the results window
    LeftOut,           // the equations the calculation left out, with their reasons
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
// The form that the returnWindow number `returnNumber` leads back to, if any.
std::optional<Form> formOfReturnNumber(int returnNumber);

// Why a window is shown, for the windows that do more than show themselves when another window
// returns to them or opens them for a purpose.
enum class Arrival
{
    BackFromPlot,        // results: the plot's "戻る" clears the choice and opens on the summary
    BackFromPrinting,    // results: the printing window is done
    ForChosenEquation,   // plot: draw the equation the results window chose
    ForPrinterSettings,  // printing: opened for the printer settings, with its print button
};

// A window that takes an Arrival. `Windows::arrive` calls it; the window does what the arrival
// asks, showing itself where that is part of it.
class ArrivingWindow
{
public:
    virtual void arrive(Arrival arrival) = 0;

protected:
    ~ArrivingWindow() = default;
};

// The main window's drive (folder) box and file-name box, as the entry, file and results windows
// read and set them. Only while the main window is loaded: `Windows::nameBoxes()`.
class NameBoxes
{
public:
    virtual std::string folderBoxText() const = 0;
    virtual std::string fileNameBoxText() const = 0;
    virtual void setFolderBoxText(const std::string &text) = 0;
    virtual void setFileNameBoxText(const std::string &text) = 0;
    // Puts dataFolder and dataFileName into the two boxes.
    virtual void showDataNames() = 0;
    virtual void setNameColours(ui::NameBoxColours colours) = 0;
    virtual void setFileNameColour(ui::NameColour colour) = 0;

protected:
    ~NameBoxes() = default;
};

// What several windows start and the main window's folder carries out; registered once, when the
// windows are built, so that a window starts a service without knowing who answers it.
struct Services
{
    // "計算開始" of an entry window once its own checks passed.
    std::function<void(core::engine::CalculationOrigin)> calculate;
    // Opens the digitiser; the caller has stored its position, left the screen and set
    // openedFromEntryWindow.
    std::function<void()> openDigitiser;
    // Rows that came in without a file fill the table: they take the name of data without a
    // file and the entry windows show it.
    std::function<void()> nameUnsavedRows;
    // Shows the X/Y or X/Y/Z entry window, by the mode, at its place and enabled.
    std::function<void()> showEntryWindowOfMode;
};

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
    // Marks the form's shown slot (clears it with `shown` false), as a window does when it
    // hands over.
    void markShown(Form form, bool shown = true);

    // returnWindow in forms; the numbers stay in AppState, converted here by the table.
    // "戻る" of the next window leads to `form`; where it led before goes to previousReturnWindow.
    void setReturnWindow(Form form);
    // "戻る" leads to `form`, and so did the one before: a fresh start from that window.
    void startReturnsAt(Form form);
    // The form returnWindow names, if any.
    std::optional<Form> returnForm() const;

    // The usual hand-over: `from` stores its position, is marked shown and hides; `to` is shown
    // at its slot. Returns the window shown; when the program has none, `from` is shown again
    // so that the user is never left without a window, and nullptr is returned.
    QWidget *handOver(Form from, Form to);
    // The usual end of a dialog window: its position stored, the window closed.
    void storeAndClose(Form form);
    // Builds the window when needed and gives it the arrival; a window that takes none is shown.
    QWidget *arrive(Form form, Arrival arrival);

    // The main window's name boxes while the main window is loaded, else nullptr.
    NameBoxes *nameBoxes() const;

    // The services; each does nothing until it is registered.
    void setServices(Services services);
    void calculate(core::engine::CalculationOrigin origin);
    void openDigitiser();
    void nameUnsavedRows();
    void showEntryWindowOfMode();

    // The same, by the window's class; every window class names its row as `kForm`.
    template <class Window> Window *form() { return qobject_cast<Window *>(form(Window::kForm)); }
    template <class Window> Window *loaded() const
    {
        return qobject_cast<Window *>(loaded(Window::kForm));
    }

    using ui::WindowManager::storePosition;

    // The rows the last calculation fitted, as numbers: the fit statistics are taken from them,
    // not from the table, which may have been edited since. Empty before the first calculation.
    void keepFittedValues(core::data::TableValues values) { m_fittedValues = std::move(values); }
    const std::optional<core::data::TableValues> &fittedValues() const { return m_fittedValues; }

private:
    void registerForm(Form form, Factory factory);

    Services m_services;
    std::optional<core::data::TableValues> m_fittedValues;
};

}  // namespace gui
