<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="AppUpdateManagement_UpdateAvailableContent"><source/><translation>A new version of Solvane is available. Install it now? You may be asked for your password.</translation></message>
    <message id="AppUpdateManagement_UpdatesAvailableTitle"><source/><translation>Updates available</translation></message>
    <message id="AppUpdateManagement_UpdatesAvailableContent"><source/><translation>Updates for Solvane are available. Install them now? You may be asked for your password.</translation></message>
    <message id="AppUpdateManagement_MandatoryUpdateAvailableContent"><source/><translation>Solvane needs this update to keep working, and will install it now. You may be asked for your password.</translation></message>
    <message id="AppUpdateManagement_MandatoryUpdatesAvailableTitle"><source/><translation>Required updates available</translation></message>
    <message id="AppUpdateManagement_MandatoryUpdatesAvailableContent"><source/><translation>Solvane needs these updates to keep working, and will install them now. You may be asked for your password.</translation></message>
    <message id="AppUpdateManagement_YesButton"><source/><translation>Install</translation></message>
    <message id="AppUpdateManagement_NoButton"><source/><translation>Not today</translation></message>
    <message id="AppUpdateManagement_OKButton"><source/><translation>OK</translation></message>
    <message id="AppUpdateManagement_ChangelogHyperlink_Title"><source/><translation>See what is new</translation></message>
    <message id="AppUpdates_Title"><source/><translation>Updating Solvane</translation></message>
    <message id="AppUpdates_StoppedTitle"><source/><translation>The update was not installed</translation></message>
    <message id="AppUpdates_UpdatedTitle"><source/><translation>Solvane has been updated</translation></message>
    <message id="AppUpdates_NoStoreTitle"><source/><translation>Solvane cannot update itself here</translation></message>
    <message id="AppUpdates_NoStoreState"><source/><translation>That takes PackageKit and a copy that was installed as a package. Get the new version the way you got this one.</translation></message>
    <message id="AppUpdates_InitState"><source/><translation>Looking for the update…</translation></message>
    <message id="AppUpdates_PendingState"><source/><translation>Waiting for the package manager…</translation></message>
    <message id="AppUpdates_DownloadingState"><source/><translation>Downloading: {0} of {1} {2}</translation></message>
    <message id="AppUpdates_DownloadingUnknownSizeState"><source/><translation>Downloading…</translation></message>
    <message id="AppUpdates_DeployingState"><source/><translation>Installing…</translation></message>
    <message id="AppUpdates_CompletedState"><source/><translation>Close Solvane and open it again to use the new version.</translation></message>
    <message id="AppUpdates_CanceledState"><source/><translation>It was cancelled, or the permission to install it was not given.</translation></message>
    <message id="AppUpdates_CanceledState_Mandatory"><source/><translation>This update is required. Try again, or close Solvane and install it with your package manager.</translation></message>
    <message id="AppUpdates_OtherError"><source/><translation>The package manager could not finish it. Try again, or install it with your software center.</translation></message>
    <message id="AppUpdates_RetryButton"><source/><translation>Try again</translation></message>
    <message id="AppUpdates_CancelButton"><source/><translation>Cancel</translation></message>
    <message id="AppUpdates_ContinueButton"><source/><translation>Continue</translation></message>
    <message id="UnitSize_bytes"><source/><translation>bytes</translation></message>
    <message id="UnitSize_KB"><source/><translation>KB</translation></message>
    <message id="UnitSize_MB"><source/><translation>MB</translation></message>
    <message id="UnitSize_GB"><source/><translation>GB</translation></message>
    <message id="UnitSize_TB"><source/><translation>TB</translation></message>
    <message id="UnitSize_PB"><source/><translation>PB</translation></message>
    <message id="UnitSize_EB"><source/><translation>EB</translation></message>
</context>
</TS>
