#pragma once

#include "app/models/PageViewModel.h"
#include "app/shell/Pages.h"

namespace Orvinel::SolvaneApp::App {

/// A place that shows one page at a time.
class PageHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell has its two page hosts.")
    Q_PROPERTY(QString layout MEMBER m_layout NOTIFY pageChanged FINAL)
    Q_PROPERTY(QObject* model READ Model NOTIFY pageChanged FINAL)
    /// The side from which the page slides in: -1, 0 or 1.
    Q_PROPERTY(int side MEMBER m_side NOTIFY pageChanged FINAL)

public:
    /// Null while the host is empty.
    PageViewModel* Model() const { return m_model.get(); }
    bool Shows(PageType type) const { return m_model && m_type == type; }

    /// Closes the present page and shows the other. When that cannot be made, the present one stays.
    void Show(const Page& page, const QVariant& parameter, PageArrival mode, int side = 0);
    void Clear();

Q_SIGNALS:
    // QML can handle only signals that begin in lower case. A page comes with its layout, its model and its side at
    // once, so the three share this one.
    void pageChanged();

private:
    PageType m_type{};
    QString m_layout;
    std::shared_ptr<PageViewModel> m_model;
    int m_side = 0;
};

} // namespace Orvinel::SolvaneApp::App
