#pragma once

// Whether a PNG file's chunks fit in the file. Qt's PNG reader lets libpng allocate every chunk
// at the length its header states before reading it, so a small broken file whose text chunk
// claims a gigabyte takes a gigabyte of memory and many seconds; such a file is refused before
// the reader sees it.

#include <QByteArray>

namespace gui::ui {

// True when every chunk from the signature up to IEND (or the file's end) lies inside the file.
bool pngChunksFit(const QByteArray &data);

}  // namespace gui::ui
