/*
 * Checks the list of font families against a private fontconfig setup, so the result does not
 * depend on the fonts installed beside DejaVu. SetUp links the faces into a folder, writes a
 * configuration for it and makes that the current one of the process. Families then sets the
 * locale and waits for the list, which the test compares for each language in turn.
 */
#include "app/helpers/FontsHelper.h"

#include "platform/base/Async.h"
#include "tests/support/Testing.h"

#include <fontconfig/fontconfig.h>

namespace Orvinel::SolvaneApp::Testing {
namespace {

/// A font set of three DejaVu families, in which the serif one has a German name beside its English one and the
/// monospaced faces have no name at all.
constexpr char Configuration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>{0}</dir>
  <cachedir>{1}</cachedir>
  <match target="scan">
    <test name="family"><string>DejaVu Serif</string></test>
    <edit name="family" mode="append"><string>DejaVu Serif auf Deutsch</string></edit>
    <edit name="familylang" mode="append"><string>de</string></edit>
  </match>
  <match target="scan">
    <test name="family"><string>DejaVu Sans Mono</string></test>
    <edit name="family" mode="delete_all"/>
    <edit name="familylang" mode="delete_all"/>
  </match>
</fontconfig>
)";

/// The faces of fonts-dejavu-core, two of each family.
constexpr const char* Faces[] = {"DejaVuSans.ttf",       "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf",
                                 "DejaVuSerif-Bold.ttf", "DejaVuSansMono.ttf",  "DejaVuSansMono-Bold.ttf"};

class FontsHelper : public testing::Test {
protected:
    void SetUp() override
    {
        const QString fonts = MakeFolder("fonts").Path();
        // The faces are linked from the system's folder. QFile::link succeeds even if its target
        // is missing, so a face that is not installed shows only later, as a family absent from
        // the list.
        for (const char* face : Faces)
            ASSERT_TRUE(QFile::link(QString("/usr/share/fonts/truetype/dejavu/") + face, fonts + '/' + face)) << face;
        const auto file = MakeFile("fonts.conf", Format(Configuration, fonts, MakeFolder("cache").Path()).toUtf8());

        FcConfig* const config = FcConfigCreate();
        // FcTrue makes a missing or unreadable configuration an error rather than something to
        // pass over.
        ASSERT_TRUE(FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(qPrintable(file.Path())), FcTrue));
        ASSERT_TRUE(FcConfigBuildFonts(config));
        ASSERT_TRUE(FcConfigSetCurrent(config));
        // The current configuration holds a reference of its own, so this gives up only the one
        // from FcConfigCreate.
        FcConfigDestroy(config);
    }

    static QStringList Families(const char* locale)
    {
        // LC_ALL outranks the other locale variables. It is set before the call so that the list
        // is made for this locale, and it stays set until the next row replaces it.
        qputenv("LC_ALL", locale);
        return WaitFor(App::FontsHelper::GetAvailableFontFamiliesAsync());
    }
};

TEST_F(FontsHelper, ListsEachFamilyOnceInTheUsersLanguageOrElseInEnglish)
{
    // Six faces make three entries, as the regular and bold face of a family count once. French
    // has no name in the set, so its row expects the English one.
    const struct {
        const char* Locale;
        QStringList Expected;
    } rows[] = {
        {"de_DE.UTF-8", {"DejaVu Sans", "DejaVu Serif auf Deutsch", ""}},
        {"en_US.UTF-8", {"DejaVu Sans", "DejaVu Serif", ""}},
        {"fr_FR.UTF-8", {"DejaVu Sans", "DejaVu Serif", ""}},
    };
    for (const auto& row : rows) {
        QStringList families = Families(row.Locale);
        EXPECT_EQ(families.size(), row.Expected.size()) << row.Locale << families.join('|').toStdString();
        // The order of the list is not part of the check, so both sides are sorted.
        families.sort();
        QStringList expected = row.Expected;
        expected.sort();
        EXPECT_EQ(families, expected) << row.Locale;
    }
}

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
