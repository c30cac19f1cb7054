; What the installer (volterna.nsi) and the uninstaller (disinstalla.nsi)
; share: where the program goes, its entry in Add/Remove Programs, and the
; check that Volterna is not running, since Windows keeps the files of a
; running program locked.
;
; The build defines MUTEX: the name of the mutex volterna.exe holds while it
; runs (app/CMakeLists.txt), in the user's session and machine-wide
; ("Global\"). Each script defines TESTO_APERTO, the question it asks while
; Volterna is open.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestSupportedOS all

!include "LogicLib.nsh"

!define CHIAVE_DISINSTALLA "Software\Microsoft\Windows\CurrentVersion\Uninstall\Volterna"
!define DISINSTALLATORE "disinstalla.exe"

; Exit codes beyond NSIS's own (0 done, 1 cancelled by the user).
!define ESITO_APERTO 2        ; Volterna was running: nothing was changed
!define ESITO_INCOMPLETO 3    ; some files could not be written or removed

Name "Volterna"
BrandingText "Volterna ${VERSIONE}"

; One mutex name: $1 becomes 1 if it exists. A mutex another user's
; Volterna made machine-wide may exist but be closed to this user (access
; denied): it still means a Volterna is running.
!macro VolternaAperto_ NOME
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${NOME}") p.r0 ?e'
  Pop $2
  ${If} $0 != 0
    System::Call 'kernel32::CloseHandle(p r0)'
    StrCpy $1 1
  ${ElseIf} $2 = 5
    StrCpy $1 1
  ${EndIf}
!macroend

; Returns once Volterna is closed. While it runs: interactively asks the user
; to close it and try again (Riprova), or to give up (Annulla: exit code 1);
; silently gives up at once (exit code 2). Giving up ends the setup there,
; with nothing changed.
Function AttendiChiusura
  ${Do}
    StrCpy $1 0
    !insertmacro VolternaAperto_ "${MUTEX}"
    !insertmacro VolternaAperto_ "Global\${MUTEX}"
    ${If} $1 = 0
      Return
    ${EndIf}
    ${If} ${Silent}
      SetErrorLevel ${ESITO_APERTO}
      Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${TESTO_APERTO}" IDRETRY riprova
    SetErrorLevel 1
    Quit
    riprova:
  ${Loop}
FunctionEnd

VIProductVersion "${VERSIONE}"
VIFileVersion "${VERSIONE}"
VIAddVersionKey /LANG=1040 "ProductName" "Volterna"
VIAddVersionKey /LANG=1040 "CompanyName" "${EDITORE}"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSIONE}"
VIAddVersionKey /LANG=1040 "ProductVersion" "${VERSIONE}"
VIAddVersionKey /LANG=1040 "LegalCopyright" ""
