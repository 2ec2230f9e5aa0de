<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="AutoSaveBingImagesFolderName"><source/><translation>Bing pictures</translation></message>
    <message id="AutoSaveWinSpotlightImagesFolderName"><source/><translation>Windows Spotlight pictures</translation></message>
</context>
</TS>
