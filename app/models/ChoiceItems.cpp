#include "app/models/ChoiceItems.h"

#include "data/pictures/PictureFormat.h"
#include "imaging/PictureProviderSettingsHelper.h"

#include <QLocale>

namespace Orvinel::SolvaneApp::App {

using namespace Core;

namespace {

QString NameOf(QSize size)
{
    return Format("{0} x {1}", size.width(), size.height());
}

QString NameOf(const Data::PictureFormat& format)
{
    if (format.Key == "best" && format.Size.isEmpty())
        return Texts::Get("PictureQuality_Best");
    if (format.Key == "best_nowatermark")
        return Texts::Get("PictureQuality_Best_NoWatermark");
    if (format.Key == "UHD")
        return Texts::Get("PictureQuality_UHD");
    if (format.Size.isValid())
        return NameOf(format.Size);

    const QSize size = Imaging::PictureProviderSettingsHelper::GetBingFormatFromKey(format.Key).Size;
    return Format("{0} ({1})", Texts::Get("PictureQuality_Auto"), size == QSize(3840, 2160) ? "UHD" : NameOf(size));
}

} // namespace

QVariant ChoiceItems::AppLanguage(const QString& tag)
{
    if (IsBlank(tag))
        return Item(tag, Texts::Get("DefaultSystemValue"));
    // Qt gives a bare "en" a region, and so calls it American.
    return Item(tag, tag == "en" ? "English" : QLocale(tag).nativeLanguageName());
}

QVariant ChoiceItems::PictureResolution(const Data::PictureFormat& format)
{
    return Item(format.Key, NameOf(format));
}

} // namespace Orvinel::SolvaneApp::App
