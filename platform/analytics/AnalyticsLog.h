#pragma once

#include "platform/base/OrderedMap.h"

#include <QStringList>

#include <exception>

/// The records of the analytics service's ingestion format, as JSON.

namespace Orvinel::SolvaneApp::Platform::AnalyticsLog {

QString ForEvent(const QString& name, const Properties& properties);
QString ForError(const std::exception& error, const Properties& properties);

/// The body of one post.
QByteArray Container(const QStringList& logs);

} // namespace Orvinel::SolvaneApp::Platform::AnalyticsLog
