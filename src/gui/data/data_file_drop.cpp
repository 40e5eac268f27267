/*
 * Turns one local file dragged onto a window, or onto any control it holds, into the same steps as
 * opening the load window by hand. install makes a single filter parented to the window and puts
 * it on the window and on every child that exists at that moment. The filter accepts drag-enter
 * and drag-move only when droppedFile finds exactly one local regular file. On drop it defers
 * loadDropped to the event loop. loadFileNamedAtStart goes through loadDropped too, so both share
 * its enabled-and-visible test and its order: store position, step back, show the load window.
 */
#include "gui/data/data_file_drop.h"

#include "gui/data/load_window.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace gui::data {

DataFileDrop::DataFileDrop(gui::Windows &windows, gui::Form form, QWidget *window)
    : QObject(window), m_windows(windows), m_form(form), m_window(window)
{}

void DataFileDrop::install(gui::Windows &windows, gui::Form form, QWidget *window)
{
    // The window is the QObject parent, so the filter is deleted along with it.
    auto *drop = new DataFileDrop(windows, form, window);
    window->setAcceptDrops(true);
    window->installEventFilter(drop);
    // Text boxes take dropped text themselves; a dropped file is for the window.
    for (QWidget *control : window->findChildren<QWidget *>())
        control->installEventFilter(drop);
}

QString DataFileDrop::droppedFile(const QMimeData *mime)
{
    // No URLs, or more than one, give an empty text, so a drag of several files is refused rather
    // than taking its first file.
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().front();
    // Folders and non-local URLs are refused here. The file is not opened, so its contents are
    // left for the load window to judge.
    if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile())
        return {};
    return url.toLocalFile();
}

bool DataFileDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        // Returning false without accepting leaves the event to the control itself, so a text box
        // can still take dropped text.
        if (droppedFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = droppedFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        // Loading hides or disables this window; that waits until the drop has ended.
        QTimer::singleShot(0, this,
                           [this, path] { loadDropped(m_windows, m_form, m_window, path); });
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void DataFileDrop::loadDropped(gui::Windows &windows, gui::Form form, QWidget *window,
                               const QString &path)
{
    // A window that has already stepped back (the main window hidden, an entry window disabled)
    // ignores a second drop that arrives before the load window takes over.
    if (!window->isEnabled() || !window->isVisible())
        return;
    windows.storePosition(form);
    if (form == gui::Form::Main) {
        windows.markShown(form);
        window->hide();
    } else {
        window->setEnabled(false);
    }
    // The path goes in only when the shown Load form is a LoadWindow, written with native
    // separators as if it had been typed.
    if (auto *load = qobject_cast<LoadWindow *>(windows.show(gui::Form::Load)))
        load->loadPath(QDir::toNativeSeparators(path));
}

void DataFileDrop::loadFileNamedAtStart(gui::Windows &windows, const QString &name)
{
    if (name.isEmpty())
        return;
    // With no main window loaded the name is ignored. The name is made absolute against the
    // current working folder before the drop path sees it.
    if (QWidget *main = windows.loaded(gui::Form::Main))
        loadDropped(windows, gui::Form::Main, main, QFileInfo(name).absoluteFilePath());
}

}  // namespace gui::data
