<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="PictureOverlayPage/SampleText"><source/><translation>Sample text</translation></message>
    <message id="PictureOverlayPage/Text"><source/><translation>Text</translation></message>
    <message id="PictureOverlayPage/Placement"><source/><translation>Placement</translation></message>
    <message id="PictureOverlayPage/Pixels"><source/><translation>{0} px</translation></message>
    <message id="PictureOverlayPage/OffForBackground"><source/><translation>The description is switched off for the background. Your changes are kept, and show once you switch it on.</translation></message>
    <message id="PictureOverlayPage/OffForLockScreen"><source/><translation>The description is switched off for the lock screen. Your changes are kept, and show once you switch it on.</translation></message>
    <message id="OverlayFontFamily/Header"><source/><translation>Font</translation></message>
    <message id="OverlayFontSize/Header"><source/><translation>Size</translation></message>
    <message id="OverlayFontWeight/Header"><source/><translation>Weight</translation></message>
    <message id="OverlayFontStyle/Header"><source/><translation>Style</translation></message>
    <message id="OverlayFontColor/Header"><source/><translation>Color</translation></message>
    <message id="OverlayShadow/Header"><source/><translation>Shadow</translation></message>
    <message id="OverlayShadow/Description"><source/><translation>Keeps the text readable on any picture</translation></message>
    <message id="OverlayShadowColor/Header"><source/><translation>Shadow color</translation></message>
    <message id="OverlayShadowSize/Header"><source/><translation>Softness</translation></message>
    <message id="OverlayTextAlignment/Header"><source/><translation>Position</translation></message>
    <message id="OverlayMargins/Header"><source/><translation>Margins</translation></message>
    <message id="OverlayMargins/Description"><source/><translation>Distance from the edges of the screen, in pixels</translation></message>
    <message id="OverlayMargins/Top"><source/><translation>Top</translation></message>
    <message id="OverlayMargins/Bottom"><source/><translation>Bottom</translation></message>
    <message id="OverlayMargins/Left"><source/><translation>Left</translation></message>
    <message id="OverlayMargins/Right"><source/><translation>Right</translation></message>
    <message id="OverlayApplyToAll/Header"><source/><translation>Same look on background and lock screen</translation></message>
    <message id="OverlayApplyToAll/Description"><source/><translation>The settings on this page apply to both</translation></message>
    <message id="FontStyle_Normal"><source/><translation>Normal</translation></message>
    <message id="FontStyle_Italic"><source/><translation>Italic</translation></message>
    <message id="FontStyle_Oblique"><source/><translation>Oblique</translation></message>
    <message id="FontWeight_300"><source/><translation>Light</translation></message>
    <message id="FontWeight_350"><source/><translation>Semilight</translation></message>
    <message id="FontWeight_400"><source/><translation>Regular</translation></message>
    <message id="FontWeight_500"><source/><translation>Medium</translation></message>
    <message id="FontWeight_600"><source/><translation>Semibold</translation></message>
    <message id="FontWeight_700"><source/><translation>Bold</translation></message>
    <message id="FontWeight_800"><source/><translation>Extra bold</translation></message>
    <message id="TextAlignment_TopLeft"><source/><translation>Top left</translation></message>
    <message id="TextAlignment_TopCenter"><source/><translation>Top center</translation></message>
    <message id="TextAlignment_TopRight"><source/><translation>Top right</translation></message>
    <message id="TextAlignment_MiddleLeft"><source/><translation>Middle left</translation></message>
    <message id="TextAlignment_MiddleCenter"><source/><translation>Center</translation></message>
    <message id="TextAlignment_MiddleRight"><source/><translation>Middle right</translation></message>
    <message id="TextAlignment_BottomLeft"><source/><translation>Bottom left</translation></message>
    <message id="TextAlignment_BottomCenter"><source/><translation>Bottom center</translation></message>
    <message id="TextAlignment_BottomRight"><source/><translation>Bottom right</translation></message>
</context>
</TS>
