/*
 * Lists the faces that fontconfig knows and hands each one, with its names by language, to a
 * visitor. The names are copied out of fontconfig's patterns into Qt strings, so a face may
 * outlive the font set. A list of names gathered this way can then be searched for the one that
 * suits a language.
 */
#include "platform/graphics/FontSet.h"

#include "platform/base/Exceptions.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace Orvinel::SolvaneApp::Platform::FontSet {
namespace {

template <typename T, void (*Release)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* item) { Release(item); })>;

/// Adds the values of a pattern's element with their language, which fontconfig keeps in a second element of the same
/// order. A value that is no text, or no UTF-8, makes the face unreadable; those before it are kept for the report.
void ReadNames(FcPattern* face, const char* element, const char* languageElement, QList<LocalizedName>& names)
{
    // The end shows only in the result: no such index after the last value, or no match where the
    // element is absent.
    for (int index = 0;; ++index) {
        FcChar8* name = nullptr;
        const FcResult result = FcPatternGetString(face, element, index, &name);
        if (result == FcResultNoId || result == FcResultNoMatch)
            return;
        int characters = 0;
        int width = 0;
        // The result is tested first, because the name is still null without a match.
        if (result != FcResultMatch
            || !FcUtf8Len(name, static_cast<int>(qstrlen(reinterpret_cast<const char*>(name))), &characters, &width))
            throw Exception(QString("The font's %1 is no text.").arg(QString::fromLatin1(element)));
        // Where the language is missing the pointer stays null, and the name is kept with an empty
        // tag.
        FcChar8* language = nullptr;
        FcPatternGetString(face, languageElement, index, &language);
        names.append({QString::fromUtf8(reinterpret_cast<const char*>(language)),
                      QString::fromUtf8(reinterpret_cast<const char*>(name))});
    }
}

// One way only: "de" covers "de-AT", but "zh-tw" does not cover "zh".
bool Covers(const QString& tag, const QString& language)
{
    return tag.compare(language, Qt::CaseInsensitive) == 0
        || (!tag.contains('-') && language.section('-', 0, 0).compare(tag, Qt::CaseInsensitive) == 0);
}

} // namespace

void LoadConfiguration()
{
    // A failure is left to the first lookup, which tries again.
    static_cast<void>(FcInit());
}

void ForEachFace(const std::function<void(const Face&)>& visit,
                 const std::function<void(const std::exception&, const Face&)>& onFailure)
{
    FcConfig* const config = FcConfigGetCurrent();
    const Owned<FcPattern, FcPatternDestroy> everything(FcPatternCreate());
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(
        FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_STYLE, FC_STYLELANG, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> faces(FcFontList(config, everything.get(), wanted.get()));
    if (!config || !faces)
        throw Exception("fontconfig gives no font set.");

    for (FcPattern* const pattern : std::span(faces->fonts, faces->nfont)) {
        Face face;
        try {
            ReadNames(pattern, FC_FAMILY, FC_FAMILYLANG, face.Families);
            ReadNames(pattern, FC_STYLE, FC_STYLELANG, face.Styles);
            // Inside the try, so that a throwing visitor costs one face; what `onFailure` throws
            // ends the walk.
            visit(face);
        } catch (const std::exception& error) {
            onFailure(error, face);
        }
    }
}

QString NameIn(const QList<LocalizedName>& names, const QString& language)
{
    // Languages form the outer loop, so a name in the wanted language wins even when an English
    // one stands before it.
    for (const QString& wanted : {language, QStringLiteral("en-US")}) {
        for (const auto& [tag, name] : names) {
            if (Covers(tag, wanted))
                return name;
        }
    }
    return {};
}

} // namespace Orvinel::SolvaneApp::Platform::FontSet
