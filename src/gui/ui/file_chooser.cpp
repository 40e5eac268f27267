/*
 * A drive, folder and file picker made of a combo box, a folder list and a file list placed in a
 * given window. The current folder, m_folder, is the shared state. setFolder cleans the path,
 * selects the drive that holds it, refills both lists and emits folderChanged. The drives are the
 * system roots plus the home folder. Choosing one that cannot be read puts the combo back and
 * emits driveNotReady. Files are filtered by the patterns from setPattern, and clicks on them are
 * passed on as signals carrying the bare name.
 */
#include "gui/ui/file_chooser.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

namespace gui::ui {

namespace {

// Folder items carry the full path to open and the indent level that the delegate reads.
constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 12;

// The folder list indents each folder by its depth below the drive, as a tree seen edge-on.
class IndentDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The left edge moves in by depth × 12 pixels, so depth 2 starts 24 px in.
        option->rect.adjust(index.data(kDepthRole).toInt() * kIndentPixels, 0, 0, 0);
    }
};

QString clean(const QString &path)
{
    // Paths are made absolute, cleaned and given native separators, so comparisons with combo
    // entries match as plain text.
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
}

bool liesIn(const QString &folder, const QString &drive)
{
    // A separator is added before the prefix test, so drive "/home/u" does not claim "/home/us". A
    // root that already ends in one, such as "/", is used as it is.
    const QString withSeparator =
        drive.endsWith(QDir::separator()) ? drive : drive + QDir::separator();
    return folder == drive || folder.startsWith(withSeparator);
}

}  // namespace

FileChooser::FileChooser(QWidget *window, const QString &homeFolder, const Names &names)
    : QObject(window), m_home(clean(homeFolder))
{
    m_drives = new QComboBox(window);
    m_drives->setObjectName(names.drives);
    m_folders = new QListWidget(window);
    m_folders->setObjectName(names.folders);
    m_folders->setItemDelegate(new IndentDelegate(m_folders));
    m_folders->setIconSize(QSize(16, 16));
    m_files = new QListWidget(window);
    m_files->setObjectName(names.files);
    // Drives are filled before setFolder, so driveOf can find the home entry.
    fillDrives();

    connect(m_drives, &QComboBox::activated, this, &FileChooser::driveChosen);
    connect(m_folders, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { setFolder(item->data(kPathRole).toString()); });
    connect(m_files, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit fileClicked(item->text()); });
    connect(m_files, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit fileDoubleClicked(item->text()); });
    // If home is not a directory, setFolder returns false and both lists stay empty.
    setFolder(m_home);
}

void FileChooser::fillDrives()
{
    const QSignalBlocker quiet(m_drives);
    m_drives->clear();
    for (const QFileInfo &root : QDir::drives())
        m_drives->addItem(clean(root.absoluteFilePath()));
    // Home becomes its own entry, so it can win as the longest prefix. Home "/home/u" beats root
    // "/" for "/home/u/data".
    if (m_drives->findText(m_home) < 0)
        m_drives->addItem(m_home);
}

QString FileChooser::drive() const
{
    return m_drives->currentText();
}

QString FileChooser::driveOf(const QString &folder) const
{
    // The longest entry that contains the folder wins. The result is empty when no entry does.
    QString best;
    for (int i = 0; i < m_drives->count(); ++i) {
        const QString candidate = m_drives->itemText(i);
        if (liesIn(folder, candidate) && candidate.size() > best.size())
            best = candidate;
    }
    return best;
}

bool FileChooser::setDrive(const QString &drive)
{
    const QString path = clean(drive);
    const QFileInfo info(path);
    // Unlike setFolder, a drive must also be readable.
    if (!info.isDir() || !info.isReadable())
        return false;
    if (m_drives->findText(path) < 0)
        m_drives->addItem(path);
    return setFolder(path);
}

void FileChooser::driveChosen(int index)
{
    if (setDrive(m_drives->itemText(index)))
        return;
    const QSignalBlocker quiet(m_drives);
    // Signals stay blocked while the combo returns to the current folder's drive. If driveOf finds
    // none, findText gives -1 and no entry is selected.
    m_drives->setCurrentIndex(m_drives->findText(driveOf(m_folder)));
    emit driveNotReady();
}

bool FileChooser::setFolder(const QString &folder)
{
    const QString path = clean(folder);
    const QFileInfo info(path);
    // A path that is not a directory changes nothing and returns false.
    if (!info.isDir())
        return false;
    m_folder = path;
    {
        // The scope releases the blocker before the lists are refilled and folderChanged is
        // emitted.
        const QSignalBlocker quiet(m_drives);
        m_drives->setCurrentIndex(m_drives->findText(driveOf(m_folder)));
    }
    fillFolders();
    fillFiles();
    emit folderChanged(m_folder);
    return true;
}

void FileChooser::setPattern(const QString &pattern)
{
    m_patterns.clear();
    // "*.txt; *.csv;;" gives "*.txt" and "*.csv"; blank parts are dropped.
    for (const QString &part : pattern.split(';', Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            m_patterns << part.trimmed();
    }
    fillFiles();
}

void FileChooser::refresh()
{
    // The drives are re-read and the same folder reopened. If that folder is gone, the current
    // drive is opened, or home when no drive is selected.
    const QString keep = m_folder;
    fillDrives();
    if (!setFolder(keep))
        setFolder(drive().isEmpty() ? m_home : drive());
}

void FileChooser::selectFile(const QString &name)
{
    // The match is exact; when nothing matches, the selection is left as it was.
    const QList<QListWidgetItem *> found = m_files->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        m_files->setCurrentItem(found.first());
}

void FileChooser::fillFolders()
{
    m_folders->clear();
    const QIcon closed = QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon open = QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
    // The way down from the drive to the open folder.
    const QString driveFolder = drive().isEmpty() ? m_folder : drive();
    QStringList chain{m_folder};
    // Each parent is prepended until the drive or the root is reached. For drive "/home/u" and
    // folder "/home/u/a/b", the chain is /home/u, /home/u/a, /home/u/a/b.
    for (QDir up(m_folder); clean(up.absolutePath()) != driveFolder && up.cdUp();)
        chain.prepend(clean(up.absolutePath()));
    int depth = 0;
    for (const QString &path : chain) {
        const QString name = QFileInfo(path).fileName();
        // A root has no file name, so it is listed by its full path.
        auto *item = new QListWidgetItem(open, name.isEmpty() ? path : name, m_folders);
        item->setData(kPathRole, path);
        item->setData(kDepthRole, depth++);
        if (path == m_folder)
            m_folders->setCurrentItem(item);
    }
    const QDir here(m_folder);
    for (const QString &name :
         here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto *item = new QListWidgetItem(closed, name, m_folders);
        item->setData(kPathRole, clean(here.filePath(name)));
        // Subfolders get the depth that follows the last chain item, one deeper than the current
        // folder.
        item->setData(kDepthRole, depth);
    }
}

void FileChooser::fillFiles()
{
    m_files->clear();
    // Nothing is listed until a folder has been set.
    if (m_folder.isEmpty())
        return;
    QDir here(m_folder);
    // With no patterns, every file is listed.
    here.setNameFilters(m_patterns.isEmpty() ? QStringList{QStringLiteral("*")} : m_patterns);
    // Without QDir::CaseSensitive the patterns match without regard to case: "*.TX*" finds
    // run.txt.
    here.setFilter(QDir::Files);
    here.setSorting(QDir::Name | QDir::IgnoreCase);
    // Only bare names are listed; the click signals pass these names on.
    m_files->addItems(here.entryList());
}

}  // namespace gui::ui
