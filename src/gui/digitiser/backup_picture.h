#pragma once

// The clean copy of the digitiser's picture, without any mark (the hidden holder Form23). It
// belongs to the window manager, not to the frame, so it lives for the whole run: the frame is
// closed when the digitiser is left and built again when it is opened, and finds the picture
// here.

#include <QImage>
#include <QObject>

namespace gui::ui {
class WindowManager;
}

namespace gui::digitiser {

class BackupPicture final : public QObject
{
    Q_OBJECT
public:
    // The manager's holder, made on first use.
    static BackupPicture &of(ui::WindowManager &windows);

    QImage image;

private:
    explicit BackupPicture(QObject *parent);
};

}  // namespace gui::digitiser
