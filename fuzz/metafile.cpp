// A Windows metafile or an enhanced metafile, told apart by its header as the picture loader
// does: the header checked against the file's size and the file converted to SVG by libwmf or
// libemf2svg in this process.

#include "gui/ui/metafiles.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace gui::ui;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const MetafileKind kind = metafileKind(bytes);
    if (kind == MetafileKind::None)
        return 0;
    const bool fits = metafileHeaderFits(bytes, kind);
    const MetafileSvg converted = metafileToSvg(bytes, kind);
    if (!fits && converted.error.isEmpty()) {
        std::fprintf(stderr, "metafile: a header that does not fit was converted\n");
        std::abort();
    }
    return 0;
}
