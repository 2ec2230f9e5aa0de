// FitPicture SOURCE DESTINATION [TEXT]: fills a 1920 x 1080 display with a picture, and ends, as a background task
// does.

#include "imaging/processing/ImagingHelper.h"
#include "platform/base/Async.h"
#include "platform/graphics/HeadlessApplication.h"
#include "platform/system/ProgramExit.h"

#include <QFileInfo>

using namespace Orvinel::SolvaneApp;

int main(int argc, char** argv)
{
    auto application = Platform::CreateHeadlessApplication(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts as the first argument, so 3 means a source and a destination.
    // Wrong usage ends with 2, a failed fit with 1.
    if (arguments.size() < 3)
        return 2;

    Imaging::PictureOptimizeOptions options{.Size = {1920, 1080}};
    if (arguments.size() > 3)
        options.TextOverlay = {.TextToIncrust = arguments[3]};
    // Both paths are made absolute, so relative ones are resolved against the directory the
    // program was started in.
    const Platform::File source(QFileInfo(arguments[1]).absoluteFilePath());
    const Platform::File destination(QFileInfo(arguments[2]).absoluteFilePath());
    const bool isFitted =
        WaitFor(Imaging::ImagingHelper::CopyLocalAndOptimizePictureSizeAsync(source, destination, options));
    // Hands over the application together with the exit code, so nothing after this line may use
    // it.
    Platform::ProgramExit::Leave(std::move(application), isFitted ? 0 : 1);
}
