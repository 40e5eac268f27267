#pragma once

// Where a printout goes on this platform. The system's default printer when one is installed;
// otherwise a PDF file in the data file's folder (the home folder when that folder cannot be
// written), named after the data file and the kind of printout with a number that never
// overwrites an earlier file. ZALEN_PRINT_TO=FOLDER forces PDF files into that folder.

#include <QString>

namespace gui::ui {

struct PrintDestination
{
    bool systemPrinter = false;
    QString pdfFolder;  // for PDF output
};

// The folder the environment forces PDF output into, or empty.
QString forcedPrintFolder();

// Chooses the destination for a printout of the data file `dataFilePath` (may be empty).
PrintDestination choosePrintDestination(const QString &dataFilePath, const QString &homeFolder);

// The first free name "<data file's base name>_<kind>_<n>.pdf" in `folder`, n from 1 up:
// "TEMP01_summary_1.pdf". A data file without a name gives "zalen_<kind>_<n>.pdf".
QString freePdfPath(const QString &folder, const QString &dataFilePath, const QString &kind);

}  // namespace gui::ui
