<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="AboutPage/Version"><source/><translation>Version</translation></message>
    <message id="AboutPage/Updates"><source/><translation>Updates</translation></message>
    <message id="AboutPage/Checking"><source/><translation>Looking for updates…</translation></message>
    <message id="AboutPage/CheckUpdates"><source/><translation>Check now</translation></message>
    <message id="AboutPage/NoUpdate"><source/><translation>The package manager knows of no newer version.</translation></message>
    <message id="AboutPage/CheckFailed"><source/><translation>The check did not work. Try again later.</translation></message>
    <message id="AboutPage/UpdateFailed"><source/><translation>The update was not installed. Try again, or use your software center.</translation></message>
    <message id="AboutPage/Changelog"><source/><translation>What is new</translation></message>
    <message id="AboutPage/Preview"><source/><translation>About preview versions</translation></message>
    <message id="AboutPage/TermsOfUse"><source/><translation>Terms of use</translation></message>
    <message id="AboutPage/Appearance"><source/><translation>Appearance</translation></message>
    <message id="AboutPage/Theme"><source/><translation>Theme</translation></message>
    <message id="AboutPage/Language"><source/><translation>Language</translation></message>
    <message id="AppTheme_Light"><source/><translation>Light</translation></message>
    <message id="AppTheme_Dark"><source/><translation>Dark</translation></message>
    <message id="AboutPage/Support"><source/><translation>Support</translation></message>
    <message id="AboutPage/TroubleshootingDescription"><source/><translation>Find out why your pictures do not change.</translation></message>
    <message id="AboutPage/SendFeedbackDescription"><source/><translation>Report a problem, ask a question or suggest something.</translation></message>
    <message id="AboutPage/Privacy"><source/><translation>Privacy</translation></message>
    <message id="AboutPage/Reports"><source/><translation>Reports</translation></message>
    <message id="AboutPage/ReportsDescription"><source/><translation>What Solvane may send to its developers.</translation></message>
    <message id="AboutPage/NoAnalyticsService"><source/><translation>No reporting service is set up, so nothing is sent, whatever you choose.</translation></message>
    <message id="PrivacyMode_Disabled"><source/><translation>Nothing</translation></message>
    <message id="PrivacyMode_Basic"><source/><translation>Error reports only</translation></message>
    <message id="PrivacyMode_Full"><source/><translation>Error reports and usage data</translation></message>
    <message id="AboutPage/PreviewNote"><source/><translation>This is a preview version, in which this choice is fixed.</translation></message>
    <message id="AboutPage/Donations"><source/><translation>Donations</translation></message>
    <message id="AboutPage/DonationMenu"><source/><translation>Show “Donate” in the menu</translation></message>
    <message id="AboutPage/MakeDonation"><source/><translation>Make a donation</translation></message>
</context>
</TS>
