; What the installer (volterna.nsi) and the uninstaller (disinstalla.nsi)
; share: where the program goes, its entry in Add/Remove Programs, and the
; check that Volterna is not running, since Windows keeps the files of a
; running program locked.
;
; The build defines MUTEX: the start of the name of the mutex volterna.exe
; holds while it runs (app/CMakeLists.txt), in the user's session and
; machine-wide ("Global\"). The rest of the name is the program's folder
; (app/InEsecuzione.cpp), so the check concerns $INSTDIR only: a copy of
; Volterna running from another folder (the portable zip's) locks none of
; the files here. Each script defines TESTO_APERTO, the question it asks
; while Volterna is open.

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

; The name of the mutex a Volterna running from $INSTDIR holds, into $R0:
; MUTEX, ":", and the folder as the program writes it: its full long path in
; lower case, "/" for "\", no separator at the end.
Function NomeMutex
  System::Call 'kernel32::GetFullPathNameW(w "$INSTDIR", i ${NSIS_MAX_STRLEN}, w .R1, p 0) i .R2'
  ${If} $R2 = 0
    StrCpy $R1 $INSTDIR
  ${EndIf}
  System::Call 'kernel32::GetLongPathNameW(w R1, w .R3, i ${NSIS_MAX_STRLEN}) i .R2'
  ${If} $R2 > 0
    StrCpy $R1 $R3
  ${EndIf}
  ${Do}
    StrCpy $R2 $R1 1 -1
    ${If} $R2 != "\"
      ${ExitDo}
    ${EndIf}
    StrCpy $R1 $R1 -1
  ${Loop}
  System::Call 'user32::CharLowerW(w R1 R1)'
  StrCpy $R0 "${MUTEX}:"
  StrCpy $R3 0
  ${Do}
    StrCpy $R2 $R1 1 $R3
    ${If} $R2 == ""
      ${ExitDo}
    ${ElseIf} $R2 == "\"
      StrCpy $R2 "/"
    ${EndIf}
    StrCpy $R0 "$R0$R2"
    IntOp $R3 $R3 + 1
  ${Loop}
FunctionEnd

; Returns once the Volterna of $INSTDIR is closed. While it runs:
; interactively asks the user to close it and try again (Riprova), or to
; give up (Annulla: exit code 1); silently gives up at once (exit code 2). Giving up ends the setup there,
; with nothing changed.
Function AttendiChiusura
  ${Do}
    StrCpy $1 0
    Call NomeMutex
    !insertmacro VolternaAperto_ "$R0"
    !insertmacro VolternaAperto_ "Global\$R0"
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
