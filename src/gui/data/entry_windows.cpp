#include "data/entry_windows.h"

#include "data/xy_entry_window.h"
#include "data/xyz_entry_window.h"
#include "windows.h"

#include <QWidget>

namespace data {

void showEntryWindowOfMode(gui::Windows &windows)
{
    const gui::Form entry =
        windows.state().data.xyzMode == 1 ? gui::Form::XyzEntry : gui::Form::XyEntry;
    if (QWidget *window = windows.show(entry))
        window->setEnabled(true);
}

void showPathInEntryWindows(gui::Windows &windows, const std::string &path)
{
    if (auto *xy = windows.loaded<XyEntryWindow>())
        xy->showDataPath(path);
    if (auto *xyz = windows.loaded<XyzEntryWindow>())
        xyz->showDataPath(path);
}

}  // namespace data
