#!/usr/bin/env bash
# Checks every C++ file of the project against .clang-format with Debian's clang-format 14 and
# names each file that differs (the first lines of its difference with -v). Changes nothing.
#   tools/check-format.sh [-v] [FILE...]      (default: every .h and .cpp under src, tests,
#                                              bench and tools)
# Exits 1 when a file differs. To format a file: clang-format-14 -i FILE.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/lib/debian-packages.sh"
need_packages clang-format-14:clang-format-14
verbose=0
[ "${1:-}" = -v ] && { verbose=1; shift; }
cd "$root"
if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' \
                                       'bench/*.h' 'bench/*.cpp' 'tools/*.h' 'tools/*.cpp')
fi
differ=0
for file in "${files[@]}"; do
  if ! clang-format-14 --style=file "$file" | cmp -s - "$file"; then
    echo "differs from .clang-format: $file"
    ((verbose)) && clang-format-14 --style=file "$file" | diff -u "$file" - | sed -n '3,20p'
    differ=$((differ + 1))
  fi
done
echo "$differ of ${#files[@]} C++ files differ from .clang-format"
((differ == 0))
