#pragma once

#include "platform/base/Event.h"

#include <QString>
#include <QStringList>

/// The texts that users read, by id. QML's `qsTrId` reads the same catalogue.
namespace Orvinel::SolvaneApp::Platform::TextCatalogue {

/// The languages that have a catalogue, as in "de".
QStringList Languages();

/// The language in use: the chosen one, else the first of the user's that has a catalogue, else English.
QString Language();

/// Chooses a language by its tag ("de", "de-AT"). An empty or unknown tag follows the system.
void SetLanguage(const QString& tag);

/// The text in the language in use, else in English, else an empty one.
QString Find(const QString& id);

/// Also gives Qt's own texts, those of the dialogs that Qt draws, in the language in use, where Qt's catalogues are
/// installed. Only those dialogs show them, so they are read the first time that one opens.
void IncludeQtTexts();

inline Event<> LanguageChanged;

} // namespace Orvinel::SolvaneApp::Platform::TextCatalogue
