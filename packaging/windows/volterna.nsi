; The Volterna installer for 64-bit Windows: shows the program's licence,
; installs the program folder for every user of the machine into Program
; Files, adds a Start-menu shortcut and an entry in Add/Remove Programs, and
; puts the uninstaller (disinstalla.nsi) beside the program. /S installs
; without a window.
;
; The build (packaging/windows/CMakeLists.txt) defines VERSIONE, EDITORE,
; ICONA, MUTEX, LICENZA (the program's licence), USCITA (the setup file),
; DISINSTALLATORE_EXE (the uninstaller it built), ELENCO (the header
; raccogli.cmake wrote: the program's files) and DIMENSIONE (the header
; dimensione.cmake wrote: the size of every file installed, the uninstaller
; too).

!define TESTO_APERTO "Volterna è aperto e i suoi file non possono essere sostituiti.$\r$\n$\r$\nChiudere Volterna, poi fare clic su Riprova per continuare l'installazione, oppure su Annulla per uscire senza installare."

!include "${__FILEDIR__}/comune.nsh"
!include "MUI2.nsh"
!include "${ELENCO}"
!include "${DIMENSIONE}"

OutFile "${USCITA}"
InstallDir "$PROGRAMFILES64\Volterna"
; Installed before (anywhere, /D= included): the same folder again, so the
; new files replace the old and its entry stays the one to uninstall.
InstallDirRegKey HKLM "${CHIAVE_DISINSTALLA}" "InstallLocation"

!define MUI_ICON "${ICONA}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_LICENSE "${LICENZA}"
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Installazione non completata"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "Alcuni file di Volterna non sono stati scritti."
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

VIAddVersionKey /LANG=${LANG_ITALIAN} "FileDescription" "Installazione di Volterna"

LangString TESTO_NON_SCRITTI ${LANG_ITALIAN} "Non è stato possibile scrivere alcuni file di Volterna in $INSTDIR: l'installazione non è completa. Chiudere i programmi che li usano e avviare di nuovo l'installazione."

; Per machine: the shortcut goes to the Start menu of all users.
Function .onInit
  SetShellVarContext all
  Call AttendiChiusura
FunctionEnd

Section "Volterna"
  ; Volterna may have been started while the pages were open.
  Call AttendiChiusura
  ; A file that cannot be replaced (held open by some other program) is
  ; skipped and reported below, instead of NSIS's own Abort/Retry/Ignore box.
  SetOverwrite try
  ClearErrors
  !insertmacro InstallaFile
  ; The uninstaller is made at each build: it takes the time of its install,
  ; so that the installer holds no build time.
  SetDateSave off
  File "/oname=${DISINSTALLATORE}" "${DISINSTALLATORE_EXE}"
  SetDateSave on
  ${If} ${Errors}
    DetailPrint "$(TESTO_NON_SCRITTI)"
    ${IfNot} ${Silent}
      MessageBox MB_OK|MB_ICONSTOP "$(TESTO_NON_SCRITTI)"
    ${EndIf}
    SetErrorLevel ${ESITO_INCOMPLETO}
    Abort
  ${EndIf}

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
