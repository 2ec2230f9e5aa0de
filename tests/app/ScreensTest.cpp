#include "app/infrastructure/Navigation.h"
#include "app/infrastructure/ThemeService.h"
#include "core/Texts.h"
#include "platform/system/ChosenLanguage.h"
#include "tests/app/TestWindow.h"
#include "tests/personalization/TargetPageFixture.h"
#include "tests/support/MockNetwork.h"
#include "tests/support/TestPictures.h"
#include "tests/support/TestStore.h"
#include "tests/support/WebService.h"

#include <QAccessible>
#include <QRegularExpression>

namespace Orvinel::SolvaneApp::Testing {
namespace {

/// A page, or a dialog over one, as a user opens it.
struct Screen {
    const char* Name;
    /// As in `solvane m_about`.
    const char* Page;
    /// Opens what is to be seen from the page.
    std::function<void(const TestWindow&)> Open = {};
    /// A control of the dialog or popup, which alone has the keyboard while it is open.
    const char* Dialog = nullptr;
    /// Those of the window where there is something to see.
    std::vector<int> Widths = {500, 1400};
    /// The arrows go through a list, not Tab.
    bool IsList = false;
};

void UseSource(const TestWindow& window, const char* source)
{
    window.Choose("Source", Core::Texts::Get(source));
    window.Settle();
}

/// The background shows a daily picture with its description, the lock screen what the system gives.
void UseBing(const TestWindow& window)
{
    UseSource(window, "SourceItem_Bing");
}

/// Chooses the box's last entry, which leads to a time of one's own.
void ChooseOwnTime(const TestWindow& window, const QString& box)
{
    window.Choose(box, window.Property(box, "model").toStringList().last());
}

void OpenOverlay(const TestWindow& window)
{
    UseBing(window);
    window.Click("PictureOverlaySettings");
}

/// The lock-screen page with a daily picture, as it reads where this desktop's locker does what it does.
std::function<void(const TestWindow&)> LockScreenOn(const char* desktop)
{
    return [desktop](const TestWindow& window) {
        // The picture goes to the test's own desktop first, which takes every one.
        UseBing(window);
        qputenv("XDG_CURRENT_DESKTOP", desktop);
        App::Navigation::RefreshCurrentView();
        window.Settle();
    };
}

const Screen Walk[] = {
    {"Background", "m_background",
     [](const TestWindow& window) {
         UseBing(window);
         ChooseOwnTime(window, "ChangeTiming");
         window.Find("ChangeTime");
     }},
    {"Slideshow", "m_background",
     [](const TestWindow& window) {
         for (const int landscape : {0, 1})
             MakePicture(Format("Pictures/Lake {0}.jpg", landscape), Landscape::All()[landscape].Draw({640, 360}));
         UseSource(window, "SourceItem_Slideshow");
     }},
    {"Lockscreen", "m_lockscreen"},
    {"LockscreenPlasma", "m_lockscreen", LockScreenOn("KDE")},
    {"LockscreenGnome", "m_lockscreen", LockScreenOn("GNOME")},
    {"LockscreenXfce", "m_lockscreen", LockScreenOn("XFCE")},
    {"Overlay", "m_background", OpenOverlay},
    {"Margins", "m_background",
     [](const TestWindow& window) {
         OpenOverlay(window);
         window.Click("MarginsHeader");
         window.Click("ShadowHeader");
     }},
    {"Colours", "m_background",
     [](const TestWindow& window) {
         OpenOverlay(window);
         window.Click("FontColor");
     },
     "ColorCode"},
    {"Bing", "m_bing",
     [](const TestWindow& window) {
         window.Click("IsAutoSaveImage");
         window.Click("NewPictureAnnouncementSwitch");
         ChooseOwnTime(window, "SelectedTimeItem");
         window.Find("CustomTimeForAlert");
     }},
    {"Spotlight", "m_winspotlight"},
    {"Viewer", "m_bing", [](const TestWindow& window) { window.Click("ShowHistory"); }},
    // A narrow window keeps its menu in a drawer.
    {"Menu", "m_network", [](const TestWindow& window) { window.Click("MenuButton"); }, "MenuAbout", {500}},
    {"Network", "m_network"},
    {"About", "m_about"},
    // The update page is there only while an installation runs.
    {"Update", "m_about",
     [](const TestWindow& window) {
         window.Click("CheckUpdates");
         window.Click("AcceptButton");
         window.Find("UpdateProgress");
     }},
    {"Donation", "m_donation"},
    {"Choices",
     "m_about",
     [](const TestWindow& window) { window.Click("AppLanguage"); },
     "ChoiceList",
     {500, 1400},
     true},
    // An update asks first, with a link to what is new.
    {"Message", "m_about", [](const TestWindow& window) { window.Click("CheckUpdates"); }, "MessageDialog"},
    {"Feedback", "m_about", [](const TestWindow& window) { window.Click("SendFeedback"); }, "FeedbackDialog"},
    {"Troubleshooting", "m_about", [](const TestWindow& window) { window.Click("Troubleshooting"); },
     "TroubleshootingDialog"},
};

struct Sight {
    Screen Screen;
    const char* Language;
};

/// Whether a user can act on it: take the keyboard, press it, type into it or drag it.
bool IsControl(const QQuickItem& item)
{
    if (item.activeFocusOnTab())
        return true;
    for (const char* type : {"QQuickAbstractButton", "QQuickComboBox", "QQuickSlider", "QQuickSpinBox"}) {
        if (item.inherits(type))
            return true;
    }
    return (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) && !item.property("readOnly").toBool();
}

/// The controls under the item that are shown and enabled, in the order of the tree.
void CollectControls(QQuickItem* item, QList<QQuickItem*>& controls)
{
    if (!item->isVisible() || !item->isEnabled() || item->opacity() == 0)
        return;
    if (IsControl(*item))
        controls.append(item);
    for (QQuickItem* child : item->childItems())
        CollectControls(child, controls);
}

/// What a screen reader says of it.
QString AccessibleName(QQuickItem& item)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&item);
    return accessible && !accessible->state().invisible ? accessible->text(QAccessible::Name).trimmed() : QString();
}

QString Describe(const QQuickItem& item)
{
    QStringList path;
    for (const QQuickItem* each = &item; each && path.size() < 4; each = each->parentItem()) {
        if (!each->objectName().isEmpty() || each == &item)
            path.prepend(each->objectName().isEmpty() ? QString(each->metaObject()->className()) : each->objectName());
    }
    const QPointF place = item.mapToScene({});
    return path.join(" > ") + Format(" at {0},{1}", int(place.x()), int(place.y()));
}

/// A text that has no translation shows its identifier, as in "PictureFit/Header".
bool IsTextId(const QString& text)
{
    static const QRegularExpression identifier("^[A-Z][A-Za-z0-9]*([/_][A-Za-z0-9]+)+$");
    return identifier.match(text).hasMatch();
}

void CollectTextIds(QQuickItem* item, QStringList& found)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (const QString text = item->property("text").toString(); IsTextId(text))
        found << text + " in " + Describe(*item);
    for (QQuickItem* child : item->childItems())
        CollectTextIds(child, found);
}

/// A text that ends in an ellipsis, or loses lines, because its box is too small.
void CollectCutTexts(QQuickItem* item, QStringList& found)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->inherits("QQuickText") && item->property("truncated").toBool())
        found << item->property("text").toString() + " in " + Describe(*item);
    for (QQuickItem* child : item->childItems())
        CollectCutTexts(child, found);
}

class Screens : public TargetPageFixture, public testing::WithParamInterface<Sight> {
protected:
    Screens()
    {
        Configure("HelpUrl", "https://help.example/{0}");
        Configure("DonationUrl", "https://donate.example/");
        m_store.Updates = {{"solvane"}};
        // The check that follows the start would ask over every screen.
        Data::Settings::GeneralSettings().SetDismissUpdateCheckTo(Platform::Clock::Now().addDays(1));
        Platform::ChosenLanguage::Set(GetParam().Language);
        testing::internal::CaptureStderr();
    }

    // The window has nothing to say on the terminal while a user only looks around.
    void TearDown() override { EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); }

    /// What has the keyboard on this screen: the open dialog, or the whole window.
    QQuickItem& Scope(const TestWindow& window) const
    {
        const char* dialog = GetParam().Screen.Dialog;
        if (!dialog)
            return *window.Window().contentItem();
        QQuickItem* item = &window.Find(dialog);
        while (!item->inherits("QQuickPopupItem"))
            item = item->parentItem();
        return *item;
    }

    const PrivateBus m_bus{QDBusConnection::SystemBus};
    const MockNetwork m_network;
    const WebService m_service;
    TestStore& m_store = TestStore::Install();
};

TEST_P(Screens, EveryControlIsNamedAndReachedByTab)
{
    const Screen& screen = GetParam().Screen;
    const TestWindow window(screen.Page);
    window.Resize(screen.Widths.front());
    window.Settle();
    if (screen.Open)
        screen.Open(window);
    if (screen.Dialog)
        ASSERT_TRUE(window.Shows(screen.Dialog));
    if (m_store.IsInstalling())
        m_store.Report({"solvane", Platform::PackageUpdateState::Downloading, 0.25, 128 * 1024, 5 * 512 * 1024});
    window.Screenshot();

    for (const int width : screen.Widths) {
        // Tall enough for most pages to show whole.
        window.Resize(width, 1400);
        for (const auto theme : {Data::ThemeChoice::Light, Data::ThemeChoice::Dark}) {
            window.Application().Theme().ApplyTheme(theme);
            window.Screenshot(
                Format("{0}-{1}-{2}-{3}", screen.Name, GetParam().Language, ToText(theme).toLower(), width));
        }

        // As a screen reader that starts now would: the controls give their names when they hear of it.
        QAccessible::setActive(true);
        QList<QQuickItem*> controls;
        CollectControls(&Scope(window), controls);
        EXPECT_FALSE(controls.empty());
        QStringList unnamed;
        for (QQuickItem* control : std::as_const(controls)) {
            if (const QString name = AccessibleName(*control); name.isEmpty() || IsTextId(name))
                unnamed << Describe(*control) + (name.isEmpty() ? "" : " named " + name);
        }
        EXPECT_THAT(unnamed, testing::IsEmpty()) << "at " << width << " pixels";
        QStringList textIds;
        CollectTextIds(window.Window().contentItem(), textIds);
        EXPECT_THAT(textIds, testing::IsEmpty()) << "at " << width << " pixels";
        QStringList cut;
        CollectCutTexts(window.Window().contentItem(), cut);
        EXPECT_THAT(cut, testing::IsEmpty()) << "at " << width << " pixels";

        if (screen.IsList)
            continue;
        // Tab goes round the screen, so twice as many presses as there are controls reach them all.
        QSet<const QQuickItem*> reached;
        for (qsizetype presses = 0; presses < 2 * controls.size() + 4; ++presses) {
            window.Press(Qt::Key_Tab);
            for (const QQuickItem* item = window.Window().activeFocusItem(); item; item = item->parentItem())
                reached.insert(item);
            if (presses == 2)
                window.Screenshot(Format("{0}-{1}-focus-{2}", screen.Name, GetParam().Language, width));
        }
        QStringList unreached;
        for (const QQuickItem* control : std::as_const(controls)) {
            if (!reached.contains(control))
                unreached << Describe(*control);
        }
        EXPECT_THAT(unreached, testing::IsEmpty()) << "at " << width << " pixels";
    }

    if (m_store.IsInstalling())
        m_store.Finish(Platform::PackageUpdateState::Completed);
    if (screen.Dialog) {
        window.Press(Qt::Key_Escape);
        EXPECT_TRUE(window.Hides(screen.Dialog)) << "Escape closes the dialog.";
    }
}

std::vector<Sight> AllSights()
{
    std::vector<Sight> sights;
    for (const char* language : {"en", "de"}) {
        for (const Screen& screen : Walk)
            sights.push_back({screen, language});
    }
    return sights;
}

INSTANTIATE_TEST_SUITE_P(All, Screens, testing::ValuesIn(AllSights()), [](const auto& info) {
    return std::string(info.param.Screen.Name) + '_' + info.param.Language;
});

} // namespace
} // namespace Orvinel::SolvaneApp::Testing
