/*
 * Gives GoogleTest readable text for Qt's values, and lets a test wait for a condition while
 * events are still handled.
 */
#include "tests/support/Testing.h"

#include <QDeadlineTimer>
#include <QTimer>

// GoogleTest finds these by the namespace of the argument's type, so they must stand in Qt's.
QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << testing::PrintToString(bytes.left(200).toStdString());
}

void PrintTo(const QDateTime& moment, std::ostream* stream)
{
    *stream << moment.toString(Qt::ISODateWithMs).toStdString();
}

void PrintTo(const QSize& size, std::ostream* stream)
{
    *stream << size.width() << 'x' << size.height();
}

void PrintTo(const QUrl& address, std::ostream* stream)
{
    PrintTo(address.toString(), stream);
}

QT_END_NAMESPACE

namespace Orvinel::SolvaneApp::Testing {

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        // Checked after the condition, which is thus tried at least once, even with a limit of
        // zero.
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        // Wakes the loop even when no event comes, so the condition is polled about every 5 ms.
        QTimer::singleShot(5ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace Orvinel::SolvaneApp::Testing
