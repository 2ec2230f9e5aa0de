<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Desktop/NoneFound"><source/><translation>Es wurde keine unterstützte Arbeitsumgebung gefunden. Solvane setzt Bilder unter GNOME, Plasma, Xfce, Cinnamon, MATE, LXQt, LXDE, Budgie, sway und reinem X11.</translation></message>
    <message id="Desktop/NotSupported"><source/><translation>Die Arbeitsumgebung „{0}“ wird nicht unterstützt. Solvane setzt Bilder unter GNOME, Plasma, Xfce, Cinnamon, MATE, LXQt, LXDE, Budgie, sway und reinem X11.</translation></message>
    <message id="Desktop/NotAPicture"><source/><translation>Das Bild wurde nicht gesetzt: {0} fehlt oder ist beschädigt.</translation></message>
    <message id="Desktop/ProgramMissing"><source/><translation>Das Bild wurde nicht gesetzt: Diese Arbeitsumgebung benötigt das Programm {0}, das nicht installiert ist.</translation></message>
    <message id="Desktop/NoSessionBus"><source/><translation>Das Bild wurde nicht gesetzt: Der Sitzungsbus der Arbeitsumgebung ist nicht erreichbar.</translation></message>
    <message id="Desktop/NotReady"><source/><translation>Das Bild wurde nicht gesetzt: {0} läuft nicht.</translation></message>
    <message id="Desktop/NoAnswer"><source/><translation>Das Bild wurde möglicherweise nicht gesetzt: {0} antwortet nicht.</translation></message>
    <message id="Desktop/Refused"><source/><translation>Das Bild wurde nicht gesetzt: {0} hat es abgelehnt ({1}).</translation></message>
    <message id="Desktop/NotKept"><source/><translation>Das Bild wurde nicht gesetzt: Die Arbeitsumgebung hat die Einstellung {0} nicht übernommen. Sie ist vielleicht gesperrt, oder die Sitzung ist nicht erreichbar.</translation></message>
    <message id="Desktop/UnusablePath"><source/><translation>Das Bild wurde nicht gesetzt: Der Pfad {0} lässt sich nicht an sway übergeben.</translation></message>
</context>
</TS>
