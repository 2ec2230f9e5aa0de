<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="CatalogueLanguage"><source/><translation>de-DE</translation></message>
    <message id="FeedbackDialog/Title"><source/><translation>Support kontaktieren</translation></message>
    <message id="FeedbackDialog/Send"><source/><translation>Senden</translation></message>
    <message id="FeedbackDialog/Cancel"><source/><translation>Abbrechen</translation></message>
    <message id="FeedbackDialog/Name"><source/><translation>Name (optional)</translation></message>
    <message id="FeedbackDialog/Email"><source/><translation>E-Mail-Adresse</translation></message>
    <message id="FeedbackDialog/Subject"><source/><translation>Betreff</translation></message>
    <message id="FeedbackDialog/Message"><source/><translation>Nachricht</translation></message>
    <message id="FeedbackDialog/Attachment"><source/><translation>Mit der Nachricht werden Diagnosedaten gesendet: Angaben zu diesem Computer und seinem Netzwerk, Ihre Solvane-Einstellungen samt Ordnerpfaden und die Namen der Dateien, die Solvane aufbewahrt.</translation></message>
    <message id="FeedbackDialog/Loading"><source/><translation>Ihr Ticket wird gesucht …</translation></message>
    <message id="FeedbackDialog/Sending"><source/><translation>Ihre Nachricht wird gesendet …</translation></message>
    <message id="FeedbackDialog/Sent"><source/><translation>Ihre Nachricht wurde gesendet</translation></message>
    <message id="FeedbackDialog/TicketLink"><source/><translation>Ticket ansehen</translation></message>
    <message id="FeedbackDialog/NoTicketLink"><source/><translation>Der Dienst hat keine Adresse für Ihr Ticket genannt, daher gibt es keinen Link dazu.</translation></message>
    <message id="FeedbackDialog/ErrorTitle"><source/><translation>Ihre Nachricht wurde nicht gesendet</translation></message>
    <message id="FeedbackDialog/ErrorMessage"><source/><translation>Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation></message>
    <message id="Errors/NoSupportService"><source/><translation>Für diese Solvane-Installation ist kein Supportdienst eingerichtet. Das Ticket kann daher nicht geöffnet werden.</translation></message>
</context>
</TS>
