<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="SystemPreview/Name"><source/><translation>Vorschau des aktuellen Bildes</translation></message>
    <message id="SystemPreview/Empty"><source/><translation>Vorschau, noch ohne Bild</translation></message>
    <message id="ColorPicker/Shade"><source/><translation>Sättigung und Helligkeit</translation></message>
    <message id="ColorPicker/Hue"><source/><translation>Farbton</translation></message>
    <message id="ColorPicker/Code"><source/><translation>Farbcode</translation></message>
    <message id="PicturesLibraryDisplayName"><source/><translation>Ihr Bilderordner</translation></message>
    <message id="SourceItem/Unavailable"><source/><translation>Dieser Ordner ist nicht verfügbar</translation></message>
    <message id="AlbumList_Action_AddFolder"><source/><translation>Ordner hinzufügen</translation></message>
    <message id="AlbumList_RemoveSource"><source/><translation>Aus der Liste entfernen</translation></message>
    <message id="FolderCard_OpenDirectory"><source/><translation>Ordner öffnen</translation></message>
    <message id="FolderCard_ChooseDirectory"><source/><translation>Ändern …</translation></message>
    <message id="ChooseFolderCommitButtonText_Add"><source/><translation>Diesen Ordner hinzufügen</translation></message>
    <message id="ChooseFolderCommitButtonText_Select"><source/><translation>Diesen Ordner verwenden</translation></message>
    <message id="Errors/UserHasNoRightsOnFolder_MessageContent"><source/><translation>Solvane darf diesen Ordner nicht öffnen. Ändern Sie seine Zugriffsrechte oder wählen Sie einen anderen.</translation></message>
    <message id="Errors/UnavailableFolder_MessageContent_NoSubstitute"><source/><translation>Der Ordner '{0}' konnte nicht geöffnet werden. Vielleicht wurde er verschoben oder gelöscht, oder sein Laufwerk ist nicht angeschlossen.</translation></message>
</context>
</TS>
