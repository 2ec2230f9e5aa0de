#pragma once

#include <QStringList>

namespace Orvinel::SolvaneApp::Platform {

/// Starts a program that outlives this one, its terminal and whoever reads its output. Says so on standard error when
/// it cannot.
bool LaunchDetached(const QString& program, const QStringList& arguments = {});

} // namespace Orvinel::SolvaneApp::Platform
