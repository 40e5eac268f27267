#!/usr/bin/env bash
# Renders the PNG sizes of the hicolor theme from zalen.svg; run after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" zalen.svg -o "zalen-$size.png"
done
