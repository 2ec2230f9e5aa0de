<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="DonationPage/Header"><source/><translation>Solvane unterstützen</translation></message>
    <message id="DonationPage/Description"><source/><translation>Solvane ist kostenlos. Eine Spende schaltet nichts frei: Sie ist ein Dankeschön und hilft bei der Weiterentwicklung.</translation></message>
    <message id="DonationPage/NotSetUp"><source/><translation>Diese Installation von Solvane nimmt keine Spenden an. Danke, dass Sie daran gedacht haben!</translation></message>
    <message id="DonationPage/MenuHeader"><source/><translation>„Spenden“ im Menü anzeigen</translation></message>
    <message id="NoDonationMenuExplanation/Text"><source/><translation>Über die Info-Seite gelangen Sie jederzeit hierher.</translation></message>
    <message id="HideDonationMenuExtraContent/Text"><source/><translation>„Spenden“ im Menü ausblenden</translation></message>
    <message id="DonationItem_SmallCoffee"><source/><translation>Kleiner Kaffee</translation></message>
    <message id="DonationItem_MediumCoffee"><source/><translation>Mittlerer Kaffee</translation></message>
    <message id="DonationItem_LargeCoffee"><source/><translation>Großer Kaffee</translation></message>
    <message id="DonationItem_ExtraLargeCoffee"><source/><translation>Kanne Kaffee</translation></message>
    <message id="DonationItem_NotAvailable"><source/><translation>Nicht verfügbar</translation></message>
    <message id="DonationItem_PayPal"><source/><translation>Ein Geschenk, im Browser</translation></message>
    <message id="DonationItem_PayPal_Price"><source/><translation>Spenden …</translation></message>
    <message id="ThankYouTitleLabel/Text"><source/><translation>Vielen Dank!</translation></message>
    <message id="ThankYouDonationExplain"><source/><translation>Ihre Spende hilft, Solvane weiterzuentwickeln.</translation></message>
    <message id="Errors/PurchaseUnexpectedError"><source/><translation>Der Store konnte die Spende nicht abschließen (Code {0}).</translation></message>
    <message id="Errors/PurchaseCancelled"><source/><translation>Spende abgebrochen</translation></message>
    <message id="Errors/PurchaseCancelledContent"><source/><translation>Die Spende wurde nicht ausgeführt.</translation></message>
    <message id="Errors/DonationPageNotOpened"><source/><translation>Die Spendenseite konnte nicht im Browser geöffnet werden.</translation></message>
    <message id="Errors/DonationsUnavailable"><source/><translation>Spenden sind zurzeit nicht möglich.</translation></message>
    <message id="Errors/UnavailableInternetConnection"><source/><translation>Es besteht keine Internetverbindung. Stellen Sie eine Verbindung her und versuchen Sie es erneut.</translation></message>
</context>
</TS>
