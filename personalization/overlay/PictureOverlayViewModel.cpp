/*
 * Edits the stored text look and keeps three things in step with it: the page's properties, the
 * drawn sample and the picture on the screen. A setter of the look passes through Edit, which
 * drops an unchanged value, and Store, which writes in a transaction; then Read fetches what the
 * settings now hold, and Show swaps it in and emits signals for the differences. The pictures are
 * then applied in turns given out by the gate. The font list loads separately, and the sample
 * stays null until it is there.
 */
#include "personalization/overlay/PictureOverlayViewModel.h"

#include "app/helpers/FontsHelper.h"
#include "app/helpers/Guarded.h"
#include "core/Device.h"
#include "core/telemetry/Telemetry.h"
#include "data/settings/Settings.h"
#include "imaging/PersonalizationHelper.h"
#include "imaging/pictures/StoredTextOverlay.h"
#include "personalization/overlay/OverlaySample.h"
#include "personalization/preview/SystemPreview.h"
#include "personalization/viewmodels/PictureSource.h"
#include "platform/desktop/Desktop.h"
#include "platform/settings/Transaction.h"
#include "platform/system/Clock.h"

#include <QCollator>
#include <QFontInfo>
#include <QScopeGuard>

namespace Orvinel::SolvaneApp::App {

using namespace std::chrono_literals;
using namespace Core;
using namespace Data;

namespace {

PictureOverlaySettings& Overlay()
{
    return Settings::PictureOverlaySettings();
}

} // namespace

std::shared_ptr<PageViewModel> PictureOverlayViewModel::Create(const QVariant& parameter)
{
    if (parameter.metaType() != QMetaType::fromType<PersonalizationTarget>())
        throw InvalidArgument("parameter", "Incorrect parameter type!");
    return MakeModel<PictureOverlayViewModel>(parameter.value<PersonalizationTarget>());
}

PictureOverlayViewModel::PictureOverlayViewModel(PersonalizationTarget target)
    : m_target(target)
    , m_previewMode(PreviewModeOf(
          PictureSource{Settings::For(target).Get(TargetRows::Source)}.Service().value_or(PictureType::Local)))
    , m_values(Read())
{
}

PictureOverlayViewModel::Values PictureOverlayViewModel::Read() const
{
    return {Imaging::StoredTextOverlay(m_target, Texts::Get("PictureOverlayPage/SampleText")),
            Overlay().IsRoamingEnabled(), Overlay().IsSyncSettingsEnabled(),
            Settings::For(m_target).Get(TargetRows::HasOverlay)};
}

// Reads the settings again, and renews the picture on the screen only if the look itself differs;
// a changed roaming or sharing flag alone leaves it.
void PictureOverlayViewModel::Refresh()
{
    const auto previousLook = Look();
    Show(Read());
    Run(InitializeFontFamiliesAsync());
    if (Look() != previousLook)
        Run(UpdateUserBackgroundAndLockScreenAsync());
}

void PictureOverlayViewModel::Show(const Values& values)
{
    const QString oldFamily = SelectedFontFamilyName();
    // Swapped before the first signal, so that a handler that reads any property gets the new
    // values throughout.
    const Values old = std::exchange(m_values, values);
    const auto announce = [this](bool isChanged, void (PictureOverlayViewModel::*changed)()) {
        if (isChanged)
            Q_EMIT(this->*changed)();
    };
    const auto& was = old.Look;
    const auto& now = values.Look;
    announce(values.HasOverlayDescription != old.HasOverlayDescription,
             &PictureOverlayViewModel::hasOverlayDescriptionChanged);
    announce(values.IsRoamingEnabled != old.IsRoamingEnabled, &PictureOverlayViewModel::isRoamingEnabledChanged);
    announce(values.IsSyncSettingsEnabled != old.IsSyncSettingsEnabled,
             &PictureOverlayViewModel::isApplySettingsToAllOptionsChanged);
    // Compared by the name shown, not the name stored: going from one family that is not installed
    // to another shows the same substitute and needs no signal.
    announce(SelectedFontFamilyName() != oldFamily, &PictureOverlayViewModel::selectedFontFamilyNameChanged);
    announce(now.FontStyle != was.FontStyle, &PictureOverlayViewModel::selectedFontStyleChanged);
    announce(now.FontWeight != was.FontWeight, &PictureOverlayViewModel::selectedFontWeightChanged);
    announce(now.FontSize != was.FontSize, &PictureOverlayViewModel::fontSizeChanged);
    announce(now.FontColor != was.FontColor, &PictureOverlayViewModel::fontColorChanged);
    announce(now.TextAlignment != was.TextAlignment, &PictureOverlayViewModel::selectedTextAlignmentChanged);
    announce(now.TextThickness.left() != was.TextThickness.left(), &PictureOverlayViewModel::positionLeftChanged);
    announce(now.TextThickness.top() != was.TextThickness.top(), &PictureOverlayViewModel::positionTopChanged);
    announce(now.TextThickness.right() != was.TextThickness.right(), &PictureOverlayViewModel::positionRightChanged);
    announce(now.TextThickness.bottom() != was.TextThickness.bottom(), &PictureOverlayViewModel::positionBottomChanged);
    announce(now.HasShadowEffect != was.HasShadowEffect, &PictureOverlayViewModel::hasShadowEffectChanged);
    announce(now.ShadowAmount != was.ShadowAmount, &PictureOverlayViewModel::shadowSizeChanged);
    announce(now.ShadowColor != was.ShadowColor, &PictureOverlayViewModel::shadowColorChanged);
    // While the fonts load, Sample returns null; InitializeFontFamiliesAsync emits this signal
    // when they are there.
    announce(now != was && !m_isFontsLoading, &PictureOverlayViewModel::sampleChanged);
}

void PictureOverlayViewModel::SetSampleSize(QSize size)
{
    if (SetProperty(m_sampleSize, size, &PictureOverlayViewModel::sampleSizeChanged) && !m_isFontsLoading)
        Q_EMIT sampleChanged();
}

void PictureOverlayViewModel::SendTelemetryData()
{
    Overlay().SendTelemetryData();
}

void PictureOverlayViewModel::Closing()
{
    m_gate.Close();
    SendTelemetryData();
}

Choices PictureOverlayViewModel::FontFamilyNames() const
{
    return m_fontFamilyItems;
}

Choices PictureOverlayViewModel::FontStyles()
{
    using enum FontStyle;
    return ChoiceItems::Named("FontStyle_{0}", {Normal, Italic, Oblique});
}

Choices PictureOverlayViewModel::FontWeights()
{
    return ChoiceItems::Named("FontWeight_{0}", {300, 350, 400, 500, 600, 700, 800});
}

Choices PictureOverlayViewModel::TextAlignments()
{
    using enum TextAlignment;
    return ChoiceItems::Named(
        "TextAlignment_{0}",
        {TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter, BottomRight});
}

QCoro::Task<> PictureOverlayViewModel::InitializeFontFamiliesAsync()
{
    QStringList families = co_await FontsHelper::GetAvailableFontFamiliesAsync();
    // Taken after the wait, since an edit or a refresh may have changed the selection meanwhile.
    const QString oldFamily = SelectedFontFamilyName();
    // QFontInfo gives the family that the font system matches to the default name, which may
    // itself not be installed.
    m_substituteFamily = QFontInfo(QFont(Imaging::PictureTextOverlayOptions().FontFamily)).family();
    // Qt lists a family that two foundries make only with the foundry's name added.
    if (!m_substituteFamily.isEmpty() && !families.contains(m_substituteFamily))
        families.append(m_substituteFamily);
    std::ranges::sort(families, QCollator(Device::CurrentLocale()));

    if (families != m_fontFamilies) {
        m_fontFamilies = families;
        // Made once, since the list is long and is read again whenever the page is opened.
        m_fontFamilyItems.clear();
        for (const QString& family : std::as_const(m_fontFamilies))
            m_fontFamilyItems.append(ChoiceItems::Item(family, family));
        Q_EMIT fontFamiliesChanged();
    }
    // The stored name has not changed here, but the name shown may: it is empty before the first
    // list arrives, then becomes the stored family or the substitute.
    if (SelectedFontFamilyName() != oldFamily)
        Q_EMIT selectedFontFamilyNameChanged();
    if (SetProperty(m_isFontsLoading, false, &PictureOverlayViewModel::isFontsLoadingChanged))
        Q_EMIT sampleChanged();
}

QString PictureOverlayViewModel::SelectedFontFamilyName() const
{
    return m_fontFamilies.contains(Look().FontFamily) ? Look().FontFamily : m_substituteFamily;
}

// Both targets when the settings are shared, whichever of the two this page belongs to. It follows
// m_values, so during a write in Store it still gives the choice from before that write.
QList<PersonalizationTarget> PictureOverlayViewModel::EditedTargets() const
{
    if (IsApplySettingsToAllOptions())
        return {PersonalizationTarget::Background, PersonalizationTarget::Lockscreen};
    return {m_target};
}

/// Both targets get a change, or neither does.
void PictureOverlayViewModel::Store(const std::function<void()>& write)
{
    Guarded([&] {
        // A control has moved by itself, and must go back when its value was not stored.
        auto undo = qScopeGuard([this] { AnnounceAll(); });
        // An exception from the write or the commit leaves before the dismissal, so AnnounceAll
        // runs and the controls read the old m_values again.
        Platform::Transaction transaction;
        write();
        transaction.Commit();
        undo.dismiss();
        // Reads back what the settings hold rather than relying on the value passed in; only then
        // does the picture update start, as it looks at m_values.
        Show(Read());
        Run(UpdateUserBackgroundAndLockScreenAsync());
    });
}

// Nothing is written for a value equal to the current one, so a control that sends back what a
// signal just gave it starts no new round. With sharing on, a size going from 20 to 24 is set for
// Background and Lockscreen in one Store.
template <typename Value, typename Parameter>
void PictureOverlayViewModel::Edit(const Value& current, const Value& value,
                                   void (Group::*set)(PersonalizationTarget, Parameter))
{
    if (value == current)
        return;
    Store([&] {
        for (const PersonalizationTarget target : EditedTargets())
            (Overlay().*set)(target, value);
    });
}

void PictureOverlayViewModel::SetSelectedFontFamilyName(const QString& name)
{
    // An empty name is what SelectedFontFamilyName gives before the list is loaded; written back,
    // it must not replace the stored family. The comparison in Edit is with the stored name, so
    // choosing the substitute shown for a missing family does store the substitute.
    if (!name.isEmpty())
        Edit(Look().FontFamily, name, &Group::SetFontFamily);
}

void PictureOverlayViewModel::SetSelectedFontStyle(int style)
{
    Edit(Look().FontStyle, FontStyle(style), &Group::SetFontStyle);
}

void PictureOverlayViewModel::SetSelectedFontWeight(int weight)
{
    Edit(Look().FontWeight, FontWeight(weight), &Group::SetFontWeight);
}

void PictureOverlayViewModel::SetFontSize(float size)
{
    Edit(Look().FontSize, size, &Group::SetFontSize);
}

void PictureOverlayViewModel::SetFontColor(const QColor& color)
{
    // In the eight bits a channel that are stored, or a mixed colour would never equal the present one.
    Edit(Look().FontColor, QColor::fromRgba(color.rgba()), &Group::SetFontColor);
}

void PictureOverlayViewModel::SetSelectedTextAlignment(int alignment)
{
    Edit(Look().TextAlignment, TextAlignment(alignment), &Group::SetTextAlignment);
}

void PictureOverlayViewModel::SetMargin(void (QMarginsF::*setSide)(qreal), double margin)
{
    // The margins are stored as a whole, so the other three sides are carried along: setting the
    // top of 10, 20, 30, 40 to 25 stores 10, 25, 30, 40. With sharing on, the other target takes
    // over all four.
    QMarginsF margins = Look().TextThickness;
    (margins.*setSide)(margin);
    Edit(Look().TextThickness, margins, &Group::SetTextThickness);
}

void PictureOverlayViewModel::SetHasShadowEffect(bool value)
{
    Edit(Look().HasShadowEffect, value, &Group::SetHasShadowEffect);
}

void PictureOverlayViewModel::SetShadowSize(float size)
{
    Edit(Look().ShadowAmount, size, &Group::SetShadowAmount);
}

void PictureOverlayViewModel::SetShadowColor(const QColor& color)
{
    Edit(Look().ShadowColor, QColor::fromRgba(color.rgba()), &Group::SetShadowColor);
}

void PictureOverlayViewModel::SetIsApplySettingsToAllOptions(bool value)
{
    if (value == IsApplySettingsToAllOptions())
        return;
    // The flag and SyncSettings go into one transaction, so the flag is not left on when the
    // second step fails. Once it is turned off, later edits go to this page's target alone.
    Store([&] {
        Overlay().SetIsSyncSettingsEnabled(value);
        if (value)
            Overlay().SyncSettings(m_target);
    });
}

void PictureOverlayViewModel::SetIsRoamingEnabled(bool value)
{
    Guarded([&] {
        auto undo = qScopeGuard([this] { AnnounceAll(); });
        // m_values still holds the state from before the switch, so IsApplySettingsToAllOptions
        // below gives the user's earlier choice until Show replaces it.
        Overlay().SelectStore(value);
        // The group leaves this one behind. Were it to come on by itself, the next edit would overwrite the other
        // target.
        if (Overlay().IsSyncSettingsEnabled() != IsApplySettingsToAllOptions())
            Overlay().SetIsSyncSettingsEnabled(IsApplySettingsToAllOptions());
        undo.dismiss();
        Show(Read());
    });
}

QCoro::Task<> PictureOverlayViewModel::UpdateUserBackgroundAndLockScreenAsync()
{
    if (!HasOverlayDescription())
        co_return;
    // Kept in a local until the loop ends, so the turn covers both targets. The targets are asked
    // for only after the wait, and so follow the newest sharing choice.
    const auto turn = co_await m_gate.EnterAsync();
    if (!turn)
        co_return;
    for (const PersonalizationTarget target : EditedTargets())
        co_await UpdateActionAsync(target);
}

QCoro::Task<> PictureOverlayViewModel::UpdateActionAsync(PersonalizationTarget target)
{
    const TargetSettings& settings = Settings::For(target);
    const auto picture = PictureSource{settings.Get(TargetRows::Source)}.ShownPicture(settings);
    if (!picture)
        co_return;
    const bool isApplied =
        co_await Imaging::PersonalizationHelper::UsePictureAsAsync(target, picture, {.throwByOverlayChange = true});
    // The page reports on its own target only; a failure for the other one is not shown here. A
    // later success clears the text.
    if (target == m_target)
        SetProperty(m_desktopProblem, isApplied ? QString() : Platform::Desktop::Problem(),
                    &PictureOverlayViewModel::desktopProblemChanged);
    Telemetry::TrackAction("PictureOverlaySettings", Format("Update.{0}", target));
    // Lets the desktop show one picture before it is given the next.
    co_await Platform::Clock::DelayAsync(500ms);
}

// Keeps the last drawing in m_sample, which is optional so that even the null image of an empty
// room counts as drawn and is not tried again.
QImage PictureOverlayViewModel::Sample() const
{
    if (m_isFontsLoading)
        return {};
    // Drawn only when its look or its room has changed, however often it is read.
    if (!m_sample || m_sample->Look != Look() || m_sample->Room != m_sampleSize)
        m_sample = DrawnSample{Look(), m_sampleSize, DrawOverlaySample(Look(), m_sampleSize)};
    return m_sample->Picture;
}

} // namespace Orvinel::SolvaneApp::App
