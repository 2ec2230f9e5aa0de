<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="AppName"><source/><translation>Solvane</translation></message>
    <message id="ExportedByTheApp"><source/><translation>Gespeichert mit {0}</translation></message>
    <message id="NoAvailablePictureDescription"><source/><translation>Keine Beschreibung verfügbar</translation></message>
    <message id="ShareDailyBingImage"><source/><translation>Bing-Bild des Tages</translation></message>
    <message id="ShareDailyWinSpotlightImage"><source/><translation>Windows-Spotlight-Bild</translation></message>
    <message id="ShareLocalImage"><source/><translation>Mein Bild</translation></message>
    <message id="Errors/CloudFileProviderDisabled"><source/><translation>Dieses Bild liegt nicht auf diesem Computer, und der Dienst, bei dem es gespeichert ist, antwortet nicht. Laden Sie es zuerst herunter oder wählen Sie ein anderes.</translation></message>
</context>
</TS>
