<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="ToastOpenAction"><source/><translation>Open</translation></message>
    <message id="ToastDismissAction"><source/><translation>Dismiss</translation></message>
    <message id="ToastSaveAction"><source/><translation>Save</translation></message>
    <message id="ToastContextMenuBing"><source/><translation>Bing settings</translation></message>
    <message id="ToastContextMenuWindowsSpotlight"><source/><translation>Spotlight settings</translation></message>
    <message id="ToastDailyBingImageTitle"><source/><translation>Today’s Bing picture</translation></message>
    <message id="ToastDailyWinSpotlightImageTitle"><source/><translation>New Windows Spotlight picture</translation></message>
    <message id="AppUpdateManagement_UpdateButton"><source/><translation>Update</translation></message>
    <message id="AppUpdateManagement_LaterButton"><source/><translation>Later</translation></message>
    <message id="AppUpdateManagement_DismissButton"><source/><translation>Dismiss</translation></message>
    <message id="AppUpdateManagement_UpdateAvailableTitle"><source/><translation>Update available</translation></message>
    <message id="AppUpdateManagement_UpdateAvailableText"><source/><translation>A new version of Solvane is ready to be installed.</translation></message>
    <message id="AppUpdateManagement_MandatoryUpdateAvailableTitle"><source/><translation>Required update available</translation></message>
    <message id="AppUpdateManagement_MandatoryUpdateAvailableText"><source/><translation>Install the new version of Solvane to keep your pictures changing.</translation></message>
    <message id="AppIssues_Title"><source/><translation>Solvane needs your attention</translation></message>
    <message id="AppIssues_Text"><source/><translation>Something keeps your pictures from changing. Open Solvane to see what it is.</translation></message>
    <message id="AppLimitedConnection_Title"><source/><translation>Limited connection</translation></message>
    <message id="AppLimitedConnection_Text"><source/><translation>New pictures are not downloaded over this connection. Open Solvane to change that.</translation></message>
    <message id="AltBingImage"><source/><translation>Bing picture of the day</translation></message>
    <message id="AltWinSpotlightImage"><source/><translation>Windows Spotlight picture</translation></message>
    <message id="AltLocalImage"><source/><translation>Picture from your computer</translation></message>
    <message id="ToastLocalImageTitle"><source/><translation>New picture from your album</translation></message>
</context>
</TS>
