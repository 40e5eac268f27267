#pragma once

// The soak's home folder, made ready for a run of the program: a few data files (good X/Y and
// X/Y/Z data, a file with a bad line, one with more rows than a window holds, an empty one, one
// in a sub-folder), the pictures of the fixture folders, and a defaults file that names the home
// folder and the good data file, so that the load paths have something to load. It is prepared
// by scenario lines ("file", "copy"), which the soak's log shows, so that a run can be played
// again as a scenario. The soak also works in the home folder, so that a relative name typed into
// a box stays inside it.

#include "soak_entered_texts.h"

#include <QString>
#include <QStringList>

namespace soak {

class Sandbox
{
public:
    // `fixtureFolders` are searched for pictures (PNG, GIF, SVG, WMF, EMF, BMP, JPEG).
    Sandbox(const QString &home, const QStringList &fixtureFolders);

    QString home() const { return m_home; }
    // The lines that prepare the home folder, to run before the program starts.
    const QStringList &preparation() const { return m_preparation; }
    // The texts of the data files the preparation writes.
    const QStringList &dataTexts() const { return m_dataTexts; }
    // The names of the files placed, relative to the home folder.
    const QStringList &fileNames() const { return m_fileNames; }
    // The pictures placed that a picture reader of the platform reads (for the clipboard).
    const QStringList &readablePictures() const { return m_readablePictures; }

    // Records the text of every data and text file now in the home folder, as the program reads
    // such files (UTF-8, or code page 932), pictures and printouts left out.
    void recordFiles(EnteredTexts &texts) const;
    // Whether `folder` lies inside the folder that holds the home folder (the soak's sandbox).
    bool holds(const QString &folder) const;

private:
    void placeData(const QString &name, const QString &content);

    QString m_home;
    QString m_root;
    QStringList m_preparation;
    QStringList m_dataTexts;
    QStringList m_fileNames;
    QStringList m_readablePictures;
};

}  // namespace soak
