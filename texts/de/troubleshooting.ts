<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="TroubleshootingDialog/Title"><source/><translation>Problembehandlung</translation></message>
    <message id="TroubleshootingDialog/Introduction"><source/><translation>Was Solvane braucht, damit Ihre Bilder weiter wechseln.</translation></message>
    <message id="TroubleshootingDialog/CheckAgain"><source/><translation>Erneut prüfen</translation></message>
    <message id="SourceItem_Bing"><source/><translation>Bing</translation></message>
    <message id="SourceItem_WinSpotlight"><source/><translation>Windows Spotlight</translation></message>
    <message id="HealthRule_Title_NetworkConnection"><source/><translation>Netzwerkverbindung</translation></message>
    <message id="HealthRule_Title_BackgroundTasks"><source/><translation>Arbeit im Hintergrund</translation></message>
    <message id="HealthRule_Title_BatterySaver"><source/><translation>Energiesparen</translation></message>
    <message id="HealthRule_Title_FileSystemAccess"><source/><translation>Zugriff auf Ihre Ordner</translation></message>
    <message id="HealthRule_State_Unknown"><source/><translation>Konnte nicht geprüft werden</translation></message>
    <message id="HealthRule_State_Pending"><source/><translation>Wartet</translation></message>
    <message id="HealthRule_State_InProgress"><source/><translation>Wird geprüft …</translation></message>
    <message id="HealthRule_State_NotApplicable"><source/><translation>Nichts zu prüfen</translation></message>
    <message id="HealthRule_State_Good"><source/><translation>Alles in Ordnung</translation></message>
    <message id="HealthRule_State_Bad"><source/><translation>Es gibt ein Problem</translation></message>
    <message id="HealthRule_State_Warning"><source/><translation>Braucht Ihre Aufmerksamkeit</translation></message>
    <message id="HealthRule_State_Warning_C1_NetworkConnection"><source/><translation>Ihre Regeln verbieten diese Verbindung</translation></message>
    <message id="HealthRule_State_Bad_C2_NetworkConnection"><source/><translation>Ein Bilderdienst antwortet nicht</translation></message>
    <message id="HealthRule_State_Warning_NetworkConnection"><source/><translation>Solange sie getaktet ist oder über Mobilfunk läuft, werden keine Bilder heruntergeladen.</translation></message>
    <message id="HealthRule_State_Bad_NetworkConnection"><source/><translation>Neue Bilder können nicht heruntergeladen werden. Prüfen Sie Verbindung, Proxy und Firewall.</translation></message>
    <message id="HealthRule_State_Bad_BackgroundTasks"><source/><translation>Die Bilder wechseln nicht von selbst. Erlauben Sie Solvane unter den Anwendungen, die bei der Anmeldung starten.</translation></message>
    <message id="HealthRule_State_Bad_BatterySaver"><source/><translation>Der Energiesparmodus ist eingeschaltet, daher wechseln die Bilder womöglich später als geplant.</translation></message>
    <message id="HealthRule_State_Bad_FileSystemAccess"><source/><translation>Ein Album oder der Ordner für die täglichen Bilder fehlt oder lässt sich nicht öffnen.</translation></message>
    <message id="HealthRule_LinkText_NetworkConnection"><source/><translation>Netzwerkeinstellungen öffnen</translation></message>
    <message id="HealthRule_LinkText_BackgroundTasks"><source/><translation>Startprogramme öffnen</translation></message>
    <message id="HealthRule_LinkText_BatterySaver"><source/><translation>Energieeinstellungen öffnen</translation></message>
    <message id="HealthRule_LinkText_FileSystemAccess"><source/><translation>Alben prüfen</translation></message>
    <message id="HealthRule_LinkTag_NetworkConnection"><source/><translation>m_network</translation></message>
    <message id="HealthRule_LinkTag_FileSystemAccess"><source/><translation>m_background</translation></message>
    <message id="HealthRule_Link_NetworkConnection"><source/><translation>settings:network</translation></message>
    <message id="HealthRule_Link_BackgroundTasks"><source/><translation>settings:autostart</translation></message>
    <message id="HealthRule_Link11_BackgroundTasks"><source/><translation>settings:autostart</translation></message>
    <message id="HealthRule_Link_BatterySaver"><source/><translation>settings:power</translation></message>
</context>
</TS>
