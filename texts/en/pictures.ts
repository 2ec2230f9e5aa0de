<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="AppName"><source/><translation>Solvane</translation></message>
    <message id="ExportedByTheApp"><source/><translation>Saved with {0}</translation></message>
    <message id="NoAvailablePictureDescription"><source/><translation>No description available</translation></message>
    <message id="ShareDailyBingImage"><source/><translation>Bing picture of the day</translation></message>
    <message id="ShareDailyWinSpotlightImage"><source/><translation>Windows Spotlight picture</translation></message>
    <message id="ShareLocalImage"><source/><translation>My picture</translation></message>
    <message id="Errors/CloudFileProviderDisabled"><source/><translation>This picture is not on this computer, and the service that holds it does not answer. Download it first, or choose another one.</translation></message>
</context>
</TS>
