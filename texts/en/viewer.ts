<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Loading"><source/><translation>Loading…</translation></message>
    <message id="PicturePage/Previous"><source/><translation>Previous picture</translation></message>
    <message id="PicturePage/Next"><source/><translation>Next picture</translation></message>
    <message id="PicturePage/Share"><source/><translation>Copy to share</translation></message>
    <message id="PicturePage/OpenFile"><source/><translation>{0} (Ctrl+O)</translation></message>
    <message id="PicturePage/Save"><source/><translation>Save as…</translation></message>
    <message id="PicturePage/SaveLocal"><source/><translation>Save in the usual folder</translation></message>
    <message id="PicturePage/UseAsBackground"><source/><translation>Use as background</translation></message>
    <message id="PicturePage/UseAsLockScreen"><source/><translation>Use as lock screen</translation></message>
    <message id="PicturePage/Cancel"><source/><translation>Cancel</translation></message>
    <message id="PicturePage/Choose"><source/><translation>Choose this picture</translation></message>
    <message id="PicturePage/NoPicture"><source/><translation>This picture could not be loaded. The connection may be down, or the service may not answer.</translation></message>
    <message id="PicturePage/Troubleshoot"><source/><translation>Find the cause</translation></message>
    <message id="SuccessUseAsBackground"><source/><translation>This is now your background.</translation></message>
    <message id="FailureUseAsBackground"><source/><translation>The background could not be changed.</translation></message>
    <message id="SuccessUseAsLockScreen"><source/><translation>This is now your lock screen.</translation></message>
    <message id="FailureUseAsLockScreen"><source/><translation>The lock screen could not be changed.</translation></message>
    <message id="SaveJPGFileTypeLabel"><source/><translation>JPEG picture</translation></message>
    <message id="SuccessPictureSave"><source/><translation>The picture has been saved.</translation></message>
    <message id="CancelPictureSave"><source/><translation>Nothing was saved.</translation></message>
    <message id="SuccessPictureShare"><source/><translation>The picture and its description are on the clipboard.</translation></message>
    <message id="NothingToShare"><source/><translation>There is no picture to share.</translation></message>
    <message id="SharingError"><source/><translation>The picture could not be copied.</translation></message>
</context>
</TS>
