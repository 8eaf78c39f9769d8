#!/usr/bin/env bash
# Lays out an empty installation for a folder of recordings: the program folder prg/ with
# the manual help.txt and about.txt, and the project folders cod/, mco/ and res/ beside it.
# Nothing already there is overwritten: a folder that exists is kept, a file that exists
# is left as it is.
#   scripts/new-installation.sh FOLDER      (FOLDER holds the recordings)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

if [ $# -ne 1 ]; then
  echo "usage: scripts/new-installation.sh FOLDER   (the folder of your recordings)" >&2
  exit 2
fi
if [ ! -d "$1" ]; then
  echo "new-installation: '$1' is no folder; give the folder that holds your recordings" >&2
  exit 1
fi
root="$(cd "$1" && pwd)"

# The program takes the folder above its own for the root, so the program folder's name
# must be these three letters.
for folder in prg cod mco res; do
  if [ -e "$root/$folder" ] && [ ! -d "$root/$folder" ]; then
    echo "new-installation: $root/$folder is a file, not a folder; nothing was changed" >&2
    exit 1
  fi
done
for folder in prg cod mco res; do
  mkdir -p "$root/$folder"
done

# Help and About read these from the program folder; without them they find nothing.
for file in help.txt about.txt; do
  if [ -e "$root/prg/$file" ]; then
    echo "new-installation: kept $root/prg/$file"
  else
    cp "$top/app/program_folder/$file" "$root/prg/$file"
  fi
done

build_dir="${BUILD_DIR:-$top/build}"
[ ! -d "$build_dir" ] || build_dir="$(cd "$build_dir" && pwd)"
program="$build_dir/ui/tirvo8"
echo "new-installation: $root holds prg/, cod/, mco/ and res/."
echo "Start the program in its program folder, then create a project (Project - New Project):"
echo "  cd \"$root/prg\" && \"$program\""
if [ ! -x "$program" ]; then
  echo "(the program is not built yet: scripts/run-demo.sh or scripts/test.sh builds it)"
fi
