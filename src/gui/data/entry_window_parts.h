#pragma once

// What the two entry windows share: the pair of file-name displays, the cells, and reading and
// writing the main window's name boxes.

#include "gui/data/entry_names.h"

#include <QString>

#include <string>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace gui {
class Windows;
}

namespace gui::data {

// The window's background, &H00BDFFDD&.
void paintEntryBackground(QWidget *window);

// "計算開始" stands out in yellow.
void paintCalculateButton(QWidget *button);

// The file name of the data shown twice, exactly one of the two visible: a one-line box with the
// whole path (Text3), and a two-line box with the folder on line 1 and the name on line 2
// (Text5) for names too long for one line.
class NameDisplays
{
public:
    NameDisplays(QWidget *window, int left, int top, int width);

    // One line: the path; two lines: its folder and its name.
    void showPath(const std::string &path);
    // One line: folder, separator, name; two lines: folder and name.
    void showFolderAndName(const std::string &folder, const std::string &name);
    // Both show the same text (a bare file name).
    void showText(const std::string &text);
    void clear();
    void useTwoLines(bool twoLines);

    std::string oneLineText() const;
    bool twoLines() const;

private:
    QLineEdit *m_oneLine;
    QPlainTextEdit *m_twoLines;
};

// Before the load window opens: its lists start in the default data folder, or in the home
// folder that stands for the settings drive when there is none or it cannot be entered.
void enterDefaultDataFolder(core::state::AppState &state);

// An entry cell named like "Text1(42)".
QLineEdit *makeCell(QWidget *window, const QString &arrayName, int index, int width, int height);

// Black for a cell whose last check passed, red for one that failed.
void paintCellChecked(QLineEdit *cell, bool valid);

// The main window's two name boxes (empty when the main window is not loaded).
MainNames readMainNames(gui::Windows &windows);

// Writes the boxes back when they changed, then the colours the rule asked for.
void writeMainNames(gui::Windows &windows, const MainNames &names);

}  // namespace gui::data
