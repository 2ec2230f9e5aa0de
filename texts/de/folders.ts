<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="AutoSaveBingImagesFolderName"><source/><translation>Bing-Bilder</translation></message>
    <message id="AutoSaveWinSpotlightImagesFolderName"><source/><translation>Windows-Spotlight-Bilder</translation></message>
</context>
</TS>
