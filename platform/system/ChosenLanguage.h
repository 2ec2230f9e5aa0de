#pragma once

#include <QString>

/// The language that the user chose for Solvane, over the system's. It holds for notifications too.
namespace Orvinel::SolvaneApp::Platform::ChosenLanguage {

/// The tag, or an empty text.
QString Get();

/// Stores the tag, and switches this process to it.
void Set(const QString& tag);

/// Switches this process to the stored tag.
void Apply();

} // namespace Orvinel::SolvaneApp::Platform::ChosenLanguage
