<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Desktop/NoneFound"><source/><translation>No supported desktop was found. Solvane sets pictures on GNOME, Plasma, Xfce, Cinnamon, MATE, LXQt, LXDE, Budgie, sway and plain X11.</translation></message>
    <message id="Desktop/NotSupported"><source/><translation>The desktop “{0}” is not supported. Solvane sets pictures on GNOME, Plasma, Xfce, Cinnamon, MATE, LXQt, LXDE, Budgie, sway and plain X11.</translation></message>
    <message id="Desktop/NotAPicture"><source/><translation>The picture was not set: {0} is missing or damaged.</translation></message>
    <message id="Desktop/ProgramMissing"><source/><translation>The picture was not set: this desktop needs the program {0}, which is not installed.</translation></message>
    <message id="Desktop/NoSessionBus"><source/><translation>The picture was not set: the desktop’s session bus cannot be reached.</translation></message>
    <message id="Desktop/NotReady"><source/><translation>The picture was not set: {0} is not running.</translation></message>
    <message id="Desktop/NoAnswer"><source/><translation>The picture may not have been set: {0} does not answer.</translation></message>
    <message id="Desktop/Refused"><source/><translation>The picture was not set: {0} refused it ({1}).</translation></message>
    <message id="Desktop/NotKept"><source/><translation>The picture was not set: the desktop did not keep the setting {0}. It may be locked, or the session is out of reach.</translation></message>
    <message id="Desktop/UnusablePath"><source/><translation>The picture was not set: sway cannot be given the path {0}.</translation></message>
</context>
</TS>
