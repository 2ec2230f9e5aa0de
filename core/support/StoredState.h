#pragma once

#include "core/support/DiagnosticSnapshot.h"
#include "platform/settings/SettingsSection.h"

// Both of these flatten a tree, keeping only the innermost name. Equal entries that meet under one key become one;
// different ones are an `InvalidArgument`.

namespace Orvinel::SolvaneApp::Core {

/// Every value in and below the section, under "Section.Key"; the section's own under their bare keys.
DiagnosticSection GetSettingsSectionState(const Platform::SettingsSection& section);

/// The file names of every folder of Solvane's data. A failure inside one of the three top folders is reported, and
/// costs only the folders after it.
QCoro::Task<DiagnosticSection> GetDiskStateAsync();

} // namespace Orvinel::SolvaneApp::Core
