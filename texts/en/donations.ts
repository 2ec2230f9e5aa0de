<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="DonationPage/Header"><source/><translation>Support Solvane</translation></message>
    <message id="DonationPage/Description"><source/><translation>Solvane is free. A donation unlocks nothing: it is a way to say thank you, and it keeps the work going.</translation></message>
    <message id="DonationPage/NotSetUp"><source/><translation>This copy of Solvane does not take donations. Thank you for the thought!</translation></message>
    <message id="DonationPage/MenuHeader"><source/><translation>Show “Donate” in the menu</translation></message>
    <message id="NoDonationMenuExplanation/Text"><source/><translation>You can always get here from the About page.</translation></message>
    <message id="HideDonationMenuExtraContent/Text"><source/><translation>Hide “Donate” from the menu</translation></message>
    <message id="DonationItem_SmallCoffee"><source/><translation>Small coffee</translation></message>
    <message id="DonationItem_MediumCoffee"><source/><translation>Medium coffee</translation></message>
    <message id="DonationItem_LargeCoffee"><source/><translation>Large coffee</translation></message>
    <message id="DonationItem_ExtraLargeCoffee"><source/><translation>Pot of coffee</translation></message>
    <message id="DonationItem_NotAvailable"><source/><translation>Not available</translation></message>
    <message id="DonationItem_PayPal"><source/><translation>A gift, in your browser</translation></message>
    <message id="DonationItem_PayPal_Price"><source/><translation>Donate…</translation></message>
    <message id="ThankYouTitleLabel/Text"><source/><translation>Thank you!</translation></message>
    <message id="ThankYouDonationExplain"><source/><translation>Your donation helps to keep Solvane going.</translation></message>
    <message id="Errors/PurchaseUnexpectedError"><source/><translation>The store could not complete the donation (code {0}).</translation></message>
    <message id="Errors/PurchaseCancelled"><source/><translation>Donation cancelled</translation></message>
    <message id="Errors/PurchaseCancelledContent"><source/><translation>The donation was not made.</translation></message>
    <message id="Errors/DonationPageNotOpened"><source/><translation>The donation page could not be opened in a browser.</translation></message>
    <message id="Errors/DonationsUnavailable"><source/><translation>Donations cannot be made at the moment.</translation></message>
    <message id="Errors/UnavailableInternetConnection"><source/><translation>There is no internet connection. Connect and try again.</translation></message>
</context>
</TS>
