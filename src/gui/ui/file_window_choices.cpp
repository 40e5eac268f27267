/*
 * Keeps a file window's pattern box, drive list and path box in step with the stored state
 * strings. keepChoices wires signals that write the user's choices into those strings as they
 * happen, showStoredPattern and openLastFolder read them back when the window opens, and
 * typedPathInShownFolder resolves what was typed against the chooser's open folder. Strings pass
 * between Qt and the state through toState and fromState.
 */
#include "gui/ui/file_window_choices.h"

#include "core/data/file_names.h"
#include "core/data/file_path.h"
#include "gui/ui/file_chooser.h"
#include "gui/ui/state_text.h"

#include <QComboBox>
#include <QLineEdit>

namespace gui::ui {

void keepChoices(FileChooser *chooser, QLineEdit *patternBox, std::string &storedPattern,
                 std::string &lastDrive)
{
    // The lambdas hold references to the state strings, so those strings must outlive the chooser;
    // the chooser is the connections' context object, and its destruction drops them.
    QObject::connect(chooser->driveList(), &QComboBox::activated, chooser,
                     [chooser, &lastDrive] { lastDrive = toState(chooser->drive()); });
    // Every keystroke is stored, but the file list changes only when Enter is pressed.
    QObject::connect(patternBox, &QLineEdit::textChanged, chooser,
                     [&storedPattern](const QString &text) { storedPattern = toState(text); });
    QObject::connect(patternBox, &QLineEdit::returnPressed, chooser,
                     [chooser, patternBox] { chooser->setPattern(patternBox->text()); });
}

void showStoredPattern(FileChooser *chooser, QLineEdit *patternBox, std::string &storedPattern,
                       const QString &defaultPattern)
{
    // The default is written into the state too, so an empty stored pattern does not stay empty
    // after the first opening.
    if (storedPattern.empty())
        storedPattern = toState(defaultPattern);
    patternBox->setText(fromState(storedPattern));
    chooser->setPattern(patternBox->text());
}

void openLastFolder(FileChooser *chooser, const std::string &lastDrive,
                    const std::string &lastDirectory)
{
    // Drive first, then folder: setFolder also moves to the folder's own drive, so a stored folder
    // wins over a stored drive. Either call that fails leaves the chooser where it was.
    if (!lastDrive.empty())
        chooser->setDrive(fromState(lastDrive));
    if (!lastDirectory.empty())
        chooser->setFolder(fromState(lastDirectory));
}

QString typedPathInShownFolder(const FileChooser *chooser, const QLineEdit *pathBox)
{
    const std::string typed = toState(pathBox->text());
    // A text that names a file is joined to the folder the chooser shows at this moment, not to
    // any folder open when the window opened.
    if (!core::data::namesAFile(typed))
        return pathBox->text();
    return fromState(core::data::pathInFolder(toState(chooser->folder()), typed));
}

}  // namespace gui::ui
