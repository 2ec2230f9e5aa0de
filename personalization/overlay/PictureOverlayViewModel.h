/*
 * Holds a snapshot of the settings with the page's properties on top. The getters of the look and
 * of the two switches answer from m_values and not from the settings themselves, so the interface
 * sees one consistent set; their setters write to the settings and then let Read and Show renew
 * the snapshot. The font list and the substitute family arrive later from a coroutine, started
 * when the page is shown or refreshed, and the sample waits for them. Updates of the screen run as
 * coroutines of their own and take turns at m_gate.
 */
#pragma once

#include "app/models/ChoiceItems.h"
#include "app/models/PageViewModel.h"
#include "imaging/processing/PictureOptimizeOptions.h"
#include "personalization/UpdateGate.h"

#include <QImage>

#include <optional>

namespace Orvinel::SolvaneApp::Data {
class PictureOverlaySettings;
}

namespace Orvinel::SolvaneApp::App {

/// How one target's description is drawn. Each change is stored at once, and the picture on the screen follows.
/// Opening the page stores nothing.
class PictureOverlayViewModel : public Orvinel::SolvaneApp::App::PageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes a page's view model.")
    Q_PROPERTY(Orvinel::SolvaneApp::Data::PersonalizationTarget target MEMBER m_target CONSTANT FINAL)
    Q_PROPERTY(Orvinel::SolvaneApp::App::SystemPreviewMode previewMode MEMBER m_previewMode CONSTANT FINAL)
    Q_PROPERTY(bool hasOverlayDescription READ HasOverlayDescription NOTIFY hasOverlayDescriptionChanged FINAL)
    /// Why the desktop did not take the last picture; empty when it did.
    Q_PROPERTY(QString desktopProblem MEMBER m_desktopProblem NOTIFY desktopProblemChanged FINAL)
    Q_PROPERTY(
        bool isRoamingEnabled READ IsRoamingEnabled WRITE SetIsRoamingEnabled NOTIFY isRoamingEnabledChanged FINAL)
    Q_PROPERTY(bool isApplySettingsToAllOptions READ IsApplySettingsToAllOptions WRITE SetIsApplySettingsToAllOptions
                   NOTIFY isApplySettingsToAllOptionsChanged FINAL)

    Q_PROPERTY(bool isFontsLoading MEMBER m_isFontsLoading NOTIFY isFontsLoadingChanged FINAL)
    // A signal of its own, so that the long list is not read again with every step of a slider.
    Q_PROPERTY(QVariantList fontFamilyNames READ FontFamilyNames NOTIFY fontFamiliesChanged FINAL)
    Q_PROPERTY(QVariantList fontStyles READ FontStyles CONSTANT FINAL)
    Q_PROPERTY(QVariantList fontWeights READ FontWeights CONSTANT FINAL)
    Q_PROPERTY(QVariantList textAlignments READ TextAlignments CONSTANT FINAL)

    Q_PROPERTY(QString selectedFontFamilyName READ SelectedFontFamilyName WRITE SetSelectedFontFamilyName NOTIFY
                   selectedFontFamilyNameChanged FINAL)
    Q_PROPERTY(
        int selectedFontStyle READ SelectedFontStyle WRITE SetSelectedFontStyle NOTIFY selectedFontStyleChanged FINAL)
    Q_PROPERTY(int selectedFontWeight READ SelectedFontWeight WRITE SetSelectedFontWeight NOTIFY
                   selectedFontWeightChanged FINAL)
    Q_PROPERTY(float fontSize READ FontSize WRITE SetFontSize NOTIFY fontSizeChanged FINAL)
    Q_PROPERTY(QColor fontColor READ FontColor WRITE SetFontColor NOTIFY fontColorChanged FINAL)

    Q_PROPERTY(int selectedTextAlignment READ SelectedTextAlignment WRITE SetSelectedTextAlignment NOTIFY
                   selectedTextAlignmentChanged FINAL)
    Q_PROPERTY(double positionLeft READ PositionLeft WRITE SetPositionLeft NOTIFY positionLeftChanged FINAL)
    Q_PROPERTY(double positionTop READ PositionTop WRITE SetPositionTop NOTIFY positionTopChanged FINAL)
    Q_PROPERTY(double positionRight READ PositionRight WRITE SetPositionRight NOTIFY positionRightChanged FINAL)
    Q_PROPERTY(double positionBottom READ PositionBottom WRITE SetPositionBottom NOTIFY positionBottomChanged FINAL)

    Q_PROPERTY(bool hasShadowEffect READ HasShadowEffect WRITE SetHasShadowEffect NOTIFY hasShadowEffectChanged FINAL)
    Q_PROPERTY(float shadowSize READ ShadowSize WRITE SetShadowSize NOTIFY shadowSizeChanged FINAL)
    Q_PROPERTY(QColor shadowColor READ ShadowColor WRITE SetShadowColor NOTIFY shadowColorChanged FINAL)

    /// The room that the page has for the sample, in the screen's pixels.
    Q_PROPERTY(QSize sampleSize READ SampleSize WRITE SetSampleSize NOTIFY sampleSizeChanged FINAL)
    Q_PROPERTY(QImage sample READ Sample NOTIFY sampleChanged FINAL)

public:
    /// Throws `InvalidArgument` unless the parameter is the `Data::PersonalizationTarget` of one of the two targets.
    static std::shared_ptr<PageViewModel> Create(const QVariant& parameter);

    explicit PictureOverlayViewModel(Data::PersonalizationTarget target);

    bool HasOverlayDescription() const { return m_values.HasOverlayDescription; }

    bool IsRoamingEnabled() const { return m_values.IsRoamingEnabled; }
    void SetIsRoamingEnabled(bool value);
    bool IsApplySettingsToAllOptions() const { return m_values.IsSyncSettingsEnabled; }
    // While this is on, each edit of the look is stored for both targets.
    void SetIsApplySettingsToAllOptions(bool value);

    // Empty until the first load has finished; fontFamiliesChanged then tells the page to read it.
    Choices FontFamilyNames() const;
    static Choices FontStyles();
    static Choices FontWeights();
    static Choices TextAlignments();

    /// For a stored family that is not installed, the one that is drawn in its place.
    QString SelectedFontFamilyName() const;
    void SetSelectedFontFamilyName(const QString& name);
    int SelectedFontStyle() const { return int(Look().FontStyle); }
    void SetSelectedFontStyle(int style);
    int SelectedFontWeight() const { return int(Look().FontWeight); }
    void SetSelectedFontWeight(int weight);
    float FontSize() const { return Look().FontSize; }
    void SetFontSize(float size);
    QColor FontColor() const { return Look().FontColor; }
    void SetFontColor(const QColor& color);

    int SelectedTextAlignment() const { return int(Look().TextAlignment); }
    void SetSelectedTextAlignment(int alignment);
    double PositionLeft() const { return Look().TextThickness.left(); }
    // The four side setters differ only in the QMarginsF member they hand to SetMargin, which
    // rewrites that side in a copy of all four.
    void SetPositionLeft(double margin) { SetMargin(&QMarginsF::setLeft, margin); }
    double PositionTop() const { return Look().TextThickness.top(); }
    void SetPositionTop(double margin) { SetMargin(&QMarginsF::setTop, margin); }
    double PositionRight() const { return Look().TextThickness.right(); }
    void SetPositionRight(double margin) { SetMargin(&QMarginsF::setRight, margin); }
    double PositionBottom() const { return Look().TextThickness.bottom(); }
    void SetPositionBottom(double margin) { SetMargin(&QMarginsF::setBottom, margin); }

    bool HasShadowEffect() const { return Look().HasShadowEffect; }
    void SetHasShadowEffect(bool value);
    float ShadowSize() const { return Look().ShadowAmount; }
    void SetShadowSize(float size);
    QColor ShadowColor() const { return Look().ShadowColor; }
    void SetShadowColor(const QColor& color);

    QSize SampleSize() const { return m_sampleSize; }
    /// The sample is drawn again in the new room.
    void SetSampleSize(QSize size);
    // Null while the fonts load or the room is empty. It may be larger than sampleSize, as
    // DrawOverlaySample enlarges the picture for big letters.
    QImage Sample() const;

    // The list is read again at each showing, so fonts installed meanwhile can turn up; an
    // unchanged list does not emit fontFamiliesChanged.
    void Shown(const QVariant&, PageArrival) override { Run(InitializeFontFamiliesAsync()); }
    void Refresh() override;
    void SendTelemetryData() override;
    void Closing() override;

Q_SIGNALS:
    void hasOverlayDescriptionChanged();
    void desktopProblemChanged();
    void isRoamingEnabledChanged();
    void isApplySettingsToAllOptionsChanged();
    void isFontsLoadingChanged();
    void selectedFontFamilyNameChanged();
    void selectedFontStyleChanged();
    void selectedFontWeightChanged();
    void fontSizeChanged();
    void fontColorChanged();
    void selectedTextAlignmentChanged();
    void positionLeftChanged();
    void positionTopChanged();
    void positionRightChanged();
    void positionBottomChanged();
    void hasShadowEffectChanged();
    void shadowSizeChanged();
    void shadowColorChanged();
    void sampleSizeChanged();
    void sampleChanged();
    void fontFamiliesChanged();

private:
    using Group = Data::PictureOverlaySettings;

    // One reading of the settings. It is replaced as a whole, so that Show can compare the old and
    // the new state field by field.
    struct Values {
        Imaging::PictureTextOverlayOptions Look;
        bool IsRoamingEnabled;
        bool IsSyncSettingsEnabled;
        bool HasOverlayDescription;

        bool operator==(const Values&) const = default;
    };

    /// The sample as last drawn, with what it was drawn from.
    struct DrawnSample {
        // Look and Room are the key of this one-entry cache; a difference in either means drawing
        // again.
        Imaging::PictureTextOverlayOptions Look;
        QSize Room;
        QImage Picture;
    };

    // Leaves m_values alone, so the constructor can use it to fill that field, and Show can
    // compare its result with the old values.
    Values Read() const;
    /// Takes the values read, and emits the signal of each property that they change.
    void Show(const Values& values);
    // A reference into m_values: it has new contents after Show, so copy it where the old look is
    // still needed, as Refresh does.
    const Imaging::PictureTextOverlayOptions& Look() const { return m_values.Look; }
    /// The page's own, or both.
    QList<Data::PersonalizationTarget> EditedTargets() const;

    // Runs the write inside a transaction, then renews the page and the picture. The write should
    // touch only the settings; m_values is renewed by reading them back.
    void Store(const std::function<void()>& write);
    template <typename Value, typename Parameter>
    void Edit(const Value& current, const Value& value, void (Group::*set)(Data::PersonalizationTarget, Parameter));
    void SetMargin(void (QMarginsF::*setSide)(qreal), double margin);

    QCoro::Task<> InitializeFontFamiliesAsync();
    QCoro::Task<> UpdateUserBackgroundAndLockScreenAsync();
    // Expects the caller to hold the gate's turn until it has finished, as its closing delay
    // belongs to that turn too.
    QCoro::Task<> UpdateActionAsync(Data::PersonalizationTarget target);

    // Must stay declared above m_values: members are initialized in this order, and the
    // constructor fills m_values by calling Read, which uses the target.
    Data::PersonalizationTarget m_target;
    // Worked out once, from the picture source when the page is made; a source without a service
    // counts as Local.
    SystemPreviewMode m_previewMode;
    Values m_values;
    QStringList m_fontFamilies;
    Choices m_fontFamilyItems;
    // Empty until the first load. Once known, it is added to the list if missing there, so that a
    // selector can find it.
    QString m_substituteFamily;
    // Starts true and goes false once, at the end of the first load; a later reload does not hide
    // the sample again.
    bool m_isFontsLoading = true;
    QString m_desktopProblem;
    QSize m_sampleSize;
    mutable std::optional<DrawnSample> m_sample;
    // Each stored edit starts an update of its own; a turn given out here is held until that
    // update's pictures are done.
    UpdateGate m_gate;
};

} // namespace Orvinel::SolvaneApp::App
