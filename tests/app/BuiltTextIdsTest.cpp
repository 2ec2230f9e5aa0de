#include "app/Enums.h"
#include "app/models/ChoiceItems.h"
#include "core/Enums.h"
#include "core/StringHelper.h"
#include "data/Enums.h"
#include "data/PictureFits.h"
#include "personalization/viewmodels/TargetChoices.h"
#include "platform/Enums.h"
#include "platform/desktop/KnownDesktops.h"
#include "platform/system/TextCatalogue.h"
#include "tests/support/Testing.h"

#include <QMetaEnum>
#include <QTranslator>

#include <algorithm>
#include <limits>

// The texts whose ids the code puts together from an enumeration's member or a table's row. No search of the code
// finds these ids, so a renamed member would leave an empty text, or a raw id, on screen.

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using Core::HealthRule;
using Core::HealthState;
using Core::PageKey;
using Platform::PackageUpdateState;

template <typename Enumeration>
QList<Enumeration> Members(std::initializer_list<Enumeration> skipped = {})
{
    const QMetaEnum meta = QMetaEnum::fromType<Enumeration>();
    QList<Enumeration> members;
    for (int index = 0; index < meta.keyCount(); ++index) {
        const auto member = Enumeration(meta.value(index));
        if (std::ranges::find(skipped, member) == skipped.end())
            members.append(member);
    }
    return members;
}

template <typename Enumeration>
QStringList IdsOf(const QString& pattern, const QList<Enumeration>& members)
{
    QStringList ids;
    for (const Enumeration member : members)
        ids.append(Format(pattern, member));
    return ids;
}

QStringList FitIds()
{
    QStringList ids;
    for (const PictureFit& fit : PictureFits)
        if (fit.IsOffered)
            ids.append(Format("PictureFitItem_{0}", fit.Option));
    return ids;
}

QStringList HealthIds()
{
    const QList<HealthRule> rules = Members<HealthRule>({HealthRule::None});
    return IdsOf("HealthRule_Title_{0}", rules) + IdsOf("HealthRule_LinkText_{0}", rules)
        + IdsOf("HealthRule_State_{0}", Members<HealthState>());
}

/// Every unit that a download's size can be given in, up to the largest size there is.
QStringList SizeUnitIds()
{
    QStringList ids;
    for (quint64 size = 1; size != 0; size <<= 10)
        ids.append("UnitSize_" + Core::StringHelper::GetFriendlyDisplaySizeValue(size, 2).Unit);
    ids.append("UnitSize_"
               + Core::StringHelper::GetFriendlyDisplaySizeValue(std::numeric_limits<quint64>::max(), 2).Unit);
    return ids;
}

/// The notice of each desktop's row; one whose locker shows the picture has none.
QStringList LockScreenNoticeIds()
{
    QStringList ids;
    for (const auto& desktop : Platform::KnownDesktops::All()) {
        if (const char* notice = desktop->LockScreenNotice(); notice && !ids.contains(notice))
            ids.append(notice);
    }
    return ids;
}

struct IdsCase {
    const char* Name;
    QStringList (*Ids)();
};

const IdsCase Ids[] = {
    {"PictureFits", FitIds},
    {"SourceDescriptions", [] { return IdsOf("SourceDescription_{0}", Members<PictureSourceOption>()); }},
    {"BingMarkets", [] { return IdsOf("BingRegionalSource_{0}", Members<BingRegionalSource>()); }},
    // The viewer and the update page stand above the shell, where no breadcrumbs name them.
    {"PageTitles",
     [] {
         return IdsOf("{0}/Title", Members<App::PageType>({App::PageType::PicturePage, App::PageType::AppUpdatePage}));
     }},
    // The update's item is named by what it offers.
    {"MenuItems", [] { return IdsOf("SettingsItem_{0}", Members<PageKey>({PageKey::None, PageKey::AppUpdate})); }},
    {"HealthRules", HealthIds},
    // A failure has a text of its own, without the suffix.
    {"UpdateStates",
     [] { return IdsOf("AppUpdates_{0}State", Members<PackageUpdateState>({PackageUpdateState::OtherError})); }},
    {"SizeUnits", SizeUnitIds},
    {"LockScreenNotices", LockScreenNoticeIds},
    {"PrivacyModes", [] { return IdsOf("PrivacyMode_{0}", Members<Core::PrivacyMode>()); }},
};

class BuiltTextIds : public testing::TestWithParam<IdsCase> {};

TEST_P(BuiltTextIds, ResolveInEveryLanguage)
{
    const QStringList ids = GetParam().Ids();
    ASSERT_FALSE(ids.isEmpty());
    const QStringList languages = Platform::TextCatalogue::Languages();
    ASSERT_GE(languages.size(), 2);
    for (const QString& language : languages) {
        // A catalogue of its own: the one in use would answer from English what this language lacks.
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(":/texts/" + language + ".qm")) << qPrintable(language);
        for (const QString& id : ids)
            EXPECT_FALSE(catalogue.translate(nullptr, qUtf8Printable(id)).isEmpty())
                << qPrintable(language + ": " + id);
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, BuiltTextIds, testing::ValuesIn(Ids), [](const auto& row) { return row.param.Name; });

// Through the lists themselves. The language in use answers from English what it lacks, but the catalogues hold the
// same ids, as scripts/checks/texts.py checks.
TEST(TargetChoices, AreNamedInEveryLanguage)
{
    namespace Choices = App::TargetChoices;
    for (const QString& language : Platform::TextCatalogue::Languages()) {
        Platform::TextCatalogue::SetLanguage(language);
        for (const App::Choices& choices : {Choices::Sources(), Choices::Fits(), Choices::SlideshowTimings(),
                                            Choices::ChangeTimings(), Choices::Pauses()}) {
            for (const QVariant& choice : choices)
                EXPECT_FALSE(choice.value<App::Choice>().Name.isEmpty())
                    << qPrintable(language) << ": " << choice.value<App::Choice>().Key.toInt();
        }
    }
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
