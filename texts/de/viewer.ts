<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="Loading"><source/><translation>Wird geladen …</translation></message>
    <message id="PicturePage/Previous"><source/><translation>Vorheriges Bild</translation></message>
    <message id="PicturePage/Next"><source/><translation>Nächstes Bild</translation></message>
    <message id="PicturePage/Share"><source/><translation>Zum Teilen kopieren</translation></message>
    <message id="PicturePage/OpenFile"><source/><translation>{0} (Strg+O)</translation></message>
    <message id="PicturePage/Save"><source/><translation>Speichern unter …</translation></message>
    <message id="PicturePage/SaveLocal"><source/><translation>Im üblichen Ordner speichern</translation></message>
    <message id="PicturePage/UseAsBackground"><source/><translation>Als Hintergrund</translation></message>
    <message id="PicturePage/UseAsLockScreen"><source/><translation>Als Sperrbildschirm</translation></message>
    <message id="PicturePage/Cancel"><source/><translation>Abbrechen</translation></message>
    <message id="PicturePage/Choose"><source/><translation>Dieses Bild wählen</translation></message>
    <message id="PicturePage/NoPicture"><source/><translation>Dieses Bild konnte nicht geladen werden. Vielleicht besteht keine Verbindung, oder der Dienst antwortet nicht.</translation></message>
    <message id="PicturePage/Troubleshoot"><source/><translation>Ursache suchen</translation></message>
    <message id="SuccessUseAsBackground"><source/><translation>Das ist jetzt Ihr Hintergrund.</translation></message>
    <message id="FailureUseAsBackground"><source/><translation>Der Hintergrund konnte nicht geändert werden.</translation></message>
    <message id="SuccessUseAsLockScreen"><source/><translation>Das ist jetzt Ihr Sperrbildschirm.</translation></message>
    <message id="FailureUseAsLockScreen"><source/><translation>Der Sperrbildschirm konnte nicht geändert werden.</translation></message>
    <message id="SaveJPGFileTypeLabel"><source/><translation>JPEG-Bild</translation></message>
    <message id="SuccessPictureSave"><source/><translation>Das Bild wurde gespeichert.</translation></message>
    <message id="CancelPictureSave"><source/><translation>Es wurde nichts gespeichert.</translation></message>
    <message id="SuccessPictureShare"><source/><translation>Das Bild und seine Beschreibung liegen in der Zwischenablage.</translation></message>
    <message id="NothingToShare"><source/><translation>Es gibt kein Bild zum Teilen.</translation></message>
    <message id="SharingError"><source/><translation>Das Bild konnte nicht kopiert werden.</translation></message>
</context>
</TS>
