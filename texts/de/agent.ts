<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Agent/AutostartComment"><source/><translation>Wechselt regelmäßig den Hintergrund und das Bild des Sperrbildschirms</translation></message>
</context>
</TS>
