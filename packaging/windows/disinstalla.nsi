; The Volterna uninstaller, disinstalla.exe, which the installer puts beside
; the program: removes exactly the files the installer put there, the
; Start-menu shortcut and the Add/Remove Programs entry, and the folder when
; nothing else is left in it. /S uninstalls without a window.
;
; It is a program of its own rather than the uninstaller NSIS writes, which
; copies itself away and returns at once with exit code 0 whatever happens
; after: this one runs in place, so its exit code is the outcome: 0 removed,
; 1 cancelled, 2 Volterna was open and nothing was changed, 3 some files are
; still there (they are named in the details). Its own file, locked while it
; runs, is deleted as soon as it has ended.
;
; The build defines VERSIONE, EDITORE, ICONA, MUTEX, USCITA (this program's
; file) and ELENCO (the header raccogli.cmake wrote).

!define TESTO_APERTO "Volterna è aperto e i suoi file non possono essere rimossi.$\r$\n$\r$\nChiudere Volterna, poi fare clic su Riprova per continuare la disinstallazione, oppure su Annulla per uscire senza disinstallare."

!include "${__FILEDIR__}/comune.nsh"
!include "MUI2.nsh"
!include "nsDialogs.nsh"
!include "${ELENCO}"

OutFile "${USCITA}"
Caption "Disinstallazione di Volterna"
SubCaption 3 ": Disinstallazione"
SubCaption 4 ": Disinstallazione completata"
InstallButtonText "&Disinstalla"
CompletedText "Disinstallazione completata"
ShowInstDetails show

!define MUI_ICON "${ICONA}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Interrompere la disinstallazione di Volterna?"

Page custom PaginaConferma
!define MUI_PAGE_HEADER_TEXT "Disinstallazione in corso"
!define MUI_PAGE_HEADER_SUBTEXT "Attendere il completamento della disinstallazione di Volterna."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Disinstallazione completata"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "La disinstallazione è stata completata correttamente."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Disinstallazione non completata"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "Alcuni file di Volterna non sono stati rimossi."
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

VIAddVersionKey /LANG=${LANG_ITALIAN} "FileDescription" "Disinstallazione di Volterna"

LangString TESTO_NON_RIMOSSO ${LANG_ITALIAN} "Non rimosso:"
LangString TESTO_RIMASTI ${LANG_ITALIAN} "Non è stato possibile rimuovere alcuni file di Volterna da $INSTDIR: la disinstallazione non è completa. Chiudere i programmi che li usano e avviare di nuovo la disinstallazione."

Var Rimasti

; The folder is the one this program is in, whatever /D= says.
Function .onInit
  SetShellVarContext all
  StrCpy $INSTDIR $EXEDIR
  Call AttendiChiusura
FunctionEnd

; What the uninstaller's confirmation page says: what goes, and from where.
Function PaginaConferma
  !insertmacro MUI_HEADER_TEXT "Disinstallazione di Volterna" "Rimozione di Volterna dal computer."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 24u "Volterna sarà rimosso dalla cartella seguente. Fare clic su Disinstalla per avviare la disinstallazione."
  Pop $0
  ${NSD_CreateLabel} 0 36u 100% 10u "Disinstallazione da:"
  Pop $0
  ${NSD_CreateText} 0 48u 100% 12u "$INSTDIR"
  Pop $0
  SendMessage $0 ${EM_SETREADONLY} 1 0
  nsDialogs::Show
FunctionEnd

Section "Disinstalla"
  ; Volterna may have been started while the page was open.
  Call AttendiChiusura
  !insertmacro RimuoviFile

  ; Only when every file is gone do the shortcut, the entry and this
  ; program go: otherwise the user can run it again once the files are free.
  StrCpy $Rimasti 0
  !insertmacro ContaRimasti $Rimasti
  ${If} $Rimasti > 0
    DetailPrint "$(TESTO_RIMASTI)"
    ${IfNot} ${Silent}
      MessageBox MB_OK|MB_ICONSTOP "$(TESTO_RIMASTI)"
    ${EndIf}
    SetErrorLevel ${ESITO_INCOMPLETO}
    Abort
  ${EndIf}

  Delete "$SMPROGRAMS\Volterna.lnk"
  DeleteRegKey HKLM "${CHIAVE_DISINSTALLA}"
  ; This program's own file stays locked while it runs: a hidden command
  ; interpreter deletes it, then the folder, as soon as it has ended (it
  ; tries for half a minute).
  ReadEnvStr $0 COMSPEC
  ExecShell "" "$0" '/c for /l %i in (1,1,30) do (del /f /q "$EXEPATH" 2>nul & if not exist "$EXEPATH" (rmdir "$INSTDIR" 2>nul & exit) & ping -n 2 127.0.0.1 >nul)' SW_HIDE
SectionEnd
