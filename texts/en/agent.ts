<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Agent/AutostartComment"><source/><translation>Keeps the background and the lock-screen picture changing</translation></message>
</context>
</TS>
