<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="BackButtonLabel"><source/><translation>Zurück</translation></message>
    <message id="MenuButtonLabel"><source/><translation>Menü</translation></message>
    <message id="MoreButtonLabel"><source/><translation>Mehr</translation></message>
    <message id="DialogCloseButtonLabel"><source/><translation>Schließen</translation></message>
    <message id="DefaultSystemValue"><source/><translation>Wie das System</translation></message>
    <message id="Switch/On"><source/><translation>Ein</translation></message>
    <message id="Switch/Off"><source/><translation>Aus</translation></message>
    <message id="TimePicker/Hour"><source/><translation>Stunde</translation></message>
    <message id="TimePicker/Minute"><source/><translation>Minute</translation></message>
    <message id="Spinner/Name"><source/><translation>Bitte warten</translation></message>
    <message id="ShellMenu/Pin"><source/><translation>Zum Anwendungsmenü hinzufügen</translation></message>
    <message id="ShellMenu/Unpin"><source/><translation>Aus dem Anwendungsmenü entfernen</translation></message>
    <message id="SettingsItem_Background"><source/><translation>Hintergrund</translation></message>
    <message id="SettingsItem_Lockscreen"><source/><translation>Sperrbildschirm</translation></message>
    <message id="SettingsItem_BingImage"><source/><translation>Bing</translation></message>
    <message id="SettingsItem_WinSpotlightImage"><source/><translation>Windows Spotlight</translation></message>
    <message id="SettingsItem_Network"><source/><translation>Netzwerk</translation></message>
    <message id="SettingsItem_About"><source/><translation>Info</translation></message>
    <message id="SettingsItem_Donation"><source/><translation>Spenden</translation></message>
    <message id="SettingsItem_HealthIssues"><source/><translation>Probleme gefunden</translation></message>
    <message id="BackgroundPage/Title"><source/><translation>Hintergrund</translation></message>
    <message id="LockscreenPage/Title"><source/><translation>Sperrbildschirm</translation></message>
    <message id="PictureOverlayPage/Title"><source/><translation>Bildbeschriftung</translation></message>
    <message id="BingImagePage/Title"><source/><translation>Bing</translation></message>
    <message id="WinSpotlightImagePage/Title"><source/><translation>Windows Spotlight</translation></message>
    <message id="NetworkPage/Title"><source/><translation>Netzwerk</translation></message>
    <message id="AboutPage/Title"><source/><translation>Info</translation></message>
    <message id="DonationPage/Title"><source/><translation>Spenden</translation></message>
    <message id="PageLinks/Header"><source/><translation>Hilfe</translation></message>
    <message id="RelatedSettings/Header"><source/><translation>Verwandte Einstellungen</translation></message>
    <message id="RoamingSetting/Header"><source/><translation>Diese Einstellungen im übertragbaren Ordner speichern</translation></message>
    <message id="RoamingSetting/Description"><source/><translation>Sie liegen in settings.json in ~/.local/share/solvane/roaming oder in dem Ordner, den solvane.conf nennt, damit ein Synchronisationsdienst Ihrer Wahl sie auf Ihre anderen Rechner bringt. Solvane selbst überträgt sie nirgendwohin.</translation></message>
    <message id="FrequentlyAskedQuestionsHyperlink_Title"><source/><translation>Häufige Fragen</translation></message>
    <message id="PictureQuality_Auto"><source/><translation>Automatisch</translation></message>
    <message id="PictureQuality_Best"><source/><translation>Beste verfügbare</translation></message>
    <message id="PictureQuality_Best_NoWatermark"><source/><translation>Beste ohne Wasserzeichen</translation></message>
    <message id="PictureQuality_UHD"><source/><translation>Ultra HD</translation></message>
    <message id="Choosers/OpenTitle"><source/><translation>Bild auswählen</translation></message>
    <message id="Choosers/SaveTitle"><source/><translation>Bild speichern</translation></message>
    <message id="Choosers/FolderTitle"><source/><translation>Ordner auswählen</translation></message>
    <message id="Choosers/Pictures"><source/><translation>Bilder</translation></message>
    <message id="Errors/NoBrowser"><source/><translation>Es konnte kein Webbrowser geöffnet werden. Die Adresse lautet {0}</translation></message>
    <message id="Errors/NoSettingsProgram"><source/><translation>Solvane hat auf dieser Arbeitsumgebung kein Programm für diese Einstellungen gefunden.</translation></message>
    <message id="Errors/CannotStart_Title"><source/><translation>Solvane kann nicht starten</translation></message>
    <message id="Errors/CannotStart_Message"><source/><translation>Ihre Einstellungen konnten nicht für diese Version aktualisiert werden.\r\n\r\n{0}</translation></message>
    <message id="Errors/MigrationFailed"><source/><translation>Solvane hat sie unverändert gelassen. In einem Terminal gestartet, nennt es den Schritt, der fehlschlug, und den Grund.</translation></message>
</context>
</TS>
