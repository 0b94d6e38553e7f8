; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer (scripts/windows.sh runs makensis with -DVERSION,
; -DSTAGE, the folder of the unpacked program, -DSTAGE_LIST, the lines that
; remove its files, -DICON and -DOUTFILE).
;
; For one user (the default; no administrator needed, in the user's own
; programs folder) or for all users (/AllUsers, in the programs folder);
; /S installs without asking. A Start-menu entry with the program's icon,
; an entry under "Apps" with the uninstaller (publisher, version, size),
; nothing else on the system. The licence is shown for information: the GPL
; asks no acceptance of whoever merely uses the program, so its page goes on
; with "Next" and says why.
; A 64-bit installer for the 64-bit program (and for Wine without its 32-bit part).
Target amd64-unicode
SetCompressor /SOLID lzma
; The same bytes from the same input.
SetDateSave off

!define NAME "Rechtwinkliges Zuvazaz"
!define PROGRAM "rechtwinkliges-zuvazaz.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\RechtwinkligesZuvazaz"
!define PUBLISHER "The Rechtwinkliges Zuvazaz developers"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${NAME}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${NAME} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"

!define MUI_PAGE_HEADER_TEXT "$(LicenceTitle)"
!define MUI_PAGE_HEADER_SUBTEXT "$(LicenceSubtitle)"
!define MUI_LICENSEPAGE_TEXT_TOP "$(LicenceTop)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licenses\COPYING.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The program's languages that the installer has (there is no Latin); the
; first is the one where the system's language is none of them.
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Spanish"

; The licence page's own texts; the button is each language's "Next".
LangString LicenceTitle ${LANG_GERMAN} "Lizenz"
LangString LicenceSubtitle ${LANG_GERMAN} "Zur Information: die Bedingungen, unter denen das Programm frei ist."
LangString LicenceTop ${LANG_GERMAN} "Drücken Sie die BILD-AB-Taste, um den Rest der Lizenz zu lesen."
LangString LicenceBottom ${LANG_GERMAN} "Das Programm ist freie Software unter der GNU General Public License. Um es zu benutzen, müssen Sie nichts annehmen; die Lizenz regelt das Weitergeben und Verändern. Klicken Sie auf Weiter, um fortzufahren."
LangString LicenceTitle ${LANG_ENGLISH} "Licence"
LangString LicenceSubtitle ${LANG_ENGLISH} "For your information: the terms under which the program is free."
LangString LicenceTop ${LANG_ENGLISH} "Press Page Down to see the rest of the licence."
LangString LicenceBottom ${LANG_ENGLISH} "The program is free software under the GNU General Public License. Nothing needs accepting to use it; the licence governs passing it on and changing it. Click Next to continue."
LangString LicenceTitle ${LANG_FRENCH} "Licence"
LangString LicenceSubtitle ${LANG_FRENCH} "Pour information : les conditions auxquelles le programme est libre."
LangString LicenceTop ${LANG_FRENCH} "Appuyez sur Page Suivante pour lire le reste de la licence."
LangString LicenceBottom ${LANG_FRENCH} "Le programme est un logiciel libre sous la licence publique générale GNU (GPL). Il n’y a rien à accepter pour l’utiliser ; la licence règle sa redistribution et sa modification. Cliquez sur Suivant pour continuer."
LangString LicenceTitle ${LANG_RUSSIAN} "Лицензия"
LangString LicenceSubtitle ${LANG_RUSSIAN} "Для сведения: условия, на которых программа свободна."
LangString LicenceTop ${LANG_RUSSIAN} "Нажмите Page Down, чтобы увидеть остальную часть лицензии."
LangString LicenceBottom ${LANG_RUSSIAN} "Программа — свободное программное обеспечение под лицензией GNU General Public License. Чтобы пользоваться ею, ничего принимать не нужно; лицензия регулирует распространение и изменение. Нажмите «Далее», чтобы продолжить."
LangString LicenceTitle ${LANG_DUTCH} "Licentie"
LangString LicenceSubtitle ${LANG_DUTCH} "Ter informatie: de voorwaarden waaronder het programma vrij is."
LangString LicenceTop ${LANG_DUTCH} "Druk op Page Down om de rest van de licentie te lezen."
LangString LicenceBottom ${LANG_DUTCH} "Het programma is vrije software onder de GNU General Public License. Om het te gebruiken hoeft u niets te aanvaarden; de licentie regelt het doorgeven en wijzigen. Klik op Volgende om verder te gaan."
LangString LicenceTitle ${LANG_SPANISH} "Licencia"
LangString LicenceSubtitle ${LANG_SPANISH} "Para su información: las condiciones en las que el programa es libre."
LangString LicenceTop ${LANG_SPANISH} "Presione Avanzar Página para ver el resto de la licencia."
LangString LicenceBottom ${LANG_SPANISH} "El programa es software libre bajo la Licencia Pública General de GNU. No hace falta aceptar nada para usarlo; la licencia regula su distribución y modificación. Pulse Siguiente para continuar."

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "${NAME}"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
  ; SHCTX: the current user's or the machine's registry, as installed.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  ; The size the Apps list shows, in KiB: the installed folder's.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; Only what the installer put there (the list is made from the stage).
  !include "${STAGE_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
