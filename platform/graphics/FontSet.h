#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace Orvinel::SolvaneApp::Platform::FontSet {

/// A name in one language: fontconfig's language tag ("en", "de", "zh-tw") and the text.
using LocalizedName = std::pair<QString, QString>;

/// One installed face, with its family and face names in every language that the font gives.
struct Face {
    QList<LocalizedName> Families;
    QList<LocalizedName> Styles;
};

/// Calls the visitor for each face of fontconfig's current configuration, in the order of its font set. A face whose
/// names cannot be read comes with a reason, and the visitor may throw for one face: `onFailure` hears of it, with
/// whatever names could be read, and the walk goes on. Throws when the font set itself cannot be had.
void ForEachFace(const std::function<void(const Face&)>& visit,
                 const std::function<void(const std::exception&, const Face&)>& onFailure);

/// Loads fontconfig's configuration and the caches of its fonts, which the process's first font lookup would load
/// otherwise, and keeps them. On any thread, while no other thread sets an environment variable: fontconfig reads the
/// environment without the lock that setting one takes.
void LoadConfiguration();

/// The name of the language, or failing that of English; null when the face has neither. Tags match without regard
/// to case, and a tag without a region ("de") stands for all of its regions ("de-AT").
QString NameIn(const QList<LocalizedName>& names, const QString& language);

} // namespace Orvinel::SolvaneApp::Platform::FontSet
