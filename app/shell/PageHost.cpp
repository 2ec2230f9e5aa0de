/*
 * Swaps view models so that the new one is complete before the old one is told that it is closing.
 */
#include "app/shell/PageHost.h"

#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::App {

void PageHost::Show(const Page& page, const QVariant& parameter, PageArrival mode, int side)
{
    std::shared_ptr<PageViewModel> model;
    try {
        model = page.Create(parameter);
        model->Shown(parameter, mode);
    } catch (const std::exception& error) {
        throw Exception(Format("Failed to load Page {0}: {1}", page.Type, MessageOf(error)), std::current_exception());
    }

    if (m_model)
        m_model->Closing();
    m_type = page.Type;
    m_layout = page.Layout;
    m_side = side;
    // After the swap the local pointer holds the old view model, which keeps it alive until
    // pageChanged has been handled by its direct receivers.
    m_model.swap(model);
    Q_EMIT pageChanged();
}

void PageHost::Clear()
{
    if (const auto model = std::exchange(m_model, {})) {
        model->Closing();
        Q_EMIT pageChanged();
    }
}

} // namespace Orvinel::SolvaneApp::App
