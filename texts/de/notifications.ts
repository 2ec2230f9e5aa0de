<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="ToastOpenAction"><source/><translation>Öffnen</translation></message>
    <message id="ToastDismissAction"><source/><translation>Schließen</translation></message>
    <message id="ToastSaveAction"><source/><translation>Speichern</translation></message>
    <message id="ToastContextMenuBing"><source/><translation>Bing-Einstellungen</translation></message>
    <message id="ToastContextMenuWindowsSpotlight"><source/><translation>Spotlight-Einstellungen</translation></message>
    <message id="ToastDailyBingImageTitle"><source/><translation>Das heutige Bing-Bild</translation></message>
    <message id="ToastDailyWinSpotlightImageTitle"><source/><translation>Neues Bild von Windows Spotlight</translation></message>
    <message id="AppUpdateManagement_UpdateButton"><source/><translation>Aktualisieren</translation></message>
    <message id="AppUpdateManagement_LaterButton"><source/><translation>Später</translation></message>
    <message id="AppUpdateManagement_DismissButton"><source/><translation>Schließen</translation></message>
    <message id="AppUpdateManagement_UpdateAvailableTitle"><source/><translation>Aktualisierung verfügbar</translation></message>
    <message id="AppUpdateManagement_UpdateAvailableText"><source/><translation>Eine neue Version von Solvane kann installiert werden.</translation></message>
    <message id="AppUpdateManagement_MandatoryUpdateAvailableTitle"><source/><translation>Erforderliche Aktualisierung verfügbar</translation></message>
    <message id="AppUpdateManagement_MandatoryUpdateAvailableText"><source/><translation>Installieren Sie die neue Version von Solvane, damit Ihre Bilder weiter wechseln.</translation></message>
    <message id="AppIssues_Title"><source/><translation>Solvane braucht Ihre Aufmerksamkeit</translation></message>
    <message id="AppIssues_Text"><source/><translation>Etwas verhindert, dass Ihre Bilder wechseln. Öffnen Sie Solvane, um die Ursache zu sehen.</translation></message>
    <message id="AppLimitedConnection_Title"><source/><translation>Eingeschränkte Verbindung</translation></message>
    <message id="AppLimitedConnection_Text"><source/><translation>Über diese Verbindung werden keine neuen Bilder geladen. Öffnen Sie Solvane, um das zu ändern.</translation></message>
    <message id="AltBingImage"><source/><translation>Bing-Bild des Tages</translation></message>
    <message id="AltWinSpotlightImage"><source/><translation>Bild von Windows Spotlight</translation></message>
    <message id="AltLocalImage"><source/><translation>Bild von Ihrem Computer</translation></message>
    <message id="ToastLocalImageTitle"><source/><translation>Neues Bild aus Ihrem Album</translation></message>
</context>
</TS>
