#pragma once

#include "data/settings/PreferenceGroup.h"

namespace Orvinel::SolvaneApp::Data {

/// How a picture's description is drawn on it. Each of the two targets has values of its own; None has none, and
/// throws `InvalidArgument`.
class PictureOverlaySettings : public PreferenceGroup {
public:
    PictureOverlaySettings();

    QString FontFamily(PersonalizationTarget target) const;
    /// A blank family brings the default back.
    void SetFontFamily(PersonalizationTarget target, const QString& family);
    Data::FontWeight FontWeight(PersonalizationTarget target) const;
    void SetFontWeight(PersonalizationTarget target, Data::FontWeight weight);
    Data::FontStyle FontStyle(PersonalizationTarget target) const;
    void SetFontStyle(PersonalizationTarget target, Data::FontStyle style);
    float FontSize(PersonalizationTarget target) const;
    void SetFontSize(PersonalizationTarget target, float size);
    QColor FontColor(PersonalizationTarget target) const;
    void SetFontColor(PersonalizationTarget target, const QColor& color);

    Data::TextAlignment TextAlignment(PersonalizationTarget target) const;
    void SetTextAlignment(PersonalizationTarget target, Data::TextAlignment alignment);
    /// The margins between the text and the picture's edges.
    QMarginsF TextThickness(PersonalizationTarget target) const;
    void SetTextThickness(PersonalizationTarget target, const QMarginsF& thickness);

    bool HasShadowEffect(PersonalizationTarget target) const;
    void SetHasShadowEffect(PersonalizationTarget target, bool value);
    float ShadowAmount(PersonalizationTarget target) const;
    void SetShadowAmount(PersonalizationTarget target, float amount);
    QColor ShadowColor(PersonalizationTarget target) const;
    void SetShadowColor(PersonalizationTarget target, const QColor& color);

    /// Whether the page applies each change to both targets.
    bool IsSyncSettingsEnabled() const;
    void SetIsSyncSettingsEnabled(bool value);
    /// Copies the target's values onto the other one. Does nothing for None.
    void SyncSettings(PersonalizationTarget target);

private:
    void Report() const override;
};

} // namespace Orvinel::SolvaneApp::Data
