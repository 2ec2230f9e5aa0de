<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="SystemPreview/Name"><source/><translation>Preview of the current picture</translation></message>
    <message id="SystemPreview/Empty"><source/><translation>Preview, without a picture yet</translation></message>
    <message id="ColorPicker/Shade"><source/><translation>Saturation and brightness</translation></message>
    <message id="ColorPicker/Hue"><source/><translation>Hue</translation></message>
    <message id="ColorPicker/Code"><source/><translation>Color code</translation></message>
    <message id="PicturesLibraryDisplayName"><source/><translation>Your Pictures folder</translation></message>
    <message id="SourceItem/Unavailable"><source/><translation>This folder is not available</translation></message>
    <message id="AlbumList_Action_AddFolder"><source/><translation>Add a folder</translation></message>
    <message id="AlbumList_RemoveSource"><source/><translation>Remove from the list</translation></message>
    <message id="FolderCard_OpenDirectory"><source/><translation>Open the folder</translation></message>
    <message id="FolderCard_ChooseDirectory"><source/><translation>Change…</translation></message>
    <message id="ChooseFolderCommitButtonText_Add"><source/><translation>Add this folder</translation></message>
    <message id="ChooseFolderCommitButtonText_Select"><source/><translation>Use this folder</translation></message>
    <message id="Errors/UserHasNoRightsOnFolder_MessageContent"><source/><translation>Solvane is not allowed to open this folder. Change its permissions, or choose another one.</translation></message>
    <message id="Errors/UnavailableFolder_MessageContent_NoSubstitute"><source/><translation>The folder '{0}' could not be opened. It may have been moved or deleted, or its drive may not be connected.</translation></message>
</context>
</TS>
