#pragma once

#include "platform/settings/Database.h"

namespace Orvinel::SolvaneApp::Testing {

/// What the settings hold, sorted, each as "store/container/key type value".
inline QStringList StoredRows()
{
    QStringList rows;
    for (const QStringList& row : Platform::Database::Settings().Run(
             "SELECT store || '/' || container || '/' || key || ' ' || type || ' ' || value FROM setting"))
        rows << row[0];
    rows.sort();
    return rows;
}

} // namespace Orvinel::SolvaneApp::Testing
