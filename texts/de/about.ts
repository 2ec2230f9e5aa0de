<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="AboutPage/Version"><source/><translation>Version</translation></message>
    <message id="AboutPage/Updates"><source/><translation>Aktualisierungen</translation></message>
    <message id="AboutPage/Checking"><source/><translation>Aktualisierungen werden gesucht …</translation></message>
    <message id="AboutPage/CheckUpdates"><source/><translation>Jetzt suchen</translation></message>
    <message id="AboutPage/NoUpdate"><source/><translation>Die Paketverwaltung kennt keine neuere Version.</translation></message>
    <message id="AboutPage/CheckFailed"><source/><translation>Die Suche ist fehlgeschlagen. Versuchen Sie es später erneut.</translation></message>
    <message id="AboutPage/UpdateFailed"><source/><translation>Die Aktualisierung wurde nicht installiert. Versuchen Sie es erneut oder nutzen Sie Ihre Softwareverwaltung.</translation></message>
    <message id="AboutPage/Changelog"><source/><translation>Neuerungen</translation></message>
    <message id="AboutPage/Preview"><source/><translation>Über Vorabversionen</translation></message>
    <message id="AboutPage/TermsOfUse"><source/><translation>Nutzungsbedingungen</translation></message>
    <message id="AboutPage/Appearance"><source/><translation>Darstellung</translation></message>
    <message id="AboutPage/Theme"><source/><translation>Farbschema</translation></message>
    <message id="AboutPage/Language"><source/><translation>Sprache</translation></message>
    <message id="AppTheme_Light"><source/><translation>Hell</translation></message>
    <message id="AppTheme_Dark"><source/><translation>Dunkel</translation></message>
    <message id="AboutPage/Support"><source/><translation>Support</translation></message>
    <message id="AboutPage/TroubleshootingDescription"><source/><translation>Herausfinden, warum die Bilder nicht wechseln.</translation></message>
    <message id="AboutPage/SendFeedbackDescription"><source/><translation>Ein Problem melden, eine Frage stellen oder etwas vorschlagen.</translation></message>
    <message id="AboutPage/Privacy"><source/><translation>Datenschutz</translation></message>
    <message id="AboutPage/Reports"><source/><translation>Berichte</translation></message>
    <message id="AboutPage/ReportsDescription"><source/><translation>Was Solvane an seine Entwickler senden darf.</translation></message>
    <message id="AboutPage/NoAnalyticsService"><source/><translation>Es ist kein Berichtsdienst eingerichtet. Unabhängig von Ihrer Wahl wird nichts gesendet.</translation></message>
    <message id="PrivacyMode_Disabled"><source/><translation>Nichts</translation></message>
    <message id="PrivacyMode_Basic"><source/><translation>Nur Fehlerberichte</translation></message>
    <message id="PrivacyMode_Full"><source/><translation>Fehlerberichte und Nutzungsdaten</translation></message>
    <message id="AboutPage/PreviewNote"><source/><translation>Dies ist eine Vorabversion, in der diese Auswahl festgelegt ist.</translation></message>
    <message id="AboutPage/Donations"><source/><translation>Spenden</translation></message>
    <message id="AboutPage/DonationMenu"><source/><translation>„Spenden“ im Menü anzeigen</translation></message>
    <message id="AboutPage/MakeDonation"><source/><translation>Jetzt spenden</translation></message>
</context>
</TS>
