<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="NetworkPage/Downloads"><source/><translation>Downloads</translation></message>
    <message id="DoNotUseMeteredConnection/Header"><source/><translation>Nie über getaktete Verbindungen herunterladen</translation></message>
    <message id="DoNotUseMeteredConnection/Description"><source/><translation>Neue Bilder warten auf eine Verbindung ohne Datenlimit.</translation></message>
    <message id="DoNotUseCellularConnection/Header"><source/><translation>Nie über Mobilfunk herunterladen</translation></message>
    <message id="DoNotUseCellularConnection/Description"><source/><translation>Neue Bilder warten auf WLAN oder ein Kabel.</translation></message>
    <message id="SystemNetworkSettings/Header"><source/><translation>Netzwerkeinstellungen des Systems</translation></message>
    <message id="SystemNetworkSettings/Description"><source/><translation>Mit einem Netzwerk verbinden oder eines als getaktet markieren.</translation></message>
    <message id="LimitedConnectionInfo/Title"><source/><translation>Diese Verbindung ist getaktet</translation></message>
    <message id="LimitedCellularConnectionInfo/Title"><source/><translation>Dies ist eine Mobilfunkverbindung</translation></message>
    <message id="LimitedConnectionInfo/Message"><source/><translation>Wegen Ihrer Netzwerkregeln lädt Solvane darüber keine neuen Bilder herunter.</translation></message>
</context>
</TS>
