<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="BackButtonLabel"><source/><translation>Back</translation></message>
    <message id="MenuButtonLabel"><source/><translation>Menu</translation></message>
    <message id="MoreButtonLabel"><source/><translation>More</translation></message>
    <message id="DialogCloseButtonLabel"><source/><translation>Close</translation></message>
    <message id="DefaultSystemValue"><source/><translation>Same as the system</translation></message>
    <message id="Switch/On"><source/><translation>On</translation></message>
    <message id="Switch/Off"><source/><translation>Off</translation></message>
    <message id="TimePicker/Hour"><source/><translation>Hour</translation></message>
    <message id="TimePicker/Minute"><source/><translation>Minute</translation></message>
    <message id="Spinner/Name"><source/><translation>Working</translation></message>
    <message id="ShellMenu/Pin"><source/><translation>Add to the applications menu</translation></message>
    <message id="ShellMenu/Unpin"><source/><translation>Remove from the applications menu</translation></message>
    <message id="SettingsItem_Background"><source/><translation>Background</translation></message>
    <message id="SettingsItem_Lockscreen"><source/><translation>Lock screen</translation></message>
    <message id="SettingsItem_BingImage"><source/><translation>Bing</translation></message>
    <message id="SettingsItem_WinSpotlightImage"><source/><translation>Windows Spotlight</translation></message>
    <message id="SettingsItem_Network"><source/><translation>Network</translation></message>
    <message id="SettingsItem_About"><source/><translation>About</translation></message>
    <message id="SettingsItem_Donation"><source/><translation>Donate</translation></message>
    <message id="SettingsItem_HealthIssues"><source/><translation>Needs attention</translation></message>
    <message id="BackgroundPage/Title"><source/><translation>Background</translation></message>
    <message id="LockscreenPage/Title"><source/><translation>Lock screen</translation></message>
    <message id="PictureOverlayPage/Title"><source/><translation>Text overlay</translation></message>
    <message id="BingImagePage/Title"><source/><translation>Bing</translation></message>
    <message id="WinSpotlightImagePage/Title"><source/><translation>Windows Spotlight</translation></message>
    <message id="NetworkPage/Title"><source/><translation>Network</translation></message>
    <message id="AboutPage/Title"><source/><translation>About</translation></message>
    <message id="DonationPage/Title"><source/><translation>Donate</translation></message>
    <message id="PageLinks/Header"><source/><translation>Help</translation></message>
    <message id="RelatedSettings/Header"><source/><translation>Related settings</translation></message>
    <message id="RoamingSetting/Header"><source/><translation>Keep these settings in the roaming folder</translation></message>
    <message id="RoamingSetting/Description"><source/><translation>Kept in settings.json in ~/.local/share/solvane/roaming, or in the folder that solvane.conf names, for a sync service of yours to carry to your other computers. Solvane itself sends them nowhere.</translation></message>
    <message id="FrequentlyAskedQuestionsHyperlink_Title"><source/><translation>Frequently asked questions</translation></message>
    <message id="PictureQuality_Auto"><source/><translation>Automatic</translation></message>
    <message id="PictureQuality_Best"><source/><translation>Best available</translation></message>
    <message id="PictureQuality_Best_NoWatermark"><source/><translation>Best without a watermark</translation></message>
    <message id="PictureQuality_UHD"><source/><translation>Ultra HD</translation></message>
    <message id="Choosers/OpenTitle"><source/><translation>Choose a picture</translation></message>
    <message id="Choosers/SaveTitle"><source/><translation>Save the picture</translation></message>
    <message id="Choosers/FolderTitle"><source/><translation>Choose a folder</translation></message>
    <message id="Choosers/Pictures"><source/><translation>Pictures</translation></message>
    <message id="Errors/NoBrowser"><source/><translation>No web browser could be opened. The address is {0}</translation></message>
    <message id="Errors/NoSettingsProgram"><source/><translation>Solvane found no program for these settings on this desktop.</translation></message>
    <message id="Errors/CannotStart_Title"><source/><translation>Solvane cannot start</translation></message>
    <message id="Errors/CannotStart_Message"><source/><translation>Your settings could not be brought up to date for this version.\r\n\r\n{0}</translation></message>
    <message id="Errors/MigrationFailed"><source/><translation>Solvane has left them as they were. Started from a terminal, it says which step failed, and why.</translation></message>
</context>
</TS>
