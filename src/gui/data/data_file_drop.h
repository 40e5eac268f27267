#pragma once

// A data file dropped on a window loads as if its path had been typed into the load window and
// "決定" pressed: the window stores its position and steps back (the main window hides, an
// entry window disables itself, as when they open the load window), the load window opens with
// the path, and its tests and messages decide. A window takes drops with one line:
//
//     data::DataFileDrop::install(m_windows, kForm, this);
//
// A file named on the command line (`zalen FILE`, as a desktop entry's "%f" starts it) loads the
// same way, as if it had been dropped on the main window once the program has started.

#include "gui/windows.h"

#include <QObject>
#include <QString>

class QMimeData;

namespace gui::data {

class DataFileDrop final : public QObject
{
    Q_OBJECT
public:
    // Lets `window` (the form `form`) and every control on it take a dropped data file.
    static void install(gui::Windows &windows, gui::Form form, QWidget *window);

    // The one local file a drag carries, or an empty text.
    static QString droppedFile(const QMimeData *mime);

    // Loads `path` as a file dropped on `window` (the form `form`) loads; nothing happens while
    // that window is disabled or hidden.
    static void loadDropped(gui::Windows &windows, gui::Form form, QWidget *window,
                            const QString &path);

    // `zalen FILE`: the file loads as one dropped on the shown main window. A relative name is
    // taken from the folder the program was started in. A file that is missing or refused gets
    // the load window's usual message and leaves the table as it was.
    static void loadFileNamedAtStart(gui::Windows &windows, const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DataFileDrop(gui::Windows &windows, gui::Form form, QWidget *window);
    gui::Windows &m_windows;
    gui::Form m_form;
    QWidget *m_window;
};

}  // namespace gui::data
