<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="TroubleshootingDialog/Title"><source/><translation>Troubleshooting</translation></message>
    <message id="TroubleshootingDialog/Introduction"><source/><translation>What Solvane needs to keep your pictures changing.</translation></message>
    <message id="TroubleshootingDialog/CheckAgain"><source/><translation>Check again</translation></message>
    <message id="SourceItem_Bing"><source/><translation>Bing</translation></message>
    <message id="SourceItem_WinSpotlight"><source/><translation>Windows Spotlight</translation></message>
    <message id="HealthRule_Title_NetworkConnection"><source/><translation>Network connection</translation></message>
    <message id="HealthRule_Title_BackgroundTasks"><source/><translation>Work in the background</translation></message>
    <message id="HealthRule_Title_BatterySaver"><source/><translation>Power saving</translation></message>
    <message id="HealthRule_Title_FileSystemAccess"><source/><translation>Access to your folders</translation></message>
    <message id="HealthRule_State_Unknown"><source/><translation>Could not be checked</translation></message>
    <message id="HealthRule_State_Pending"><source/><translation>Waiting</translation></message>
    <message id="HealthRule_State_InProgress"><source/><translation>Checking…</translation></message>
    <message id="HealthRule_State_NotApplicable"><source/><translation>Nothing to check</translation></message>
    <message id="HealthRule_State_Good"><source/><translation>All is well</translation></message>
    <message id="HealthRule_State_Bad"><source/><translation>There is a problem</translation></message>
    <message id="HealthRule_State_Warning"><source/><translation>Needs your attention</translation></message>
    <message id="HealthRule_State_Warning_C1_NetworkConnection"><source/><translation>Your rules forbid this connection</translation></message>
    <message id="HealthRule_State_Bad_C2_NetworkConnection"><source/><translation>A picture service does not answer</translation></message>
    <message id="HealthRule_State_Warning_NetworkConnection"><source/><translation>No pictures are downloaded while it is metered or mobile.</translation></message>
    <message id="HealthRule_State_Bad_NetworkConnection"><source/><translation>New pictures cannot be downloaded. Check your connection, proxy and firewall.</translation></message>
    <message id="HealthRule_State_Bad_BackgroundTasks"><source/><translation>Pictures do not change by themselves. Allow Solvane among the applications that start when you log in.</translation></message>
    <message id="HealthRule_State_Bad_BatterySaver"><source/><translation>The power saver is on, so pictures may change later than planned.</translation></message>
    <message id="HealthRule_State_Bad_FileSystemAccess"><source/><translation>An album, or the folder that daily pictures are saved to, is missing or cannot be opened.</translation></message>
    <message id="HealthRule_LinkText_NetworkConnection"><source/><translation>Open the network settings</translation></message>
    <message id="HealthRule_LinkText_BackgroundTasks"><source/><translation>Open the startup applications</translation></message>
    <message id="HealthRule_LinkText_BatterySaver"><source/><translation>Open the power settings</translation></message>
    <message id="HealthRule_LinkText_FileSystemAccess"><source/><translation>Check your albums</translation></message>
    <message id="HealthRule_LinkTag_NetworkConnection"><source/><translation>m_network</translation></message>
    <message id="HealthRule_LinkTag_FileSystemAccess"><source/><translation>m_background</translation></message>
    <message id="HealthRule_Link_NetworkConnection"><source/><translation>settings:network</translation></message>
    <message id="HealthRule_Link_BackgroundTasks"><source/><translation>settings:autostart</translation></message>
    <message id="HealthRule_Link11_BackgroundTasks"><source/><translation>settings:autostart</translation></message>
    <message id="HealthRule_Link_BatterySaver"><source/><translation>settings:power</translation></message>
</context>
</TS>
