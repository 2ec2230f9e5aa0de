#pragma once

#include "app/models/BindableBase.h"

namespace Orvinel::SolvaneApp::App {

/// One way to donate: a product of the store, or the donation page on the web.
class DonationItem : public Orvinel::SolvaneApp::App::BindableBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The donation page has its items.")
    Q_PROPERTY(QString Identifier READ Identifier CONSTANT)
    Q_PROPERTY(QString Icon MEMBER m_icon CONSTANT)
    Q_PROPERTY(int IconSize MEMBER m_iconSize CONSTANT)
    Q_PROPERTY(QString Name MEMBER m_name CONSTANT)
    Q_PROPERTY(QString Price READ Price NOTIFY priceChanged)
    Q_PROPERTY(bool IsAvailable READ IsAvailable NOTIFY isAvailableChanged)
    Q_PROPERTY(bool IsLoading READ IsLoading NOTIFY isLoadingChanged)

public:
    DonationItem(QString identifier, QString icon, int iconSize, const QString& nameKey);

    QString Identifier() const { return m_identifier; }
    bool IsStoreProduct() const;

    QString Price() const { return m_price; }
    bool IsAvailable() const { return m_isAvailable; }
    bool IsLoading() const { return m_isLoading; }
    /// None when the store does not offer the product.
    void SetPrice(const std::optional<QString>& price);
    void StopLoading() { SetProperty(m_isLoading, false); }

    Q_INVOKABLE void MakeDonation() { Run(MakeDonationActionAsync()); }
    /// The choice that comes with the thanks.
    Q_INVOKABLE void HideDonationMenu(bool isHidden);

Q_SIGNALS:
    void priceChanged();
    void isAvailableChanged();
    void isLoadingChanged();

private:
    QCoro::Task<> MakeDonationActionAsync();
    QCoro::Task<> BuyAsync();

    QString m_identifier;
    QString m_icon;
    int m_iconSize;
    QString m_name;
    QString m_price;
    bool m_isAvailable;
    bool m_isLoading;
};

} // namespace Orvinel::SolvaneApp::App
