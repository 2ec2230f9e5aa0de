<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Errors/ErrorOccurred"><source/><translation>Something went wrong</translation></message>
</context>
</TS>
