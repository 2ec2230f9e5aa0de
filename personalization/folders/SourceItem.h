#pragma once

#include "app/models/BindableBase.h"
#include "platform/base/Event.h"
#include "platform/storage/Folder.h"

namespace Orvinel::SolvaneApp::App {

/// A folder that the user chose: an album, or where daily pictures are saved.
class SourceItem : public Orvinel::SolvaneApp::App::BindableBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Folders come from the settings or from the picker.")
    Q_PROPERTY(QString label READ Label NOTIFY labelChanged FINAL)
    Q_PROPERTY(QString displayName READ DisplayName NOTIFY displayNameChanged FINAL)
    Q_PROPERTY(QString location READ Location NOTIFY locationChanged FINAL)
    Q_PROPERTY(bool isUnavailable MEMBER m_isUnavailable NOTIFY isUnavailableChanged FINAL)
    Q_PROPERTY(bool isEnabled READ IsEnabled WRITE SetIsEnabled NOTIFY isEnabledChanged FINAL)

public:
    /// A folder as the settings name it. Its label, and the path of a token, follow a moment later.
    static std::shared_ptr<SourceItem> FromReference(const QString& token, const std::optional<QString>& path,
                                                     bool isEnabled = true);
    /// A folder that has just been picked.
    static std::shared_ptr<SourceItem> FromFolder(const QString& token, const Platform::Folder& folder);

    /// For `MakeModel`; use one of the two above.
    SourceItem(QString token, std::optional<QString> path, bool isEnabled);

    const QString& DirectoryToken() const { return m_token; }
    /// The Pictures library keeps the blank or missing path that it came with: it is wherever the user moves it.
    const std::optional<QString>& DirectoryPath() const { return m_path; }
    bool IsPicturesFolder() const;

    /// The folder's own name; empty while it is not known.
    QString Label() const { return m_label; }
    /// The path, else the label, else one blank.
    QString DisplayName() const;
    /// Where the folder lies, also for the Pictures library; empty while that is not known.
    QString Location() const;

    /// Whether the slideshow uses the album.
    bool IsEnabled() const { return m_isEnabled; }
    void SetIsEnabled(bool value);
    Event<> IsEnabledChanged;

    /// None when it cannot be reached. A path that is not blank wins over the token.
    QCoro::Task<std::optional<Platform::Folder>> GetFolderAsync() const;
    QCoro::Task<bool> ValidateAsync() const;

    /// Shows the folder in the file manager, or tells the user that it is not available.
    Q_INVOKABLE void openFolder() { Run(OpenFolderAsync()); }

Q_SIGNALS:
    void labelChanged();
    void displayNameChanged();
    void locationChanged();
    void isUnavailableChanged();
    void isEnabledChanged();

private:
    QString Path() const { return m_path.value_or(QString()); }
    QCoro::Task<> InitializeCurrentDirectoryNameAsync();
    QCoro::Task<> OpenFolderAsync() const;

    QString m_token;
    std::optional<QString> m_path;
    QString m_label;
    bool m_isEnabled;
    bool m_isUnavailable = false;
};

} // namespace Orvinel::SolvaneApp::App
