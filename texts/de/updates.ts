<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="AppUpdateManagement_UpdateAvailableContent"><source/><translation>Eine neue Version von Solvane ist verfügbar. Jetzt installieren? Möglicherweise wird Ihr Passwort abgefragt.</translation></message>
    <message id="AppUpdateManagement_UpdatesAvailableTitle"><source/><translation>Aktualisierungen verfügbar</translation></message>
    <message id="AppUpdateManagement_UpdatesAvailableContent"><source/><translation>Für Solvane sind Aktualisierungen verfügbar. Jetzt installieren? Möglicherweise wird Ihr Passwort abgefragt.</translation></message>
    <message id="AppUpdateManagement_MandatoryUpdateAvailableContent"><source/><translation>Solvane benötigt diese Aktualisierung, um weiter zu funktionieren, und installiert sie jetzt. Möglicherweise wird Ihr Passwort abgefragt.</translation></message>
    <message id="AppUpdateManagement_MandatoryUpdatesAvailableTitle"><source/><translation>Erforderliche Aktualisierungen verfügbar</translation></message>
    <message id="AppUpdateManagement_MandatoryUpdatesAvailableContent"><source/><translation>Solvane benötigt diese Aktualisierungen, um weiter zu funktionieren, und installiert sie jetzt. Möglicherweise wird Ihr Passwort abgefragt.</translation></message>
    <message id="AppUpdateManagement_YesButton"><source/><translation>Installieren</translation></message>
    <message id="AppUpdateManagement_NoButton"><source/><translation>Heute nicht</translation></message>
    <message id="AppUpdateManagement_OKButton"><source/><translation>OK</translation></message>
    <message id="AppUpdateManagement_ChangelogHyperlink_Title"><source/><translation>Neuerungen ansehen</translation></message>
    <message id="AppUpdates_Title"><source/><translation>Solvane wird aktualisiert</translation></message>
    <message id="AppUpdates_StoppedTitle"><source/><translation>Die Aktualisierung wurde nicht installiert</translation></message>
    <message id="AppUpdates_UpdatedTitle"><source/><translation>Solvane wurde aktualisiert</translation></message>
    <message id="AppUpdates_NoStoreTitle"><source/><translation>Solvane kann sich hier nicht selbst aktualisieren</translation></message>
    <message id="AppUpdates_NoStoreState"><source/><translation>Dazu sind PackageKit und eine als Paket installierte Version nötig. Beziehen Sie die neue Version auf demselben Weg wie diese.</translation></message>
    <message id="AppUpdates_InitState"><source/><translation>Die Aktualisierung wird gesucht …</translation></message>
    <message id="AppUpdates_PendingState"><source/><translation>Warten auf die Paketverwaltung …</translation></message>
    <message id="AppUpdates_DownloadingState"><source/><translation>Wird heruntergeladen: {0} von {1} {2}</translation></message>
    <message id="AppUpdates_DownloadingUnknownSizeState"><source/><translation>Wird heruntergeladen …</translation></message>
    <message id="AppUpdates_DeployingState"><source/><translation>Wird installiert …</translation></message>
    <message id="AppUpdates_CompletedState"><source/><translation>Schließen Sie Solvane und öffnen Sie es erneut, um die neue Version zu verwenden.</translation></message>
    <message id="AppUpdates_CanceledState"><source/><translation>Der Vorgang wurde abgebrochen, oder die Berechtigung zur Installation wurde nicht erteilt.</translation></message>
    <message id="AppUpdates_CanceledState_Mandatory"><source/><translation>Diese Aktualisierung ist erforderlich. Versuchen Sie es erneut, oder schließen Sie Solvane und installieren Sie sie mit Ihrer Paketverwaltung.</translation></message>
    <message id="AppUpdates_OtherError"><source/><translation>Die Paketverwaltung konnte die Installation nicht abschließen. Versuchen Sie es erneut, oder installieren Sie sie über Ihre Softwareverwaltung.</translation></message>
    <message id="AppUpdates_RetryButton"><source/><translation>Erneut versuchen</translation></message>
    <message id="AppUpdates_CancelButton"><source/><translation>Abbrechen</translation></message>
    <message id="AppUpdates_ContinueButton"><source/><translation>Weiter</translation></message>
    <message id="UnitSize_bytes"><source/><translation>Bytes</translation></message>
    <message id="UnitSize_KB"><source/><translation>KB</translation></message>
    <message id="UnitSize_MB"><source/><translation>MB</translation></message>
    <message id="UnitSize_GB"><source/><translation>GB</translation></message>
    <message id="UnitSize_TB"><source/><translation>TB</translation></message>
    <message id="UnitSize_PB"><source/><translation>PB</translation></message>
    <message id="UnitSize_EB"><source/><translation>EB</translation></message>
</context>
</TS>
