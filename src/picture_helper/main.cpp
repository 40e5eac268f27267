// zalen-picture: converts one metafile to SVG for the zalen program, in a process of its own, so
// that a fault of libwmf or libemf2svg on a broken file ends this program and not the user's
// session. The metafile's bytes come on standard input; the reply (gui/ui/metafile_reply.h)
// goes to standard output, with the drawing's geometry read from the SVG (svg_geometry.h). A
// metafile the libraries refuse is a reply too, with its reason; the exit status is not zero only
// when the reply could not be written whole.

#include "gui/ui/metafile_reply.h"
#include "gui/ui/metafiles.h"
#include "picture_helper/svg_geometry.h"

#include <cstdio>

namespace {

// As much as the program reads of a picture file; more is not a picture it would show.
constexpr qint64 kMaxInputBytes = 512LL * 1024 * 1024;

bool readAll(std::FILE *in, QByteArray &data)
{
    char chunk[65536];
    for (;;) {
        const size_t count = std::fread(chunk, 1, sizeof chunk, in);
        if (count == 0)
            return !std::ferror(in);
        if (data.size() + qint64(count) > kMaxInputBytes)
            return false;
        data.append(chunk, qsizetype(count));
    }
}

}  // namespace

int main()
{
    QByteArray data;
    if (!readAll(stdin, data))
        return 2;
    gui::ui::MetafileSvg converted = gui::ui::metafileToSvg(data, gui::ui::metafileKind(data));
    if (converted.error.isEmpty())
        converted.geometry = picture_helper::svgGeometry(converted.svg);
    const QByteArray reply = gui::ui::encodeMetafileReply(converted);
    if (std::fwrite(reply.constData(), 1, size_t(reply.size()), stdout) != size_t(reply.size()) ||
        std::fflush(stdout) != 0)
        return 1;
    return 0;
}
