#pragma once

// Metafiles are converted in a separate program, zalen-picture, not in this one: libwmf and
// libemf2svg read the file's bytes with a long record of memory faults, and a fault in them must
// not end the program with the user's unsaved rows. The helper runs under a memory limit and a
// time limit, and what it hands back is checked and capped; any failure of it (a crash, a
// signal, the time running out, no memory, a malformed reply, no helper at all) comes back as
// the message of a metafile that cannot be read.

#include "gui/ui/metafile_reply.h"
#include "gui/ui/metafiles.h"

namespace gui::ui {

struct PictureHelperLimits
{
    // Address space of the helper. Not applied in a build with AddressSanitizer, whose shadow
    // memory alone takes terabytes of it: there the sanitizer's own limits stand in (one
    // allocation and the resident memory at most this much).
    qint64 memoryBytes = 1024LL * 1024 * 1024;
    // Wall-clock time from start to reply; the helper is killed when it runs out. The helper's
    // processor time is limited to the same, in whole seconds.
    int timeoutMs = 10'000;
    // The largest reply accepted; the helper is killed when it writes more.
    qint64 replyBytes = kMaxMetafileReplyBytes;
};

// The helper program: ZALEN_PICTURE_HELPER when set (the build tree's tests point it at the
// built helper), otherwise zalen-picture in this program's own folder, where it is installed.
QString pictureHelperPath();

// metafileToSvg, run in the helper under the limits. The caller checks the header first
// (metafileHeaderFits): the helper is only given bytes that passed.
MetafileSvg metafileToSvgInHelper(const QByteArray &data, const PictureHelperLimits &limits = {});

}  // namespace gui::ui
