// The command lines of the window and of solvane-task, and the solvane: addresses that the window is opened with. The
// input is the arguments, each ended by a zero byte.
#include "app/models/TicketItem.h"
#include "platform/gui/SingleInstance.h"
#include "tasks/TaskProgram.h"
#include "tests/fuzz/FuzzerHome.h"

using namespace Orvinel::SolvaneApp;
using Platform::Activation;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzing::StartInEmptyHome(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QStringList arguments =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split(QChar::Null);
    if (arguments.size() > 1 && arguments.back().isEmpty())
        arguments.removeLast();

    if (const auto activation = Activation::FromArguments(arguments, "token")) {
        if (activation->Type == Activation::Kind::Protocol)
            App::TicketItem::FromAddress(QUrl(activation->Argument));
    }
    if (const auto request = Tasks::TaskProgram::Parse(arguments))
        Fuzzing::Require(request->Task != nullptr, "A registration names its task.");
    return 0;
}
