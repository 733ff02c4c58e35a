#!/usr/bin/env bash
# Wine finds DLLs that Windows does not have. Every DLL the program imports, and those its DLLs
# import in turn, must be shipped beside it or be part of Windows itself.
#   check-imports.sh PROGRAM.exe SHIPPED.dll...
set -euo pipefail
program=$1; shift
declare -A shipped=()
for dll in "$@"; do shipped[$(basename "${dll,,}")]=$dll; done
# Windows' own DLLs (and its API sets, which resolve inside Windows).
windows='^(kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|imm32|setupapi|version|winmm|msvcrt|ws2_32|shlwapi|comdlg32|comctl32|dinput8|dxgi|d3d9|d3d11|d3d12|dwmapi|hid|cfgmgr32|rpcrt4|uuid|xinput1_4|api-ms-win-.*)\.dll$'
failed=0
queue=("$program")
declare -A seen=()
while ((${#queue[@]})); do
  file=${queue[0]}; queue=("${queue[@]:1}")
  while read -r dll; do
    lower=${dll,,}
    [[ -n ${seen[$lower]:-} ]] && continue
    seen[$lower]=1
    if [[ -n ${shipped[$lower]:-} ]]; then
      queue+=("${shipped[$lower]}")
    elif ! [[ $lower =~ $windows ]]; then
      echo "check-imports: $(basename "$file") needs $dll, which is neither shipped nor part of Windows" >&2
      failed=1
    fi
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
[[ $failed -eq 0 ]] && echo "imports: $(printf '%s ' "${!seen[@]}")"
exit $failed
