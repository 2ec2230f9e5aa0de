#pragma once

#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/graphics/HeadlessApplication.h"
#include "tests/support/TemporaryHome.h"

#include <QDateTime>
#include <QSize>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>

// How failures print Qt's types.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* stream);
void PrintTo(const QByteArray& bytes, std::ostream* stream);
void PrintTo(const QDateTime& moment, std::ostream* stream);
void PrintTo(const QSize& size, std::ostream* stream);
void PrintTo(const QUrl& address, std::ostream* stream);
QT_END_NAMESPACE

namespace Orvinel::SolvaneApp::Testing {

using namespace std::chrono_literals;

/// Makes the test program's application object. A program that needs windows replaces it before `main`.
inline std::function<std::unique_ptr<QCoreApplication>(int&, char**)> CreateApplication =
    Platform::CreateHeadlessApplication;

/// Runs the event loop until the condition holds. The limit only ends a test that has already failed.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = 60s);

/// JSON arrays nested deeper than a reader that recurses once a level can follow on its stack.
inline QByteArray DeeplyNestedJson(int depth = 1'000'000)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

/// Names the cases of a parameterized test after each row's `Name`.
inline const auto RowName = [](const auto& row) { return std::string(row.param.Name); };

} // namespace Orvinel::SolvaneApp::Testing
