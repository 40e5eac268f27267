/*
 * Binds the form table to the window manager. Each Form's row gives its name and slots, the
 * constructor registers one factory per form and then the services, and every by-form call turns
 * the Form into its name through the table before the manager acts. The hand-over, arrival and
 * return helpers build on these calls and on AppState's returnWindow numbers.
 */
#include "gui/windows.h"

#include "gui/data/data_save_window.h"
#include "gui/data/load_window.h"
#include "gui/data/paste_window.h"
#include "gui/data/xy_entry_window.h"
#include "gui/data/xyz_entry_window.h"
#include "gui/digitiser/control_window.h"
#include "gui/digitiser/digitiser_frame.h"
#include "gui/digitiser/digitiser_save_window.h"
#include "gui/digitiser/image_open_window.h"
#include "gui/plot/plot_window.h"
#include "gui/plot/title_window.h"
#include "gui/plot/value_entry_window.h"
#include "gui/print/printing_window.h"
#include "gui/results/group_selection_window.h"
#include "gui/results/left_out_window.h"
#include "gui/results/progress_window.h"
#include "gui/results/result_save_window.h"
#include "gui/results/results_window.h"
#include "gui/results/statistics_window.h"
#include "gui/shell/exit_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/program_services.h"

#include <algorithm>

namespace gui {

namespace {

// Form names and slots, as every window stores and finds them.
constexpr FormRow kForms[] = {
    {Form::Main, "Form1", 1, 1, 1},
    {Form::XyEntry, "Form2", 2, 2, 2},
    {Form::Load, "Form3", 3},
    {Form::Results, "Form4", 5, 4, 4},
    {Form::DataSave, "Form5", 4},
    {Form::XyzEntry, "Form6", 7, 6, 6},
    {Form::GroupSelection, "Form7", 9, 7},
    {Form::Printing, "Form8", 8, 8, 8},
    {Form::Plot, "Form9", 6, 9, 9},
    {Form::Progress, "Form10"},
    {Form::ValueEntry, "Form12"},
    {Form::Paste, "Form13", 10},
    {Form::TitleEntry, "Form14"},
    {Form::Exit, "Form15"},
    {Form::ResultSave, "Form16", 11, 16},
    {Form::DigitiserControl, "Form20", 0, 20},
    {Form::DigitiserFrame, "MDIForm20"},
    {Form::ImageOpen, "Form22", 13},
    {Form::DigitiserSave, "Form24", 14},
    {Form::Statistics, "Statistics", 15},
    {Form::LeftOut, "LeftOut", 16},
};

QString nameOf(Form form)
{
    // A Latin-1 copy of the row's name, which is the key the manager files each window under.
    return QString::fromLatin1(formRow(form).name);
}

}  // namespace

std::span<const FormRow> formTable()
{
    return kForms;
}

const FormRow &formRow(Form form)
{
    // A linear search whose result is dereferenced unchecked: the form must have a row, and kForms
    // has one for each enumerator.
    return *std::find_if(std::begin(kForms), std::end(kForms),
                         [form](const FormRow &row) { return row.form == form; });
}

std::optional<Form> formOfReturnNumber(int returnNumber)
{
    // 0 means no return; without this check it would match Load, the first row whose returnNumber
    // is 0 by default.
    if (returnNumber == 0)
        return std::nullopt;
    for (const FormRow &row : kForms) {
        // The nonzero numbers in the table are distinct, so at most one row matches: returnWindow
        // 4 gives Results.
        if (row.returnNumber == returnNumber)
            return row.form;
    }
    return std::nullopt;
}

Windows::Windows(core::state::AppState &state, ui::Folders folders, ui::WindowClock::Mode clockMode)
    : ui::WindowManager(state, std::move(folders), clockMode)
{
    // Factories capture this and run only when a form is first wanted, so each window is built on
    // demand, and built again after it is closed.
    registerForm(Form::Main, [this] { return new shell::MainWindow(*this); });
    registerForm(Form::XyEntry, [this] { return new data::XyEntryWindow(*this); });
    registerForm(Form::XyzEntry, [this] { return new data::XyzEntryWindow(*this); });
    registerForm(Form::GroupSelection, [this] { return new results::GroupSelectionWindow(*this); });
    registerForm(Form::Exit, [this] { return new shell::ExitWindow(*this); });
    registerForm(Form::Load, [this] { return new data::LoadWindow(*this); });
    registerForm(Form::DataSave, [this] { return new data::DataSaveWindow(*this); });
    registerForm(Form::Paste, [this] { return new data::PasteWindow(*this); });
    registerForm(Form::Results, [this] { return new results::ResultsWindow(*this); });
    registerForm(Form::ResultSave, [this] { return new results::ResultSaveWindow(*this); });
    registerForm(Form::Progress, [this] { return new results::ProgressWindow(*this); });
    registerForm(Form::DigitiserControl, [this] { return new digitiser::ControlWindow(*this); });
    registerForm(Form::DigitiserFrame, [this] { return new digitiser::DigitiserFrame(*this); });
    registerForm(Form::ImageOpen, [this] { return new digitiser::ImageOpenWindow(*this); });
    registerForm(Form::Printing, [this] { return new print::PrintingWindow(*this); });
    registerForm(Form::Plot, [this] { return new plot::PlotWindow(*this); });
    registerForm(Form::ValueEntry, [this] { return new plot::ValueEntryWindow(*this); });
    registerForm(Form::TitleEntry, [this] { return new plot::TitleWindow(*this); });
    registerForm(Form::DigitiserSave, [this] { return new digitiser::DigitiserSaveWindow(*this); });
    registerForm(Form::Statistics, [this] { return new results::StatisticsWindow(*this); });
    registerForm(Form::LeftOut, [this] { return new results::LeftOutWindow(*this); });
    // Registered after every form, with the manager itself passed to programServices.
    setServices(shell::programServices(*this));
}

void Windows::registerForm(Form form, Factory factory)
{
    const FormRow &row = formRow(form);
    // Results becomes {"Form4", 5, 4, 4}: name, position slot, shown slot and return number, in
    // the description's field order.
    ui::WindowManager::registerForm(
        {nameOf(form), row.positionSlot, row.shownSlot, row.returnNumber}, std::move(factory));
}

QWidget *Windows::form(Form form)
{
    // Qualified, because form(Form) here hides the manager's form(QString).
    return ui::WindowManager::form(nameOf(form));
}

QWidget *Windows::loaded(Form form) const
{
    return loadedForm(nameOf(form));
}

QWidget *Windows::show(Form form)
{
    return showForm(nameOf(form));
}

void Windows::storePosition(Form form)
{
    storeFormPosition(nameOf(form));
}

void Windows::close(Form form)
{
    closeForm(nameOf(form));
}

void Windows::markShown(Form form, bool shown)
{
    const int slot = formRow(form).shownSlot;
    // Uses the same bounds as the manager's slot check, so a form without a shown slot, such as
    // Load, changes nothing.
    if (slot > 0 && slot < core::state::kWindowSlots)
        state().windowShown[static_cast<std::size_t>(slot)] = shown ? 1 : 0;
}

void Windows::setReturnWindow(Form form)
{
    core::state::AppState &s = state();
    // The old value is saved before it is overwritten: returnWindow 4 followed by
    // setReturnWindow(Plot) leaves previous 4 and returnWindow 9.
    s.previousReturnWindow = s.returnWindow;
    s.returnWindow = formRow(form).returnNumber;
}

void Windows::startReturnsAt(Form form)
{
    core::state::AppState &s = state();
    s.returnWindow = formRow(form).returnNumber;
    // Copied after the new number is set, so both name the same form.
    s.previousReturnWindow = s.returnWindow;
}

std::optional<Form> Windows::returnForm() const
{
    return formOfReturnNumber(state().returnWindow);
}

QWidget *Windows::handOver(Form from, Form to)
{
    // The position is stored and the form marked shown before it hides; the mark stays although
    // the form is then hidden.
    storePosition(from);
    markShown(from);
    QWidget *leaving = loaded(from);
    if (leaving)
        leaving->hide();
    QWidget *shown = show(to);
    // Only an unregistered target makes show fail, and then the leaving window is shown again
    // where it was.
    if (!shown && leaving)
        leaving->show();
    return shown;
}

void Windows::storeAndClose(Form form)
{
    storePosition(form);
    close(form);
}

QWidget *Windows::arrive(Form form, Arrival arrival)
{
    // Built without being shown, so a window that takes arrivals decides for itself whether and
    // when to show.
    QWidget *window = this->form(form);
    // Uses dynamic_cast rather than qobject_cast, because ArrivingWindow is not a QObject.
    if (auto *arriving = dynamic_cast<ArrivingWindow *>(window)) {
        arriving->arrive(arrival);
        return window;
    }
    return window ? show(form) : nullptr;
}

NameBoxes *Windows::nameBoxes() const
{
    // Calls loaded rather than form, so this never builds the main window; it also gives nullptr
    // when the main window does not implement NameBoxes.
    return dynamic_cast<NameBoxes *>(loaded(Form::Main));
}

void Windows::setServices(Services services)
{
    m_services = std::move(services);
}

void Windows::calculate(core::engine::CalculationOrigin origin)
{
    // Each service call does nothing while its function is empty.
    if (m_services.calculate)
        m_services.calculate(origin);
}

void Windows::openDigitiser()
{
    if (m_services.openDigitiser)
        m_services.openDigitiser();
}

void Windows::nameUnsavedRows()
{
    if (m_services.nameUnsavedRows)
        m_services.nameUnsavedRows();
}

void Windows::showEntryWindowOfMode()
{
    if (m_services.showEntryWindowOfMode)
        m_services.showEntryWindowOfMode();
}

}  // namespace gui
