<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="DailySourcePage/Picture"><source/><translation>Picture of the day</translation></message>
    <message id="DailySourcePage/NewPictures"><source/><translation>When a new picture arrives</translation></message>
    <message id="IsAutoSaveImage/Header"><source/><translation>Save it</translation></message>
    <message id="IsAutoSaveImage/Description"><source/><translation>Keeps a copy of every picture in a folder</translation></message>
    <message id="IsThrowAlertWhenNewImageAvailable/Header"><source/><translation>Notify me</translation></message>
    <message id="IsThrowAlertWhenNewImageAvailable/Description"><source/><translation>Shows the picture in a notification</translation></message>
    <message id="SelectedTimeItem/Header"><source/><translation>When to notify</translation></message>
    <message id="CustomTimeForAlert/Header"><source/><translation>Time of day</translation></message>
    <message id="SelectedRegionalSourceItem/Header"><source/><translation>Region</translation></message>
    <message id="SelectedRegionalSourceItem/Description"><source/><translation>Decides the picture and the language of its description</translation></message>
    <message id="SelectedRegionalSourceItem/AutoMarketDescription"><source/><translation>Bing has no edition for your region, so the international one is used</translation></message>
    <message id="SelectedPictureFormatItem/Header"><source/><translation>Resolution</translation></message>
    <message id="SelectedPictureFormatItem/Description"><source/><translation>The size in which pictures are downloaded</translation></message>
    <message id="BingRegionalSource_Auto"><source/><translation>Automatic ({0})</translation></message>
    <message id="BingRegionalSource_EN"><source/><translation>International</translation></message>
    <message id="BingRegionalSource_USA"><source/><translation>United States</translation></message>
    <message id="BingRegionalSource_UK"><source/><translation>United Kingdom</translation></message>
    <message id="BingRegionalSource_AU"><source/><translation>Australia</translation></message>
    <message id="BingRegionalSource_CA"><source/><translation>Canada</translation></message>
    <message id="BingRegionalSource_FR"><source/><translation>France</translation></message>
    <message id="BingRegionalSource_DE"><source/><translation>Germany</translation></message>
    <message id="BingRegionalSource_ES"><source/><translation>Spain</translation></message>
    <message id="BingRegionalSource_NZ"><source/><translation>New Zealand</translation></message>
    <message id="BingRegionalSource_IN"><source/><translation>India</translation></message>
    <message id="BingRegionalSource_JP"><source/><translation>Japan</translation></message>
    <message id="BingRegionalSource_CN"><source/><translation>China</translation></message>
    <message id="BingRegionalSource_BR"><source/><translation>Brazil</translation></message>
    <message id="Errors/UnavailableFolder_MessageContent"><source/><translation>The folder '{0}' could not be opened. Pictures will be saved in the default folder instead.</translation></message>
</context>
</TS>
