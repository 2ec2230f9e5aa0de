<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="DailySourcePage/Picture"><source/><translation>Bild des Tages</translation></message>
    <message id="DailySourcePage/NewPictures"><source/><translation>Wenn ein neues Bild erscheint</translation></message>
    <message id="IsAutoSaveImage/Header"><source/><translation>Speichern</translation></message>
    <message id="IsAutoSaveImage/Description"><source/><translation>Legt von jedem Bild eine Kopie in einem Ordner ab</translation></message>
    <message id="IsThrowAlertWhenNewImageAvailable/Header"><source/><translation>Benachrichtigen</translation></message>
    <message id="IsThrowAlertWhenNewImageAvailable/Description"><source/><translation>Zeigt das Bild in einer Benachrichtigung</translation></message>
    <message id="SelectedTimeItem/Header"><source/><translation>Zeitpunkt</translation></message>
    <message id="CustomTimeForAlert/Header"><source/><translation>Uhrzeit</translation></message>
    <message id="SelectedRegionalSourceItem/Header"><source/><translation>Region</translation></message>
    <message id="SelectedRegionalSourceItem/Description"><source/><translation>Bestimmt das Bild und die Sprache seiner Beschreibung</translation></message>
    <message id="SelectedRegionalSourceItem/AutoMarketDescription"><source/><translation>Bing hat keine Ausgabe für Ihre Region, daher wird die internationale verwendet</translation></message>
    <message id="SelectedPictureFormatItem/Header"><source/><translation>Auflösung</translation></message>
    <message id="SelectedPictureFormatItem/Description"><source/><translation>Die Größe, in der Bilder heruntergeladen werden</translation></message>
    <message id="BingRegionalSource_Auto"><source/><translation>Automatisch ({0})</translation></message>
    <message id="BingRegionalSource_EN"><source/><translation>International</translation></message>
    <message id="BingRegionalSource_USA"><source/><translation>Vereinigte Staaten</translation></message>
    <message id="BingRegionalSource_UK"><source/><translation>Vereinigtes Königreich</translation></message>
    <message id="BingRegionalSource_AU"><source/><translation>Australien</translation></message>
    <message id="BingRegionalSource_CA"><source/><translation>Kanada</translation></message>
    <message id="BingRegionalSource_FR"><source/><translation>Frankreich</translation></message>
    <message id="BingRegionalSource_DE"><source/><translation>Deutschland</translation></message>
    <message id="BingRegionalSource_ES"><source/><translation>Spanien</translation></message>
    <message id="BingRegionalSource_NZ"><source/><translation>Neuseeland</translation></message>
    <message id="BingRegionalSource_IN"><source/><translation>Indien</translation></message>
    <message id="BingRegionalSource_JP"><source/><translation>Japan</translation></message>
    <message id="BingRegionalSource_CN"><source/><translation>China</translation></message>
    <message id="BingRegionalSource_BR"><source/><translation>Brasilien</translation></message>
    <message id="Errors/UnavailableFolder_MessageContent"><source/><translation>Der Ordner '{0}' konnte nicht geöffnet werden. Bilder werden stattdessen im Standardordner gespeichert.</translation></message>
</context>
</TS>
