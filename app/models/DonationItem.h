#pragma once

#include "app/models/BindableBase.h"

namespace Orvinel::SolvaneApp::App {

/// One way to donate: a product of the store, or the donation page on the web.
class DonationItem : public Orvinel::SolvaneApp::App::BindableBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The donation page has its items.")
    Q_PROPERTY(QString identifier READ Identifier CONSTANT FINAL)
    Q_PROPERTY(QString icon MEMBER m_icon CONSTANT FINAL)
    Q_PROPERTY(int iconSize MEMBER m_iconSize CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER m_name CONSTANT FINAL)
    Q_PROPERTY(QString price READ Price NOTIFY priceChanged FINAL)
    Q_PROPERTY(bool isAvailable READ IsAvailable NOTIFY isAvailableChanged FINAL)
    Q_PROPERTY(bool isLoading READ IsLoading NOTIFY isLoadingChanged FINAL)

public:
    DonationItem(QString identifier, QString icon, int iconSize, const QString& nameKey);

    QString Identifier() const { return m_identifier; }
    bool IsStoreProduct() const;

    QString Price() const { return m_price; }
    bool IsAvailable() const { return m_isAvailable; }
    bool IsLoading() const { return m_isLoading; }
    /// None when the store does not offer the product.
    void SetPrice(const std::optional<QString>& price);
    void StopLoading() { SetProperty(m_isLoading, false, &DonationItem::isLoadingChanged); }

    Q_INVOKABLE void makeDonation() { Run(MakeDonationActionAsync()); }
    /// The choice that comes with the thanks.
    Q_INVOKABLE void hideDonationMenu(bool isHidden);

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
