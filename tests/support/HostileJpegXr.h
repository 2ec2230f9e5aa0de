#pragma once

#include <QByteArray>

namespace Orvinel::SolvaneApp::Testing {

/// A 32 by 24 JPEG XR file whose container is sound but whose coded rows send jxrlib writing far outside its buffers.
inline QByteArray HostileJpegXr()
{
    return QByteArray::fromHex(
        "4949bc012000000024c3dd6f034efe4bb1853d77768dc90cffff505000007384080001bc0100100000000800000002bc0400"
        "010000000000000080bc0400010000002000000081bc0400010000001800000082bc0b0001000000e6ffc74283bc0b000100"
        "0000e6ffc742c0bc04000100000086000000c1bc04000100000001000000000001da574d50484f544f001145c071001f0017"
        "a7");
}

} // namespace Orvinel::SolvaneApp::Testing
