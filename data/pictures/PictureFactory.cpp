/*
 * Forwards each request for a picture or a format to the hook installed for it, after checking
 * that the hook is there.
 */
#include "data/pictures/PictureFactory.h"

#include "platform/base/Exceptions.h"

namespace Orvinel::SolvaneApp::Data {
namespace {

template <typename Hook>
const Hook& Installed(const Hook& hook)
{
    // Calling an empty std::function would throw std::bad_function_call; this check turns that
    // into an `Unsupported` that names the cause.
    if (!hook)
        throw Unsupported("Pictures cannot be loaded before the imaging layer has started.");
    return hook;
}

} // namespace

PictureFormat PictureFactory::GetFormat(const QString& qualityKey)
{
    return Installed(GetFormatAction)(qualityKey);
}

std::shared_ptr<Picture> PictureFactory::Load(const Platform::SettingRecord& record)
{
    return Installed(LoadPictureAction)(record);
}

std::shared_ptr<Picture> PictureFactory::Load(const Platform::SettingRecord& record, PictureType type)
{
    return Installed(LoadTypedPictureAction)(record, type);
}

std::shared_ptr<Picture> PictureFactory::CreateLocalPicture(const Platform::File& file, QSize displaySize,
                                                            PersonalizationTarget target)
{
    return Installed(CreateLocalPictureAction)(file, displaySize, target);
}

} // namespace Orvinel::SolvaneApp::Data
