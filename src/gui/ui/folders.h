#pragma once

// Where the program keeps its defaults file, and what stands for a "drive" on this platform.
// The settings folder is the per-user configuration folder (for example ~/.config/zalen); the
// "drive" shown in the main window when nothing else is known is the user's home folder.
// Tests hand in temporary folders instead of the standard ones.

#include <QString>

namespace gui::ui {

struct Folders
{
    QString home;    // stands for the settings drive
    QString config;  // the settings folder that holds the defaults file

    // The user's home folder and the application's configuration folder.
    static Folders standard();
};

// Makes sure the configuration folder exists and can be written; returns it, or the home folder
// when it cannot be used.
QString usableSettingsFolder(const Folders &folders);

}  // namespace gui::ui
