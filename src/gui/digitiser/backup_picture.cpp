/*
 * Keeps a single holder of the clean picture as a direct child of the window manager: `of` finds
 * it by lookup or makes it on the first call.
 */
#include "gui/digitiser/backup_picture.h"

#include "gui/ui/window_manager.h"

namespace gui::digitiser {

BackupPicture::BackupPicture(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Form23"));
}

BackupPicture &BackupPicture::of(ui::WindowManager &windows)
{
    if (auto *holder = windows.findChild<BackupPicture *>(QString(), Qt::FindDirectChildrenOnly))
        return *holder;
    return *new BackupPicture(&windows);
}

}  // namespace gui::digitiser
