#!/usr/bin/env bash
# Installs the build into a staging folder and checks what a desktop finds there: the programs,
# the desktop entry, the icons, the metainfo, the data-file type and the manual page. The
# validators run when they are installed and are reported as skipped otherwise.
set -euo pipefail
build=$1
data_file=$2
metafile=$3

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/usr" >/dev/null

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

share=$stage/usr/share
expected=(
    usr/bin/zalen usr/bin/zalen-picture usr/bin/zalen-fit usr/bin/zalen-fit-graph
    usr/bin/zalen-digitise
    usr/share/applications/zalen.desktop
    usr/share/metainfo/org.example.zalen.metainfo.xml
    usr/share/mime/packages/zalen.xml
    usr/share/man/man1/zalen-fit.1 usr/share/man/man1/zalen-digitise.1
    usr/share/icons/hicolor/scalable/apps/zalen.svg
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/zalen.png")
done
for file in "${expected[@]}"; do
    [ -f "$stage/$file" ] || fail "$file is not installed"
done
for program in zalen zalen-picture zalen-fit zalen-fit-graph zalen-digitise; do
    [ -x "$stage/usr/bin/$program" ] || fail "usr/bin/$program is not executable"
done

# Each PNG icon is the size its folder says.
for size in 16 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/zalen.png
    [ -f "$icon" ] || continue
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width x $height" = "$size x $size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
done

# The desktop entry starts the program with the file it was opened on, and offers it for the
# program's own data files and for the text and CSV files that data usually come in.
desktop=$share/applications/zalen.desktop
grep -qx 'Exec=zalen %f' "$desktop" || fail "the desktop entry does not run 'zalen %f'"
grep -qx 'Icon=zalen' "$desktop" || fail "the desktop entry does not name the icon"
for type in application/x-zalen-data text/csv text/plain; do
    grep -E '^MimeType=' "$desktop" | tr '=;' '\n\n' | grep -qx "$type" ||
        fail "the desktop entry does not offer the program for $type"
done
grep -q '^Name\[ja\]=' "$desktop" || fail "the desktop entry has no Japanese name"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate --no-hints "$desktop" || fail "desktop-file-validate refused the entry"
else
    echo "skipped: desktop-file-validate is not installed"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$share/metainfo/org.example.zalen.metainfo.xml" >/dev/null ||
        fail "appstreamcli refused the metainfo"
else
    echo "skipped: appstreamcli is not installed"
fi
# The type file compiles into a MIME database that maps our extension, and only that, to it.
if command -v update-mime-database >/dev/null; then
    mime=$(mktemp -d)
    mkdir -p "$mime/packages"
    cp "$share/mime/packages/zalen.xml" "$mime/packages/"
    if update-mime-database "$mime" >/dev/null; then
        globs=$(grep -v '^#' "$mime/globs2")
        [ "$globs" = "50:application/x-zalen-data:*.zalen" ] ||
            fail "the MIME database holds other globs than *.zalen: $globs"
        grep -q 'application/x-zalen-data text/plain' "$mime/subclasses" ||
            fail "application/x-zalen-data is not a kind of text/plain"
    else
        fail "update-mime-database refused the type file"
    fi
    rm -rf "$mime"
else
    echo "skipped: update-mime-database is not installed"
fi

# The installed batch tool runs, and finds its graph program beside it.
version=$("$stage/usr/bin/zalen-fit" --version) || fail "the installed zalen-fit --version failed"
[[ "$version" == "zalen-fit "[0-9]* ]] || fail "the installed zalen-fit says '$version'"
QT_QPA_PLATFORM=offscreen "$stage/usr/bin/zalen-fit" --plot 1 --out "$stage/graph.svg" \
    "$data_file" || fail "the installed zalen-fit could not draw a graph"
[ -s "$stage/graph.svg" ] || fail "the installed zalen-fit wrote no graph"

# The installed program's metafile converter runs beside it and answers with its reply.
"$stage/usr/bin/zalen-picture" <"$metafile" >"$stage/reply" ||
    fail "the installed zalen-picture could not convert a metafile"
reply=$(head -c 16 "$stage/reply")
[ "$reply" = "ZALEN-PICTURE 2" ] || fail "the installed zalen-picture answers '$reply'"

# The installed digitiser tool runs, and finds the metafile converter beside it: the drawing's
# four dots and the axes' corners come back from the metafile's own numbers.
rows=$(QT_QPA_PLATFORM=offscreen "$stage/usr/bin/zalen-digitise" "$metafile" --x1 40,160=0 \
    --x2 220,160=180 --y1 40,160=0 --y2 40,20=140 --vertices) ||
    fail "the installed zalen-digitise could not read the metafile"
grep -qx '60,70' <<<"$rows" || fail "the installed zalen-digitise read '$rows'"

# The manual pages are roff that a pager can show without complaint, on the UTF-8 device a
# pager uses (the Japanese messages they quote are written as roff character escapes).
if command -v groff >/dev/null; then
    for page in zalen-fit.1 zalen-digitise.1; do
        warnings=$(groff -man -ww -z -Tutf8 "$share/man/man1/$page" 2>&1)
        [ -z "$warnings" ] || fail "groff warns on $page: $warnings"
    done
else
    echo "skipped: groff is not installed"
fi

[ "$failed" -eq 0 ] && echo "the installed tree holds every file; ${version}"
exit "$failed"
