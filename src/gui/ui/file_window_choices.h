#pragma once

// What the file windows keep of the user's choices around their file lists: the pattern typed
// into the pattern box (stored as it is typed, applied to the file list by Enter, shown again at
// the next opening), the drive last chosen, and the folder last opened.

#include <QString>

#include <string>

class QLineEdit;

namespace gui::ui {

class FileChooser;

// Wires the pattern box and the drive list to the state fields that keep them.
void keepChoices(FileChooser *chooser, QLineEdit *patternBox, std::string &storedPattern,
                 std::string &lastDrive);

// On opening: the stored pattern, or `defaultPattern` when none is stored yet, in the box and
// applied to the file list.
void showStoredPattern(FileChooser *chooser, QLineEdit *patternBox, std::string &storedPattern,
                       const QString &defaultPattern);

// On opening: the drive and folder last used, where they are known.
void openLastFolder(FileChooser *chooser, const std::string &lastDrive,
                    const std::string &lastDirectory);

// The path typed into the path box, a bare or relative name taken inside the folder the
// chooser shows: where the user looks for the file afterwards. A text that names no file is
// returned as typed, so that its message speaks of what the user wrote.
QString typedPathInShownFolder(const FileChooser *chooser, const QLineEdit *pathBox);

}  // namespace gui::ui
