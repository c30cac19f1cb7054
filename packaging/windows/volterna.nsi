; The Volterna installer for 64-bit Windows: installs the program folder for
; every user of the machine into Program Files, adds a Start-menu shortcut and
; an entry in Add/Remove Programs; its uninstaller takes all of it away again.
; /S installs and uninstalls without a window.
;
; The build (packaging/windows/CMakeLists.txt) defines VERSIONE, EDITORE,
; ICONA, USCITA (the setup file) and ELENCO (the header raccogli.cmake wrote:
; the program's files and their size).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "${ELENCO}"

!define CHIAVE_DISINSTALLA "Software\Microsoft\Windows\CurrentVersion\Uninstall\Volterna"
!define DISINSTALLATORE "disinstalla.exe"

Name "Volterna"
OutFile "${USCITA}"
InstallDir "$PROGRAMFILES64\Volterna"
RequestExecutionLevel admin
ManifestSupportedOS all

!define MUI_ICON "${ICONA}"
!define MUI_UNICON "${ICONA}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

VIProductVersion "${VERSIONE}"
VIFileVersion "${VERSIONE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductName" "Volterna"
VIAddVersionKey /LANG=${LANG_ITALIAN} "CompanyName" "${EDITORE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileDescription" "Installazione di Volterna"
VIAddVersionKey /LANG=${LANG_ITALIAN} "FileVersion" "${VERSIONE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "ProductVersion" "${VERSIONE}"
VIAddVersionKey /LANG=${LANG_ITALIAN} "LegalCopyright" ""

; Per machine: the shortcut goes to the Start menu of all users.
Function .onInit
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Section "Volterna"
  !insertmacro InstallaFile
  WriteUninstaller "$INSTDIR\${DISINSTALLATORE}"
  CreateShortcut "$SMPROGRAMS\Volterna.lnk" "$INSTDIR\volterna.exe"

  WriteRegStr HKLM "${CHIAVE_DISINSTALLA}" "DisplayName" "Volterna"
  WriteRegStr HKLM "${CHIAVE_DISINSTALLA}" "DisplayVersion" "${VERSIONE}"
  WriteRegStr HKLM "${CHIAVE_DISINSTALLA}" "Publisher" "${EDITORE}"
  WriteRegStr HKLM "${CHIAVE_DISINSTALLA}" "DisplayIcon" "$INSTDIR\volterna.exe,0"
  WriteRegStr HKLM "${CHIAVE_DISINSTALLA}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CHIAVE_DISINSTALLA}" "UninstallString" '"$INSTDIR\${DISINSTALLATORE}"'
  WriteRegStr HKLM "${CHIAVE_DISINSTALLA}" "QuietUninstallString" '"$INSTDIR\${DISINSTALLATORE}" /S'
  WriteRegDWORD HKLM "${CHIAVE_DISINSTALLA}" "EstimatedSize" ${DIMENSIONE_KIB}
  WriteRegDWORD HKLM "${CHIAVE_DISINSTALLA}" "NoModify" 1
  WriteRegDWORD HKLM "${CHIAVE_DISINSTALLA}" "NoRepair" 1
SectionEnd

; Only what the installer put there: a folder the user chose keeps whatever
; else it holds.
Section "Uninstall"
  Delete "$SMPROGRAMS\Volterna.lnk"
  !insertmacro RimuoviFile
  Delete "$INSTDIR\${DISINSTALLATORE}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${CHIAVE_DISINSTALLA}"
SectionEnd
