#pragma once

// What the picture helper (zalen-picture) hands back on its standard output for one metafile:
// the SVG, the drawing's size on paper and its page, or the reason the metafile was refused.
// Every length is checked against what arrived, so a helper that dies half way, or writes
// anything else, is never mistaken for a picture.
//
//   "ZALEN-PICTURE 2\n"                       16 bytes
//   six float64, little-endian                inches width, height; page x, y, width, height
//   uint32 little-endian, then that many bytes  the error (UTF-8), empty on success
//   uint64 little-endian, then that many bytes  the SVG document
//   uint32 polyline count, then per polyline a uint32 vertex count and the vertices
//   uint32 marker count, then the markers   the drawing's geometry, each point two float64 x, y

#include "gui/ui/metafiles.h"

#include <optional>

namespace gui::ui {

// The most the helper may hand back. SVG from a metafile that embeds bitmaps is large, but a
// reply past this is refused (and the helper stopped) rather than held in memory.
inline constexpr qint64 kMaxMetafileReplyBytes = 128LL * 1024 * 1024;

QByteArray encodeMetafileReply(const MetafileSvg &converted);

// Nothing when the bytes are not one whole reply: wrong opening, a length that disagrees with
// what follows, a size that is not a finite number, or an empty SVG without an error.
std::optional<MetafileSvg> decodeMetafileReply(const QByteArray &reply);

}  // namespace gui::ui
