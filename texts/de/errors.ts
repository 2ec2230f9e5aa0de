<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Errors/ErrorOccurred"><source/><translation>Ein Fehler ist aufgetreten</translation></message>
</context>
</TS>
