<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="CatalogueLanguage"><source/><translation>en-US</translation></message>
    <message id="FeedbackDialog/Title"><source/><translation>Contact support</translation></message>
    <message id="FeedbackDialog/Send"><source/><translation>Send</translation></message>
    <message id="FeedbackDialog/Cancel"><source/><translation>Cancel</translation></message>
    <message id="FeedbackDialog/Name"><source/><translation>Name (optional)</translation></message>
    <message id="FeedbackDialog/Email"><source/><translation>E-mail address</translation></message>
    <message id="FeedbackDialog/Subject"><source/><translation>Subject</translation></message>
    <message id="FeedbackDialog/Message"><source/><translation>Message</translation></message>
    <message id="FeedbackDialog/Attachment"><source/><translation>Diagnostic data goes with your message: facts about this computer and its network, your Solvane settings with their folder paths, and the names of the files that Solvane keeps.</translation></message>
    <message id="FeedbackDialog/Loading"><source/><translation>Looking up your ticket…</translation></message>
    <message id="FeedbackDialog/Sending"><source/><translation>Sending your message…</translation></message>
    <message id="FeedbackDialog/Sent"><source/><translation>Your message was sent</translation></message>
    <message id="FeedbackDialog/TicketLink"><source/><translation>View your ticket</translation></message>
    <message id="FeedbackDialog/NoTicketLink"><source/><translation>The service named no address for your ticket, so there is no link to it.</translation></message>
    <message id="FeedbackDialog/ErrorTitle"><source/><translation>Your message was not sent</translation></message>
    <message id="FeedbackDialog/ErrorMessage"><source/><translation>Check your connection and try again.</translation></message>
    <message id="Errors/NoSupportService"><source/><translation>No support service is set up for this copy of Solvane, so the ticket cannot be opened.</translation></message>
</context>
</TS>
