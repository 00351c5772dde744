#!/bin/sh
# Makes the README's pictures under docs/ with scripts/run.sh and the render
# example: the demo assembly, the demo drawing, a B-rep part and an STL mesh from Debian's
# occt-misc package (installed by scripts/setup.sh; the models themselves are
# not part of this repository). Rerun it whenever what the pictures show
# changes (lighting, colours, framing, edges).
set -eu
cd "$(dirname "$0")/.."
DATA=/usr/share/opencascade/data
SIZE=640x400

mkdir -p docs
./scripts/run.sh "" docs/demo-assembly.png --size "$SIZE"
./scripts/run.sh "" docs/demo-drawing.png --size "$SIZE" --demo drawing
./scripts/run.sh "$DATA/occ/CrankArm.brep" docs/brep-part.png --size "$SIZE"
./scripts/run.sh "$DATA/stl/bearing.stl" docs/stl-mesh.png --size "$SIZE"
