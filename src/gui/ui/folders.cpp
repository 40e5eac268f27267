/*
 * Picks the folder for the defaults file: the configuration folder when it can be created and
 * written, otherwise the home folder.
 */
#include "gui/ui/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace gui::ui {

Folders Folders::standard()
{
    return {QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)};
}

QString usableSettingsFolder(const Folders &folders)
{
    // mkpath also succeeds when the folder already exists; an empty config falls through to home.
    if (!folders.config.isEmpty() && QDir().mkpath(folders.config)) {
        const QFileInfo info(folders.config);
        if (info.isDir() && info.isWritable())
            return QDir::cleanPath(folders.config);
    }
    return QDir::cleanPath(folders.home);
}

}  // namespace gui::ui
