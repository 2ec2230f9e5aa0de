<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="AutosaveBingImagesFolderName"><source/><translation>Bing pictures</translation></message>
    <message id="AutosaveWinSpotlightImagesFolderName"><source/><translation>Windows Spotlight pictures</translation></message>
</context>
</TS>
