<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="NetworkPage/Downloads"><source/><translation>Downloads</translation></message>
    <message id="DoNotUseMeteredConnection/Header"><source/><translation>Never download on metered connections</translation></message>
    <message id="DoNotUseMeteredConnection/Description"><source/><translation>New pictures wait for a connection without a data limit.</translation></message>
    <message id="DoNotUseCellularConnection/Header"><source/><translation>Never download on mobile connections</translation></message>
    <message id="DoNotUseCellularConnection/Description"><source/><translation>New pictures wait for Wi-Fi or a cable.</translation></message>
    <message id="SystemNetworkSettings/Header"><source/><translation>Network settings of the system</translation></message>
    <message id="SystemNetworkSettings/Description"><source/><translation>Connect to a network, or mark one as metered.</translation></message>
    <message id="LimitedConnectionInfo/Title"><source/><translation>This connection is metered</translation></message>
    <message id="LimitedCellularConnectionInfo/Title"><source/><translation>This is a mobile connection</translation></message>
    <message id="LimitedConnectionInfo/Message"><source/><translation>Your network rules keep Solvane from downloading new pictures on it.</translation></message>
</context>
</TS>
