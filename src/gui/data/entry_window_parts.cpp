/*
 * Shared helpers for the entry windows: painting the window, the calculate button and checked
 * cells, making named cells, a pair of read-only name displays, entering the default data folder,
 * and copying names to and from the main window's name boxes. NameDisplays puts a one-line box and
 * a two-line box over the same rectangle. Each show method fills both boxes, so switching with
 * useTwoLines never reveals stale text. readMainNames and writeMainNames go through
 * windows.nameBoxes() and do nothing when it returns null.
 */
#include "gui/data/entry_window_parts.h"

#include "gui/ui/colours.h"
#include "gui/ui/controls.h"
#include "gui/ui/paths.h"
#include "gui/ui/state_text.h"
#include "gui/ui/twips.h"
#include "gui/windows.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace gui::data {

namespace {

// Heights in twips; the two boxes share left, top and width, so they occupy the same spot and
// differ only in height.
constexpr int kOneLineHeight = 330;
constexpr int kTwoLineHeight = 540;

}  // namespace

void paintEntryBackground(QWidget *window)
{
    ui::setBackColour(window, ui::bgrColour(0x00BDFFDDUL));
}

void paintCalculateButton(QWidget *button)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(255, 255, 0));
    button->setPalette(palette);
}

// Both boxes are children of window, take no focus, and start with only the one-line box visible.
NameDisplays::NameDisplays(QWidget *window, int left, int top, int width)
    : m_oneLine(new QLineEdit(window)), m_twoLines(new QPlainTextEdit(window))
{
    m_oneLine->setObjectName("Text3");
    m_oneLine->setReadOnly(true);
    ui::placeTwips(m_oneLine, left, top, width, kOneLineHeight);
    m_twoLines->setObjectName("Text5");
    m_twoLines->setReadOnly(true);
    // No wrapping and no scroll bars, so the box shows the folder line and the name line as
    // written.
    m_twoLines->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_twoLines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_twoLines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_twoLines->document()->setDocumentMargin(1);
    ui::placeTwips(m_twoLines, left, top, width, kTwoLineHeight);
    for (QWidget *display : {static_cast<QWidget *>(m_oneLine), static_cast<QWidget *>(m_twoLines)})
        display->setFocusPolicy(Qt::NoFocus);
    // Sets the starting state: the one-line box is visible, the two-line box hidden, and
    // twoLines() returns false.
    useTwoLines(false);
}

void NameDisplays::showPath(const std::string &path)
{
    const ui::FolderAndName split = ui::splitFolderAndName(path);
    m_oneLine->setText(ui::fromState(path));
    // The one-line box gets the path unchanged; the two-line box gets the split parts joined by a
    // newline, giving exactly two lines.
    m_twoLines->setPlainText(ui::fromState(split.folder) + '\n' + ui::fromState(split.name));
}

void NameDisplays::showFolderAndName(const std::string &folder, const std::string &name)
{
    // The one-line text is rebuilt with joinFolderAndName, while the two-line box keeps folder and
    // name as given.
    m_oneLine->setText(ui::fromState(ui::joinFolderAndName(folder, name)));
    m_twoLines->setPlainText(ui::fromState(folder) + '\n' + ui::fromState(name));
}

void NameDisplays::showText(const std::string &text)
{
    m_oneLine->setText(ui::fromState(text));
    // The same text goes to both boxes, so the two-line box shows it on a single line unless the
    // text itself holds a newline.
    m_twoLines->setPlainText(ui::fromState(text));
}

void NameDisplays::clear()
{
    m_oneLine->clear();
    m_twoLines->clear();
}

void NameDisplays::useTwoLines(bool twoLines)
{
    m_oneLine->setVisible(!twoLines);
    m_twoLines->setVisible(twoLines);
}

std::string NameDisplays::oneLineText() const
{
    return m_oneLine->text().toStdString();
}

bool NameDisplays::twoLines() const
{
    // isVisibleTo the parent rather than isVisible, so the answer follows useTwoLines even while
    // the window itself is hidden.
    return m_twoLines->isVisibleTo(m_twoLines->parentWidget());
}

void enterDefaultDataFolder(core::state::AppState &state)
{
    const QString folder = ui::fromState(state.defaultDataFolder);
    // A relative folder, or one that cannot be entered, falls back to the settings drive, and the
    // stored default is overwritten so later calls go straight there.
    if (!QDir::isAbsolutePath(folder) || !QDir::setCurrent(folder)) {
        state.defaultDataFolder = state.settingsDrive;
        QDir::setCurrent(ui::fromState(state.settingsDrive));
    }
}

QLineEdit *makeCell(QWidget *window, const QString &arrayName, int index, int width, int height)
{
    auto *cell = new QLineEdit(window);
    cell->setObjectName(ui::elementName(arrayName, index));
    // Only the size is set here; the position starts at 0,0 and is left to the caller.
    ui::placeTwips(cell, 0, 0, width, height);
    return cell;
}

void paintCellChecked(QLineEdit *cell, bool valid)
{
    ui::setTextColour(cell, valid ? QColor(0, 0, 0) : QColor(255, 0, 0));
}

MainNames readMainNames(gui::Windows &windows)
{
    MainNames names;
    // With no name boxes the default-constructed MainNames is returned unchanged.
    if (const auto *main = windows.nameBoxes()) {
        names.folder = main->folderBoxText();
        names.file = main->fileNameBoxText();
    }
    return names;
}

void writeMainNames(gui::Windows &windows, const MainNames &names)
{
    auto *main = windows.nameBoxes();
    if (!main)
        return;
    // Texts are compared first, so a box whose text already matches is left untouched.
    if (main->folderBoxText() != names.folder)
        main->setFolderBoxText(names.folder);
    if (main->fileNameBoxText() != names.file)
        main->setFileNameBoxText(names.file);
    // Both colours set are applied together; only fileColour set colours the file box alone; only
    // folderColour set changes no colour.
    if (names.folderColour && names.fileColour)
        main->setNameColours({*names.folderColour, *names.fileColour});
    else if (names.fileColour)
        main->setFileNameColour(*names.fileColour);
}

}  // namespace gui::data
