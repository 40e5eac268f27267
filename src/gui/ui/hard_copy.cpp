/*
 * Prints a window's on-screen picture. The widget is grabbed, its pixels are packed row by row
 * into a WindowImage, and a fresh QtPrinter is prepared and fed that image; the printer's outcome
 * is returned.
 */
#include "gui/ui/hard_copy.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstring>

namespace gui::ui {

QtPrinter::Outcome printHardCopy(QWidget *window, const QString &dataFilePath,
                                 const QString &homeFolder)
{
    if (!window)
        return {};
    // ARGB32 gives four bytes per pixel, which is the width × 4 bytes copied from each scan line
    // below.
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    core::print::WindowImage image;
    image.width = picture.width();
    image.height = picture.height();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(row) * image.width,
                    picture.constScanLine(row), static_cast<std::size_t>(image.width) * 4);
    }
    QtPrinter printer;
    printer.prepareJob(dataFilePath, QStringLiteral("hardcopy"), homeFolder);
    printer.printWindowImage(image);
    return printer.lastOutcome();
}

}  // namespace gui::ui
