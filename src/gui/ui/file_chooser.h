#pragma once

// The drive, folder and file lists that every file window offers: the load and save windows of
// the data, the result save window and the digitiser's picture window. A "drive" here is a root
// of the file system or the user's home folder; the folder list shows the way from the drive down
// to the open folder and the folders inside it; the file list shows the open folder's files that
// match the window's pattern ("*.DA*;*.TX*", compared without regard to case, as file patterns
// always were). Listing goes through QDir, so the lists are complete as soon as a folder opens.
//
// The window places the three lists (they carry its names for them, "Drive1", "Dir1", "File1")
// and reacts to the signals; the chooser keeps the lists in step with each other.

#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QWidget;

namespace gui::ui {

class FileChooser final : public QObject
{
    Q_OBJECT
public:
    struct Names
    {
        QString drives = QStringLiteral("Drive1");
        QString folders = QStringLiteral("Dir1");
        QString files = QStringLiteral("File1");
    };

    // Builds the three lists on `window`; `homeFolder` is offered as a drive beside the roots.
    FileChooser(QWidget *window, const QString &homeFolder, const Names &names);

    QComboBox *driveList() const { return m_drives; }
    QListWidget *folderList() const { return m_folders; }
    QListWidget *fileList() const { return m_files; }

    // The drive shown and the open folder, with this platform's separators.
    QString drive() const;
    QString folder() const { return m_folder; }

    // Shows `drive` and opens it; false (and nothing changes) when it cannot be read.
    bool setDrive(const QString &drive);
    // Opens `folder` when it exists (and its drive with it); false otherwise.
    bool setFolder(const QString &folder);
    // The file pattern: patterns separated by ";"; empty shows every file.
    void setPattern(const QString &pattern);
    // Reads the three lists again (after a file was written or deleted).
    void refresh();
    // Marks `name` in the file list when it is there.
    void selectFile(const QString &name);

    // The drive that holds `folder`: the longest drive that the folder lies in.
    QString driveOf(const QString &folder) const;

signals:
    // The user chose a drive that cannot be read; the drive list is back on the folder's drive.
    void driveNotReady();
    // The open folder changed (by the user or by setDrive/setFolder).
    void folderChanged(const QString &folder);
    void fileClicked(const QString &name);
    void fileDoubleClicked(const QString &name);

private:
    void fillDrives();
    void fillFolders();
    void fillFiles();
    void driveChosen(int index);

    QString m_home;
    QString m_folder;
    QStringList m_patterns;
    QComboBox *m_drives = nullptr;
    QListWidget *m_folders = nullptr;
    QListWidget *m_files = nullptr;
};

}  // namespace gui::ui
