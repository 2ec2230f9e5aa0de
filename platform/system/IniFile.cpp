#include "platform/system/IniFile.h"

#include <QFile>

namespace Orvinel::SolvaneApp::Platform {

Properties ReadIniGroup(const QString& path, const QString& group)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    Properties values;
    bool isInGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('['))
            isInGroup = line == '[' + group + ']';
        else if (isInGroup && equals > 0 && !line.startsWith('#') && !line.startsWith(';'))
            values.Set(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return values;
}

} // namespace Orvinel::SolvaneApp::Platform
