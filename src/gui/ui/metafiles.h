#pragma once

// Windows metafiles (WMF, placeable or not) and enhanced metafiles (EMF) turned into SVG text by
// libwmf and libemf2svg, with the size the drawing has on paper, so that it can be drawn through
// QtSvg at the screen's resolution.

#include "core/digitiser/drawing_geometry.h"

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace gui::ui {

enum class MetafileKind
{
    None,
    Wmf,
    Emf,
};

// What kind of metafile the bytes hold, by their header.
MetafileKind metafileKind(const QByteArray &data);

struct MetafileSvg
{
    QByteArray svg;  // UTF-8 SVG document; empty on failure
    QSizeF inches;   // the drawing's size on paper
    QString error;
    // The page in the SVG's own units, to be drawn onto the picture; empty: the SVG's size is
    // the page.
    QRectF page;
    // The drawing's polyline vertices and marker centres in the SVG's own units, filled by the
    // picture helper (src/picture_helper/svg_geometry.h) so that points snap to them.
    core::digitiser::DrawingGeometry geometry;
};

// Whether the header can describe the file it is in: no record larger than the file, no more
// records than the file can hold. The libraries trust these fields and size their memory by
// them, so a header that fails is refused before either sees it.
bool metafileHeaderFits(const QByteArray &data, MetafileKind kind);

// Converts a metafile to SVG. A file the library refuses gives an error, never a crash of the
// caller's making: the library is given only what it asks for and its memory is freed once.
MetafileSvg metafileToSvg(const QByteArray &data, MetafileKind kind);

}  // namespace gui::ui
