<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="PictureOverlayPage/SampleText"><source/><translation>Beispieltext</translation></message>
    <message id="PictureOverlayPage/Text"><source/><translation>Text</translation></message>
    <message id="PictureOverlayPage/Placement"><source/><translation>Platzierung</translation></message>
    <message id="PictureOverlayPage/Pixels"><source/><translation>{0} px</translation></message>
    <message id="PictureOverlayPage/OffForBackground"><source/><translation>Die Beschreibung ist für den Hintergrund ausgeschaltet. Ihre Änderungen bleiben erhalten und erscheinen, sobald Sie sie einschalten.</translation></message>
    <message id="PictureOverlayPage/OffForLockScreen"><source/><translation>Die Beschreibung ist für den Sperrbildschirm ausgeschaltet. Ihre Änderungen bleiben erhalten und erscheinen, sobald Sie sie einschalten.</translation></message>
    <message id="OverlayFontFamily/Header"><source/><translation>Schriftart</translation></message>
    <message id="OverlayFontSize/Header"><source/><translation>Größe</translation></message>
    <message id="OverlayFontWeight/Header"><source/><translation>Schriftstärke</translation></message>
    <message id="OverlayFontStyle/Header"><source/><translation>Stil</translation></message>
    <message id="OverlayFontColor/Header"><source/><translation>Farbe</translation></message>
    <message id="OverlayShadow/Header"><source/><translation>Schatten</translation></message>
    <message id="OverlayShadow/Description"><source/><translation>Hält den Text auf jedem Bild lesbar</translation></message>
    <message id="OverlayShadowColor/Header"><source/><translation>Schattenfarbe</translation></message>
    <message id="OverlayShadowSize/Header"><source/><translation>Weichheit</translation></message>
    <message id="OverlayTextAlignment/Header"><source/><translation>Position</translation></message>
    <message id="OverlayMargins/Header"><source/><translation>Ränder</translation></message>
    <message id="OverlayMargins/Description"><source/><translation>Abstand zum Bildschirmrand in Pixeln</translation></message>
    <message id="OverlayMargins/Top"><source/><translation>Oben</translation></message>
    <message id="OverlayMargins/Bottom"><source/><translation>Unten</translation></message>
    <message id="OverlayMargins/Left"><source/><translation>Links</translation></message>
    <message id="OverlayMargins/Right"><source/><translation>Rechts</translation></message>
    <message id="OverlayApplyToAll/Header"><source/><translation>Gleiches Aussehen auf Hintergrund und Sperrbildschirm</translation></message>
    <message id="OverlayApplyToAll/Description"><source/><translation>Die Einstellungen dieser Seite gelten für beide</translation></message>
    <message id="FontStyle_Normal"><source/><translation>Normal</translation></message>
    <message id="FontStyle_Italic"><source/><translation>Kursiv</translation></message>
    <message id="FontStyle_Oblique"><source/><translation>Schräg</translation></message>
    <message id="FontWeight_300"><source/><translation>Leicht</translation></message>
    <message id="FontWeight_350"><source/><translation>Halbleicht</translation></message>
    <message id="FontWeight_400"><source/><translation>Normal</translation></message>
    <message id="FontWeight_500"><source/><translation>Mittel</translation></message>
    <message id="FontWeight_600"><source/><translation>Halbfett</translation></message>
    <message id="FontWeight_700"><source/><translation>Fett</translation></message>
    <message id="FontWeight_800"><source/><translation>Extrafett</translation></message>
    <message id="TextAlignment_TopLeft"><source/><translation>Oben links</translation></message>
    <message id="TextAlignment_TopCenter"><source/><translation>Oben mittig</translation></message>
    <message id="TextAlignment_TopRight"><source/><translation>Oben rechts</translation></message>
    <message id="TextAlignment_MiddleLeft"><source/><translation>Mitte links</translation></message>
    <message id="TextAlignment_MiddleCenter"><source/><translation>Mitte</translation></message>
    <message id="TextAlignment_MiddleRight"><source/><translation>Mitte rechts</translation></message>
    <message id="TextAlignment_BottomLeft"><source/><translation>Unten links</translation></message>
    <message id="TextAlignment_BottomCenter"><source/><translation>Unten mittig</translation></message>
    <message id="TextAlignment_BottomRight"><source/><translation>Unten rechts</translation></message>
</context>
</TS>
