/*
 * Chooses where a printout goes and names its PDF file. A folder forced through the environment
 * comes first, then the default system printer, then the data file's folder if it can be written,
 * and finally the home folder.
 */
#include "gui/ui/print_destination.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>

namespace gui::ui {

namespace {

bool writableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isWritable();
}

}  // namespace

QString forcedPrintFolder()
{
    return qEnvironmentVariable("ZALEN_PRINT_TO");
}

PrintDestination choosePrintDestination(const QString &dataFilePath, const QString &homeFolder)
{
    const QString forced = forcedPrintFolder();
    // A forced folder wins even when a default printer is installed, and its existence is not
    // checked here.
    if (!forced.isEmpty())
        return {false, forced};
    if (!QPrinterInfo::defaultPrinter().isNull())
        return {true, {}};
    const QString dataFolder = QFileInfo(dataFilePath).absolutePath();
    // The emptiness check is needed because an empty path still yields an absolute folder.
    if (!dataFilePath.isEmpty() && writableFolder(dataFolder))
        return {false, dataFolder};
    // The home folder is returned without a writability check.
    return {false, homeFolder};
}

QString freePdfPath(const QString &folder, const QString &dataFilePath, const QString &kind)
{
    QString base = QFileInfo(dataFilePath).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("zalen");
    const QDir dir(folder);
    // Keeps counting until a name is free, so it stops at the first gap. If "TEMP01_summary_1.pdf"
    // exists and _2 does not, it returns _2.
    for (int number = 1;; ++number) {
        const QString path =
            dir.filePath(QStringLiteral("%1_%2_%3.pdf").arg(base, kind).arg(number));
        if (!QFileInfo::exists(path))
            return path;
    }
}

}  // namespace gui::ui
