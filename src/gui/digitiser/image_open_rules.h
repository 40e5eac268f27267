#pragma once

// What the digitiser's picture window does to the picture's names, without widgets: a click on
// a file, a typed path, "決定" and "ｷｬﾝｾﾙ". The names are the digitiser's own (digitiserPath,
// digitiserFolder, digitiserFileName); the data file's names are left alone, so choosing a
// picture never puts a picture's name where the data file's name belongs.

#include "core/state/app_state.h"

#include <string>

namespace gui::digitiser {

// A click on `name` in `folder`: the picture's names follow the file. Returns the path for the
// path box.
std::string clickPicture(core::state::AppState &state, const std::string &folder,
                         const std::string &name);

// The path box changed as the user typed: while it names a file, digitiserPath follows it.
void typePicturePath(core::state::AppState &state, const std::string &text);

// The path box lost the focus: a usable name is split into the picture's folder and file name;
// false for a text that names no file (the window shows "ファイル名が不正").
bool leavePicturePath(core::state::AppState &state, const std::string &text);

// "決定" takes the path box's text as the picture's path; `openFolder` is the folder list's
// folder once it has followed the path. A relative path is taken inside `openFolder`. Returns
// the path to load.
std::string settlePicturePath(core::state::AppState &state, const std::string &text,
                              const std::string &openFolder);

// "ｷｬﾝｾﾙ": the path as it was when the window opened, folder and name forgotten.
void cancelPicturePath(core::state::AppState &state);

// The window opens: the path it starts from, and the names an earlier visit left empty.
void openPictureWindow(core::state::AppState &state, const std::string &openFolder);

}  // namespace gui::digitiser
