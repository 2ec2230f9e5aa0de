#pragma once

#include <QByteArray>

namespace Orvinel::SolvaneApp::Testing {

/// A self-signed certificate for the loopback interface and its key, both as PEM.
struct TestCertificate {
    QByteArray Certificate;
    QByteArray Key;

    static TestCertificate Create();
};

} // namespace Orvinel::SolvaneApp::Testing
