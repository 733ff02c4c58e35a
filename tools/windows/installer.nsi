; The per-user installer of the Windows game (NSIS 3, 64-bit). Defines from build.sh:
; VERSION, LISTS (the folder of the lists of files, install-files.nsh and uninstall-files.nsh,
; and files.txt, the same list for the install folder), OUTFILE and ICON; ABOUT_URL, where set,
; is the support link of the list of installed apps (else the README beside the game). LISTS
; also holds release.nsh (tools/release/notes.py nsis): RELEASE_NOTES, the welcome page's text.
; Installs without administrator rights into %LOCALAPPDATA%\Programs\Skarrow, adds a Start menu
; entry and the entry in the list of installed apps; the uninstaller takes away exactly what was
; installed and keeps the player's records in Data. Installed over an earlier version, it first
; removes what that version listed in files.txt. It will not write over a game that is running.
; /S installs and uninstalls silently (and gives up at once if the game runs).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define APP "Skarrow"
!define TITLE "VIZUDUD! IZI ~ SKARROW"
!ifndef ABOUT_URL
  !define ABOUT_URL "file:///$INSTDIR\README.txt"
!endif
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

Name "${TITLE}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "Software\${APP}" "InstallDir"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${TITLE}"
VIAddVersionKey /LANG=1033 "CompanyName" "The SKARROW project"
VIAddVersionKey /LANG=1033 "FileDescription" "${TITLE} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 The SKARROW project"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "TextFunc.nsh"
!include "StrFunc.nsh"
${StrStr}
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\skarrow.exe"
!include "${LISTS}/release.nsh"
!define MUI_WELCOMEPAGE_TITLE "${TITLE} ${VERSION}"
!define MUI_WELCOMEPAGE_TEXT "${RELEASE_NOTES}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The game's window (SDL's window class, the game's title) while the game runs: its files cannot
; be replaced or removed then. The player is asked to quit it; a silent run gives up.
!macro CloseRunningGame un
Function ${un}CloseRunningGame
  retry:
  FindWindow $0 "SDL_app" "Skarrow"
  StrCmp $0 0 done
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${TITLE} is running. Please quit the game, then choose Retry." /SD IDCANCEL IDRETRY retry
  SetErrorLevel 2
  Quit
  done:
FunctionEnd
!macroend
!insertmacro CloseRunningGame ""
!insertmacro CloseRunningGame "un."

Function .onInit
  Call CloseRunningGame
FunctionEnd

Function un.onInit
  Call un.CloseRunningGame
FunctionEnd

; What an earlier version installed (its files.txt: files, then folders ending in \, deepest
; first) goes before this version's files come: what this one no longer ships does not stay.
; Only plain names inside the install folder count; folders go only when empty, so Data and the
; records in it stay.
Function RemoveEarlierFiles
  IfFileExists "$INSTDIR\files.txt" 0 done
  FileOpen $0 "$INSTDIR\files.txt" r
  IfErrors done
  next:
    ClearErrors
    FileRead $0 $1
    IfErrors close
    ${TrimNewLines} "$1" $1
    StrCmp $1 "" next
    ${StrStr} $2 $1 ".."
    StrCmp $2 "" 0 next
    ${StrStr} $2 $1 ":"
    StrCmp $2 "" 0 next
    StrCpy $2 $1 1
    StrCmp $2 "\" next
    StrCpy $2 $1 1 -1
    StrCmp $2 "\" 0 +3
      RMDir "$INSTDIR\$1"
      Goto next
    Delete "$INSTDIR\$1"
    Goto next
  close:
  FileClose $0
  done:
FunctionEnd

Section "Install"
  SetShellVarContext current
  Call RemoveEarlierFiles
  SetOutPath "$INSTDIR"
  ; The lists of what is installed are written by the build: the uninstaller removes
  ; those files only, so the records in Data stay.
  !include "${LISTS}/install-files.nsh"
  SetOutPath "$INSTDIR"
  File "${LISTS}/files.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKCU "Software\${APP}" "InstallDir" "$INSTDIR"
  ; The game starts in its own folder (the last SetOutPath is the shortcut's working folder).
  CreateShortCut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\skarrow.exe" "" "$INSTDIR\skarrow.exe" 0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The SKARROW project"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\skarrow.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${ABOUT_URL}"
  ; In KB, as the list of installed apps shows it; the records in Data count too.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  !include "${LISTS}/uninstall-files.nsh"
  Delete "$INSTDIR\files.txt"
  Delete "$INSTDIR\uninstall.exe"
  Delete "$SMPROGRAMS\${TITLE}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\${APP}"
  ; Folders go only when empty: Data keeps the settings, best players and saved games.
  RMDir "$INSTDIR\Data"
  RMDir "$INSTDIR"
SectionEnd
